#include "core/tool_table.h"

#include <algorithm>
#include <array>

#include "core/options.h"

namespace core {
namespace {

using T = Tool;

/// The linked option of a toggle that mirrors a display option.
constexpr int Linked(Option option) { return static_cast<int>(option); }
constexpr int kNone = -1;

struct Row {
  Tool id;
  const char* caption;
  const char* description;
  bool is_toggle;
  int linked_option;
};

// Captions and descriptions are shown as they stand, spelling included: layouts and users' habits rely on them.
constexpr std::array<Row, 105> kRows{{
    {T::ViewCode, "View Code", "Shows the code window of the selected item", false, kNone},
    {T::ViewObject, "View Object", "Shows the designer of the selected item", false, kNone},
    {T::RefreshTreeview, "Refresh Treeview", "Fills the whole tree again", false, kNone},
    {T::Views, "Views...", "Shows the menu of saved and preset views", false, kNone},
    {T::Options, "Options...", "Displays the Orvane Plexwork+ Options Dialog.", false, kNone},
    {T::CodeLibrary, "Code Library...", "Shows the Code Library window", false, kNone},
    {T::AddToFavorites, "Add To Favorites...", "Adds the selected item to the project's favorites", false, kNone},
    {T::GoBack, "Go Back in History", "Moves to the Previuos place in your History List", false, kNone},
    {T::GoForward, "Go Forward in History", "Moves to the Next place in your History List", false, kNone},
    {T::Menus, "Menus...", "Shows the menu of the selected item", false, kNone},
    {T::Properties, "Properties...", "Shows the properties of the active project", false, kNone},
    {T::Insert, "Insert...", "Shows the Insert menu of the selected method", false, kNone},
    {T::Save, "Save", "Saves the selected item", false, kNone},
    {T::SaveAs, "Save As...", "", false, kNone},
    {T::Remove, "Remove", "Removes the selected item from its project", false, kNone},
    {T::CustomizeToolbar, "Customize Toolbar...", "Lets you choose and arrange the buttons of the Toolbar", false,
     kNone},
    {T::AlignToolbarTop, "Align Toolbar - Top", "Aligns the Toolbar at the Top", true, kNone},
    {T::AlignToolbarBottom, "Align Toolbar - Bottom", "Aligns the Toolbar at the Bottom", true, kNone},
    {T::AlignToolbarLeft, "Align Toolbar - Left", "Aligns the Toolbar at the Left", true, kNone},
    {T::AlignToolbarRight, "Align Toolbar - Right", "Aligns the Toolbar at the Right", true, kNone},
    {T::HideToolbar, "Hide Toolbar", "Hides the Toolbar", false, Linked(Option::DisplayToolbar)},
    {T::RefreshCodepanes, "Refresh Codepanes", "Fills the list of open code windows again", false, kNone},
    {T::RefreshProject, "Refresh Project", "Fills the selected project's branch again", false, kNone},
    {T::RefreshComponent, "Refresh Component", "Fills the selected component's branch again", false, kNone},
    {T::PrintCode, "Print Code...", "Prints the code of the selected item", false, kNone},
    {T::PrintReport, "Print Report...", "Prints a report of the selected project", false, kNone},
    {T::CopyCode, "Copy Code", "Copies the code of the selected item to the clipboard", false, kNone},
    {T::CloseAllWindows, "Close All Windows", "Closes every code and designer window", false, kNone},
    {T::MinimizeAllWindows, "Minimize All Windows", "Minimizes or restores every code and designer window", false,
     kNone},
    {T::JumpToControl, "Jump To Control", "Toggles Jump to Control / Jump to Source", true,
     Linked(Option::JumpToControlInsteadOfCodeWindow)},
    {T::Dockable, "Dockable", "Toggles the docking state of the tool window", true, kNone},
    {T::Hide, "Hide", "Hides the Orvane Plexwork+ Tool Window", false, kNone},
    {T::AddForm, "Add Form", "Adds a new Form to the active project", false, kNone},
    {T::AddMdiForm, "Add MDIForm", "Adds a new MDI Form to the active project", false, kNone},
    {T::AddModule, "Add Module", "Adds a new Module to the active project", false, kNone},
    {T::AddClass, "Add Class", "Adds a new Class Module to the active project", false, kNone},
    {T::AddUserControl, "Add User Control", "Adds a new User Control to the active project", false, kNone},
    {T::AddPropertyPage, "Add Property Page", "Adds a new Property Page to the active project", false, kNone},
    {T::AddActiveXDocument, "Add ActiveX Document", "Adds a new User Document to the active project", false, kNone},
    {T::AddDesigner, "Add Designer", "Adds an ActiveX Designer to the active project", false, kNone},
    {T::AddFile, "Add File...", "Adds a file to the active project", false, kNone},
    {T::AddResourceFile, "Add Resource File", "Adds a resource file to the active project", false, kNone},
    {T::AddProject, "Add Project", "Adds a project to the group", false, kNone},
    {T::InsertSnippet, "Insert Snipped...", "Inserts a Snipped into the active codepane", false, kNone},
    {T::InsertHandler, "Insert Handler...", "Inserts the default Error Handler into the selected method", false, kNone},
    {T::InsertHeader, "Insert Header...", "Inserts the default Header Comment into the selected method", false, kNone},
    {T::InsertFromFile, "Insert From File...", "Inserts the contents of a file into the active codepane", false, kNone},
    {T::InsertLineNumbers, "Insert Line Numbers", "Numbers the lines of the selected code", false, kNone},
    {T::InsertCodePackage, "Insert Code Package...", "Inserts the default Code Package", false, kNone},
    {T::InsertProcedure, "Insert Procedure...", "Builds a new procedure with the Procedure Wizard", false, kNone},
    {T::InsertSelectCase, "Insert Select Case...", "Builds a Select Case block with the Select Case Wizard", false,
     kNone},
    {T::InsertFavorites, "Insert Favorites...", "Inserts a Favorite Snipped into the active codepane", false, kNone},
    {T::InsertRecent, "Insert Recent...", "Inserts a Recent Snipped into the active codepane", false, kNone},
    {T::AddNewView, "Add a New View...", "Saves the current view under a name", false, kNone},
    {T::FavoriteViews, "Favorite Views", "Shows the menu of saved views", false, kNone},
    {T::CollapseAll, "Collapse All", "Collapses every branch of the tree", false, kNone},
    {T::CollapseBranch, "Collapse Branch", "Collapses the current branch", false, kNone},
    {T::SyncEvents, "Sync Events", "Toggles the events sync functionality", true, Linked(Option::SyncProjectEvents)},
    {T::IntelliSync, "IntelliSync", "Toggles the IntelliSync feature", true, Linked(Option::UseIntelliSync)},
    {T::CollapseParent, "Collapse Parent", "Collapses the current branch and it's parent", false, kNone},
    {T::ExpandBranch, "Expand Branch", "Expands the current branch", false, kNone},
    {T::ViewEverything, "View Everything", "Shows every kind of item in the tree", false, kNone},
    {T::NothingButCode, "Nothing but Code", "Shows only the code of the components", false, kNone},
    {T::NothingButControls, "Nothing but Controls", "Shows only the controls of the components", false, kNone},
    {T::NothingButVariables, "Nothing but Variables", "Shows only the variables of the components", false, kNone},
    {T::ProjectExplorer, "Project Explorer", "Shows the tree as the Project Explorer does", false, kNone},
    {T::RestoreLastView, "Restore Last View", "Returns to the view used before the current one", false, kNone},
    {T::RestoreDefaultView, "Restore Default View", "Returns to the default view", false, kNone},
    {T::ClearFavorites, "Clear Favorites", "Removes every favorite of the project", false, kNone},
    {T::DeleteFavorite, "Delete Favorite", "Removes the selected favorite", false, kNone},
    {T::RefreshFavorites, "Refresh Favorites", "Reads the project's favorites again", false, kNone},
    {T::LoadFavorites, "Load Favorites...", "Loads favorites from a file", false, kNone},
    {T::SaveFavoritesAs, "Save Favorites As...", "Saves the current projects projects to a file", false, kNone},
    {T::HelpContents, "Help Contents", "Displays the Orvane Plexwork+ Help File", false, kNone},
    {T::TipOfTheDay, "Tip of the Day", "Shows a tip on using the program", false, kNone},
    {T::Credits, "Credits...", "Displays the Orvane Plexwork+ credits", false, kNone},
    {T::NewFeatures, "New Features", "Displays Orvane Plexwork+'s Newest features", false, kNone},
    {T::Readme, "Readme...", "Displays the Orvane Plexwork+ Readme file", false, kNone},
    {T::SendFeedback, "Send Feedback...", "Send Feedback to the authors of Orvane Plexwork+", false, kNone},
    {T::WebPage, "Web Page...", "Opens the web page of the product", false, kNone},
    {T::About, "About...", "Displays the Orvane Plexwork+ About dialog", false, kNone},
    {T::DisplayComponentFolders, "Display Component Folders", "Toggles the use of Component Folders", true,
     Linked(Option::UseComponentFolders)},
    {T::DisplayMemberFolders, "Display Member Folders", "Toggles the use of Member Folders", true,
     Linked(Option::UseMemberFolders)},
    {T::DisplayControlArrays, "Display Control Arrays", "Toggles the use of Control Array Folders", true,
     Linked(Option::UseControlArrayFolders)},
    {T::DisplayValues, "Display Values", "Toggles the lookup of constant and variable values", true,
     Linked(Option::ConstantValues)},
    {T::DisplayProperties, "Display Properties", "Toggles the lookup of Properties", true,
     Linked(Option::PropertyValues)},
    {T::DisplayControls, "Display Controls", "Toggles the lookup of Controls", true, Linked(Option::ActiveXControls)},
    {T::AddinManager, "Addin Manger...", "Displays the Visual Basic Addin Manager", false, kNone},
    {T::ShowTaskWindow, "Show Task Window", "Shows the Tasks window", false, kNone},
    {T::CompileWithLineNumbers, "Compile With Line Numbers", "Numbers the lines of the project, then compiles it",
     false, kNone},
    {T::CompileWithoutLineNumbers, "Compile Without Line Numbers", "Compiles the project as it stands", false, kNone},
    {T::TagMethod, "Tag Method", "Tags the current method for printing", false, kNone},
    {T::TagFolder, "Tag Folder", "Tags the current folder for printing", false, kNone},
    {T::TagComponent, "Tag Component", "Tags the current component for printing", false, kNone},
    {T::TagProject, "Tag Project", "Tags the current project for printing", false, kNone},
    {T::RemoveBlanks, "Remove Blanks", "Removes the blank lines of the selected code", false, kNone},
    {T::RemoveComments, "Remove Comments", "Removes the comments of the selected code", false, kNone},
    {T::RemoveLineNumbers, "Remove Line Numbers", "Removes the line numbers of the selected code", false, kNone},
    {T::SortComponent, "Sort Component", "Sorts the procedures of the component by name", false, kNone},
    {T::AddToTasks, "Add To Tasks", "Adds a task for the selected item", false, kNone},
    {T::Start, "Start", "Starts the project with a full compile", false, kNone},
    {T::AutoIndent, "Auto Indent", "Indents the selected code", false, kNone},
    {T::Print, "Print", "Prints the selected project", false, kNone},
    {T::MultiSelectControls, "Multi Select Controls", "MutliSelect or SingleSelect Controls", true,
     Linked(Option::MultiSelectControls)},
    {T::PrintTaggedOnly, "Print Tagged Only", "Toggles the Print Tagged Only Option", true, kLinkedPrintTaggedOnly},
}};

std::array<ToolInfo, kRows.size()> MakeInfos() {
  std::array<ToolInfo, kRows.size()> infos;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const Row& row = kRows[i];
    ToolInfo& info = infos[i];
    info.id = static_cast<int>(row.id);
    info.caption = QString::fromLatin1(row.caption);
    info.description = QString::fromLatin1(row.description);
    info.is_toggle = row.is_toggle;
    info.linked_option = row.linked_option;
    // Tools 0 to 103 load icons 103 to 206; the one tool after the gap has an icon of its own.
    info.icon_id = row.id <= Tool::MultiSelectControls ? info.id + 103 : 373;
  }
  return infos;
}

const std::array<ToolInfo, kRows.size()>& Infos() {
  static const auto infos = MakeInfos();
  return infos;
}

}  // namespace

ToolInfo GetToolInfo(int id) {
  const auto& infos = Infos();
  const auto found =
      std::lower_bound(infos.begin(), infos.end(), id, [](const ToolInfo& info, int key) { return info.id < key; });
  if (found != infos.end() && found->id == id) return *found;
  return ToolInfo{};
}

bool IsCommand(int id) { return id == static_cast<int>(Tool::ClearPrintTags) || GetToolInfo(id).id >= 0; }

std::span<const ToolInfo> ToolRows() { return Infos(); }

int GetToolsID(std::span<const int> layout, int id) {
  const auto found = std::find(layout.begin(), layout.end(), id);
  return found == layout.end() ? -1 : int(found - layout.begin());
}

}  // namespace core
