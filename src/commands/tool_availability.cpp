#include "commands/tool_availability.h"

#include <algorithm>

namespace commands {

namespace {
/// The commands on a project, which need the IDE's active one.
constexpr core::Tool kProjectTools[] = {core::Tool::Properties,
                                        core::Tool::CompileWithLineNumbers,
                                        core::Tool::CompileWithoutLineNumbers,
                                        core::Tool::Start,
                                        core::Tool::AddForm,
                                        core::Tool::AddMdiForm,
                                        core::Tool::AddModule,
                                        core::Tool::AddClass,
                                        core::Tool::AddUserControl,
                                        core::Tool::AddPropertyPage,
                                        core::Tool::AddActiveXDocument,
                                        core::Tool::AddDesigner,
                                        core::Tool::AddFile,
                                        core::Tool::AddResourceFile,
                                        core::Tool::AddProject,
                                        core::Tool::Print};
}  // namespace

bool BandAllows(core::Tool tool, const BandState& state) {
  using core::Tool;
  if (tool == Tool::GoBack && !state.can_go_back) return false;
  if (tool == Tool::GoForward && !state.can_go_forward) return false;
  if (!state.has_active_project && std::ranges::find(kProjectTools, tool) != std::end(kProjectTools)) return false;
  if (tool == Tool::Start && state.start_pressed) return false;
  if (tool == Tool::ViewCode) return state.has_component && state.component_has_code;
  if (tool == Tool::ViewObject) return state.has_component && state.component_has_designer;
  return true;
}

}  // namespace commands
