#pragma once
/// The band's tools in the main window's command table, so that the menus reach them (Customize, the four edges,
/// Hide Toolbar), and the routines and state of the popups' Toolbar menus.

namespace commands {
class CommandTable;
class Commands;
}  // namespace commands
namespace core {
class Connect;
}
namespace toolbar {
class ToolBand;
}

namespace addin {

class BandCommands {
 public:
  /// Both are lent and must outlive the commands.
  BandCommands(core::Connect& connect, toolbar::ToolBand& band) : connect_(connect), band_(band) {}

  /// Fills the band's rows of the command table.
  void ConnectTools(commands::CommandTable& table);
  /// Auto Hide and the layouts of the Toolbar menus, the check marks they show, and the tool tip a command sets.
  void ConnectActions(commands::Commands& commands);

 private:
  core::Connect& connect_;
  toolbar::ToolBand& band_;
};

}  // namespace addin
