#include <gtest/gtest.h>

#include "library/store/handed_over_code.h"
#include "library_fixture.h"
#include "platform/db/database.h"

namespace library {
namespace {

using test::LibraryDatabase;

TEST(HandedOverCode, HandlerAndHeaderKeepTheCodeWholeUnderTheDefaultName) {
  LibraryDatabase database;
  LibraryStore store = database.Store();
  const QString code =
      QStringLiteral("On Error GoTo Fail\r\n' it's 100% \"quoted\"; DROP TABLE Headers; -- \u00e9\u4e2d");
  const struct {
    HandOver kind;
    TemplateKind table;
    const char* name;
  } cases[] = {{HandOver::Handler, TemplateKind::Handler, "New Handler"},
               {HandOver::Header, TemplateKind::Header, "New Header"}};
  for (const auto& c : cases) {
    const std::size_t before = store.Templates(c.table).size();
    const std::optional<HandedOver> added = AddHandedOverCode(store, c.kind, code);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->kind, c.kind);
    const std::optional<TemplateRow> row = store.FindTemplate(c.table, added->id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name, c.name);
    EXPECT_EQ(row->body, code);
    EXPECT_EQ(store.Templates(c.table).size(), before + 1);
  }
  // Neither went into the other table, nor became a snip.
  EXPECT_EQ(database.Db().QueryOne(u"SELECT COUNT(*) AS n FROM Functions")->Int(u"n"), 0);
}

TEST(HandedOverCode, SnipGoesIntoTheAutoAddCategoryNamedFromItsFirstLine) {
  LibraryDatabase database;
  LibraryStore store = database.Store();
  const std::optional<CategoryRow> auto_add = store.FindAutoAddCategory();
  ASSERT_TRUE(auto_add);
  const struct {
    QString code;
    QString name;
    QString parameters;
    int scope;
  } cases[] = {
      {"Private Function Pad(s As String, n As Long) As String\r\nEnd Function", "Private Function Pad",
       "(s As String, n As Long)", 2},
      {"Friend Sub Go\nEnd Sub", "Friend Sub Go", "()", 0},
      {"Global Const LongerThanTwenty = 1\r\n", "Global Const LongerT", "()", 1},
      {"Sub NoClose(a\r\nEnd Sub", "Sub NoClose", "()", 3},
      {"x = 1", "x = 1", "()", 3},
      {"Static Sub Count()\r\nEnd Sub", "Static Sub Count", "()", 4},
  };
  for (const auto& c : cases) {
    const std::optional<HandedOver> added =
        AddHandedOverCode(store, HandOver::Snip, c.code, QStringLiteral("Calc.modMain"));
    ASSERT_TRUE(added) << c.code.toStdString();
    const std::optional<SnipRow> row = store.FindSnip(added->id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->cat_id, auto_add->cat_id);
    EXPECT_EQ(row->lib_id, auto_add->lib_id);
    EXPECT_EQ(row->code, c.code);
    EXPECT_EQ(row->name, c.name) << c.code.toStdString();
    EXPECT_EQ(row->parameters, c.parameters) << c.code.toStdString();
    EXPECT_EQ(row->scope, c.scope) << c.code.toStdString();
    EXPECT_EQ(row->path, "Pasted from Calc.modMain");
    EXPECT_EQ(added->snip.name, row->name);
  }
}

TEST(HandedOverCode, NothingIsAddedWithoutAPlaceForIt) {
  LibraryDatabase database;
  LibraryStore store = database.Store();
  EXPECT_FALSE(HandOverOf(0));
  EXPECT_FALSE(HandOverOf(4));
  EXPECT_EQ(HandOverOf(2), HandOver::Handler);
  database.Db().Execute(u"UPDATE Categories SET CatName = 'Pasted'");
  EXPECT_FALSE(AddHandedOverCode(store, HandOver::Snip, QStringLiteral("Sub A()\nEnd Sub")));
  EXPECT_EQ(database.Db().QueryOne(u"SELECT COUNT(*) AS n FROM Functions")->Int(u"n"), 0);
}

}  // namespace
}  // namespace library
