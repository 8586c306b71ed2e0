#pragma once
/// The tool table: every command of the main window by its stored number, with the caption its soft button and the
/// code-window bar show, the description the customiser shows, whether its soft button is a toggle and which option
/// the toggle mirrors. Menus, the dispatcher, the toolbar and the command masks all name commands by these numbers.

#include <QString>
#include <optional>
#include <span>

namespace core {

/// The commands of the main window. The values are the stored numbers of toolbar layouts and masks.
enum class Tool : int {
  ViewCode = 0,
  ViewObject = 1,
  RefreshTreeview = 2,
  Views = 3,
  Options = 4,
  CodeLibrary = 5,
  AddToFavorites = 6,
  GoBack = 7,
  GoForward = 8,
  Menus = 9,
  Properties = 10,
  Insert = 11,
  Save = 12,
  SaveAs = 13,
  Remove = 14,
  CustomizeToolbar = 15,
  AlignToolbarTop = 16,
  AlignToolbarBottom = 17,
  AlignToolbarLeft = 18,
  AlignToolbarRight = 19,
  HideToolbar = 20,
  RefreshCodepanes = 21,
  RefreshProject = 22,
  RefreshComponent = 23,
  PrintCode = 24,
  PrintReport = 25,
  CopyCode = 26,
  CloseAllWindows = 27,
  MinimizeAllWindows = 28,
  JumpToControl = 29,
  Dockable = 30,
  Hide = 31,
  AddForm = 32,
  AddMdiForm = 33,
  AddModule = 34,
  AddClass = 35,
  AddUserControl = 36,
  AddPropertyPage = 37,
  AddActiveXDocument = 38,
  AddDesigner = 39,
  AddFile = 40,
  AddResourceFile = 41,
  AddProject = 42,
  InsertSnippet = 43,
  InsertHandler = 44,
  InsertHeader = 45,
  InsertFromFile = 46,
  InsertLineNumbers = 47,
  InsertCodePackage = 48,
  InsertProcedure = 49,
  InsertSelectCase = 50,
  InsertFavorites = 51,
  InsertRecent = 52,
  AddNewView = 53,
  FavoriteViews = 54,
  CollapseAll = 55,
  CollapseBranch = 56,
  SyncEvents = 57,
  IntelliSync = 58,
  CollapseParent = 59,
  ExpandBranch = 60,
  ViewEverything = 61,
  NothingButCode = 62,
  NothingButControls = 63,
  NothingButVariables = 64,
  ProjectExplorer = 65,
  RestoreLastView = 66,
  RestoreDefaultView = 67,
  ClearFavorites = 68,
  DeleteFavorite = 69,
  RefreshFavorites = 70,
  LoadFavorites = 71,
  SaveFavoritesAs = 72,
  HelpContents = 73,
  TipOfTheDay = 74,
  Credits = 75,
  NewFeatures = 76,
  Readme = 77,
  SendFeedback = 78,
  WebPage = 79,
  About = 80,
  DisplayComponentFolders = 81,
  DisplayMemberFolders = 82,
  DisplayControlArrays = 83,
  DisplayValues = 84,
  DisplayProperties = 85,
  DisplayControls = 86,
  AddinManager = 87,
  ShowTaskWindow = 88,
  CompileWithLineNumbers = 89,
  CompileWithoutLineNumbers = 90,
  TagMethod = 91,
  TagFolder = 92,
  TagComponent = 93,
  TagProject = 94,
  RemoveBlanks = 95,
  RemoveComments = 96,
  RemoveLineNumbers = 97,
  SortComponent = 98,
  AddToTasks = 99,
  Start = 100,
  AutoIndent = 101,
  Print = 102,
  MultiSelectControls = 103,
  PrintTaggedOnly = 105,
  /// Run by the dispatcher only; it has no row and no soft button.
  ClearPrintTags = 200,
};

/// The linked option of a toggle that stands for a print option rather than a display option.
inline constexpr int kLinkedPrintTaggedOnly = 100;
/// A separator inside a toolbar layout; never a tool.
inline constexpr int kToolSeparator = 255;

/// One row of the tool table.
struct ToolInfo {
  /// The row's own number; -1 in the record of a number without a row.
  int id = -1;
  QString caption;
  QString description = QStringLiteral("Unknown");
  bool is_toggle = false;
  /// -1 none; 0-83 the display option the toggle mirrors; kLinkedPrintTaggedOnly the print option "Print Tagged Only".
  int linked_option = -1;
  /// The resource id the soft button loads the tool's picture by; the pictures themselves are the toolbar's.
  int icon_id = -1;
};

/// The row of `id`; for a number without a row (104, 200, 255, negative, 106 and more) the "Unknown" record.
ToolInfo GetToolInfo(int id);
inline ToolInfo GetToolInfo(Tool tool) { return GetToolInfo(static_cast<int>(tool)); }
inline QString GetToolDescription(int id) { return GetToolInfo(id).description; }
/// Whether `id` names a command the dispatcher runs: every row, and ClearPrintTags.
bool IsCommand(int id);
/// Every row, in the order of their numbers.
std::span<const ToolInfo> ToolRows();

/// The first position of `id` in a toolbar layout, separators counted; -1 when absent.
int GetToolsID(std::span<const int> layout, int id);

}  // namespace core
