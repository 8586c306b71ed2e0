#include "core/static_tables.h"

#include <gtest/gtest.h>

#include <QSet>

namespace core {
namespace {

TEST(StaticTables, FoldersCarryCaptionsAndImagesOnly) {
  const auto members = MemberFolderTable();
  const std::pair<const char*, int> expected_members[] = {{"Members", 19}, {"Constants", 21}, {"Enums", 64},
                                                          {"Events", 17},  {"Methods", 6},    {"Properties", 18},
                                                          {"Types", 36},   {"Variables", 19}};
  for (std::size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(members[i].caption, expected_members[i].first);
    EXPECT_EQ(members[i].image, expected_members[i].second);
    EXPECT_TRUE(members[i].key.isEmpty());
    EXPECT_EQ(members[i].count, 0);
  }
  const auto handlers = HandlerFolderTable();
  EXPECT_EQ(handlers[0], FolderRecord{});
  EXPECT_EQ(handlers[1].caption, "Command Button Handlers");
  EXPECT_EQ(handlers[4].image, 57);
  EXPECT_EQ(handlers[8].caption, "WithEvents Handlers");
  EXPECT_EQ(handlers[8].image, 108);

  const auto categories = PropertyCategoryTable();
  ASSERT_EQ(categories.size(), 11u);
  EXPECT_STREQ(categories[0], "");
  EXPECT_STREQ(categories[4], "DDE");
  EXPECT_STREQ(categories[10], "Text");
}

TEST(StaticTables, CodeKindsAndScopes) {
  const auto kinds = CodeKindTable();
  ASSERT_EQ(kinds.size(), 9u);
  const struct {
    CodeKind kind;
    const char* keyword;
    const char* caption;
    int image;
  } cases[] = {{CodeKind::Constant, "~", "Constants", 9},
               {CodeKind::Declare, "~", "External Declares", 10},
               {CodeKind::Enum, "Enum", "Enums", 14},
               {CodeKind::Event, "~", "Events", 12},
               {CodeKind::Function, "Function", "Functions", 15},
               {CodeKind::Property, "Property", "Properties", 11},
               {CodeKind::Sub, "Sub", "Subroutines", 8},
               {CodeKind::Type, "Type", "User Defined Types", 13},
               {CodeKind::Other, "Other", "Miscellaneous", 29}};
  for (const auto& c : cases) {
    const CodeKindRecord& record = kinds[std::size_t(c.kind)];
    EXPECT_EQ(record.kind, c.kind);
    EXPECT_STREQ(record.keyword, c.keyword);
    EXPECT_STREQ(record.caption, c.caption);
    EXPECT_EQ(record.image, c.image);
  }
  const auto scopes = ScopeNameTable();
  ASSERT_EQ(scopes.size(), 7u);
  EXPECT_STREQ(scopes[0], "Friend");
  EXPECT_STREQ(scopes[5], "Local");
  EXPECT_STREQ(scopes[6], "");
}

TEST(DeclarationPatterns, EveryLineFindsItsScopeAndKind) {
  const struct {
    const char* line;
    DeclarationScope scope;
    CodeKind kind;
  } cases[] = {
      {"Private Sub Form_Load()", DeclarationScope::Private, CodeKind::Sub},
      {"Public Function Total() As Long", DeclarationScope::Public, CodeKind::Function},
      {"Friend Property Get Name() As String", DeclarationScope::Friend, CodeKind::Property},
      {"Private Static Sub Count()", DeclarationScope::Private, CodeKind::Sub},
      {"Static Function Seed()", DeclarationScope::Static, CodeKind::Function},
      {"Public Event Changed(ByVal Value As Long)", DeclarationScope::Public, CodeKind::Event},
      {"Event Changed()", DeclarationScope::Global, CodeKind::Event},
      {"Private Declare Function GetTickCount Lib \"kernel32\" () As Long", DeclarationScope::Private,
       CodeKind::Declare},
      {"Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)", DeclarationScope::Global, CodeKind::Declare},
      {"Global Const MAX_ITEMS = 10", DeclarationScope::Global, CodeKind::Constant},
      {"Private Const PI = 3.14", DeclarationScope::Private, CodeKind::Constant},
      {"  Public Enum Colours", DeclarationScope::Public, CodeKind::Enum},
      {"Type Point", DeclarationScope::Global, CodeKind::Type},
      {"Private Type Rect", DeclarationScope::Private, CodeKind::Type},
      {"Sub Main()", DeclarationScope::Global, CodeKind::Sub},
  };
  for (const auto& c : cases) {
    const DeclarationPattern* match = MatchDeclaration(QString::fromLatin1(c.line));
    ASSERT_NE(match, nullptr) << c.line;
    EXPECT_EQ(match->scope, c.scope) << c.line;
    EXPECT_EQ(match->kind, c.kind) << c.line;
  }
  for (const char* line : {"Dim x As Long", "Private m_count As Long", "' Sub Main()", "Subtotal = 1", ""}) {
    EXPECT_EQ(MatchDeclaration(QString::fromLatin1(line)), nullptr) << line;
  }
}

TEST(DeclarationPatterns, NoPatternIsHiddenByAnEarlierOne) {
  const auto patterns = DeclarationPatternTable();
  QSet<QString> seen;
  for (std::size_t i = 1; i < patterns.size(); ++i) {
    const QString text = QString::fromLatin1(patterns[i].text);
    EXPECT_FALSE(seen.contains(text)) << patterns[i].text;
    seen.insert(text);
    for (std::size_t j = 1; j < i; ++j) {
      EXPECT_FALSE(text.startsWith(QString::fromLatin1(patterns[j].text)))
          << patterns[i].text << " can never match after " << patterns[j].text;
    }
  }
}

TEST(ComponentTypeInfo, EveryTypeAndTheRest) {
  const struct {
    int type;
    const char* text;
    int folder;
    int image;
    const char* class_name;
  } cases[] = {{1, "Standard Module", 2, 2, ""},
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
               {0, "VB Component", 0, 2, ""},
               {12, "VB Component", 0, 2, ""}};
  for (const auto& c : cases) {
    const ComponentTypeRecord expected{QString::fromLatin1(c.text), c.folder, c.image,
                                       QString::fromLatin1(c.class_name)};
    EXPECT_EQ(ComponentTypeInfo(c.type), expected) << c.type;
  }
  // Every folder that a type names has a caption.
  for (int type = 0; type <= 11; ++type) {
    const int folder = ComponentTypeInfo(type).folder;
    EXPECT_EQ(ComponentFolderTable()[std::size_t(folder)].folder, folder);
  }
}

TEST(WindowTypeText, NamesAndImages) {
  const struct {
    int type;
    const char* text;
    int image;
  } cases[] = {{0, "Code Window", 28},       {1, "Designer Window", 29}, {9, "Find & Replace", 42},
               {7, "Properties Window", 22}, {15, "Tool Window", 38},    {16, "UnKnown", 27},
               {-1, "UnKnown", 27}};
  for (const auto& c : cases) EXPECT_EQ(WindowTypeText(c.type), (KindText{c.text, c.image})) << c.type;
  EXPECT_EQ(WindowTypeText(ide::WindowType::Immediate).text, "Immediate Window");
}

TEST(FileKindText, ByTheLastThreeCharacters) {
  const struct {
    const char* path;
    const char* text;
    bool component;
    bool document;
  } cases[] = {{"/p/Main.bas", "Module", true, false},
               {"C:\\p\\frmMain.FRM", "Form", true, false},
               {"frmMain.frx", "Form Binary Storage", false, false},
               {"readme.TxT", "Text", false, true},
               {"lib.mdb", "Access Database", false, true},
               {"app.rc", "Resource Template", false, false},
               {"group.vbg", "Project Group", false, false},
               {"Designer1.Dsr", "Designer", true, false},
               {"notes.md", "?", false, false},
               {"", "?", false, false}};
  for (const auto& c : cases) {
    const FileKind kind = FileKindText(QString::fromLatin1(c.path));
    EXPECT_EQ(kind.text, c.text) << c.path;
    EXPECT_EQ(kind.component_file, c.component) << c.path;
    EXPECT_EQ(kind.document, c.document) << c.path;
    EXPECT_GT(kind.image, 0) << c.path;
  }
}

}  // namespace
}  // namespace core
