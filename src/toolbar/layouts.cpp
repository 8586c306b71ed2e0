#include "toolbar/layouts.h"

#include <algorithm>
#include <array>

namespace toolbar {
namespace {

using enum core::Tool;

constexpr core::Tool kSep{kSeparator};

constexpr auto kDefault = Ids({ViewCode,    ViewObject,     RefreshTreeview,     kSep,     Views,       Options,
                               CodeLibrary, kSep,           AddToFavorites,      GoBack,   GoForward,   Menus,
                               kSep,        ShowTaskWindow, AddToTasks,          CopyCode, kSep,        Start,
                               IntelliSync, JumpToControl,  MultiSelectControls, Print,    HelpContents});
constexpr auto kAdd = Ids({AddClass, AddDesigner, AddForm, AddMdiForm, AddModule, AddPropertyPage, AddUserControl,
                           AddActiveXDocument, kSep, AddFile, AddResourceFile, AddProject});
constexpr auto kFavorites =
    Ids({AddToFavorites, ClearFavorites, DeleteFavorite, RefreshFavorites, kSep, LoadFavorites, SaveFavoritesAs});
constexpr auto kInsert =
    Ids({AutoIndent, InsertSnippet, InsertHandler, InsertHeader, InsertLineNumbers, InsertCodePackage, InsertProcedure,
         InsertSelectCase, kSep, InsertFromFile, InsertFavorites, InsertRecent, kSep, RemoveBlanks, RemoveComments,
         RemoveLineNumbers, kSep, SortComponent});
constexpr auto kMain = Ids({ViewCode,
                            ViewObject,
                            Properties,
                            kSep,
                            GoBack,
                            GoForward,
                            kSep,
                            Save,
                            SaveAs,
                            Remove,
                            kSep,
                            Print,
                            CopyCode,
                            kSep,
                            RefreshCodepanes,
                            RefreshComponent,
                            RefreshProject,
                            RefreshTreeview,
                            kSep,
                            CloseAllWindows,
                            MinimizeAllWindows,
                            kSep,
                            Dockable,
                            Hide});
constexpr auto kMethods =
    Ids({AddToTasks, AddToFavorites, kSep,           CopyCode,          PrintCode, PrintReport, kSep,       Insert,
         kSep,       RemoveBlanks,   RemoveComments, RemoveLineNumbers, kSep,      ViewCode,    ViewObject, kSep,
         GoBack,     GoForward,      kSep,           SortComponent});
constexpr auto kMiscellaneous = Ids({HelpContents, TipOfTheDay, Credits, NewFeatures, Readme, SendFeedback, WebPage,
                                     About, kSep, HideToolbar, CustomizeToolbar, kSep, AlignToolbarTop,
                                     AlignToolbarBottom, AlignToolbarLeft, AlignToolbarRight, kSep, Dockable, Hide});
constexpr auto kOptions =
    Ids({JumpToControl, IntelliSync, SyncEvents, kSep, DisplayComponentFolders, DisplayMemberFolders,
         DisplayControlArrays, kSep, DisplayControls, DisplayProperties, DisplayValues, kSep, Options});
constexpr auto kTools = Ids({AddinManager,
                             CodeLibrary,
                             ShowTaskWindow,
                             Options,
                             kSep,
                             CompileWithLineNumbers,
                             CompileWithoutLineNumbers,
                             Start,
                             kSep,
                             TagMethod,
                             TagFolder,
                             TagComponent,
                             TagProject,
                             PrintTaggedOnly,
                             kSep,
                             SortComponent,
                             kSep,
                             Menus,
                             kSep,
                             Properties,
                             Print,
                             kSep,
                             CloseAllWindows,
                             MinimizeAllWindows});
constexpr auto kViews =
    Ids({Views, kSep, FavoriteViews, AddNewView, kSep, NothingButCode, NothingButControls, ViewEverything,
         ProjectExplorer, NothingButVariables, kSep, RestoreLastView, RestoreDefaultView, kSep, CollapseAll,
         CollapseBranch, CollapseParent, kSep, ExpandBranch});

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
