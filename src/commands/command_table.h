#pragma once
/// Which routine runs each tool: one row a tool, from the tool to its handler. Each row belongs to the part of the
/// program that owns the tool's work (the commands, navigation, code tools, tasks, toolbar, printing) and stays empty
/// until that part connects its handler; an empty row is a disabled command.

#include <functional>
#include <map>

#include "core/tool_table.h"
#include "platform/controls/tree_model.h"

namespace commands {

/// The part of the program that owns a tool's routine.
enum class Owner : int { Commands, Navigation, CodeTools, Tasks, Toolbar, Printing };

/// One call of a tool as the dispatcher hands it on.
struct ToolCall {
  core::Tool tool;
  /// -1 a menu, -2 the code window's bar, 0 or more a soft button's index or a menu's sub-item.
  int param = -1;
  /// The soft button the call flipped or came from; -1 none.
  int button = -1;
  /// The toggle's new state; false unless the call flipped a toggle.
  bool state = false;
  bool from_code_window = false;
  /// The node the command acts on: the node whose popup ran it, else the tree's selected node; empty for none.
  controls::NodeHandle node{};
};

using ToolHandler = std::function<void(const ToolCall&)>;

/// The owner of every tool's routine. Each owner connects its tools in a function of its own, `ConnectTools`.
Owner OwnerOf(core::Tool tool);

class CommandTable;

/// The rows of one owner, the only way into the table: an owner fills its own rows and no other's.
class OwnerRows {
 public:
  /// Puts `handler` in the tool's row. A tool of another owner, or an empty handler, is a fault of the program and
  /// is refused with std::logic_error.
  void Connect(core::Tool tool, ToolHandler handler);

 private:
  friend class CommandTable;
  OwnerRows(CommandTable& table, Owner owner) : table_(table), owner_(owner) {}
  CommandTable& table_;
  Owner owner_;
};

class CommandTable {
 public:
  OwnerRows RowsOf(Owner owner) { return OwnerRows(*this, owner); }
  bool IsConnected(core::Tool tool) const { return handlers_.contains(int(tool)); }
  /// The row's handler; null while it is empty.
  const ToolHandler* HandlerOf(core::Tool tool) const;
  /// How many times the row was filled: 1 once its owner connected it, 0 while nobody has.
  int TimesConnected(core::Tool tool) const;

 private:
  friend class OwnerRows;
  std::map<int, ToolHandler> handlers_;
  std::map<int, int> connections_;
};

}  // namespace commands
