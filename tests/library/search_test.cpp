#include <QPushButton>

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

}  // namespace
}  // namespace library
