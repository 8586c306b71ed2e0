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
};

// Captions and descriptions are shown as they stand, spelling included: layouts and users' habits rely on them.
constexpr std::array<Row, 105> kRows{{
    {0, "View Code", "Shows the code window of the selected item", false, -1},
    {1, "View Object", "Shows the designer of the selected item", false, -1},
    {2, "Refresh Treeview", "Fills the whole tree again", false, -1},
    {3, "Views...", "Shows the menu of saved and preset views", false, -1},
    {4, "Options...", "Displays the Orvane Plexwork+ Options Dialog.", false, -1},
    {5, "Code Library...", "Shows the Code Library window", false, -1},
    {6, "Add To Favorites...", "Adds the selected item to the project's favorites", false, -1},
    {7, "Go Back in History", "Moves to the Previuos place in your History List", false, -1},
    {8, "Go Forward in History", "Moves to the Next place in your History List", false, -1},
    {9, "Menus...", "Shows the menu of the selected item", false, -1},
    {10, "Properties...", "Shows the properties of the active project", false, -1},
    {11, "Insert...", "Shows the Insert menu of the selected method", false, -1},
    {12, "Save", "Saves the selected item", false, -1},
    {13, "Save As...", "", false, -1},
    {14, "Remove", "Removes the selected item from its project", false, -1},
    {15, "Customize Toolbar...", "Lets you choose and arrange the buttons of the Toolbar", false, -1},
    {16, "Align Toolbar - Top", "Aligns the Toolbar at the Top", true, -1},
    {17, "Align Toolbar - Bottom", "Aligns the Toolbar at the Bottom", true, -1},
    {18, "Align Toolbar - Left", "Aligns the Toolbar at the Left", true, -1},
    {19, "Align Toolbar - Right", "Aligns the Toolbar at the Right", true, -1},
    {20, "Hide Toolbar", "Hides the Toolbar", false, 27},
    {21, "Refresh Codepanes", "Fills the list of open code windows again", false, -1},
    {22, "Refresh Project", "Fills the selected project's branch again", false, -1},
    {23, "Refresh Component", "Fills the selected component's branch again", false, -1},
    {24, "Print Code...", "Prints the code of the selected item", false, -1},
    {25, "Print Report...", "Prints a report of the selected project", false, -1},
    {26, "Copy Code", "Copies the code of the selected item to the clipboard", false, -1},
    {27, "Close All Windows", "Closes every code and designer window", false, -1},
    {28, "Minimize All Windows", "Minimizes or restores every code and designer window", false, -1},
    {29, "Jump To Control", "Toggles Jump to Control / Jump to Source", true, 62},
    {30, "Dockable", "Toggles the docking state of the tool window", true, -1},
    {31, "Hide", "Hides the Orvane Plexwork+ Tool Window", false, -1},
    {32, "Add Form", "Adds a new Form to the active project", false, -1},
    {33, "Add MDIForm", "Adds a new MDI Form to the active project", false, -1},
    {34, "Add Module", "Adds a new Module to the active project", false, -1},
    {35, "Add Class", "Adds a new Class Module to the active project", false, -1},
    {36, "Add User Control", "Adds a new User Control to the active project", false, -1},
    {37, "Add Property Page", "Adds a new Property Page to the active project", false, -1},
    {38, "Add ActiveX Document", "Adds a new User Document to the active project", false, -1},
    {39, "Add Designer", "Adds an ActiveX Designer to the active project", false, -1},
    {40, "Add File...", "Adds a file to the active project", false, -1},
    {41, "Add Resource File", "Adds a resource file to the active project", false, -1},
    {42, "Add Project", "Adds a project to the group", false, -1},
    {43, "Insert Snipped...", "Inserts a Snipped into the active codepane", false, -1},
    {44, "Insert Handler...", "Inserts the default Error Handler into the selected method", false, -1},
    {45, "Insert Header...", "Inserts the default Header Comment into the selected method", false, -1},
    {46, "Insert From File...", "Inserts the contents of a file into the active codepane", false, -1},
    {47, "Insert Line Numbers", "Numbers the lines of the selected code", false, -1},
    {48, "Insert Code Package...", "Inserts the default Code Package", false, -1},
    {49, "Insert Procedure...", "Builds a new procedure with the Procedure Wizard", false, -1},
    {50, "Insert Select Case...", "Builds a Select Case block with the Select Case Wizard", false, -1},
    {51, "Insert Favorites...", "Inserts a Favorite Snipped into the active codepane", false, -1},
    {52, "Insert Recent...", "Inserts a Recent Snipped into the active codepane", false, -1},
    {53, "Add a New View...", "Saves the current view under a name", false, -1},
    {54, "Favorite Views", "Shows the menu of saved views", false, -1},
    {55, "Collapse All", "Collapses every branch of the tree", false, -1},
    {56, "Collapse Branch", "Collapses the current branch", false, -1},
    {57, "Sync Events", "Toggles the events sync functionality", true, 10},
    {58, "IntelliSync", "Toggles the IntelliSync feature", true, 65},
    {59, "Collapse Parent", "Collapses the current branch and it's parent", false, -1},
    {60, "Expand Branch", "Expands the current branch", false, -1},
    {61, "View Everything", "Shows every kind of item in the tree", false, -1},
    {62, "Nothing but Code", "Shows only the code of the components", false, -1},
    {63, "Nothing but Controls", "Shows only the controls of the components", false, -1},
    {64, "Nothing but Variables", "Shows only the variables of the components", false, -1},
    {65, "Project Explorer", "Shows the tree as the Project Explorer does", false, -1},
    {66, "Restore Last View", "Returns to the view used before the current one", false, -1},
    {67, "Restore Default View", "Returns to the default view", false, -1},
    {68, "Clear Favorites", "Removes every favorite of the project", false, -1},
    {69, "Delete Favorite", "Removes the selected favorite", false, -1},
    {70, "Refresh Favorites", "Reads the project's favorites again", false, -1},
    {71, "Load Favorites...", "Loads favorites from a file", false, -1},
    {72, "Save Favorites As...", "Saves the current projects projects to a file", false, -1},
    {73, "Help Contents", "Displays the Orvane Plexwork+ Help File", false, -1},
    {74, "Tip of the Day", "Shows a tip on using the program", false, -1},
    {75, "Credits...", "Displays the Orvane Plexwork+ credits", false, -1},
    {76, "New Features", "Displays Orvane Plexwork+'s Newest features", false, -1},
    {77, "Readme...", "Displays the Orvane Plexwork+ Readme file", false, -1},
    {78, "Send Feedback...", "Send Feedback to the authors of Orvane Plexwork+", false, -1},
    {79, "Web Page...", "Opens the web page of the product", false, -1},
    {80, "About...", "Displays the Orvane Plexwork+ About dialog", false, -1},
    {81, "Display Component Folders", "Toggles the use of Component Folders", true, 2},
    {82, "Display Member Folders", "Toggles the use of Member Folders", true, 18},
    {83, "Display Control Arrays", "Toggles the use of Control Array Folders", true, 49},
    {84, "Display Values", "Toggles the lookup of constant and variable values", true, 5},
    {85, "Display Properties", "Toggles the lookup of Properties", true, 25},
    {86, "Display Controls", "Toggles the lookup of Controls", true, 8},
    {87, "Addin Manger...", "Displays the Visual Basic Addin Manager", false, -1},
    {88, "Show Task Window", "Shows the Tasks window", false, -1},
    {89, "Compile With Line Numbers", "Numbers the lines of the project, then compiles it", false, -1},
    {90, "Compile Without Line Numbers", "Compiles the project as it stands", false, -1},
    {91, "Tag Method", "Tags the current method for printing", false, -1},
    {92, "Tag Folder", "Tags the current folder for printing", false, -1},
    {93, "Tag Component", "Tags the current component for printing", false, -1},
    {94, "Tag Project", "Tags the current project for printing", false, -1},
    {95, "Remove Blanks", "Removes the blank lines of the selected code", false, -1},
    {96, "Remove Comments", "Removes the comments of the selected code", false, -1},
    {97, "Remove Line Numbers", "Removes the line numbers of the selected code", false, -1},
    {98, "Sort Component", "Sorts the procedures of the component by name", false, -1},
    {99, "Add To Tasks", "Adds a task for the selected item", false, -1},
    {100, "Start", "Starts the project with a full compile", false, -1},
    {101, "Auto Indent", "Indents the selected code", false, -1},
    {102, "Print", "Prints the selected project", false, -1},
    {103, "Multi Select Controls", "MutliSelect or SingleSelect Controls", true, 72},
    {105, "Print Tagged Only", "Toggles the Print Tagged Only Option", true, kLinkedPrintTaggedOnly},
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
