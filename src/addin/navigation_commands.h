#pragma once
/// The navigation's tools in the main window's command table: View Code and View Object, Back and Forward, the
/// collapse and expand tools, and the view presets and saved views, with the Views menu's routines; Back and Forward
/// also from the keyboard.

#include "core/views.h"

namespace commands {
class CommandTable;
class Commands;
}  // namespace commands
namespace navigation {
class BranchCommands;
class NodeClick;
class NodeHistory;
class TreeViews;
class ViewCommands;
}  // namespace navigation
namespace tree {
class MainTree;
}

namespace addin {

class NavigationCommands {
 public:
  /// The parts that do the work; all are lent and must outlive the commands.
  struct Parts {
    tree::MainTree& tree;
    navigation::ViewCommands& view;
    navigation::NodeClick& clicks;
    navigation::NodeHistory& history;
    navigation::BranchCommands& branches;
    navigation::TreeViews& views;
  };
  explicit NavigationCommands(Parts parts) : parts_(parts) {}

  /// Fills the navigation's rows of the command table.
  void ConnectTools(commands::CommandTable& table);
  /// The Views menu's presets, saved and default views, and how a view is saved.
  void ConnectActions(commands::Commands& commands);
  /// Alt+Left and Alt+Right on the tree walk the history, as in a browser, each enabled while there is a step to take.
  void ConnectKeys();

  /// A view preset, with the start of what it shows scrolled into view.
  void ApplyViewPreset(core::ViewPreset preset);

 private:
  Parts parts_;
};

}  // namespace addin
