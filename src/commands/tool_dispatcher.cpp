#include "commands/tool_dispatcher.h"

namespace commands {

using core::Option;
using core::Tool;

ToolDispatcher::ToolDispatcher(core::Settings& settings, CommandTable& table, std::function<void()> beep,
                               std::function<void(Tool, const std::exception&)> report)
    : settings_(settings), table_(table), beep_(std::move(beep)), report_(std::move(report)) {}

std::vector<Option> ToolDispatcher::OptionsOf(Tool tool) {
  switch (tool) {
    case Tool::JumpToControl:
      return {Option::JumpToControlInsteadOfCodeWindow};
    case Tool::SyncEvents:
      return {Option::SyncProjectEvents, Option::SyncComponentEvents, Option::SyncControlEvents,
              Option::SyncReferenceEvents};
    case Tool::IntelliSync:
      return {Option::UseIntelliSync};
    case Tool::DisplayComponentFolders:
      return {Option::UseComponentFolders};
    case Tool::DisplayMemberFolders:
      return {Option::UseMemberFolders};
    case Tool::DisplayControlArrays:
      return {Option::UseControlArrayFolders};
    case Tool::DisplayValues:
      return {Option::ConstantValues, Option::VariableTypes, Option::MethodParameters, Option::LocalVariables,
              Option::EnumValues};
    case Tool::DisplayProperties:
      return {Option::PropertyValues};
    case Tool::DisplayControls:
      return {Option::ActiveXControls};
    case Tool::MultiSelectControls:
      return {Option::MultiSelectControls};
    default:
      return {};
  }
}

bool ToolDispatcher::CurrentState(Tool tool) const {
  const core::ToolInfo info = core::GetToolInfo(tool);
  if (info.linked_option == core::kLinkedPrintTaggedOnly) {
    return settings_.print_options[core::PrintOption::PrintTaggedOnly];
  }
  if (info.linked_option >= 0) return settings_.options.At(info.linked_option);
  return false;
}

void ToolDispatcher::WriteState(Tool tool, bool state) {
  if (tool == Tool::PrintTaggedOnly) {
    settings_.print_options.Set(core::PrintOption::PrintTaggedOnly, state);
  } else {
    for (Option option : OptionsOf(tool)) settings_.options.Set(option, state);
  }
  if (options_written_) options_written_(tool);
}

bool ToolDispatcher::NeedsNoRoutine(Tool tool) {
  if (tool == Tool::Credits) return true;
  // The toggles whose whole work is writing their options need no routine.
  return tool != Tool::IntelliSync && (!OptionsOf(tool).empty() || tool == Tool::PrintTaggedOnly);
}

bool ToolDispatcher::IsEnabled(Tool tool) const { return table_.IsConnected(tool) || NeedsNoRoutine(tool); }

RunResult ToolDispatcher::RunTool(int tool_id, int param, controls::NodeHandle node) {
  from_code_window_ = false;
  int button = -1;
  if (param == kFromMenu) {
    if (core::IsCommand(tool_id) && buttons_.find) button = buttons_.find(static_cast<Tool>(tool_id));
  } else if (param == kFromCodeWindow) {
    from_code_window_ = true;
  } else {
    button = param;
  }
  if (!core::IsCommand(tool_id)) {
    if (beep_) beep_();
    return RunResult::Beeped;
  }
  const Tool tool = static_cast<Tool>(tool_id);
  const core::ToolInfo info = core::GetToolInfo(tool);
  // A disabled command changes nothing, not even its button.
  if (!IsEnabled(tool)) return RunResult::Unconnected;

  ToolCall call{tool, param, button, false, from_code_window_, std::move(node)};
  const bool writes_options = !OptionsOf(tool).empty() || tool == Tool::PrintTaggedOnly;
  if (info.is_toggle) {
    if (button > -1 && buttons_.value && buttons_.set_value) {
      buttons_.set_value(button, !buttons_.value(button));
      call.state = buttons_.value(button);
    } else if (writes_options) {
      // Without a soft button the option itself is what is flipped; otherwise a toggle run from a menu or the code
      // window's bar could only ever switch its option off.
      call.state = !CurrentState(tool);
    }
    if (writes_options) WriteState(tool, call.state);
  }
  if (tool == Tool::Credits) return RunResult::Ran;

  const ToolHandler* handler = table_.HandlerOf(tool);
  if (!handler) return RunResult::Ran;
  try {
    (*handler)(call);
  } catch (const std::exception& error) {
    if (report_) report_(tool, error);
  }
  return RunResult::Ran;
}

RunResult ToolDispatcher::ClickButton(int index, int tool_id, controls::NodeHandle node) {
  if (buttons_.customizing && buttons_.customizing()) return RunResult::Ignored;
  return RunTool(tool_id, index, std::move(node));
}

}  // namespace commands
