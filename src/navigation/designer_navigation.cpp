#include "navigation/designer_navigation.h"

#include "branches/branch_kinds.h"
#include "branches/control_name.h"
#include "navigation/file_navigation.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"

namespace navigation {

using controls::NodeHandle;

void SelectDesignerControl(ClickContext& context, ide::Component& component, ide::Control* control) {
  ide::Designer* designer = component.GetDesigner();
  if (!designer) return;
  if (context.ShowComponentOnClick()) {
    if (ide::Window* window = component.DesignerWindow()) {
      window->SetFocus();
    } else if (!component.DesignerID().isEmpty()) {
      component.Activate();
    }
  }
  context.ManagePropertiesWindow(true);
  if (!context.On(core::Option::MultiSelectControls)) designer->ClearSelection();
  if (!control) return;
  if (control->InSelection()) {
    designer->Deselect(control);
  } else {
    designer->Select(control, true);
  }
}

ClickEnd DesignerNavigation::Control(const NodeHandle& node) {
  const tree::NodeTarget target = tree::TargetOf(node);
  if (!target.component || !target.component->GetDesigner()) return ClickEnd::Record;
  SelectDesignerControl(context_, *target.component,
                        FindControl(*target.component->GetDesigner(), branches::ParseControlName(target.name)));
  return ClickEnd::Record;
}

ClickEnd DesignerNavigation::ControlProperties(const NodeHandle& node) {
  const NodeHandle parent = node.Parent();
  if (!parent || parent.Kind() != int(branches::TreeKind(branches::BranchKind::Control))) return ClickEnd::Record;
  return Control(parent);
}

ClickEnd DesignerNavigation::Component(const NodeHandle& node) {
  ide::Component* component = tree::TargetOf(node).component;
  if (!component) return ClickEnd::Record;
  if (component->Type() == ide::ComponentType::ResFile || component->Type() == ide::ComponentType::RelatedDocument) {
    FileNavigation(context_).OpenComponentFile(*component);
    return ClickEnd::AtOnce;
  }
  if (!context_.ShowComponentOnClick()) return ClickEnd::Record;
  ShowDesignerOrCode(*component, node);
  return ClickEnd::Record;
}

ClickEnd DesignerNavigation::ObjectProcedure(const NodeHandle& node,
                                             const std::function<ClickEnd(const NodeHandle&)>& code_pane) {
  const tree::NodeTarget target = tree::TargetOf(node);
  if (!target.component) return code_pane(node);
  if (target.pane_object == tree::PaneObject::Component) {
    if (context_.ShowComponentOnClick()) ShowDesignerOrCode(*target.component, node);
    return ClickEnd::Record;
  }
  if (target.pane_object != tree::PaneObject::Control || !target.component->GetDesigner()) return code_pane(node);
  SelectDesignerControl(context_, *target.component,
                        FindControl(*target.component->GetDesigner(), branches::ParseControlName(target.name)));
  return ClickEnd::Record;
}

void DesignerNavigation::ShowDesignerOrCode(ide::Component& component, const NodeHandle& node) {
  const bool same_node = context_.selected_node == node;
  if (ide::Window* window = component.GetDesigner() ? component.DesignerWindow() : nullptr) {
    if (!window->Visible() || !same_node) window->SetFocus();
    return;
  }
  if (!component.DesignerID().isEmpty()) {
    component.Activate();
    return;
  }
  ide::CodeModule* module = component.GetCodeModule();
  ide::CodePane* pane = module ? context_.Services().vbe.CodePaneOf(module) : nullptr;
  if (!pane) return;
  const bool visible = pane->GetWindow() && pane->GetWindow()->Visible();
  if (!visible || !same_node) pane->Show();
}

}  // namespace navigation
