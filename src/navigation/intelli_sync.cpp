#include "navigation/intelli_sync.h"

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"

namespace navigation {

using controls::NodeHandle;

IntelliSync::IntelliSync(ide::Vbe& vbe, tree::MainTree& tree, tree::CodeLocator& locator,
                         const core::Settings& settings)
    : vbe_(vbe), tree_(tree), locator_(locator), settings_(settings), nodes_(vbe, tree) {}

void IntelliSync::Tick() {
  const ide::Window* window = vbe_.ActiveWindow();
  if (!window) return;
  if (window->Type() == ide::WindowType::CodeWindow) {
    CodeStep();
  } else if (window->Type() == ide::WindowType::Designer) {
    DesignerStep();
  }
}

void IntelliSync::CodeStep() {
  const std::optional<tree::CurrentProcedure> current = locator_.Current();
  if (!current || !current->module || current->name.trimmed().size() < 2) return;
  ide::CodeModule& module = *current->module;
  const bool same = last_module_ == &module && last_procedure_ == current->name && last_accessor_ == current->accessor;
  if (same) {
    // The tree still shows it, unless the user has selected another node since.
    const NodeHandle selected = tree_.Nodes().SelectedItem();
    if (selected) {
      const tree::NodeTarget target = tree::TargetOf(selected);
      if (target.component == module.Parent() && target.member.compare(current->name, Qt::CaseInsensitive) == 0) {
        return;
      }
    }
  }
  NodePlace place;
  place.component = module.Parent();
  place.member = current->name;
  place.accessor = current->accessor;
  nodes_.Select(place, On(core::Option::SyncCodeToCodepanesFolder) ? LocateUnder::CodePane : LocateUnder::Component,
                On(core::Option::AutoExpandForIntelliSync));
  last_module_ = &module;
  last_procedure_ = current->name;
  last_accessor_ = current->accessor;
  last_control_.clear();
}

void IntelliSync::DesignerStep() {
  ide::Component* component = vbe_.SelectedComponent();
  if (!component || !component->GetDesigner()) return;
  const ide::ComponentType type = component->Type();
  // An MDI form is not followed: its only controls are menus and toolbars.
  if (type != ide::ComponentType::VBForm && type != ide::ComponentType::PropPage &&
      type != ide::ComponentType::UserControl && type != ide::ComponentType::DocObject) {
    return;
  }
  const std::vector<ide::Control*> selected = component->GetDesigner()->SelectedControls();
  if (selected.empty() || selected.front()->Name().trimmed().size() < 2) return;
  ide::Control* control = selected.front();
  if (control != last_control_) {
    NodePlace place;
    place.component = component;
    place.control = control;
    nodes_.Select(place, LocateUnder::Component, On(core::Option::AutoExpandForIntelliSync));
  }
  last_control_ = control;
  last_procedure_.clear();
  last_module_.clear();
}

}  // namespace navigation
