#pragma once
/// Which of the band's tools may be pressed, from what the window holds at the moment: the history, the IDE's active
/// project, a Start just pressed and the component of the selected node. A tool that these allow is there when it
/// is a command that the dispatcher enables.

#include "core/tool_table.h"

namespace commands {

struct BandState {
  bool can_go_back = false;
  bool can_go_forward = false;
  bool has_active_project = false;
  /// Start, once pressed, waits until the mouse is back over the tree.
  bool start_pressed = false;
  /// The component that View Code and View Object would bring up: whether there is one, and what it has.
  bool has_component = false;
  bool component_has_code = false;
  bool component_has_designer = false;
};

/// False when the state rules the tool out; true leaves it to the dispatcher.
bool BandAllows(core::Tool tool, const BandState& state);

}  // namespace commands
