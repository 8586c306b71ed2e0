#include "toolbar/catalogue.h"

#include <array>

namespace toolbar {
namespace {

using enum core::Tool;

constexpr CatalogueEntry Entry(const char* caption, core::Tool tool) { return {caption, IdOf(tool)}; }
/// An entry shown under its tool's own caption.
constexpr CatalogueEntry Entry(core::Tool tool) { return {nullptr, IdOf(tool)}; }

constexpr CatalogueEntry kProject[] = {
    Entry("  View Code", ViewCode),
    Entry(ViewObject),
    Entry(Properties),
    Entry(GoBack),
    Entry(GoForward),
    Entry(" Save Current", Save),
    Entry(" Save Current As...", SaveAs),
    Entry(" Remove Current", Remove),
    Entry(" Print Projects", Print),
    Entry(" Copy Code...", CopyCode),
    Entry(RefreshCodepanes),
    Entry(RefreshComponent),
    Entry(RefreshProject),
    Entry(RefreshTreeview),
    Entry(CloseAllWindows),
    Entry(MinimizeAllWindows),
    Entry(Dockable),
    Entry(Hide),
};
constexpr CatalogueEntry kAdd[] = {
    Entry(" Form", AddForm),
    Entry(" MDIForm", AddMdiForm),
    Entry(" Module", AddModule),
    Entry(" Class Module", AddClass),
    Entry(" User Control", AddUserControl),
    Entry(" Property Page", AddPropertyPage),
    Entry(" User Document", AddActiveXDocument),
    Entry(" ActiveX Designer", AddDesigner),
    Entry(" File...", AddFile),
    Entry(" Resource File", AddResourceFile),
    Entry(" Project", AddProject),
};
constexpr CatalogueEntry kMethods[] = {
    Entry("  Add To Tasks", AddToTasks),
    Entry("  View Code", ViewCode),
    Entry(ViewObject),
    Entry(PrintCode),
    Entry(PrintReport),
    Entry(" Copy Code...", CopyCode),
    Entry(" Add to Favorites...", AddToFavorites),
    Entry(" Show Insert Menu...", Insert),
    Entry(RemoveBlanks),
    Entry(RemoveComments),
    Entry(RemoveLineNumbers),
};
constexpr CatalogueEntry kInsert[] = {
    Entry(AutoIndent),
    Entry(" Code Library...", InsertSnippet),
    Entry(" Code Package...", InsertCodePackage),
    Entry(" Error Handler", InsertHandler),
    Entry(" From File...", InsertFromFile),
    Entry(" Header Comment", InsertHeader),
    Entry(" Line Numbers", InsertLineNumbers),
    Entry(" Procedure...", InsertProcedure),
    Entry(" Select Case...", InsertSelectCase),
    Entry(" Code Favorites...", InsertFavorites),
    Entry(" Recent Snippeds...", InsertRecent),
};
constexpr CatalogueEntry kViews[] = {
    Entry(" View Manager...", Views),
    Entry(" Add to View Favorites...", AddNewView),
    Entry(" Favorite Views...", FavoriteViews),
    Entry(CollapseAll),
    Entry(CollapseBranch),
    Entry(CollapseParent),
    Entry(" E&xpand Branch", ExpandBranch),
    Entry(" View - Everything", ViewEverything),
    Entry(" View - Nothing but Code", NothingButCode),
    Entry(" View - Nothing but Controls", NothingButControls),
    Entry(" View - Nothing but Variables", NothingButVariables),
    Entry(" View - Project Explorer", ProjectExplorer),
    Entry(RestoreLastView),
    Entry(RestoreDefaultView),
};
constexpr CatalogueEntry kOptions[] = {
    Entry(" AutoSync Events", SyncEvents),
    Entry(IntelliSync),
    Entry(" Use Component Folders", DisplayComponentFolders),
    Entry(" Use Member Folders", DisplayMemberFolders),
    Entry(" Use Control Array Folders", DisplayControlArrays),
    Entry(" Jump to Control", JumpToControl),
    Entry(" MultiSelect Controls", MultiSelectControls),
    Entry(" Lookup Member Values", DisplayValues),
    Entry(" Lookup Properties", DisplayProperties),
    Entry(" Lookup Controls", DisplayControls),
};
constexpr CatalogueEntry kFavorites[] = {
    Entry(" Add to Favorites...", AddToFavorites),
    Entry(" Clear Project Favorites", ClearFavorites),
    Entry(DeleteFavorite),
    Entry(" Refresh Project Favorites", RefreshFavorites),
    Entry(LoadFavorites),
    Entry(SaveFavoritesAs),
};
constexpr CatalogueEntry kHelp[] = {
    Entry(" Orvane Plexwork+ Help Topics...", HelpContents),
    Entry(" Tip of the Day...", TipOfTheDay),
    Entry(" Orvane Plexwork+ Credits...", Credits),
    Entry(" New Features...", NewFeatures),
    Entry(" Readme File...", Readme),
    Entry(" Feedback / Bug Report...", SendFeedback),
    Entry(" Orvane Plexwork+ Webpage...", WebPage),
    Entry(" About Orvane Plexwork+...", About),
};
constexpr CatalogueEntry kTools[] = {
    Entry(AddinManager),
    Entry(CodeLibrary),
    Entry(" Show Main Menu", Menus),
    Entry(ShowTaskWindow),
    Entry(SortComponent),
    Entry(Start),
    Entry("  Compile With Line Numbers", CompileWithLineNumbers),
    Entry("  Compile Without Line Numbers", CompileWithoutLineNumbers),
    Entry(Options),
    Entry(TagMethod),
    Entry(TagFolder),
    Entry(TagComponent),
    Entry(TagProject),
    Entry(PrintTaggedOnly),
    {" Seperator", kSeparator},
};
constexpr CatalogueEntry kToolbar[] = {
    Entry(HideToolbar),
    Entry(" Align Toolbar Top", AlignToolbarTop),
    Entry(" Align Toolbar Bottom", AlignToolbarBottom),
    Entry(" Align Toolbar Left", AlignToolbarLeft),
    Entry(" Align Toolbar Right", AlignToolbarRight),
    Entry(CustomizeToolbar),
};

const std::array<Category, 10> kCategories = {{
    {"Project", 1, kProject},
    {"Add", 2, kAdd},
    {"Methods", 3, kMethods},
    {"Insert", 4, kInsert},
    {"Views", 5, kViews},
    {"Favorites", 7, kFavorites},
    {"Options", 6, kOptions},
    {"Toolbar", 10, kToolbar},
    {"Tools", 9, kTools},
    {"Help", 8, kHelp},
}};

}  // namespace

QString CatalogueEntry::Text() const {
  return caption ? QString::fromLatin1(caption) : u' ' + core::GetToolInfo(tool).caption;
}

std::span<const Category> Categories() { return kCategories; }

std::span<const CatalogueEntry> CategoryEntries(int item_data) {
  for (const Category& category : kCategories) {
    if (category.item_data == item_data) return category.entries;
  }
  return {};
}

}  // namespace toolbar
