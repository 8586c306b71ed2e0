#include "commands/menu_tables.h"

#include <gtest/gtest.h>

namespace commands {
namespace {

using M = Menu;

struct Shown {
  Menu menu;
  int index;
  const char* caption;
};

// Every item of every menu as it reads, in order. An item that shows its tool's caption must read as it did when it
// spelled the caption itself, so a change to the tool table shows here as well.
constexpr Shown kShown[] = {
    {M::Main, -1, "Set as Startup"},
    {M::Main, 0, "View &Code"},
    {M::Main, 1, "View &Object"},
    {M::Main, 2, "-"},
    {M::Main, 3, "Compile"},
    {M::Main, 4, "Project Prop&erties..."},
    {M::Main, 5, "-"},
    {M::Main, 6, "Go &Back"},
    {M::Main, 7, "&Go Forward"},
    {M::Main, 8, "-"},
    {M::Main, 9, "&Add"},
    {M::Main, 10, "&Save"},
    {M::Main, 11, "Sa&ve As..."},
    {M::Main, 12, "Re&move"},
    {M::Main, 13, "-"},
    {M::Main, 14, "Print"},
    {M::Main, 15, "&Print Code..."},
    {M::Main, 16, "Pr&int Report..."},
    {M::Main, 17, "Cop&y Code..."},
    {M::Main, 18, "-"},
    {M::Main, 19, "Refresh Co&dePanes"},
    {M::Main, 20, "Re&fresh Component"},
    {M::Main, 21, "Refresh Pro&ject"},
    {M::Main, 22, "Refresh Treevie&w"},
    {M::Main, 23, "-"},
    {M::Main, 24, "Close A&ll Windows"},
    {M::Main, 25, "Minimi&ze All Windows"},
    {M::Main, 26, "-"},
    {M::Main, 27, "Code Lib&rary..."},
    {M::Main, 28, "Optio&ns..."},
    {M::Main, 29, "Show &Task Window..."},
    {M::Main, 30, "-"},
    {M::Main, 31, "Toolbar"},
    {M::Main, 32, "-"},
    {M::Main, 33, "Doc&kable"},
    {M::Main, 34, "&Hide"},
    {M::Main, 35, "-"},
    {M::Main, 36, "SourceSafe"},
    {M::Main, 37, "&Help"},
    {M::Method, 0, "View &Object"},
    {M::Method, 1, "-"},
    {M::Method, 2, "&Print Code..."},
    {M::Method, 3, "Print R&eport..."},
    {M::Method, 4, "Cop&y Code..."},
    {M::Method, 5, "-"},
    {M::Method, 6, "&Insert"},
    {M::Method, 7, "&Remove"},
    {M::Method, 8, "Add To Project Fa&vorites"},
    {M::Method, 9, "Add To Tas&ks"},
    {M::Method, 10, "-"},
    {M::Method, 11, "&Sort Component"},
    {M::Method, 12, "-"},
    {M::Method, 13, "&Tag for Printing"},
    {M::Addin, 0, "&Add-In Manager..."},
    {M::Addin, 1, "-"},
    {M::Addin, 2, "[Empty]"},
    {M::Addin, 3, "Addin2"},
    {M::Addin, 4, "Addin3"},
    {M::Addin, 5, "Addin4"},
    {M::Addin, 6, "Addin5"},
    {M::Addin, 7, "Addin6"},
    {M::Addin, 8, "Addin7"},
    {M::Addin, 9, "Addin8"},
    {M::Addin, 10, "Addin9"},
    {M::Addin, 11, "Addin10"},
    {M::Windows, 0, "Close All &Windows"},
    {M::Windows, 1, "&Minimize All Windows"},
    {M::TreeView, 0, "Refresh &CodePanes"},
    {M::TreeView, 1, "&Dockable"},
    {M::TreeView, 2, "H&ide"},
    {M::TreeView, 3, "-"},
    {M::TreeView, 4, "&Help"},
    {M::Favorites, 0, "&Clear Project Favorites"},
    {M::Favorites, 1, "&Delete Favorite"},
    {M::Favorites, 2, "&Refresh Project Favorites"},
    {M::Favorites, 3, "-"},
    {M::Favorites, 4, "&Load Favorites..."},
    {M::Favorites, 5, "&Save Favorites As..."},
    {M::Tasks, 0, "&Add New Task..."},
    {M::Tasks, 1, "&Delete Task"},
    {M::Tasks, 2, "-"},
    {M::Tasks, 3, "&Import Tasks..."},
    {M::Tasks, 4, "&Save Tasks to File"},
    {M::Tasks, 5, "-"},
    {M::Tasks, 6, "&Show Task Window"},
    {M::Views, 0, "&Add to View Favorites..."},
    {M::Views, 1, "Fa&vorite Views"},
    {M::Views, 2, "-"},
    {M::Views, 3, "Collapse A&ll"},
    {M::Views, 4, "Collapse &Branch"},
    {M::Views, 5, "Collapse &Parent"},
    {M::Views, 6, "-"},
    {M::Views, 7, "E&xpand Branch"},
    {M::Views, 8, "-"},
    {M::Views, 9, "&Everything"},
    {M::Views, 10, "Nothing but &Code"},
    {M::Views, 11, "Nothing but Co&ntrols"},
    {M::Views, 12, "Nothing but &Variables"},
    {M::Views, 13, "Pr&oject Explorer"},
    {M::Views, 14, "-"},
    {M::Views, 15, "&Restore Last"},
    {M::Views, 16, "&Default Views"},
    {M::ToolbarPopup, 0, "T&oolbars"},
    {M::ToolbarPopup, 1, "&Visible"},
    {M::ToolbarPopup, 2, "&Auto Hide"},
    {M::ToolbarPopup, 3, "-"},
    {M::ToolbarPopup, 4, "Align &Top"},
    {M::ToolbarPopup, 5, "Align &Bottom"},
    {M::ToolbarPopup, 6, "Align &Left"},
    {M::ToolbarPopup, 7, "Align &Right"},
    {M::ToolbarPopup, 8, "-"},
    {M::ToolbarPopup, 9, "&Customize..."},
    {M::Compile, 0, "&With Line Numbers"},
    {M::Compile, 1, "With&out Line Numbers"},
    {M::Add, 0, "&Form"},
    {M::Add, 1, "MD&I Form"},
    {M::Add, 2, "&Module"},
    {M::Add, 3, "&Class Module"},
    {M::Add, 4, "&User Control"},
    {M::Add, 5, "&Property Page"},
    {M::Add, 6, "User &Document"},
    {M::Add, 7, "-"},
    {M::Add, 8, "Designer1"},
    {M::Add, 9, "Designer2"},
    {M::Add, 10, "Designer3"},
    {M::Add, 11, "Designer4"},
    {M::Add, 12, "More ActiveX Desi&gners"},
    {M::Add, 13, "-"},
    {M::Add, 14, "Fi&le..."},
    {M::Add, 15, "&Resource File..."},
    {M::Add, 16, "Pro&ject..."},
    {M::AddForms, 0, "Standard Form"},
    {M::AddForms, 1, "Template..."},
    {M::AddForms, 2, "Existing..."},
    {M::AddMdiForms, 0, "MDI Form"},
    {M::AddMdiForms, 1, "Template..."},
    {M::AddMdiForms, 2, "Existing..."},
    {M::AddModules, 0, "Module"},
    {M::AddModules, 1, "Template..."},
    {M::AddModules, 2, "Existing..."},
    {M::AddClasses, 0, "Class Module"},
    {M::AddClasses, 1, "Template..."},
    {M::AddClasses, 2, "Existing..."},
    {M::AddControls, 0, "User Control"},
    {M::AddControls, 1, "Template..."},
    {M::AddControls, 2, "Existing..."},
    {M::AddPropPages, 0, "Property Page"},
    {M::AddPropPages, 1, "Template..."},
    {M::AddPropPages, 2, "Existing..."},
    {M::AddDocuments, 0, "User Document"},
    {M::AddDocuments, 1, "Template..."},
    {M::AddDocuments, 2, "Existing..."},
    {M::Designers, 0, "[Empty]"},
    {M::Designers, 1, "Designer 2"},
    {M::Designers, 2, "Designer 3"},
    {M::Designers, 3, "Designer 4"},
    {M::Designers, 4, "Designer 5"},
    {M::Toolbar, 0, "&Visible"},
    {M::Toolbar, 1, "-"},
    {M::Toolbar, 2, "Align &Top"},
    {M::Toolbar, 3, "Align &Bottom"},
    {M::Toolbar, 4, "Align &Left"},
    {M::Toolbar, 5, "Align &Right"},
    {M::Toolbar, 6, "-"},
    {M::Toolbar, 7, "&Customize..."},
    {M::SourceSafe, 0, "&Get Latest Version..."},
    {M::SourceSafe, 1, "Check &Out..."},
    {M::SourceSafe, 2, "Check &In..."},
    {M::SourceSafe, 3, "&Undo Check Out..."},
    {M::Help, 0, "&Help Contents..."},
    {M::Help, 1, "&Tip of the Day..."},
    {M::Help, 3, "&New Features..."},
    {M::Help, 4, "&Readme File..."},
    {M::Help, 5, "&Feedback..."},
    {M::Help, 6, "&Web Site..."},
    {M::Help, 7, "&About..."},
    {M::Insert, 0, "&Auto Indent"},
    {M::Insert, 1, "&Code Library..."},
    {M::Insert, 2, "Code Pac&kage..."},
    {M::Insert, 3, "&Error Handler"},
    {M::Insert, 4, "&From File..."},
    {M::Insert, 5, "&Header Comment..."},
    {M::Insert, 6, "&Line Numbers..."},
    {M::Insert, 7, "&Procedure..."},
    {M::Insert, 8, "&Select Case..."},
    {M::Insert, 9, "-"},
    {M::Insert, 10, "Code Fa&vorites"},
    {M::Insert, 11, "-"},
    {M::Insert, 12, "&Recent"},
    {M::Remove, 0, "&Blank Lines"},
    {M::Remove, 1, "&Comments"},
    {M::Remove, 2, "&Line Numbers"},
    {M::Remove, 3, "&Procedure"},
    {M::Tag, 0, "Tag &Method"},
    {M::Tag, 1, "Tag All in &Folder"},
    {M::Tag, 2, "Tag All in &Component"},
    {M::Tag, 3, "Tag All in &Project"},
    {M::Tag, 4, "-"},
    {M::Tag, 5, "Clear &All Tags"},
    {M::FavoriteSnips, 0, "[Empty]"},
    {M::FavoriteSnips, 1, "[Empty]"},
    {M::FavoriteSnips, 2, "[Empty]"},
    {M::FavoriteSnips, 3, "[Empty]"},
    {M::FavoriteSnips, 4, "[Empty]"},
    {M::FavoriteSnips, 5, "[Empty]"},
    {M::FavoriteSnips, 6, "[Empty]"},
    {M::FavoriteSnips, 7, "[Empty]"},
    {M::FavoriteSnips, 8, "[Empty]"},
    {M::FavoriteSnips, 9, "[Empty]"},
    {M::RecentSnips, 0, "[Empty]"},
    {M::RecentSnips, 1, "[Empty]"},
    {M::RecentSnips, 2, "[Empty]"},
    {M::RecentSnips, 3, "[Empty]"},
    {M::RecentSnips, 4, "[Empty]"},
    {M::RecentSnips, 5, "[Empty]"},
    {M::RecentSnips, 6, "[Empty]"},
    {M::RecentSnips, 7, "[Empty]"},
    {M::RecentSnips, 8, "[Empty]"},
    {M::RecentSnips, 9, "[Empty]"},
    {M::ViewFavorites, 0, "[Empty]"},
    {M::ViewFavorites, 1, "[Empty]"},
    {M::ViewFavorites, 2, "[Empty]"},
    {M::ViewFavorites, 3, "[Empty]"},
    {M::ViewFavorites, 4, "[Empty]"},
    {M::ViewFavorites, 5, "[Empty]"},
    {M::ViewFavorites, 6, "[Empty]"},
    {M::ViewFavorites, 7, "[Empty]"},
    {M::ViewFavorites, 8, "[Empty]"},
    {M::ViewFavorites, 9, "[Empty]"},
    {M::ViewFavorites, 10, "-"},
    {M::ViewFavorites, 11, "&Delete View..."},
    {M::DefaultViews, 0, "&Small Projects"},
    {M::DefaultViews, 1, "&Medium Projects"},
    {M::DefaultViews, 2, "&Larger Projects"},
    {M::DefaultViews, 3, "&Advanced / Full Depth"},
    {M::DefaultViews, 4, "&Original Project Explorer+"},
    {M::ToolbarLayouts, 0, "C&ustom"},
    {M::ToolbarLayouts, 1, "&Default"},
    {M::ToolbarLayouts, 2, "-"},
    {M::ToolbarLayouts, 3, "&Add"},
    {M::ToolbarLayouts, 4, "&Favorites"},
    {M::ToolbarLayouts, 5, "&Insert"},
    {M::ToolbarLayouts, 6, "&Main"},
    {M::ToolbarLayouts, 7, "M&ethods"},
    {M::ToolbarLayouts, 8, "Mis&cellaneous"},
    {M::ToolbarLayouts, 9, "&Options"},
    {M::ToolbarLayouts, 10, "&Tools"},
    {M::ToolbarLayouts, 11, "&Views"},
};

std::vector<Menu> EveryMenu() {
  std::vector<Menu> menus;
  for (int menu = int(M::Main); menu <= int(M::ToolbarLayouts); ++menu) menus.push_back(Menu(menu));
  return menus;
}

TEST(MenuCaptions, EveryItemReadsAsListed) {
  std::vector<Shown> expected(std::begin(kShown), std::end(kShown));
  std::size_t next = 0;
  for (const Menu menu : EveryMenu()) {
    for (const MenuEntry& entry : EntriesOf(menu)) {
      ASSERT_LT(next, expected.size()) << "an item more than listed in menu " << int(menu);
      const Shown& shown = expected[next++];
      EXPECT_EQ(shown.menu, menu) << shown.caption;
      EXPECT_EQ(shown.index, entry.index) << shown.caption;
      EXPECT_EQ(entry.Caption().toStdString(), shown.caption) << int(menu) << " " << entry.index;
    }
  }
  EXPECT_EQ(next, expected.size());
}

TEST(MenuCaptions, AccessKeysStandInTheirToolsCaptions) {
  int borrowed = 0;
  for (const Menu menu : EveryMenu()) {
    for (const MenuEntry& entry : EntriesOf(menu)) {
      SCOPED_TRACE(testing::Message() << int(menu) << " " << entry.index);
      if (entry.text) {
        EXPECT_EQ(entry.mnemonic, 0) << "a text of its own marks its own access key";
        // A text of its own is kept only where it says something else than the tool's caption.
        if (entry.action == MenuAction::RunTool) {
          EXPECT_NE(QString::fromLatin1(entry.text).remove(u'&'), core::GetToolInfo(entry.tool).caption);
        }
        continue;
      }
      ++borrowed;
      ASSERT_EQ(entry.action, MenuAction::RunTool);
      const QString caption = core::GetToolInfo(entry.tool).caption;
      ASSERT_FALSE(caption.isEmpty()) << "tool " << entry.tool << " has no caption to show";
      if (entry.mnemonic == 0) {
        EXPECT_EQ(entry.Caption(), caption);
        continue;
      }
      EXPECT_GE(caption.count(QLatin1Char(entry.mnemonic)), entry.nth)
          << "'" << entry.mnemonic << "' is not in " << caption.toStdString();
      const QString shown = entry.Caption();
      EXPECT_EQ(shown.count(u'&'), 1) << shown.toStdString();
      EXPECT_EQ(shown.mid(shown.indexOf(u'&') + 1, 1), QString(QLatin1Char(entry.mnemonic))) << shown.toStdString();
      EXPECT_EQ(QString(shown).remove(u'&'), caption);
    }
  }
  EXPECT_GT(borrowed, 0);
}

}  // namespace
}  // namespace commands
