#pragma once
/// The display and behaviour options and the report-section options, by number, with the captions under which the
/// options dialog shows them and the page that holds each. A set of options is stored as a string of digits.

#include <QString>
#include <array>
#include <span>

namespace core {

/// The 84 display and behaviour options; the value is the option's stored position.
enum class Option : int {
  Addins = 0,
  CodePanes = 1,
  UseComponentFolders = 2,
  ComponentProperties = 3,
  Constants = 4,
  ConstantValues = 5,
  ContainedControls = 6,
  ControlProperties = 7,
  ActiveXControls = 8,
  EnumValues = 9,
  SyncProjectEvents = 10,
  SyncComponentEvents = 11,
  SyncControlEvents = 12,
  SyncReferenceEvents = 13,
  Events = 14,
  Reserved15 = 15,
  UseFolderIcons = 16,
  LocalVariables = 17,
  UseMemberFolders = 18,
  MethodParameters = 19,
  PrintPreview = 20,
  Methods = 21,
  Reserved22 = 22,
  Reserved23 = 23,
  Properties = 24,
  PropertyValues = 25,
  SortAlphabetically = 26,
  DisplayToolbar = 27,
  AutoScrollOnExpand = 28,
  Variables = 29,
  VariableTypes = 30,
  Windows = 31,
  VbIde = 32,
  ConfirmLibraryDeletes = 33,
  Enums = 34,
  Types = 35,
  ComponentProcedures = 36,
  Reserved37 = 37,
  PropertyCategories = 38,
  MenuControls = 39,
  Projects = 40,
  ConstantsFolder = 41,
  EnumsFolder = 42,
  EventsFolder = 43,
  MethodsFolder = 44,
  PropertiesFolder = 45,
  TypesFolder = 46,
  VariablesFolder = 47,
  InsertHelpStrings = 48,
  UseControlArrayFolders = 49,
  MethodCategories = 50,
  UseCodeWindowMenus = 51,
  EnableSourceSafeAwareness = 52,
  Tasks = 53,
  ObjectMembers = 54,
  Reserved55 = 55,
  CloseWindowsOnProjectNodeCollapse = 56,
  AutoShowTaskEditWindowAfterNodeDrop = 57,
  InsertHeaderAfterDeclaration = 58,
  HighlightNodesWithActiveTasks = 59,
  AppendWildcardsWhenSearching = 60,
  Reserved61 = 61,
  JumpToControlInsteadOfCodeWindow = 62,
  ConfirmChangesMadeInCodeLibraryEditor = 63,
  Reserved64 = 64,
  UseIntelliSync = 65,
  AutoHideToolbar = 66,
  DisplayEmptyFolders = 67,
  ShowProgressBar = 68,
  OpenDatabaseExclusively = 69,
  SyncCodeToCodepanesFolder = 70,
  AutoExpandComponent = 71,
  MultiSelectControls = 72,
  UseWideIconsForSourceSafe = 73,
  DisplayColorPropertiesInActualColor = 74,
  CompactDatabaseOnExit = 75,
  AutoBackupProjectFiles = 76,
  AutoManagePropertiesWindow = 77,
  AutoExpandForIntelliSync = 78,
  ProjectTasks = 79,
  ProjectFavorites = 80,
  UseActualPosition = 81,
  ShowComponentOnSingleClick = 82,
  ShowComponentOnDoubleClick = 83,
};

inline constexpr int kOptionCount = 84;
inline constexpr int kPrintOptionCount = 27;

/// The 27 sections of the project report that can be left out; tool 105 and the report itself read them by number.
enum class PrintOption : int {
  ProjectGeneralInfo = 0,
  FileName = 1,
  BuildName = 2,
  ProjectName = 3,
  HelpFileName = 4,
  ComponentCount = 5,
  ProjectDescription = 6,
  ProjectReferences = 7,
  ReferenceName = 8,
  ReferenceVersion = 9,
  ReferenceDescription = 10,
  ProjectComponents = 11,
  ComponentName = 12,
  MemberCount = 13,
  CodeLineCount = 14,
  CommentLineCount = 15,
  CommentToCodeRatio = 16,
  ProjectProcedures = 17,
  ProcedureNames = 18,
  ProcedureCode = 19,
  PrintTaggedOnly = 20,
  CodeGeneralInfo = 21,
  ProjectCodeLineCount = 22,
  ProjectCommentLineCount = 23,
  ProjectCommentCodeRatio = 24,
  PrintAssociatedImages = 25,
  ClearTagsAfterPrinting = 26,
};

/// The pages of the options dialog.
enum class OptionPage : int { Tree, Members, Controls, Behaviour, Toolbar, Code, Library, Tasks, Printing, Hidden };

struct OptionInfo {
  Option option;
  const char* caption;
  OptionPage page;
};

struct PrintOptionInfo {
  PrintOption option;
  const char* caption;
};

/// Every option in number order; options that nothing reads are on the Hidden page.
std::span<const OptionInfo> OptionTable();
std::span<const PrintOptionInfo> PrintOptionTable();
QString OptionCaption(Option option);
QString PageCaption(OptionPage page);

constexpr int Index(Option option) { return static_cast<int>(option); }
constexpr int Index(PrintOption option) { return static_cast<int>(option); }

/// A fixed set of Boolean flags indexed by an enum.
template <typename E, int N>
class FlagSet {
 public:
  bool operator[](E e) const { return bits_[std::size_t(static_cast<int>(e))]; }
  bool At(int index) const { return bits_.at(std::size_t(index)); }
  void Set(E e, bool on) { bits_[std::size_t(static_cast<int>(e))] = on; }
  void SetAt(int index, bool on) { bits_.at(std::size_t(index)) = on; }
  static constexpr int Count() { return N; }

  /// One character a flag, "1" on and "0" off.
  QString ToString() const {
    QString text(N, u'0');
    for (int i = 0; i < N; ++i) {
      if (bits_[std::size_t(i)]) text[i] = u'1';
    }
    return text;
  }
  /// Reads a stored string: it must be exactly N characters of "0" and "1", or nothing is read and false comes back.
  bool FromString(const QString& text) {
    if (text.size() != N) return false;
    for (QChar c : text) {
      if (c != u'0' && c != u'1') return false;
    }
    for (int i = 0; i < N; ++i) bits_[std::size_t(i)] = text[i] == u'1';
    return true;
  }
  /// Reads a stored string of any length position by position: each position it holds is read, the others keep
  /// their values and characters beyond N are ignored, so that a string written before or after an option was
  /// added keeps every option that both know. A string with anything but "0" and "1" in it is damaged: nothing is
  /// read and false comes back.
  bool ReadPositions(const QString& text) {
    for (QChar c : text) {
      if (c != u'0' && c != u'1') return false;
    }
    for (int i = 0; i < N && i < text.size(); ++i) bits_[std::size_t(i)] = text[i] == u'1';
    return true;
  }
  friend bool operator==(const FlagSet&, const FlagSet&) = default;

 private:
  std::array<bool, N> bits_{};
};

using OptionFlags = FlagSet<Option, kOptionCount>;
using PrintOptionFlags = FlagSet<PrintOption, kPrintOptionCount>;

}  // namespace core
