#include "commands/menu_tables.h"

#include <algorithm>

#include "core/views.h"

namespace commands {
namespace {

using A = MenuAction;
using M = Menu;
using T = core::Tool;

constexpr MenuEntry Run(int index, const char* caption, T tool, int param = -1) {
  return {index, caption, A::RunTool, static_cast<int>(tool), param, M::None};
}
constexpr MenuEntry Sub(int index, const char* caption, Menu submenu) {
  return {index, caption, A::None, -1, -1, submenu};
}
constexpr MenuEntry Do(int index, const char* caption, MenuAction action, int param = -1) {
  return {index, caption, action, -1, param, M::None};
}
constexpr int Preset(core::ViewPreset preset) { return static_cast<int>(preset); }
constexpr MenuEntry Sep(int index) { return {index, "-", A::None, -1, -1, M::None}; }

constexpr MenuEntry kMain[] = {
    Do(-1, "Set as Startup", A::SetAsStartup),
    Run(0, "View &Code", T::ViewCode),
    Run(1, "View &Object", T::ViewObject),
    Sep(2),
    Sub(3, "Compile", M::Compile),
    Run(4, "Project Prop&erties...", T::Properties),
    Sep(5),
    Run(6, "Go &Back", T::GoBack),
    Run(7, "&Go Forward", T::GoForward),
    Sep(8),
    Sub(9, "&Add", M::Add),
    Run(10, "&Save", T::Save),
    Run(11, "Sa&ve As...", T::SaveAs),
    Run(12, "Re&move", T::Remove),
    Sep(13),
    Run(14, "Print", T::Print),
    Run(15, "&Print Code...", T::PrintCode),
    Run(16, "Pr&int Report...", T::PrintReport),
    Run(17, "Cop&y Code...", T::CopyCode),
    Sep(18),
    Run(19, "Refresh Co&dePanes", T::RefreshCodepanes),
    Run(20, "Re&fresh Component", T::RefreshComponent),
    Run(21, "Refresh Pro&ject", T::RefreshProject),
    Run(22, "Refresh Treevie&w", T::RefreshTreeview),
    Sep(23),
    Run(24, "Close A&ll Windows", T::CloseAllWindows),
    Run(25, "Minimi&ze All Windows", T::MinimizeAllWindows),
    Sep(26),
    Run(27, "Code Lib&rary...", T::CodeLibrary),
    Run(28, "Optio&ns...", T::Options),
    Run(29, "Show &Task Window...", T::ShowTaskWindow),
    Sep(30),
    Sub(31, "Toolbar", M::Toolbar),
    Sep(32),
    Run(33, "Doc&kable", T::Dockable),
    Run(34, "&Hide", T::Hide),
    Sep(35),
    Sub(36, "SourceSafe", M::SourceSafe),
    Sub(37, "&Help", M::Help),
};

constexpr MenuEntry kCompile[] = {Run(0, "&With Line Numbers", T::CompileWithLineNumbers),
                                  Run(1, "With&out Line Numbers", T::CompileWithoutLineNumbers)};

constexpr MenuEntry kAdd[] = {
    Sub(0, "&Form", M::AddForms),
    Sub(1, "MD&I Form", M::AddMdiForms),
    Sub(2, "&Module", M::AddModules),
    Sub(3, "&Class Module", M::AddClasses),
    Sub(4, "&User Control", M::AddControls),
    Sub(5, "&Property Page", M::AddPropPages),
    Sub(6, "User &Document", M::AddDocuments),
    Sep(7),
    Run(8, "Designer1", T::AddDesigner, 100),
    Run(9, "Designer2", T::AddDesigner, 101),
    Run(10, "Designer3", T::AddDesigner, 102),
    Run(11, "Designer4", T::AddDesigner, 103),
    Sub(12, "More ActiveX Desi&gners", M::Designers),
    Sep(13),
    Run(14, "Fi&le...", T::AddFile, 2),
    Run(15, "&Resource File...", T::AddResourceFile),
    Run(16, "Pro&ject...", T::AddProject),
};

// A new standard form has a command of its own; its template and file items go through the form's Add row.
constexpr MenuEntry kAddForms[] = {Run(0, "Standard Form", T::AddForm, 0), Do(1, "Template...", A::AddFormFrom, 1),
                                   Do(2, "Existing...", A::AddFormFrom, 2)};
constexpr MenuEntry kAddMdiForms[] = {Run(0, "MDI Form", T::AddMdiForm, 0), Run(1, "Template...", T::AddMdiForm, 1),
                                      Run(2, "Existing...", T::AddMdiForm, 2)};
constexpr MenuEntry kAddModules[] = {Run(0, "Module", T::AddModule, 0), Run(1, "Template...", T::AddModule, 1),
                                     Run(2, "Existing...", T::AddModule, 2)};
constexpr MenuEntry kAddClasses[] = {Run(0, "Class Module", T::AddClass, 0), Run(1, "Template...", T::AddClass, 1),
                                     Run(2, "Existing...", T::AddClass, 2)};
constexpr MenuEntry kAddControls[] = {Run(0, "User Control", T::AddUserControl, 0),
                                      Run(1, "Template...", T::AddUserControl, 1),
                                      Run(2, "Existing...", T::AddUserControl, 2)};
constexpr MenuEntry kAddPropPages[] = {Run(0, "Property Page", T::AddPropertyPage, 0),
                                       Run(1, "Template...", T::AddPropertyPage, 1),
                                       Run(2, "Existing...", T::AddPropertyPage, 2)};
constexpr MenuEntry kAddDocuments[] = {Run(0, "User Document", T::AddActiveXDocument, 0),
                                       Run(1, "Template...", T::AddActiveXDocument, 1),
                                       Run(2, "Existing...", T::AddActiveXDocument, 2)};
constexpr MenuEntry kDesigners[] = {Run(0, "[Empty]", T::AddDesigner, 0), Run(1, "Designer 2", T::AddDesigner, 1),
                                    Run(2, "Designer 3", T::AddDesigner, 2), Run(3, "Designer 4", T::AddDesigner, 3),
                                    Run(4, "Designer 5", T::AddDesigner, 4)};

constexpr MenuEntry kToolbar[] = {Run(0, "&Visible", T::HideToolbar),
                                  Sep(1),
                                  Run(2, "Align &Top", T::AlignToolbarTop),
                                  Run(3, "Align &Bottom", T::AlignToolbarBottom),
                                  Run(4, "Align &Left", T::AlignToolbarLeft),
                                  Run(5, "Align &Right", T::AlignToolbarRight),
                                  Sep(6),
                                  Run(7, "&Customize...", T::CustomizeToolbar)};

constexpr MenuEntry kSourceSafe[] = {Do(0, "&Get Latest Version...", A::SourceControl),
                                     Do(1, "Check &Out...", A::SourceControl), Do(2, "Check &In...", A::SourceControl),
                                     Do(3, "&Undo Check Out...", A::SourceControl)};

constexpr MenuEntry kHelp[] = {Run(0, "&Help Contents...", T::HelpContents),
                               Run(1, "&Tip of the Day...", T::TipOfTheDay),
                               Run(3, "&New Features...", T::NewFeatures),
                               Run(4, "&Readme File...", T::Readme),
                               Run(5, "&Feedback...", T::SendFeedback),
                               Run(6, "&Web Site...", T::WebPage),
                               Run(7, "&About...", T::About)};

constexpr MenuEntry kMethod[] = {
    Run(0, "View &Object", T::ViewObject),
    Sep(1),
    Run(2, "&Print Code...", T::PrintCode),
    Run(3, "Print R&eport...", T::PrintReport),
    Run(4, "Cop&y Code...", T::CopyCode),
    Sep(5),
    Sub(6, "&Insert", M::Insert),
    Sub(7, "&Remove", M::Remove),
    Run(8, "Add To Project Fa&vorites", T::AddToFavorites),
    Run(9, "Add To Tas&ks", T::AddToTasks),
    Sep(10),
    Run(11, "&Sort Component", T::SortComponent),
    Sep(12),
    Sub(13, "&Tag for Printing", M::Tag),
};

constexpr MenuEntry kInsert[] = {
    Run(0, "&Auto Indent", T::AutoIndent),
    Run(1, "&Code Library...", T::InsertSnippet),
    Run(2, "Code Pac&kage...", T::InsertCodePackage),
    Run(3, "&Error Handler", T::InsertHandler),
    Run(4, "&From File...", T::InsertFromFile),
    Run(5, "&Header Comment...", T::InsertHeader),
    Run(6, "&Line Numbers...", T::InsertLineNumbers),
    Run(7, "&Procedure...", T::InsertProcedure),
    Run(8, "&Select Case...", T::InsertSelectCase),
    Sep(9),
    Sub(10, "Code Fa&vorites", M::FavoriteSnips),
    Sep(11),
    Sub(12, "&Recent", M::RecentSnips),
};

constexpr MenuEntry kRemove[] = {Run(0, "&Blank Lines", T::RemoveBlanks), Run(1, "&Comments", T::RemoveComments),
                                 Run(2, "&Line Numbers", T::RemoveLineNumbers),
                                 Do(3, "&Procedure", A::RemoveProcedure)};

constexpr MenuEntry kTag[] = {Run(0, "Tag &Method", T::TagMethod),
                              Run(1, "Tag All in &Folder", T::TagFolder),
                              Run(2, "Tag All in &Component", T::TagComponent),
                              Run(3, "Tag All in &Project", T::TagProject),
                              Sep(4),
                              Run(5, "Clear &All Tags", T::ClearPrintTags)};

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
    Run(0, "&Add to View Favorites...", T::AddNewView),
    Sub(1, "Fa&vorite Views", M::ViewFavorites),
    Sep(2),
    Run(3, "Collapse A&ll", T::CollapseAll),
    Run(4, "Collapse &Branch", T::CollapseBranch),
    Run(5, "Collapse &Parent", T::CollapseParent),
    Sep(6),
    Run(7, "E&xpand Branch", T::ExpandBranch),
    Sep(8),
    Do(9, "&Everything", A::ApplyViewPreset, Preset(core::ViewPreset::Everything)),
    Do(10, "Nothing but &Code", A::ApplyViewPreset, Preset(core::ViewPreset::NothingButCode)),
    Do(11, "Nothing but Co&ntrols", A::ApplyViewPreset, Preset(core::ViewPreset::NothingButControls)),
    Do(12, "Nothing but &Variables", A::ApplyViewPreset, Preset(core::ViewPreset::NothingButVariables)),
    Do(13, "Pr&oject Explorer", A::ApplyViewPreset, Preset(core::ViewPreset::ProjectExplorer)),
    Sep(14),
    Run(15, "&Restore Last", T::RestoreLastView),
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
    Run(1, "&Visible", T::HideToolbar),
    Do(2, "&Auto Hide", A::AutoHideToolbar),
    Sep(3),
    Run(4, "Align &Top", T::AlignToolbarTop),
    Run(5, "Align &Bottom", T::AlignToolbarBottom),
    Run(6, "Align &Left", T::AlignToolbarLeft),
    Run(7, "Align &Right", T::AlignToolbarRight),
    Sep(8),
    Run(9, "&Customize...", T::CustomizeToolbar),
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
    Run(0, "&Add-In Manager...", T::AddinManager),
    Sep(1),
    Do(2, "[Empty]", A::AddinItem),
    Do(3, "Addin2", A::AddinItem),
    Do(4, "Addin3", A::AddinItem),
    Do(5, "Addin4", A::AddinItem),
    Do(6, "Addin5", A::AddinItem),
    Do(7, "Addin6", A::AddinItem),
    Do(8, "Addin7", A::AddinItem),
    Do(9, "Addin8", A::AddinItem),
    Do(10, "Addin9", A::AddinItem),
    Do(11, "Addin10", A::AddinItem),
};

constexpr MenuEntry kWindows[] = {Run(0, "Close All &Windows", T::CloseAllWindows),
                                  Run(1, "&Minimize All Windows", T::MinimizeAllWindows)};

constexpr MenuEntry kTreeView[] = {Run(0, "Refresh &CodePanes", T::RefreshCodepanes), Run(1, "&Dockable", T::Dockable),
                                   Run(2, "H&ide", T::Hide), Sep(3), Sub(4, "&Help", M::Help)};

constexpr MenuEntry kFavorites[] = {Run(0, "&Clear Project Favorites", T::ClearFavorites),
                                    Run(1, "&Delete Favorite", T::DeleteFavorite),
                                    Run(2, "&Refresh Project Favorites", T::RefreshFavorites),
                                    Sep(3),
                                    Run(4, "&Load Favorites...", T::LoadFavorites),
                                    Run(5, "&Save Favorites As...", T::SaveFavoritesAs)};

constexpr MenuEntry kTasks[] = {
    Do(0, "&Add New Task...", A::AddNewTask),      Do(1, "&Delete Task", A::DeleteTask),       Sep(2),
    Do(3, "&Import Tasks...", A::ImportTasks),     Do(4, "&Save Tasks to File", A::SaveTasks), Sep(5),
    Run(6, "&Show Task Window", T::ShowTaskWindow)};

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
