#include "toolbar/layouts.h"

#include <algorithm>
#include <array>

namespace toolbar {
namespace {

constexpr ToolId kSep = kSeparator;

constexpr std::array<ToolId, 23> kDefault = {0,    1,  2,  kSep, 3,    4,   5,  kSep, 6,   7,   8, 9,
                                             kSep, 88, 99, 26,   kSep, 100, 58, 29,   103, 102, 73};
constexpr std::array<ToolId, 12> kAdd = {35, 39, 32, 33, 34, 37, 36, 38, kSep, 40, 41, 42};
constexpr std::array<ToolId, 7> kFavorites = {6, 68, 69, 70, kSep, 71, 72};
constexpr std::array<ToolId, 18> kInsert = {101, 43, 44, 45,   47, 48, 49, 50,   kSep,
                                            46,  51, 52, kSep, 95, 96, 97, kSep, 98};
constexpr std::array<ToolId, 24> kMain = {0,  1,    10, kSep, 7,  8, kSep, 12, 13, 14,   kSep, 102,
                                          26, kSep, 21, 23,   22, 2, kSep, 27, 28, kSep, 30,   31};
constexpr std::array<ToolId, 20> kMethods = {99, 6,  kSep, 26, 24, 25,   kSep, 11, kSep, 95,
                                             96, 97, kSep, 0,  1,  kSep, 7,    8,  kSep, 98};
constexpr std::array<ToolId, 19> kMiscellaneous = {73, 74,   75, 76, 77, 78, 79,   80, kSep, 20,
                                                   15, kSep, 16, 17, 18, 19, kSep, 30, 31};
constexpr std::array<ToolId, 13> kOptions = {29, 58, 57, kSep, 81, 82, 83, kSep, 86, 85, 84, kSep, 4};
constexpr std::array<ToolId, 24> kTools = {87, 5,   88,   4,  kSep, 89, 90,   100, kSep, 91,   92, 93,
                                           94, 105, kSep, 98, kSep, 9,  kSep, 10,  102,  kSep, 27, 28};
constexpr std::array<ToolId, 19> kViews = {3,    kSep, 54, 53,   kSep, 62, 63, 61,   65, 64,
                                           kSep, 66,   67, kSep, 55,   56, 59, kSep, 60};

const std::array<FixedLayout, 10> kFixed = {{
    {0, "&Default", kDefault},
    {1, "&Add", kAdd},
    {2, "&Favorites", kFavorites},
    {3, "&Insert", kInsert},
    {4, "&Main", kMain},
    {5, "M&ethods", kMethods},
    {6, "Mis&cellaneous", kMiscellaneous},
    {7, "&Options", kOptions},
    {8, "&Tools", kTools},
    {9, "&Views", kViews},
}};

/// Drops what names neither a tool nor the separator: a layout stored by another version or edited by hand.
Layout KnownEntries(const std::vector<int>& items) {
  Layout layout;
  for (int item : items) {
    if (IsBandTool(item) || item == kSeparator) layout.push_back(item);
  }
  return layout;
}

}  // namespace

std::span<const FixedLayout> FixedLayouts() { return kFixed; }

std::optional<Layout> FixedLayoutOf(int number) {
  if (number < 0 || number >= int(kFixed.size())) return std::nullopt;
  const auto entries = kFixed[std::size_t(number)].entries;
  return Layout(entries.begin(), entries.end());
}

QString LayoutCaption(int number) {
  if (number == kCustomLayout) return QStringLiteral("C&ustom");
  if (number < 0 || number >= int(kFixed.size())) return {};
  return QString::fromLatin1(kFixed[std::size_t(number)].caption);
}

bool ToolbarLayouts::LoadLayout(int layout_number) {
  if (layout_number == kCustomLayout) {
    current = custom.value_or(Layout{});
    return true;
  }
  auto fixed = FixedLayoutOf(layout_number);
  if (!fixed) return false;
  current = std::move(*fixed);
  return true;
}

void ToolbarLayouts::SaveLayout() {
  if (number == kCustomLayout) custom = current;
}

ToolbarLayouts LayoutsFromSettings(const core::ToolbarSettings& settings) {
  ToolbarLayouts layouts;
  const int edge = static_cast<int>(settings.position);
  layouts.edge = edge >= 1 && edge <= 4 ? settings.position : Edge::Left;
  layouts.number = settings.layout_number;
  if (settings.custom_valid) layouts.custom = KnownEntries(settings.custom_items);
  if (!layouts.custom && layouts.number == kCustomLayout) {
    layouts.custom = FixedLayoutOf(kDefaultLayout);
  }
  if (!layouts.LoadLayout(layouts.number)) {
    layouts.number = kDefaultLayout;
    layouts.LoadLayout(kDefaultLayout);
  }
  return layouts;
}

void StoreLayouts(const ToolbarLayouts& layouts, core::ToolbarSettings& settings) {
  settings.custom_valid = layouts.custom.has_value();
  settings.custom_items =
      layouts.custom ? std::vector<int>(layouts.custom->begin(), layouts.custom->end()) : std::vector<int>{};
  settings.layout_number = layouts.number;
  settings.position = layouts.edge;
}

int PositionOf(const Layout& layout, ToolId id) {
  const auto it = std::find(layout.begin(), layout.end(), id);
  return it == layout.end() ? -1 : int(it - layout.begin());
}

int SeparatorCount(const Layout& layout) { return int(std::count(layout.begin(), layout.end(), kSeparator)); }
int ButtonCount(const Layout& layout) { return int(layout.size()) - SeparatorCount(layout); }

Layout InsertAt(Layout layout, int slot, ToolId id) {
  slot = std::clamp(slot, 0, int(layout.size()));
  layout.insert(layout.begin() + slot, id);
  return layout;
}

Layout MoveToSlot(Layout layout, int from, int slot) {
  if (from < 0 || from >= int(layout.size())) return layout;
  slot = std::clamp(slot, 0, int(layout.size()));
  if (slot == from || slot == from + 1) return layout;
  const ToolId id = layout[std::size_t(from)];
  layout.erase(layout.begin() + from);
  if (slot > from) --slot;
  layout.insert(layout.begin() + slot, id);
  return layout;
}

Layout RemoveAt(Layout layout, int position) {
  if (position >= 0 && position < int(layout.size())) layout.erase(layout.begin() + position);
  return layout;
}

Layout InsertSeparatorBefore(Layout layout, int position) {
  if (position <= 0 || position >= int(layout.size())) return layout;
  if (layout[std::size_t(position - 1)] == kSeparator) return layout;
  layout.insert(layout.begin() + position, kSeparator);
  return layout;
}

}  // namespace toolbar
