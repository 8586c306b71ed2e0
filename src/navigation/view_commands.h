#pragma once
/// View Code and View Object for the node selected in the main tree: the code window or the designer of the
/// component that the node belongs to (a member's, a component's, a code pane's).

#include "platform/controls/prompts.h"
#include "platform/controls/tree_model.h"
#include "platform/ide/vbe.h"

namespace navigation {

class ViewCommands {
 public:
  ViewCommands(ide::Vbe& vbe, controls::Prompts& prompts) : vbe_(vbe), prompts_(prompts) {}

  /// The component a node belongs to, for these commands: a member node's, a component node's (not a related
  /// document's or a resource file's), a code pane node's; null for any other.
  static ide::Component* ComponentOf(const controls::NodeHandle& node);

  /// Shows the component's code window and gives it the focus. A component without code says so.
  void ViewCode(const controls::NodeHandle& node);
  /// Shows the component's designer and gives it the focus; nothing for a component without one.
  void ViewObject(const controls::NodeHandle& node);

 private:
  ide::Vbe& vbe_;
  controls::Prompts& prompts_;
};

}  // namespace navigation
