#pragma once
/// Which routine runs each tool: one row a tool, from the tool to its handler. The rows of commands that another part
/// of the program owns (navigation, code tools, tasks, toolbar, printing) stay empty until that part connects its
/// handler; an empty row is a disabled command.

#include <functional>
#include <map>

#include "core/tool_table.h"
#include "platform/controls/tree_model.h"

namespace commands {

/// The part of the program that owns a tool's routine.
enum class Owner : int { Commands, Navigation, CodeTools, Library, Tasks, Toolbar, Printing };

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

/// The owner of every tool's routine, as the dispatcher's table assigns it.
Owner OwnerOf(core::Tool tool);

class CommandTable {
 public:
  /// Puts `handler` in the tool's row, replacing what was there; an empty handler disconnects the row.
  void Connect(core::Tool tool, ToolHandler handler);
  bool IsConnected(core::Tool tool) const { return handlers_.contains(int(tool)); }
  /// The row's handler; null while it is empty.
  const ToolHandler* HandlerOf(core::Tool tool) const;

 private:
  std::map<int, ToolHandler> handlers_;
};

}  // namespace commands
