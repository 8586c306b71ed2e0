#include "commands/tool_availability.h"

#include <gtest/gtest.h>

namespace commands {
namespace {

using core::Tool;

TEST(BandAllows, EachToolWaitsForWhatItNeeds) {
  BandState ready;
  ready.can_go_back = ready.can_go_forward = ready.has_active_project = true;
  ready.has_component = ready.component_has_code = ready.component_has_designer = true;
  for (const Tool tool : {Tool::GoBack, Tool::GoForward, Tool::Start, Tool::AddForm, Tool::Print, Tool::ViewCode,
                          Tool::ViewObject, Tool::CollapseAll}) {
    EXPECT_TRUE(BandAllows(tool, ready)) << int(tool);
  }
  struct Case {
    Tool tool;
    bool BandState::*missing;
  };
  const Case cases[] = {
      {Tool::GoBack, &BandState::can_go_back},
      {Tool::GoForward, &BandState::can_go_forward},
      {Tool::Properties, &BandState::has_active_project},
      {Tool::CompileWithLineNumbers, &BandState::has_active_project},
      {Tool::AddProject, &BandState::has_active_project},
      {Tool::Print, &BandState::has_active_project},
      {Tool::Start, &BandState::has_active_project},
      {Tool::ViewCode, &BandState::has_component},
      {Tool::ViewCode, &BandState::component_has_code},
      {Tool::ViewObject, &BandState::has_component},
      {Tool::ViewObject, &BandState::component_has_designer},
  };
  for (const auto& [tool, missing] : cases) {
    BandState state = ready;
    state.*missing = false;
    EXPECT_FALSE(BandAllows(tool, state)) << int(tool);
  }
  BandState pressed = ready;
  pressed.start_pressed = true;
  EXPECT_FALSE(BandAllows(Tool::Start, pressed));
  // What the others lack leaves a tool that needs none of it alone.
  EXPECT_TRUE(BandAllows(Tool::CollapseAll, BandState{}));
  EXPECT_TRUE(BandAllows(Tool::ViewObject, BandState{.has_component = true, .component_has_designer = true}));
}

}  // namespace
}  // namespace commands
