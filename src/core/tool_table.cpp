#include "core/tool_table.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

struct Row {
  int id;
  const char* caption;
  const char* description;
  bool is_toggle;
  int linked_option;
  const char* icon;
};

// Captions and descriptions are shown as they stand, spelling included: layouts and users' habits rely on them.
constexpr std::array<Row, 105> kRows{{
    {0, "View Code", "Shows the code window of the selected item", false, -1, "text-x-generic"},
    {1, "View Object", "Shows the designer of the selected item", false, -1, "view-form"},
    {2, "Refresh Treeview", "Fills the whole tree again", false, -1, "view-refresh"},
    {3, "Views...", "Shows the menu of saved and preset views", false, -1, "view-list-tree"},
    {4, "Options...", "Displays the Orvane Plexwork+ Options Dialog.", false, -1, "configure"},
    {5, "Code Library...", "Shows the Code Library window", false, -1, "folder-documents"},
    {6, "Add To Favorites...", "Adds the selected item to the project's favorites", false, -1, "bookmark-new"},
    {7, "Go Back in History", "Moves to the Previuos place in your History List", false, -1, "go-previous"},
    {8, "Go Forward in History", "Moves to the Next place in your History List", false, -1, "go-next"},
    {9, "Menus...", "Shows the menu of the selected item", false, -1, "application-menu"},
    {10, "Properties...", "Shows the properties of the active project", false, -1, "document-properties"},
    {11, "Insert...", "Shows the Insert menu of the selected method", false, -1, "insert-text"},
    {12, "Save", "Saves the selected item", false, -1, "document-save"},
    {13, "Save As...", "", false, -1, "document-save-as"},
    {14, "Remove", "Removes the selected item from its project", false, -1, "edit-delete"},
    {15, "Customize Toolbar...", "Lets you choose and arrange the buttons of the Toolbar", false, -1,
     "configure-toolbars"},
    {16, "Align Toolbar - Top", "Aligns the Toolbar at the Top", true, -1, "align-vertical-top"},
    {17, "Align Toolbar - Bottom", "Aligns the Toolbar at the Bottom", true, -1, "align-vertical-bottom"},
    {18, "Align Toolbar - Left", "Aligns the Toolbar at the Left", true, -1, "align-horizontal-left"},
    {19, "Align Toolbar - Right", "Aligns the Toolbar at the Right", true, -1, "align-horizontal-right"},
    {20, "Hide Toolbar", "Hides the Toolbar", false, 27, "view-hidden"},
    {21, "Refresh Codepanes", "Fills the list of open code windows again", false, -1, "view-refresh"},
    {22, "Refresh Project", "Fills the selected project's branch again", false, -1, "view-refresh"},
    {23, "Refresh Component", "Fills the selected component's branch again", false, -1, "view-refresh"},
    {24, "Print Code...", "Prints the code of the selected item", false, -1, "document-print"},
    {25, "Print Report...", "Prints a report of the selected project", false, -1, "document-print-preview"},
    {26, "Copy Code", "Copies the code of the selected item to the clipboard", false, -1, "edit-copy"},
    {27, "Close All Windows", "Closes every code and designer window", false, -1, "window-close"},
    {28, "Minimize All Windows", "Minimizes or restores every code and designer window", false, -1, "window-minimize"},
    {29, "Jump To Control", "Toggles Jump to Control / Jump to Source", true, 62, "go-jump"},
    {30, "Dockable", "Toggles the docking state of the tool window", true, -1, "window-pin"},
    {31, "Hide", "Hides the Orvane Plexwork+ Tool Window", false, -1, "window-close"},
    {32, "Add Form", "Adds a new Form to the active project", false, -1, "list-add"},
    {33, "Add MDIForm", "Adds a new MDI Form to the active project", false, -1, "list-add"},
    {34, "Add Module", "Adds a new Module to the active project", false, -1, "list-add"},
    {35, "Add Class", "Adds a new Class Module to the active project", false, -1, "list-add"},
    {36, "Add User Control", "Adds a new User Control to the active project", false, -1, "list-add"},
    {37, "Add Property Page", "Adds a new Property Page to the active project", false, -1, "list-add"},
    {38, "Add ActiveX Document", "Adds a new User Document to the active project", false, -1, "list-add"},
    {39, "Add Designer", "Adds an ActiveX Designer to the active project", false, -1, "list-add"},
    {40, "Add File...", "Adds a file to the active project", false, -1, "document-open"},
    {41, "Add Resource File", "Adds a resource file to the active project", false, -1, "document-open"},
    {42, "Add Project", "Adds a project to the group", false, -1, "project-open"},
    {43, "Insert Snipped...", "Inserts a Snipped into the active codepane", false, -1, "insert-text"},
    {44, "Insert Handler...", "Inserts the default Error Handler into the selected method", false, -1, "insert-text"},
    {45, "Insert Header...", "Inserts the default Header Comment into the selected method", false, -1, "insert-text"},
    {46, "Insert From File...", "Inserts the contents of a file into the active codepane", false, -1,
     "document-import"},
    {47, "Insert Line Numbers", "Numbers the lines of the selected code", false, -1, "format-list-ordered"},
    {48, "Insert Code Package...", "Inserts the default Code Package", false, -1, "insert-text"},
    {49, "Insert Procedure...", "Builds a new procedure with the Procedure Wizard", false, -1, "code-function"},
    {50, "Insert Select Case...", "Builds a Select Case block with the Select Case Wizard", false, -1, "code-context"},
    {51, "Insert Favorites...", "Inserts a Favorite Snipped into the active codepane", false, -1, "bookmarks"},
    {52, "Insert Recent...", "Inserts a Recent Snipped into the active codepane", false, -1, "document-open-recent"},
    {53, "Add a New View...", "Saves the current view under a name", false, -1, "bookmark-new"},
    {54, "Favorite Views", "Shows the menu of saved views", false, -1, "bookmarks"},
    {55, "Collapse All", "Collapses every branch of the tree", false, -1, "collapse-all"},
    {56, "Collapse Branch", "Collapses the current branch", false, -1, "go-up"},
    {57, "Sync Events", "Toggles the events sync functionality", true, 10, "view-refresh"},
    {58, "IntelliSync", "Toggles the IntelliSync feature", true, 65, "view-refresh"},
    {59, "Collapse Parent", "Collapses the current branch and it's parent", false, -1, "go-top"},
    {60, "Expand Branch", "Expands the current branch", false, -1, "expand-all"},
    {61, "View Everything", "Shows every kind of item in the tree", false, -1, "view-list-tree"},
    {62, "Nothing but Code", "Shows only the code of the components", false, -1, "view-list-tree"},
    {63, "Nothing but Controls", "Shows only the controls of the components", false, -1, "view-list-tree"},
    {64, "Nothing but Variables", "Shows only the variables of the components", false, -1, "view-list-tree"},
    {65, "Project Explorer", "Shows the tree as the Project Explorer does", false, -1, "view-list-tree"},
    {66, "Restore Last View", "Returns to the view used before the current one", false, -1, "edit-undo"},
    {67, "Restore Default View", "Returns to the default view", false, -1, "edit-reset"},
    {68, "Clear Favorites", "Removes every favorite of the project", false, -1, "edit-clear"},
    {69, "Delete Favorite", "Removes the selected favorite", false, -1, "edit-delete"},
    {70, "Refresh Favorites", "Reads the project's favorites again", false, -1, "view-refresh"},
    {71, "Load Favorites...", "Loads favorites from a file", false, -1, "document-open"},
    {72, "Save Favorites As...", "Saves the current projects projects to a file", false, -1, "document-save-as"},
    {73, "Help Contents", "Displays the Orvane Plexwork+ Help File", false, -1, "help-contents"},
    {74, "Tip of the Day", "Shows a tip on using the program", false, -1, "help-hint"},
    {75, "Credits...", "Displays the Orvane Plexwork+ credits", false, -1, "help-about"},
    {76, "New Features", "Displays Orvane Plexwork+'s Newest features", false, -1, "help-whatsthis"},
    {77, "Readme...", "Displays the Orvane Plexwork+ Readme file", false, -1, "text-plain"},
    {78, "Send Feedback...", "Send Feedback to the authors of Orvane Plexwork+", false, -1, "mail-send"},
    {79, "Web Page...", "Opens the web page of the product", false, -1, "internet-web-browser"},
    {80, "About...", "Displays the Orvane Plexwork+ About dialog", false, -1, "help-about"},
    {81, "Display Component Folders", "Toggles the use of Component Folders", true, 2, "folder"},
    {82, "Display Member Folders", "Toggles the use of Member Folders", true, 18, "folder"},
    {83, "Display Control Arrays", "Toggles the use of Control Array Folders", true, 49, "folder"},
    {84, "Display Values", "Toggles the lookup of constant and variable values", true, 5, "code-variable"},
    {85, "Display Properties", "Toggles the lookup of Properties", true, 25, "document-properties"},
    {86, "Display Controls", "Toggles the lookup of Controls", true, 8, "view-form"},
    {87, "Addin Manger...", "Displays the Visual Basic Addin Manager", false, -1, "preferences-plugin"},
    {88, "Show Task Window", "Shows the Tasks window", false, -1, "view-task"},
    {89, "Compile With Line Numbers", "Numbers the lines of the project, then compiles it", false, -1, "run-build"},
    {90, "Compile Without Line Numbers", "Compiles the project as it stands", false, -1, "run-build"},
    {91, "Tag Method", "Tags the selected method for printing", false, -1, "tag"},
    {92, "Tag Folder", "Tags every method of the folder for printing", false, -1, "tag"},
    {93, "Tag Component", "Tags every method of the component for printing", false, -1, "tag"},
    {94, "Tag Project", "Tags every method of the project for printing", false, -1, "tag"},
    {95, "Remove Blanks", "Removes the blank lines of the selected code", false, -1, "format-remove-node"},
    {96, "Remove Comments", "Removes the comments of the selected code", false, -1, "format-remove-node"},
    {97, "Remove Line Numbers", "Removes the line numbers of the selected code", false, -1, "format-remove-node"},
    {98, "Sort Component", "Sorts the procedures of the component by name", false, -1, "view-sort-ascending"},
    {99, "Add To Tasks", "Adds a task for the selected item", false, -1, "view-task-add"},
    {100, "Start", "Starts the project with a full compile", false, -1, "media-playback-start"},
    {101, "Auto Indent", "Indents the selected code", false, -1, "format-indent-more"},
    {102, "Print", "Prints the selected project", false, -1, "document-print"},
    {103, "Multi Select Controls", "MutliSelect or SingleSelect Controls", true, 72, "edit-select-all"},
    {105, "Print Tagged Only", "Toggles the Print Tagged Only Option", true, kLinkedPrintTaggedOnly, "tag"},
}};

std::array<ToolInfo, kRows.size()> MakeInfos() {
  std::array<ToolInfo, kRows.size()> infos;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const Row& row = kRows[i];
    ToolInfo& info = infos[i];
    info.id = row.id;
    info.caption = QString::fromLatin1(row.caption);
    info.description = QString::fromLatin1(row.description);
    info.is_toggle = row.is_toggle;
    info.linked_option = row.linked_option;
    info.icon = QString::fromLatin1(row.icon);
    // Tools 0 to 103 load icons 103 to 206; the one tool after the gap has an icon of its own.
    info.icon_id = row.id <= 103 ? row.id + 103 : 373;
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
