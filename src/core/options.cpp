#include "core/options.h"

#include <QCoreApplication>

namespace core {

namespace {

using enum OptionPage;

// Captions are those the Parts give; an option that nothing reads keeps a plain caption and stays off the dialog.
constexpr OptionInfo kOptions[] = {
    {Option::Addins, "Addins", Tree},
    {Option::CodePanes, "CodePanes", Tree},
    {Option::UseComponentFolders, "Use Component Folders", Tree},
    {Option::ComponentProperties, "Component Properties", Controls},
    {Option::Constants, "Constants", Members},
    {Option::ConstantValues, "Constant Values", Members},
    {Option::ContainedControls, "Contained Controls", Controls},
    {Option::ControlProperties, "Control Properties", Controls},
    {Option::ActiveXControls, "ActiveX Controls", Controls},
    {Option::EnumValues, "Enum Values", Members},
    {Option::SyncProjectEvents, "Sync Project Events", Behaviour},
    {Option::SyncComponentEvents, "Sync Component Events", Behaviour},
    {Option::SyncControlEvents, "Sync Control Events", Behaviour},
    {Option::SyncReferenceEvents, "Sync Reference Events", Behaviour},
    {Option::Events, "Events", Members},
    {Option::Reserved15, "Option 15", Hidden},
    {Option::UseFolderIcons, "Use Folder Icons", Tree},
    {Option::LocalVariables, "Local Variables", Members},
    {Option::UseMemberFolders, "Use Member Folders", Members},
    {Option::MethodParameters, "Method Parameters", Members},
    {Option::PrintPreview, "Print Preview", Printing},
    {Option::Methods, "Methods", Members},
    {Option::Reserved22, "Option 22", Hidden},
    {Option::Reserved23, "Option 23", Hidden},
    {Option::Properties, "Properties", Members},
    {Option::PropertyValues, "Property Values", Controls},
    {Option::SortAlphabetically, "Sort Alphabetically", Tree},
    {Option::DisplayToolbar, "Display Toolbar", Toolbar},
    {Option::AutoScrollOnExpand, "Auto Scroll on Expand", Tree},
    {Option::Variables, "Variables", Members},
    {Option::VariableTypes, "Variable Types", Members},
    {Option::Windows, "Windows", Tree},
    {Option::VbIde, "VB IDE", Tree},
    {Option::ConfirmLibraryDeletes, "Confirm Library Deletes", Library},
    {Option::Enums, "Enums", Members},
    {Option::Types, "Types", Members},
    {Option::ComponentProcedures, "Component Procedures", Controls},
    {Option::Reserved37, "Option 37", Hidden},
    {Option::PropertyCategories, "Property Categories", Controls},
    {Option::MenuControls, "Menu Controls", Controls},
    {Option::Projects, "Projects", Tree},
    {Option::ConstantsFolder, "Constants Folder", Members},
    {Option::EnumsFolder, "Enums Folder", Members},
    {Option::EventsFolder, "Events Folder", Members},
    {Option::MethodsFolder, "Methods Folder", Members},
    {Option::PropertiesFolder, "Properties Folder", Members},
    {Option::TypesFolder, "Types Folder", Members},
    {Option::VariablesFolder, "Variables Folder", Members},
    {Option::InsertHelpStrings, "Insert HelpStrings", Code},
    {Option::UseControlArrayFolders, "Use Control Array Folders", Controls},
    {Option::MethodCategories, "Method Categories", Members},
    {Option::UseCodeWindowMenus, "Use Code Window Menus", Code},
    {Option::EnableSourceSafeAwareness, "Enable SourceSafe Awareness", Tree},
    {Option::Tasks, "Tasks", Tasks},
    {Option::ObjectMembers, "Object Members", Controls},
    {Option::Reserved55, "Option 55", Hidden},
    {Option::CloseWindowsOnProjectNodeCollapse, "Close Windows on Project Node Collapse", Behaviour},
    {Option::AutoShowTaskEditWindowAfterNodeDrop, "Auto-Show Task Edit Window after Node Drop", Tasks},
    {Option::InsertHeaderAfterDeclaration, "Insert Header after Declaration", Code},
    {Option::HighlightNodesWithActiveTasks, "Highlight Nodes with Active Tasks", Tasks},
    {Option::AppendWildcardsWhenSearching, "Append Wildcards when Searching", Library},
    {Option::Reserved61, "Option 61", Hidden},
    {Option::JumpToControlInsteadOfCodeWindow, "Jump to Control instead of Code Window", Behaviour},
    {Option::ConfirmChangesMadeInCodeLibraryEditor, "Confirm Changes made in Code Library Editor", Library},
    {Option::Reserved64, "Option 64", Hidden},
    {Option::UseIntelliSync, "Use IntelliSync", Behaviour},
    {Option::AutoHideToolbar, "Auto Hide Toolbar", Toolbar},
    {Option::DisplayEmptyFolders, "Display Empty Folders", Tree},
    {Option::ShowProgressBar, "Show Progress Bar", Behaviour},
    {Option::OpenDatabaseExclusively, "Open Database Exclusively", Library},
    {Option::SyncCodeToCodepanesFolder, "Sync Code to Codepanes Folder Instead of Component", Behaviour},
    {Option::AutoExpandComponent, "Auto Expand Component", Tree},
    {Option::MultiSelectControls, "Multi Select Controls", Behaviour},
    {Option::UseWideIconsForSourceSafe, "Use Wide Icons for Source Safe", Tree},
    {Option::DisplayColorPropertiesInActualColor, "Display Color Properties in Actual Color", Controls},
    {Option::CompactDatabaseOnExit, "Compact Database on Exit", Library},
    {Option::AutoBackupProjectFiles, "Auto Backup Project Files every", Code},
    {Option::AutoManagePropertiesWindow, "Auto Manage Properties Window", Behaviour},
    {Option::AutoExpandForIntelliSync, "Auto Expand for IntelliSync", Behaviour},
    {Option::ProjectTasks, "Project Tasks", Tasks},
    {Option::ProjectFavorites, "Project Favorites", Tree},
    {Option::UseActualPosition, "Use Actual Position", Code},
    {Option::ShowComponentOnSingleClick, "Show Component on Single Click", Behaviour},
    {Option::ShowComponentOnDoubleClick, "Show Component on Double Click", Behaviour},
};
static_assert(std::size(kOptions) == kOptionCount);

constexpr bool InNumberOrder() {
  for (int i = 0; i < kOptionCount; ++i) {
    if (Index(kOptions[i].option) != i) return false;
  }
  return true;
}
static_assert(InNumberOrder(), "the option table is indexed by option number");

constexpr PrintOptionInfo kPrintOptions[] = {
    {PrintOption::ProjectGeneralInfo, "Project General Info"},
    {PrintOption::FileName, "File Name"},
    {PrintOption::BuildName, "Build Name"},
    {PrintOption::ProjectName, "Project Name"},
    {PrintOption::HelpFileName, "Help File Name"},
    {PrintOption::ComponentCount, "Component Count"},
    {PrintOption::ProjectDescription, "Project Description"},
    {PrintOption::ProjectReferences, "Project References"},
    {PrintOption::ReferenceName, "Name"},
    {PrintOption::ReferenceVersion, "Version"},
    {PrintOption::ReferenceDescription, "Description"},
    {PrintOption::ProjectComponents, "Project Components"},
    {PrintOption::ComponentName, "Component Name"},
    {PrintOption::MemberCount, "Member Count"},
    {PrintOption::CodeLineCount, "Code Line Count"},
    {PrintOption::CommentLineCount, "Comment Line Count"},
    {PrintOption::CommentToCodeRatio, "Comment to Code Ratio"},
    {PrintOption::ProjectProcedures, "Project Procedures"},
    {PrintOption::ProcedureNames, "Procedure Names"},
    {PrintOption::ProcedureCode, "Procedure Code"},
    {PrintOption::PrintTaggedOnly, "Print Tagged Only"},
    {PrintOption::CodeGeneralInfo, "Code General Info"},
    {PrintOption::ProjectCodeLineCount, "Project Code Line Count"},
    {PrintOption::ProjectCommentLineCount, "Project Comment Line Count"},
    {PrintOption::ProjectCommentCodeRatio, "Project Comment.Code Ratio"},
    {PrintOption::PrintAssociatedImages, "Print Associated Images"},
    {PrintOption::ClearTagsAfterPrinting, "Clear Tags After Printing"},
};
static_assert(std::size(kPrintOptions) == kPrintOptionCount);

constexpr const char* kPageCaptions[] = {"Tree", "Members", "Controls", "Behaviour", "Toolbar",
                                         "Code", "Library", "Tasks",    "Printing",  ""};

}  // namespace

std::span<const OptionInfo> OptionTable() { return kOptions; }
std::span<const PrintOptionInfo> PrintOptionTable() { return kPrintOptions; }

QString OptionCaption(Option option) { return QString::fromLatin1(kOptions[Index(option)].caption); }

QString PageCaption(OptionPage page) { return QString::fromLatin1(kPageCaptions[static_cast<int>(page)]); }

}  // namespace core
