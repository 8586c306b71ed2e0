#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "library/editing/snip_dialog.h"
#include "library/editing/snip_search.h"

namespace library {
namespace {

TEST(SearchWords, BlanksEndWordsAndQuotesHoldThem) {
  const struct {
    const char* text;
    QStringList words;
  } cases[] = {
      {"Get Data", {"Get", "Data"}}, {"\"Get Data\"", {"Get Data"}},        {"a  b", {"a", "", "b"}},
      {"x\"y z\" w", {"y z", "w"}},  {"open \"no end", {"open", "no end"}},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(SearchWords(QString::fromUtf8(text)), words) << text;
}

TEST(MatchesWords, WholeWordsOrAnywhereAndLetterCaseCounts) {
  const QStringList data{"Data"};
  const struct {
    const char* name;
    bool whole;
    bool anywhere;
  } cases[] = {
      {"Get Data", true, true}, {"Data", true, true},      {"Data Access", true, true},
      {"GetData", false, true}, {"DataBase", false, true}, {"get data", false, false},
  };
  for (const auto& [name, whole, anywhere] : cases) {
    EXPECT_EQ(MatchesWords(data, QString::fromLatin1(name), false), whole) << name;
    EXPECT_EQ(MatchesWords(data, QString::fromLatin1(name), true), anywhere) << name;
  }
  EXPECT_FALSE(MatchesWords({"Get", "Data"}, QStringLiteral("Get Name"), true));
  EXPECT_TRUE(MatchesWords({"Get", "Data"}, QStringLiteral("Data Get"), false));
}

TEST(Hotkey, CodeRoundTripsAndShortCodesCarryLess) {
  const Hotkey alt_shift = ParseHotkey(QStringLiteral("101X"));
  EXPECT_TRUE(alt_shift.alt);
  EXPECT_FALSE(alt_shift.control);
  EXPECT_TRUE(alt_shift.shift);
  EXPECT_EQ(alt_shift.key, "X");
  EXPECT_EQ(HotkeyCode(alt_shift), "101X");
  EXPECT_EQ(HotkeyText({false, true, false, QStringLiteral("K")}), "Control K");
  EXPECT_EQ(HotkeyCode(ParseHotkey(QStringLiteral("1"))), "000");
}

TEST(HotkeyDialog, OkWantsOneKeyAndAModifierAfterABoxClick) {
  HotkeyDialog dialog(QStringLiteral("101K"));
  EXPECT_TRUE(dialog.ModifierBox(0)->isChecked());
  EXPECT_FALSE(dialog.ModifierBox(1)->isChecked());
  EXPECT_TRUE(dialog.ModifierBox(2)->isChecked());
  EXPECT_EQ(dialog.KeyBox()->text(), "K");
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  dialog.KeyBox()->setText(QStringLiteral("K"));
  dialog.KeyBox()->setText(QString());
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  // A box clicked while the key box is empty offers no hot key.
  dialog.ModifierBox(1)->setChecked(true);
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  dialog.KeyBox()->setText(QStringLiteral("J"));
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  for (int box = 0; box < 3; ++box) dialog.ModifierBox(box)->setChecked(false);
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  // A single key typed last may stand without a modifier.
  dialog.KeyBox()->setText(QStringLiteral("Q"));
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  EXPECT_EQ(dialog.Code(), "000Q");
}

TEST(SnipDialog, AddNeedsANameAScopeAndAKind) {
  SnipDialog dialog(QStringLiteral("Add"));
  EXPECT_FALSE(dialog.AddButton()->isEnabled());
  SnipFields fields;
  fields.name = QStringLiteral("Pad");
  fields.scope = 9;  // no entry of the list
  fields.type = 6;
  fields.hot_key = QStringLiteral("101X");
  dialog.SetFields(fields);
  EXPECT_FALSE(dialog.AddButton()->isEnabled());
  fields.scope = 2;
  dialog.SetFields(fields);
  EXPECT_TRUE(dialog.AddButton()->isEnabled());
  const SnipFields back = dialog.Fields();
  EXPECT_EQ(back.scope, 2);
  EXPECT_EQ(back.type, 6);
  EXPECT_EQ(back.hot_key, "101X");
  fields.name.clear();
  dialog.SetFields(fields);
  EXPECT_FALSE(dialog.AddButton()->isEnabled());
}

TEST(SnipDialog, EnterAddsOnlyOnceTheSnipCanBeAdded) {
  SnipDialog dialog(QStringLiteral("Add"));
  dialog.show();
  auto* name = dialog.findChild<QLineEdit*>();  // the first box, the name
  ASSERT_NE(name, nullptr);
  name->setFocus();
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible()) << "nothing to add yet";
  SnipFields fields;
  fields.name = QStringLiteral("Pad");
  fields.scope = 2;
  fields.type = 6;
  dialog.SetFields(fields);
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace library

#include "library/editing/source_parser.h"
#include "support/fixtures.h"

namespace library {
namespace {

TEST(SourceParser, ListsEveryKindWithItsTextAsParsed) {
  const ParsedFile parsed = ParseSourceFile(::test::FixturePath(QStringLiteral("library/tools.bas")),
                                            {true, true, true, true, true, true, true, true});
  struct Expected {
    const char* name;
    int kind;
    int scope;
    int line;
    int line_count;
  };
  // Lines are the file's: the hidden name attribute above the code is line 1.
  const Expected expected[] = {
      {"MAX_ITEMS As Long = 100", 0, 2, 3, 1},
      {"GetTickCount", 1, 3, 4, 2},
      {"Colour", 2, 3, 7, 4},
      {"Changed", 3, 3, 11, 1},
      {"Pad", 4, 3, 13, 5},
      {"Count", 5, 2, 19, 3},
      {"Open_", 6, 0, 23, 3},
  };
  ASSERT_EQ(parsed.items.size(), std::size(expected));
  for (std::size_t i = 0; i < parsed.items.size(); ++i) {
    const ParsedItem& item = parsed.items[i];
    const Expected& e = expected[i];
    EXPECT_EQ(item.name, e.name);
    EXPECT_EQ(item.kind, e.kind) << e.name;
    EXPECT_EQ(item.scope, e.scope) << e.name;
    EXPECT_EQ(item.line, e.line) << e.name;
    EXPECT_EQ(item.line_count, e.line_count) << e.name;
  }
  EXPECT_EQ(parsed.items[3].parameters, "ByVal value As Long");
  // The text is what was read: a continued header whole, and the comment with its quotes and percent sign.
  EXPECT_EQ(parsed.items[4].text,
            "Public Function Pad(ByVal s As String, _\r\n                    ByVal n As Long) As String\r\n"
            "    ' \"it's\" 100% -- SELECT * FROM Functions; <script>\r\n    Pad = Left$(s & Space$(n), n)\r\n"
            "End Function");
  // A Sub that is never closed runs to the end, its blank line kept but not counted.
  EXPECT_EQ(parsed.items[6].text, "Friend Sub Open_()\r\n    Dim x As Long\r\n\r\n    x = 1");

  // The Filters leave kinds out.
  const ParsedFile subs_only = ParseSourceFile(::test::FixturePath(QStringLiteral("library/tools.bas")),
                                               {false, false, false, false, false, false, true, false});
  ASSERT_EQ(subs_only.items.size(), 1u);
  EXPECT_EQ(subs_only.items[0].name, "Open_");
}

TEST(SourceParser, ListsConstantsWithTheirValueAlsoInsideProceduresAtTheLinesOfTheFile) {
  ::test::ScratchDir dir;
  const QString path = dir.Path(QStringLiteral("consts.bas"));
  ::test::WriteFile(path,
                    "Attribute VB_Name = \"Consts\"\r\n"
                    "Option Explicit\r\n"
                    "Const MAX = 10 ' the most\r\n"
                    "Private Const A = 1, B = 2\r\n"
                    "Public Const NAME_TEXT As String = \"it's\" ' quoted\r\n"
                    "\r\n"
                    "Public Function Total() As Long\r\n"
                    "Attribute Total.VB_Description = \"Sum\"\r\n"
                    "    Const LIMIT As Long = _\r\n"
                    "        5\r\n"
                    "    Dim s As String: s = \"Const X = 1\"\r\n"
                    "    ' Const Y = 2\r\n"
                    "    Total = LIMIT\r\n"
                    "End Function\r\n");
  const KindFilter all{true, true, true, true, true, true, true, true};
  const ParsedFile parsed = ParseSourceFile(path, all);
  QStringList names;
  QList<int> lines;
  for (const ParsedItem& item : parsed.items) names << item.name, lines << item.line;
  EXPECT_EQ(names,
            (QStringList{"MAX = 10", "A = 1, B = 2", "NAME_TEXT As String = \"it's\"", "Total", "LIMIT As Long = 5"}))
      << names.join(u'|').toStdString();
  EXPECT_EQ(lines, (QList<int>{3, 4, 5, 7, 9}));
  ASSERT_EQ(parsed.items.size(), 5u);
  EXPECT_EQ(parsed.items[4].kind, 0);
  EXPECT_EQ(parsed.items[4].line_count, 2);
  EXPECT_EQ(parsed.items[4].text, "    Const LIMIT As Long = _\r\n        5");
  // The function's text is whole: its constant does not end it.
  EXPECT_TRUE(parsed.items[3].text.endsWith(u"End Function"));

  // With functions filtered out their constants are still listed.
  const ParsedFile no_functions = ParseSourceFile(path, {true, true, true, true, false, true, true, true});
  ASSERT_EQ(no_functions.items.size(), 4u);
  EXPECT_EQ(no_functions.items.back().name, "LIMIT As Long = 5");
}

}  // namespace
}  // namespace library
