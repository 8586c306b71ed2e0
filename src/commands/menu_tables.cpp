#include "commands/menu_tables.h"

#include <algorithm>

namespace commands {
namespace {

using A = MenuAction;
using M = Menu;

constexpr MenuEntry Tool(int index, const char* caption, int tool, int param = -1) {
  return {index, caption, A::RunTool, tool, param, M::None};
}
constexpr MenuEntry Sub(int index, const char* caption, Menu submenu) {
  return {index, caption, A::None, -1, -1, submenu};
}
constexpr MenuEntry Do(int index, const char* caption, MenuAction action, int param = -1) {
  return {index, caption, action, -1, param, M::None};
}
constexpr MenuEntry Sep(int index) { return {index, "-", A::None, -1, -1, M::None}; }

constexpr MenuEntry kMain[] = {
    Do(-1, "Set as Startup", A::SetAsStartup),
    Tool(0, "View &Code", 0),
    Tool(1, "View &Object", 1),
    Sep(2),
    Sub(3, "Compile", M::Compile),
    Tool(4, "Project Prop&erties...", 10),
    Sep(5),
    Tool(6, "Go &Back", 7),
    Tool(7, "&Go Forward", 8),
    Sep(8),
    Sub(9, "&Add", M::Add),
    Tool(10, "&Save", 12),
    Tool(11, "Sa&ve As...", 13),
    Tool(12, "Re&move", 14),
    Sep(13),
    Tool(14, "Print", 102),
    Tool(15, "&Print Code...", 24),
    Tool(16, "Pr&int Report...", 25),
    Tool(17, "Cop&y Code...", 26),
    Sep(18),
    Tool(19, "Refresh Co&dePanes", 21),
    Tool(20, "Re&fresh Component", 23),
    Tool(21, "Refresh Pro&ject", 22),
    Tool(22, "Refresh Treevie&w", 2),
    Sep(23),
    Tool(24, "Close A&ll Windows", 27),
    Tool(25, "Minimi&ze All Windows", 28),
    Sep(26),
    Tool(27, "Code Lib&rary...", 5),
    Tool(28, "Optio&ns...", 4),
    Tool(29, "Show &Task Window...", 88),
    Sep(30),
    Sub(31, "Toolbar", M::Toolbar),
    Sep(32),
    Tool(33, "Doc&kable", 30),
    Tool(34, "&Hide", 31),
    Sep(35),
    Sub(36, "SourceSafe", M::SourceSafe),
    Sub(37, "&Help", M::Help),
};

constexpr MenuEntry kCompile[] = {Tool(0, "&With Line Numbers", 89), Tool(1, "With&out Line Numbers", 90)};

constexpr MenuEntry kAdd[] = {
    Sub(0, "&Form", M::AddForms),
    Sub(1, "MD&I Form", M::AddMdiForms),
    Sub(2, "&Module", M::AddModules),
    Sub(3, "&Class Module", M::AddClasses),
    Sub(4, "&User Control", M::AddControls),
    Sub(5, "&Property Page", M::AddPropPages),
    Sub(6, "User &Document", M::AddDocuments),
    Sep(7),
    Tool(8, "Designer1", 39, 100),
    Tool(9, "Designer2", 39, 101),
    Tool(10, "Designer3", 39, 102),
    Tool(11, "Designer4", 39, 103),
    Sub(12, "More ActiveX Desi&gners", M::Designers),
    Sep(13),
    Tool(14, "Fi&le...", 40, 2),
    Tool(15, "&Resource File...", 41),
    Tool(16, "Pro&ject...", 42),
};

// A new standard form has a command of its own; its template and file items go through the form's Add row.
constexpr MenuEntry kAddForms[] = {Tool(0, "Standard Form", 32, 0), Do(1, "Template...", A::AddFormFrom, 1),
                                   Do(2, "Existing...", A::AddFormFrom, 2)};
constexpr MenuEntry kAddMdiForms[] = {Tool(0, "MDI Form", 33, 0), Tool(1, "Template...", 33, 1),
                                      Tool(2, "Existing...", 33, 2)};
constexpr MenuEntry kAddModules[] = {Tool(0, "Module", 34, 0), Tool(1, "Template...", 34, 1),
                                     Tool(2, "Existing...", 34, 2)};
constexpr MenuEntry kAddClasses[] = {Tool(0, "Class Module", 35, 0), Tool(1, "Template...", 35, 1),
                                     Tool(2, "Existing...", 35, 2)};
constexpr MenuEntry kAddControls[] = {Tool(0, "User Control", 36, 0), Tool(1, "Template...", 36, 1),
                                      Tool(2, "Existing...", 36, 2)};
constexpr MenuEntry kAddPropPages[] = {Tool(0, "Property Page", 37, 0), Tool(1, "Template...", 37, 1),
                                       Tool(2, "Existing...", 37, 2)};
constexpr MenuEntry kAddDocuments[] = {Tool(0, "User Document", 38, 0), Tool(1, "Template...", 38, 1),
                                       Tool(2, "Existing...", 38, 2)};
constexpr MenuEntry kDesigners[] = {Tool(0, "[Empty]", 39, 0), Tool(1, "Designer 2", 39, 1),
                                    Tool(2, "Designer 3", 39, 2), Tool(3, "Designer 4", 39, 3),
                                    Tool(4, "Designer 5", 39, 4)};

constexpr MenuEntry kToolbar[] = {Tool(0, "&Visible", 20),
                                  Sep(1),
                                  Tool(2, "Align &Top", 16),
                                  Tool(3, "Align &Bottom", 17),
                                  Tool(4, "Align &Left", 18),
                                  Tool(5, "Align &Right", 19),
                                  Sep(6),
                                  Tool(7, "&Customize...", 15)};

constexpr MenuEntry kSourceSafe[] = {Do(0, "&Get Latest Version...", A::SourceControl),
                                     Do(1, "Check &Out...", A::SourceControl), Do(2, "Check &In...", A::SourceControl),
                                     Do(3, "&Undo Check Out...", A::SourceControl)};

constexpr MenuEntry kHelp[] = {Tool(0, "&Help Contents...", 73), Tool(1, "&Tip of the Day...", 74),
                               Tool(3, "&New Features...", 76),  Tool(4, "&Readme File...", 77),
                               Tool(5, "&Feedback...", 78),      Tool(6, "&Web Site...", 79),
                               Tool(7, "&About...", 80)};

constexpr MenuEntry kMethod[] = {
    Tool(0, "View &Object", 1),
    Sep(1),
    Tool(2, "&Print Code...", 24),
    Tool(3, "Print R&eport...", 25),
    Tool(4, "Cop&y Code...", 26),
    Sep(5),
    Sub(6, "&Insert", M::Insert),
    Sub(7, "&Remove", M::Remove),
    Tool(8, "Add To Project Fa&vorites", 6),
    Tool(9, "Add To Tas&ks", 99),
    Sep(10),
    Tool(11, "&Sort Component", 98),
    Sep(12),
    Sub(13, "&Tag for Printing", M::Tag),
};

constexpr MenuEntry kInsert[] = {
    Tool(0, "&Auto Indent", 101),
    Tool(1, "&Code Library...", 43),
    Tool(2, "Code Pac&kage...", 48),
    Tool(3, "&Error Handler", 44),
    Tool(4, "&From File...", 46),
    Tool(5, "&Header Comment...", 45),
    Tool(6, "&Line Numbers...", 47),
    Tool(7, "&Procedure...", 49),
    Tool(8, "&Select Case...", 50),
    Sep(9),
    Sub(10, "Code Fa&vorites", M::FavoriteSnips),
    Sep(11),
    Sub(12, "&Recent", M::RecentSnips),
};

constexpr MenuEntry kRemove[] = {Tool(0, "&Blank Lines", 95), Tool(1, "&Comments", 96), Tool(2, "&Line Numbers", 97),
                                 Do(3, "&Procedure", A::RemoveProcedure)};

constexpr MenuEntry kTag[] = {Tool(0, "Tag &Method", 91),
                              Tool(1, "Tag All in &Folder", 92),
                              Tool(2, "Tag All in &Component", 93),
                              Tool(3, "Tag All in &Project", 94),
                              Sep(4),
                              Tool(5, "Clear &All Tags", 200)};

constexpr MenuEntry kFavoriteSnips[] = {
    Do(0, "[Empty]", A::InsertFavoriteSnip, 0), Do(1, "[Empty]", A::InsertFavoriteSnip, 1),
    Do(2, "[Empty]", A::InsertFavoriteSnip, 2), Do(3, "[Empty]", A::InsertFavoriteSnip, 3),
    Do(4, "[Empty]", A::InsertFavoriteSnip, 4), Do(5, "[Empty]", A::InsertFavoriteSnip, 5),
    Do(6, "[Empty]", A::InsertFavoriteSnip, 6), Do(7, "[Empty]", A::InsertFavoriteSnip, 7),
    Do(8, "[Empty]", A::InsertFavoriteSnip, 8), Do(9, "[Empty]", A::InsertFavoriteSnip, 9),
};
constexpr MenuEntry kRecentSnips[] = {
    Do(0, "[Empty]", A::InsertRecentSnip, 0), Do(1, "[Empty]", A::InsertRecentSnip, 1),
    Do(2, "[Empty]", A::InsertRecentSnip, 2), Do(3, "[Empty]", A::InsertRecentSnip, 3),
    Do(4, "[Empty]", A::InsertRecentSnip, 4), Do(5, "[Empty]", A::InsertRecentSnip, 5),
    Do(6, "[Empty]", A::InsertRecentSnip, 6), Do(7, "[Empty]", A::InsertRecentSnip, 7),
    Do(8, "[Empty]", A::InsertRecentSnip, 8), Do(9, "[Empty]", A::InsertRecentSnip, 9),
};

constexpr MenuEntry kViews[] = {
    Tool(0, "&Add to View Favorites...", 53),
    Sub(1, "Fa&vorite Views", M::ViewFavorites),
    Sep(2),
    Tool(3, "Collapse A&ll", 55),
    Tool(4, "Collapse &Branch", 56),
    Tool(5, "Collapse &Parent", 59),
    Sep(6),
    Tool(7, "E&xpand Branch", 60),
    Sep(8),
    Do(9, "&Everything", A::ApplyViewPreset, 0),
    Do(10, "Nothing but &Code", A::ApplyViewPreset, 1),
    Do(11, "Nothing but Co&ntrols", A::ApplyViewPreset, 2),
    Do(12, "Nothing but &Variables", A::ApplyViewPreset, 3),
    Do(13, "Pr&oject Explorer", A::ApplyViewPreset, 4),
    Sep(14),
    Tool(15, "&Restore Last", 66),
    Sub(16, "&Default Views", M::DefaultViews),
};

constexpr MenuEntry kViewFavorites[] = {
    Do(0, "[Empty]", A::ChangeView, 0),
    Do(1, "[Empty]", A::ChangeView, 1),
    Do(2, "[Empty]", A::ChangeView, 2),
    Do(3, "[Empty]", A::ChangeView, 3),
    Do(4, "[Empty]", A::ChangeView, 4),
    Do(5, "[Empty]", A::ChangeView, 5),
    Do(6, "[Empty]", A::ChangeView, 6),
    Do(7, "[Empty]", A::ChangeView, 7),
    Do(8, "[Empty]", A::ChangeView, 8),
    Do(9, "[Empty]", A::ChangeView, 9),
    Sep(10),
    Do(11, "&Delete View...", A::DeleteView),
};

constexpr MenuEntry kDefaultViews[] = {
    Do(0, "&Small Projects", A::DefaultView, 11011),
    Do(1, "&Medium Projects", A::DefaultView, 11012),
    Do(2, "&Larger Projects", A::DefaultView, 11013),
    Do(3, "&Advanced / Full Depth", A::DefaultView, 11014),
    Do(4, "&Original Project Explorer+", A::DefaultView, 11015),
};

constexpr MenuEntry kToolbarPopup[] = {
    Sub(0, "T&oolbars", M::ToolbarLayouts),
    Tool(1, "&Visible", 20),
    Do(2, "&Auto Hide", A::AutoHideToolbar),
    Sep(3),
    Tool(4, "Align &Top", 16),
    Tool(5, "Align &Bottom", 17),
    Tool(6, "Align &Left", 18),
    Tool(7, "Align &Right", 19),
    Sep(8),
    Tool(9, "&Customize...", 15),
};

constexpr MenuEntry kToolbarLayouts[] = {
    Do(0, "C&ustom", A::ToolbarLayout, -1),
    Do(1, "&Default", A::ToolbarLayout, 0),
    Sep(2),
    Do(3, "&Add", A::ToolbarLayout, 1),
    Do(4, "&Favorites", A::ToolbarLayout, 2),
    Do(5, "&Insert", A::ToolbarLayout, 3),
    Do(6, "&Main", A::ToolbarLayout, 4),
    Do(7, "M&ethods", A::ToolbarLayout, 5),
    Do(8, "Mis&cellaneous", A::ToolbarLayout, 6),
    Do(9, "&Options", A::ToolbarLayout, 7),
    Do(10, "&Tools", A::ToolbarLayout, 8),
    Do(11, "&Views", A::ToolbarLayout, 9),
};

constexpr MenuEntry kAddin[] = {
    Tool(0, "&Add-In Manager...", 87), Sep(1),
    Do(2, "[Empty]", A::AddinItem),    Do(3, "Addin2", A::AddinItem),
    Do(4, "Addin3", A::AddinItem),     Do(5, "Addin4", A::AddinItem),
    Do(6, "Addin5", A::AddinItem),     Do(7, "Addin6", A::AddinItem),
    Do(8, "Addin7", A::AddinItem),     Do(9, "Addin8", A::AddinItem),
    Do(10, "Addin9", A::AddinItem),    Do(11, "Addin10", A::AddinItem),
};

constexpr MenuEntry kWindows[] = {Tool(0, "Close All &Windows", 27), Tool(1, "&Minimize All Windows", 28)};

constexpr MenuEntry kTreeView[] = {Tool(0, "Refresh &CodePanes", 21), Tool(1, "&Dockable", 30), Tool(2, "H&ide", 31),
                                   Sep(3), Sub(4, "&Help", M::Help)};

constexpr MenuEntry kFavorites[] = {Tool(0, "&Clear Project Favorites", 68),   Tool(1, "&Delete Favorite", 69),
                                    Tool(2, "&Refresh Project Favorites", 70), Sep(3),
                                    Tool(4, "&Load Favorites...", 71),         Tool(5, "&Save Favorites As...", 72)};

constexpr MenuEntry kTasks[] = {
    Do(0, "&Add New Task...", A::AddNewTask),  Do(1, "&Delete Task", A::DeleteTask),       Sep(2),
    Do(3, "&Import Tasks...", A::ImportTasks), Do(4, "&Save Tasks to File", A::SaveTasks), Sep(5),
    Tool(6, "&Show Task Window", 88)};

}  // namespace

std::span<const MenuEntry> EntriesOf(Menu menu) {
  switch (menu) {
    case M::Main:
      return kMain;
    case M::Method:
      return kMethod;
    case M::Addin:
      return kAddin;
    case M::Windows:
      return kWindows;
    case M::TreeView:
      return kTreeView;
    case M::Favorites:
      return kFavorites;
    case M::Tasks:
      return kTasks;
    case M::Views:
      return kViews;
    case M::ToolbarPopup:
      return kToolbarPopup;
    case M::Compile:
      return kCompile;
    case M::Add:
      return kAdd;
    case M::AddForms:
      return kAddForms;
    case M::AddMdiForms:
      return kAddMdiForms;
    case M::AddModules:
      return kAddModules;
    case M::AddClasses:
      return kAddClasses;
    case M::AddControls:
      return kAddControls;
    case M::AddPropPages:
      return kAddPropPages;
    case M::AddDocuments:
      return kAddDocuments;
    case M::Designers:
      return kDesigners;
    case M::Toolbar:
      return kToolbar;
    case M::SourceSafe:
      return kSourceSafe;
    case M::Help:
      return kHelp;
    case M::Insert:
      return kInsert;
    case M::Remove:
      return kRemove;
    case M::Tag:
      return kTag;
    case M::FavoriteSnips:
      return kFavoriteSnips;
    case M::RecentSnips:
      return kRecentSnips;
    case M::ViewFavorites:
      return kViewFavorites;
    case M::DefaultViews:
      return kDefaultViews;
    case M::ToolbarLayouts:
      return kToolbarLayouts;
    case M::None:
      break;
  }
  return {};
}

const MenuEntry* EntryAt(Menu menu, int index) {
  const auto entries = EntriesOf(menu);
  const auto found =
      std::find_if(entries.begin(), entries.end(), [index](const MenuEntry& entry) { return entry.index == index; });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace commands
