#include "navigation/view_commands.h"

#include "branches/branch_kinds.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/window.h"
#include "platform/vb/error.h"
#include "tree/node_key.h"

namespace navigation {

using branches::BranchKind;
using branches::TreeKind;

ide::Component* ViewCommands::ComponentOf(const controls::NodeHandle& node) {
  if (!node) return nullptr;
  const tree::NodeTarget target = tree::TargetOf(node);
  const int kind = node.Kind();
  if (kind == int(TreeKind(BranchKind::Member)) || kind == int(TreeKind(BranchKind::Declare)) ||
      tree::KindOf(node) == tree::NodeKind::CodePane) {
    return target.component;
  }
  if (tree::KindOf(node) == tree::NodeKind::Component && target.component) {
    const ide::ComponentType type = target.component->Type();
    if (type == ide::ComponentType::RelatedDocument || type == ide::ComponentType::ResFile) return nullptr;
    return target.component;
  }
  return nullptr;
}

void ViewCommands::ViewCode(const controls::NodeHandle& node) {
  ide::Component* component = ComponentOf(node);
  if (!component) return;
  ide::CodeModule* module = component->GetCodeModule();
  if (!module) {
    prompts_.Ask(
        QStringLiteral("Error:%1 - %2 has no code").arg(int(vb::ErrorNumber::ObjectRequired)).arg(component->Name()),
        controls::Buttons::Ok, controls::Icon::Exclamation);
    return;
  }
  if (ide::CodePane* pane = vbe_.CodePaneOf(module)) pane->Show();
}

void ViewCommands::ViewObject(const controls::NodeHandle& node) {
  ide::Component* component = ComponentOf(node);
  if (!component || !component->GetDesigner()) return;
  if (ide::Window* window = component->DesignerWindow()) window->SetFocus();
}

}  // namespace navigation
