#pragma once
/// Toolbar layouts: the order of the band's buttons as tool numbers with separators between groups. The toolbar holds
/// the current layout, the user's own, which of the eleven the user chose and the edge that carries the band; ten
/// of them are fixed. The edits that dragging and the customiser make are plain functions over a layout here.

#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "core/settings.h"
#include "toolbar/tool_info.h"

namespace toolbar {

using Layout = std::vector<ToolId>;
using Edge = core::ToolbarEdge;

/// The layout numbers: the user's own, the default and the nine presets 1-9.
inline constexpr int kCustomLayout = -1;
inline constexpr int kDefaultLayout = 0;
inline constexpr int kPresetCount = 9;

struct FixedLayout {
  int number;
  /// The caption of the toolbar menu entry that chooses it.
  const char* caption;
  std::span<const ToolId> entries;
};

/// The default and the nine presets, by number.
std::span<const FixedLayout> FixedLayouts();
/// Layout 0 to 9; none for another number.
std::optional<Layout> FixedLayoutOf(int number);
/// The menu caption of a layout number: "C&ustom", "&Default" and the presets' own.
QString LayoutCaption(int number);

/// The layouts of one toolbar and the edge that carries it.
struct ToolbarLayouts {
  Layout current;
  /// The user's own layout; none while there is none.
  std::optional<Layout> custom;
  int number = kCustomLayout;
  Edge edge = Edge::Left;

  /// Makes layout `number` current (kCustomLayout the user's own, empty while there is none); another number
  /// changes nothing and gives false. The chosen number is left as it is.
  bool LoadLayout(int layout_number);
  /// While the user's own layout is chosen, it becomes a copy of the current one.
  void SaveLayout();
  friend bool operator==(const ToolbarLayouts&, const ToolbarLayouts&) = default;
};

/// The layouts as the settings keep them: entries that name no tool are dropped, a missing or unreadable own layout
/// becomes the default while it is the chosen one, a number that names no layout and an edge outside the four give
/// the default layout and the left edge.
ToolbarLayouts LayoutsFromSettings(const core::ToolbarSettings& settings);
/// Only the user's own layout, the chosen number and the edge are kept; a fixed layout comes back from its number.
void StoreLayouts(const ToolbarLayouts& layouts, core::ToolbarSettings& settings);

/// The first position of a tool (or of the separator) in the layout, separators counted; -1 when absent.
int PositionOf(const Layout& layout, ToolId id);
/// How many entries are tools and how many separators.
int ButtonCount(const Layout& layout);
int SeparatorCount(const Layout& layout);

/// A slot is a place between entries: 0 in front of the first, size() behind the last.
/// Puts an entry at a slot; a slot beyond the end appends.
Layout InsertAt(Layout layout, int slot, ToolId id);
/// Moves the entry at `from` to a slot; the slot in front of it and the one behind it leave the layout as it was.
Layout MoveToSlot(Layout layout, int from, int slot);
Layout RemoveAt(Layout layout, int position);
/// Puts a separator in front of the entry at `position`, unless it is the first or already follows one.
Layout InsertSeparatorBefore(Layout layout, int position);

}  // namespace toolbar
