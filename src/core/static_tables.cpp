#include "core/static_tables.h"

#include <QFileInfo>

namespace core {

namespace {

struct FolderSeed {
  const char* caption;
  int image;
};

constexpr FolderSeed kMemberFolders[] = {
    {"Members", 19}, {"Constants", 21},  {"Enums", 64}, {"Events", 17},
    {"Methods", 6},  {"Properties", 18}, {"Types", 36}, {"Variables", 19},
};
static_assert(std::size(kMemberFolders) == kMemberFolderCount);

constexpr FolderSeed kHandlerFolders[] = {
    {"", 0},
    {"Command Button Handlers", 95},
    {"Component Procedures", 107},
    {"Control Procedures", 117},
    {"External Declares", 57},
    {"Implemented Procedures", 112},
    {"Menu Command Handlers", 106},
    {"User Defined Methods", 6},
    {"WithEvents Handlers", 108},
};
static_assert(std::size(kHandlerFolders) == kHandlerFolderCount);

constexpr const char* kPropertyCategories[] = {"",     "Appearance", "Behavior", "Data",  "DDE", "Font",
                                               "List", "Misc",       "Position", "Scale", "Text"};
static_assert(std::size(kPropertyCategories) == kPropertyCategoryCount);

constexpr CodeKindRecord kCodeKinds[] = {
    {CodeKind::Constant, "~", "Constants", 9},
    {CodeKind::Declare, "~", "External Declares", 10},
    {CodeKind::Enum, "Enum", "Enums", 14},
    {CodeKind::Event, "~", "Events", 12},
    {CodeKind::Function, "Function", "Functions", 15},
    {CodeKind::Property, "Property", "Properties", 11},
    {CodeKind::Sub, "Sub", "Subroutines", 8},
    {CodeKind::Type, "Type", "User Defined Types", 13},
    {CodeKind::Other, "Other", "Miscellaneous", 29},
};
static_assert(std::size(kCodeKinds) == kCodeKindCount);

constexpr const char* kScopeNames[] = {"Friend", "Global", "Private", "Public", "Static", "Local", ""};
static_assert(std::size(kScopeNames) == kScopeNameCount);

using enum CodeKind;
constexpr DeclarationScope kFriend = DeclarationScope::Friend;
constexpr DeclarationScope kGlobal = DeclarationScope::Global;
constexpr DeclarationScope kPrivate = DeclarationScope::Private;
constexpr DeclarationScope kPublic = DeclarationScope::Public;
constexpr DeclarationScope kStatic = DeclarationScope::Static;

// Procedures that keep their locals ("Static") come before the plain forms of the same scope, since the parser
// takes the first start that fits. A line without a scope word is public, which the parser records as Global.
constexpr DeclarationPattern kPatterns[] = {
    {"", kGlobal, Other},
    {"Friend Static Function ", kFriend, Function},
    {"Friend Static Property ", kFriend, Property},
    {"Friend Static Sub ", kFriend, Sub},
    {"Friend Function ", kFriend, Function},
    {"Friend Property ", kFriend, Property},
    {"Friend Sub ", kFriend, Sub},
    {"Global Const ", kGlobal, Constant},
    {"Private Static Function ", kPrivate, Function},
    {"Private Static Property ", kPrivate, Property},
    {"Private Static Sub ", kPrivate, Sub},
    {"Private Const ", kPrivate, Constant},
    {"Private Declare ", kPrivate, Declare},
    {"Private Enum ", kPrivate, Enum},
    {"Private Function ", kPrivate, Function},
    {"Private Property ", kPrivate, Property},
    {"Private Sub ", kPrivate, Sub},
    {"Private Type ", kPrivate, Type},
    {"Public Static Function ", kPublic, Function},
    {"Public Static Property ", kPublic, Property},
    {"Public Static Sub ", kPublic, Sub},
    {"Public Const ", kPublic, Constant},
    {"Public Declare ", kPublic, Declare},
    {"Public Enum ", kPublic, Enum},
    {"Public Event ", kPublic, Event},
    {"Public Function ", kPublic, Function},
    {"Public Property ", kPublic, Property},
    {"Public Sub ", kPublic, Sub},
    {"Public Type ", kPublic, Type},
    {"Static Function ", kStatic, Function},
    {"Static Property ", kStatic, Property},
    {"Static Sub ", kStatic, Sub},
    {"Const ", kGlobal, Constant},
    {"Declare ", kGlobal, Declare},
    {"Enum ", kGlobal, Enum},
    {"Event ", kGlobal, Event},
    {"Function ", kGlobal, Function},
    {"Property ", kGlobal, Property},
    {"Sub ", kGlobal, Sub},
    {"Type ", kGlobal, Type},
};

constexpr ComponentFolderRecord kComponentFolders[] = {
    {0, "Components", 2},     {1, "Forms", 4},          {2, "Modules", 2},
    {3, "Class Modules", 9},  {4, "User Controls", 13}, {5, "Property Pages", 5},
    {6, "User Documents", 3}, {7, "Designers", 15},     {8, "Related Documents", 16},
};

struct ComponentTypeSeed {
  int type;
  const char* text;
  int folder;
  int image;
  const char* class_name;
};

constexpr ComponentTypeSeed kComponentTypes[] = {
    {1, "Standard Module", 2, 2, ""},
    {2, "Class Module", 3, 9, "Class"},
    {3, "MS Form", 1, 4, "Form"},
    {4, "Resource File", 8, 7, ""},
    {5, "Form", 1, 4, "Form"},
    {6, "MDI Form", 1, 14, "MDIForm"},
    {7, "Property Page", 5, 5, "PropertyPage"},
    {8, "User Control", 4, 13, "UserControl"},
    {9, "User Document", 6, 3, "UserDocument"},
    {10, "Related Document", 8, 16, ""},
    {11, "ActiveX Designer", 7, 15, ""},
};

struct WindowTypeSeed {
  const char* text;
  int image;
};

constexpr WindowTypeSeed kWindowTypes[] = {
    {"Code Window", 28},   {"Designer Window", 29},  {"Object Browser", 36}, {"Watch Window", 39},
    {"Locals Window", 35}, {"Immediate Window", 34}, {"Project Window", 37}, {"Properties Window", 22},
    {"Find Window", 41},   {"Find & Replace", 42},   {"Toolbox", 38},        {"Linked Window Frame", 27},
    {"Main Window", 33},   {"Preview Window", 43},   {"Color Palette", 40},  {"Tool Window", 38},
};

struct FileKindSeed {
  const char* extension;  // the last three characters, in capitals
  const char* text;
  int image;
  bool component_file;
  bool document;
};

// Images of the file nodes: source files take their component's picture, the rest the generic ones.
constexpr FileKindSeed kFileKinds[] = {
    {"BAS", "Module", 2, true, false},
    {"BMP", "Bitmap", 44, false, true},
    {"CLS", "Class Module", 9, true, false},
    {"CTL", "User Control", 13, true, false},
    {"CTX", "User Control Binary Storage", 45, false, false},
    {"DOB", "User Document", 3, true, false},
    {"DOC", "Word Document", 46, false, true},
    {"DOX", "User Document Binary Storage", 45, false, false},
    {"DSR", "Designer", 15, true, false},
    {"FRM", "Form", 4, true, false},
    {"FRX", "Form Binary Storage", 45, false, false},
    {"MDB", "Access Database", 47, false, true},
    {"PAG", "Property Page", 5, true, false},
    {"RES", "Resource", 7, false, false},
    {"TXT", "Text", 48, false, true},
    {"VBD", "Document Executable", 3, false, false},
    {"VBG", "Project Group", 1, false, false},
    {"VBP", "Project", 1, false, false},
    {"VBR", "Remote Registration", 45, false, false},
    {"VBZ", "Wizard", 45, false, false},
    {".RC", "Resource Template", 7, false, false},
};
constexpr int kUnknownFileImage = 45;

template <std::size_t N>
std::array<FolderRecord, N> Folders(const FolderSeed (&seeds)[N]) {
  std::array<FolderRecord, N> records;
  for (std::size_t i = 0; i < N; ++i) {
    records[i].image = seeds[i].image;
    records[i].caption = QString::fromLatin1(seeds[i].caption);
  }
  return records;
}

}  // namespace

std::array<FolderRecord, kMemberFolderCount> MemberFolderTable() { return Folders(kMemberFolders); }
std::array<FolderRecord, kHandlerFolderCount> HandlerFolderTable() { return Folders(kHandlerFolders); }
std::span<const char* const> PropertyCategoryTable() { return kPropertyCategories; }
std::span<const CodeKindRecord> CodeKindTable() { return kCodeKinds; }
std::span<const char* const> ScopeNameTable() { return kScopeNames; }
std::span<const DeclarationPattern> DeclarationPatternTable() { return kPatterns; }
std::span<const ComponentFolderRecord> ComponentFolderTable() { return kComponentFolders; }

const DeclarationPattern* MatchDeclaration(const QString& line) {
  QStringView text(line);
  while (!text.isEmpty() && text.front() == u' ') text = text.mid(1);
  for (const DeclarationPattern& pattern : DeclarationPatternTable().subspan(1)) {
    if (text.startsWith(QLatin1String(pattern.text))) return &pattern;
  }
  return nullptr;
}

ComponentTypeRecord ComponentTypeInfo(int type) {
  for (const ComponentTypeSeed& seed : kComponentTypes) {
    if (seed.type == type) {
      return {QString::fromLatin1(seed.text), seed.folder, seed.image, QString::fromLatin1(seed.class_name)};
    }
  }
  return {QStringLiteral("VB Component"), 0, 2, {}};
}

KindText WindowTypeText(int type) {
  if (type < 0 || type >= int(std::size(kWindowTypes))) return {QStringLiteral("UnKnown"), 27};
  const WindowTypeSeed& seed = kWindowTypes[type];
  return {QString::fromLatin1(seed.text), seed.image};
}

FileKind FileKindText(const QString& path) {
  const QString extension = path.right(3).toUpper();
  for (const FileKindSeed& seed : kFileKinds) {
    if (extension == QLatin1String(seed.extension)) {
      return {QString::fromLatin1(seed.text), seed.image, seed.component_file, seed.document};
    }
  }
  return {QStringLiteral("?"), kUnknownFileImage, false, false};
}

}  // namespace core
