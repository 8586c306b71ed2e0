#pragma once
/// What the toolbar needs to know of a tool beside its picture: the texts its button carries and whether its button
/// mirrors an option. The tool table is kept elsewhere; the toolbar is handed a lookup into it.

#include <QString>
#include <array>
#include <cstddef>
#include <functional>

#include "core/tool_table.h"

namespace toolbar {

/// A tool's stored number, as layouts, masks and the dispatcher use it.
using ToolId = int;

/// The stored number of a tool.
constexpr ToolId IdOf(core::Tool tool) { return static_cast<ToolId>(tool); }

/// The stored numbers of `tools`, in their order.
template <std::size_t N>
constexpr std::array<ToolId, N> Ids(const core::Tool (&tools)[N]) {
  std::array<ToolId, N> ids{};
  for (std::size_t i = 0; i < N; ++i) ids[i] = IdOf(tools[i]);
  return ids;
}

/// A separator inside a layout; never a tool.
inline constexpr ToolId kSeparator = core::kToolSeparator;
/// The linked option that stands for the print option "Print Tagged Only" rather than a display option.
inline constexpr int kLinkedPrintTaggedOnly = core::kLinkedPrintTaggedOnly;

struct ToolInfo {
  /// -1 for a number without a row.
  ToolId id = -1;
  QString caption;
  QString description;
  bool is_toggle = false;
  /// -1 none; 0-83 a display option; kLinkedPrintTaggedOnly the print option.
  int linked_option = -1;
};

using ToolInfoLookup = std::function<ToolInfo(ToolId)>;

/// Whether a number names one of the 105 tools that can stand on the band (0-103 and 105).
constexpr bool IsBandTool(ToolId id) {
  return (id >= IdOf(core::Tool::ViewCode) && id <= IdOf(core::Tool::MultiSelectControls)) ||
         id == IdOf(core::Tool::PrintTaggedOnly);
}

}  // namespace toolbar
