#pragma once
/// Which of the band's commands the selected node allows: ten masks of 37 digits, one digit per command of a fixed
/// list, "0" for disabled; the add-in picks one by the selected node's kind. Commands that are not in the list keep
/// their state whatever the node; a command whose tool has no button is left alone.

#include <QString>
#include <array>
#include <optional>

#include "toolbar/tool_info.h"

namespace toolbar {

inline constexpr int kMaskLength = 37;

/// The command of each position of a mask, from the first.
const std::array<ToolId, kMaskLength>& MaskTools();

enum class MaskName {
  Project,
  Favorite,
  ProjectFile,
  Component,
  CodePane,
  Code,
  Member,
  Reference,
  HandlerFolder,
  None
};
QString MaskText(MaskName mask);

/// Whether a mask enables a tool; none for a tool that the mask does not cover.
std::optional<bool> MaskEnables(MaskName mask, ToolId tool);

}  // namespace toolbar
