#pragma once
/// RunTool: the one road of every command of the main window. It reads where the call came from, flips the soft
/// button of a toggle and stores the toggle's state in its options, then runs the tool's row of the command table.
/// It also keeps FromCodeWindow, which tells the code tools to work on the active code pane.

#include <functional>
#include <vector>

#include "commands/command_table.h"
#include "core/settings.h"

namespace commands {

/// The soft-button band as the dispatcher sees it. Every member may be empty while there is no band.
struct ToolButtons {
  /// The index of the first soft button of the tool; -1 when none.
  std::function<int(core::Tool)> find;
  std::function<bool(int index)> value;
  std::function<void(int index, bool value)> set_value;
  /// True while the toolbar customiser is open: clicks then run nothing.
  std::function<bool()> customizing;
};

/// What a call came to.
enum class RunResult { Ran, Beeped, Unconnected, Ignored };

/// The sources of a call, as `param` gives them.
inline constexpr int kFromMenu = -1;
inline constexpr int kFromCodeWindow = -2;

class ToolDispatcher {
 public:
  /// `beep` sounds the system's beep; `report` shows an error that a tool's routine let through.
  ToolDispatcher(core::Settings& settings, CommandTable& table, std::function<void()> beep,
                 std::function<void(core::Tool, const std::exception&)> report);

  /// `node` is the node the command acts on: the one whose popup ran it, else the tree's selected node.
  RunResult RunTool(int tool_id, int param, controls::NodeHandle node = {});
  RunResult RunTool(core::Tool tool, int param = kFromMenu, controls::NodeHandle node = {}) {
    return RunTool(int(tool), param, std::move(node));
  }
  /// A click on soft button `index`, which carries `tool_id`; nothing while the customiser is open.
  RunResult ClickButton(int index, int tool_id, controls::NodeHandle node = {});

  /// Whether the tool does anything in this build: its row is connected, or the dispatcher itself does its work.
  bool IsEnabled(core::Tool tool) const;
  /// Whether the dispatcher itself does the tool's whole work, writing its options (or, for Credits, nothing), so
  /// that its row stays empty.
  static bool NeedsNoRoutine(core::Tool tool);

  bool FromCodeWindow() const { return from_code_window_; }
  /// The Insert commands without a selected node, the snippet keys and an object procedure's popup set it; a mouse
  /// press on the tree clears it.
  void SetFromCodeWindow(bool on) { from_code_window_ = on; }

  void SetButtons(ToolButtons buttons) { buttons_ = std::move(buttons); }
  /// Called after a toggle wrote its options, so that what shows them can follow.
  void SetOptionsWritten(std::function<void(core::Tool)> written) { options_written_ = std::move(written); }

  /// The display options a toggle writes, in order: its linked option first, then those the dispatcher adds.
  static std::vector<core::Option> OptionsOf(core::Tool tool);

 private:
  bool CurrentState(core::Tool tool) const;
  void WriteState(core::Tool tool, bool state);

  core::Settings& settings_;
  CommandTable& table_;
  std::function<void()> beep_;
  std::function<void(core::Tool, const std::exception&)> report_;
  ToolButtons buttons_;
  std::function<void(core::Tool)> options_written_;
  bool from_code_window_ = false;
};

}  // namespace commands
