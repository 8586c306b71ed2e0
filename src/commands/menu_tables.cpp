#include "commands/menu_tables.h"

#include <algorithm>

#include "core/views.h"

namespace commands {
namespace {

using A = MenuAction;
using M = Menu;
using T = core::Tool;

/// An item that shows its tool's caption, with the `nth` `letter` of it as the access key (none for 0).
constexpr MenuEntry Run(int index, T tool, char letter = 0, int nth = 1) {
  return {index, nullptr, A::RunTool, static_cast<int>(tool), -1, M::None, letter, nth};
}
/// An item that runs a tool under a text of its own, not the tool's caption.
constexpr MenuEntry RunAs(int index, const char* text, T tool, int param = -1) {
  return {index, text, A::RunTool, static_cast<int>(tool), param, M::None};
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
    Run(0, T::ViewCode, 'C'),
    Run(1, T::ViewObject, 'O'),
    Sep(2),
    Sub(3, "Compile", M::Compile),
    RunAs(4, "Project Prop&erties...", T::Properties),
    Sep(5),
    RunAs(6, "Go &Back", T::GoBack),
    RunAs(7, "&Go Forward", T::GoForward),
    Sep(8),
    Sub(9, "&Add", M::Add),
    Run(10, T::Save, 'S'),
    Run(11, T::SaveAs, 'v'),
    Run(12, T::Remove, 'm'),
    Sep(13),
    Run(14, T::Print),
    Run(15, T::PrintCode, 'P'),
    Run(16, T::PrintReport, 'i'),
    RunAs(17, "Cop&y Code...", T::CopyCode),
    Sep(18),
    RunAs(19, "Refresh Co&dePanes", T::RefreshCodepanes),
    Run(20, T::RefreshComponent, 'f'),
    Run(21, T::RefreshProject, 'j'),
    Run(22, T::RefreshTreeview, 'w'),
    Sep(23),
    Run(24, T::CloseAllWindows, 'l', 2),
    Run(25, T::MinimizeAllWindows, 'z'),
    Sep(26),
    Run(27, T::CodeLibrary, 'r'),
    Run(28, T::Options, 'n'),
    RunAs(29, "Show &Task Window...", T::ShowTaskWindow),
    Sep(30),
    Sub(31, "Toolbar", M::Toolbar),
    Sep(32),
    Run(33, T::Dockable, 'k'),
    Run(34, T::Hide, 'H'),
    Sep(35),
    Sub(36, "SourceSafe", M::SourceSafe),
    Sub(37, "&Help", M::Help),
};

constexpr MenuEntry kCompile[] = {RunAs(0, "&With Line Numbers", T::CompileWithLineNumbers),
                                  RunAs(1, "With&out Line Numbers", T::CompileWithoutLineNumbers)};

constexpr MenuEntry kAdd[] = {
    Sub(0, "&Form", M::AddForms),
    Sub(1, "MD&I Form", M::AddMdiForms),
    Sub(2, "&Module", M::AddModules),
    Sub(3, "&Class Module", M::AddClasses),
    Sub(4, "&User Control", M::AddControls),
    Sub(5, "&Property Page", M::AddPropPages),
    Sub(6, "User &Document", M::AddDocuments),
    Sep(7),
    RunAs(8, "Designer1", T::AddDesigner, 100),
    RunAs(9, "Designer2", T::AddDesigner, 101),
    RunAs(10, "Designer3", T::AddDesigner, 102),
    RunAs(11, "Designer4", T::AddDesigner, 103),
    Sub(12, "More ActiveX Desi&gners", M::Designers),
    Sep(13),
    RunAs(14, "Fi&le...", T::AddFile, 2),
    RunAs(15, "&Resource File...", T::AddResourceFile),
    RunAs(16, "Pro&ject...", T::AddProject),
};

// A new standard form has a command of its own; its template and file items go through the form's Add row.
constexpr MenuEntry kAddForms[] = {RunAs(0, "Standard Form", T::AddForm, 0), Do(1, "Template...", A::AddFormFrom, 1),
                                   Do(2, "Existing...", A::AddFormFrom, 2)};
constexpr MenuEntry kAddMdiForms[] = {RunAs(0, "MDI Form", T::AddMdiForm, 0), RunAs(1, "Template...", T::AddMdiForm, 1),
                                      RunAs(2, "Existing...", T::AddMdiForm, 2)};
constexpr MenuEntry kAddModules[] = {RunAs(0, "Module", T::AddModule, 0), RunAs(1, "Template...", T::AddModule, 1),
                                     RunAs(2, "Existing...", T::AddModule, 2)};
constexpr MenuEntry kAddClasses[] = {RunAs(0, "Class Module", T::AddClass, 0), RunAs(1, "Template...", T::AddClass, 1),
                                     RunAs(2, "Existing...", T::AddClass, 2)};
constexpr MenuEntry kAddControls[] = {RunAs(0, "User Control", T::AddUserControl, 0),
                                      RunAs(1, "Template...", T::AddUserControl, 1),
                                      RunAs(2, "Existing...", T::AddUserControl, 2)};
constexpr MenuEntry kAddPropPages[] = {RunAs(0, "Property Page", T::AddPropertyPage, 0),
                                       RunAs(1, "Template...", T::AddPropertyPage, 1),
                                       RunAs(2, "Existing...", T::AddPropertyPage, 2)};
constexpr MenuEntry kAddDocuments[] = {RunAs(0, "User Document", T::AddActiveXDocument, 0),
                                       RunAs(1, "Template...", T::AddActiveXDocument, 1),
                                       RunAs(2, "Existing...", T::AddActiveXDocument, 2)};
constexpr MenuEntry kDesigners[] = {RunAs(0, "[Empty]", T::AddDesigner, 0), RunAs(1, "Designer 2", T::AddDesigner, 1),
                                    RunAs(2, "Designer 3", T::AddDesigner, 2),
                                    RunAs(3, "Designer 4", T::AddDesigner, 3),
                                    RunAs(4, "Designer 5", T::AddDesigner, 4)};

constexpr MenuEntry kToolbar[] = {RunAs(0, "&Visible", T::HideToolbar),
                                  Sep(1),
                                  RunAs(2, "Align &Top", T::AlignToolbarTop),
                                  RunAs(3, "Align &Bottom", T::AlignToolbarBottom),
                                  RunAs(4, "Align &Left", T::AlignToolbarLeft),
                                  RunAs(5, "Align &Right", T::AlignToolbarRight),
                                  Sep(6),
                                  RunAs(7, "&Customize...", T::CustomizeToolbar)};

constexpr MenuEntry kSourceSafe[] = {Do(0, "&Get Latest Version...", A::SourceControl),
                                     Do(1, "Check &Out...", A::SourceControl), Do(2, "Check &In...", A::SourceControl),
                                     Do(3, "&Undo Check Out...", A::SourceControl)};

constexpr MenuEntry kHelp[] = {RunAs(0, "&Help Contents...", T::HelpContents),
                               RunAs(1, "&Tip of the Day...", T::TipOfTheDay),
                               RunAs(3, "&New Features...", T::NewFeatures),
                               RunAs(4, "&Readme File...", T::Readme),
                               RunAs(5, "&Feedback...", T::SendFeedback),
                               RunAs(6, "&Web Site...", T::WebPage),
                               Run(7, T::About, 'A')};

constexpr MenuEntry kMethod[] = {
    Run(0, T::ViewObject, 'O'),
    Sep(1),
    Run(2, T::PrintCode, 'P'),
    Run(3, T::PrintReport, 'e'),
    RunAs(4, "Cop&y Code...", T::CopyCode),
    Sep(5),
    Sub(6, "&Insert", M::Insert),
    Sub(7, "&Remove", M::Remove),
    RunAs(8, "Add To Project Fa&vorites", T::AddToFavorites),
    Run(9, T::AddToTasks, 'k'),
    Sep(10),
    Run(11, T::SortComponent, 'S'),
    Sep(12),
    Sub(13, "&Tag for Printing", M::Tag),
};

constexpr MenuEntry kInsert[] = {
    Run(0, T::AutoIndent, 'A'),
    RunAs(1, "&Code Library...", T::InsertSnippet),
    RunAs(2, "Code Pac&kage...", T::InsertCodePackage),
    RunAs(3, "&Error Handler", T::InsertHandler),
    RunAs(4, "&From File...", T::InsertFromFile),
    RunAs(5, "&Header Comment...", T::InsertHeader),
    RunAs(6, "&Line Numbers...", T::InsertLineNumbers),
    RunAs(7, "&Procedure...", T::InsertProcedure),
    RunAs(8, "&Select Case...", T::InsertSelectCase),
    Sep(9),
    Sub(10, "Code Fa&vorites", M::FavoriteSnips),
    Sep(11),
    Sub(12, "&Recent", M::RecentSnips),
};

constexpr MenuEntry kRemove[] = {RunAs(0, "&Blank Lines", T::RemoveBlanks), RunAs(1, "&Comments", T::RemoveComments),
                                 RunAs(2, "&Line Numbers", T::RemoveLineNumbers),
                                 Do(3, "&Procedure", A::RemoveProcedure)};

constexpr MenuEntry kTag[] = {Run(0, T::TagMethod, 'M'),
                              RunAs(1, "Tag All in &Folder", T::TagFolder),
                              RunAs(2, "Tag All in &Component", T::TagComponent),
                              RunAs(3, "Tag All in &Project", T::TagProject),
                              Sep(4),
                              RunAs(5, "Clear &All Tags", T::ClearPrintTags)};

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
    RunAs(0, "&Add to View Favorites...", T::AddNewView),
    Sub(1, "Fa&vorite Views", M::ViewFavorites),
    Sep(2),
    Run(3, T::CollapseAll, 'l', 3),
    Run(4, T::CollapseBranch, 'B'),
    Run(5, T::CollapseParent, 'P'),
    Sep(6),
    Run(7, T::ExpandBranch, 'x'),
    Sep(8),
    Do(9, "&Everything", A::ApplyViewPreset, Preset(core::ViewPreset::Everything)),
    Do(10, "Nothing but &Code", A::ApplyViewPreset, Preset(core::ViewPreset::NothingButCode)),
    Do(11, "Nothing but Co&ntrols", A::ApplyViewPreset, Preset(core::ViewPreset::NothingButControls)),
    Do(12, "Nothing but &Variables", A::ApplyViewPreset, Preset(core::ViewPreset::NothingButVariables)),
    Do(13, "Pr&oject Explorer", A::ApplyViewPreset, Preset(core::ViewPreset::ProjectExplorer)),
    Sep(14),
    RunAs(15, "&Restore Last", T::RestoreLastView),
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
    RunAs(1, "&Visible", T::HideToolbar),
    Do(2, "&Auto Hide", A::AutoHideToolbar),
    Sep(3),
    RunAs(4, "Align &Top", T::AlignToolbarTop),
    RunAs(5, "Align &Bottom", T::AlignToolbarBottom),
    RunAs(6, "Align &Left", T::AlignToolbarLeft),
    RunAs(7, "Align &Right", T::AlignToolbarRight),
    Sep(8),
    RunAs(9, "&Customize...", T::CustomizeToolbar),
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
    RunAs(0, "&Add-In Manager...", T::AddinManager),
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

constexpr MenuEntry kWindows[] = {Run(0, T::CloseAllWindows, 'W'), Run(1, T::MinimizeAllWindows, 'M')};

constexpr MenuEntry kTreeView[] = {RunAs(0, "Refresh &CodePanes", T::RefreshCodepanes), Run(1, T::Dockable, 'D'),
                                   Run(2, T::Hide, 'i'), Sep(3), Sub(4, "&Help", M::Help)};

constexpr MenuEntry kFavorites[] = {RunAs(0, "&Clear Project Favorites", T::ClearFavorites),
                                    Run(1, T::DeleteFavorite, 'D'),
                                    RunAs(2, "&Refresh Project Favorites", T::RefreshFavorites),
                                    Sep(3),
                                    Run(4, T::LoadFavorites, 'L'),
                                    Run(5, T::SaveFavoritesAs, 'S')};

constexpr MenuEntry kTasks[] = {Do(0, "&Add New Task...", A::AddNewTask),
                                Do(1, "&Delete Task", A::DeleteTask),
                                Sep(2),
                                Do(3, "&Import Tasks...", A::ImportTasks),
                                Do(4, "&Save Tasks to File", A::SaveTasks),
                                Sep(5),
                                Run(6, T::ShowTaskWindow, 'S')};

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

QString MenuEntry::Caption() const {
  if (text) return QString::fromLatin1(text);
  QString caption = core::GetToolInfo(tool).caption;
  if (mnemonic == 0) return caption;
  qsizetype at = -1;
  for (int found = 0; found < nth; ++found) {
    at = caption.indexOf(QLatin1Char(mnemonic), at + 1);
    if (at < 0) return caption;
  }
  return caption.insert(at, u'&');
}

const MenuEntry* EntryAt(Menu menu, int index) {
  const auto entries = EntriesOf(menu);
  const auto found =
      std::find_if(entries.begin(), entries.end(), [index](const MenuEntry& entry) { return entry.index == index; });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace commands
