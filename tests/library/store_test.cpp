#include <gtest/gtest.h>

#include <QFile>

#include "library/store/library_schema.h"
#include "library/store/library_store.h"
#include "library/store/second_database.h"
#include "library_fixture.h"
#include "platform/db/database.h"

namespace library {
namespace {

using test::LibraryDatabase;

TEST(LibraryStore, SeededDatabaseHoldsTheAutoAddCategoryAndTheDefaults) {
  LibraryDatabase database;
  LibraryStore store = database.Store();
  const std::vector<LibraryRow> libraries = store.Libraries();
  ASSERT_EQ(libraries.size(), 1u);
  EXPECT_EQ(libraries[0].name, "AutoAdd");
  EXPECT_TRUE(libraries[0].auto_add);
  const std::optional<CategoryRow> auto_add = store.FindAutoAddCategory();
  ASSERT_TRUE(auto_add);
  EXPECT_EQ(auto_add->lib_id, libraries[0].lib_id);
  ASSERT_EQ(store.Packages().size(), 1u);
  ASSERT_EQ(store.Templates(TemplateKind::Header).size(), 1u);
  EXPECT_TRUE(store.Templates(TemplateKind::Handler).empty());
  const std::vector<VariableRow> variables = store.Variables();
  ASSERT_EQ(variables.size(), 10u);
  EXPECT_EQ(variables.front().name, "DATE");
  EXPECT_EQ(variables.front().tag, "[%%DATE%%]");
}

TEST(LibraryStore, NamesSortWithoutRegardToCase) {
  LibraryDatabase database;
  const qint64 lib = database.AddLibrary(QStringLiteral("beta"));
  database.AddLibrary(QStringLiteral("Alpha"));
  database.AddCategory(lib, QStringLiteral("zeta"));
  database.AddCategory(lib, QStringLiteral("Eta"));
  LibraryStore store = database.Store();
  QStringList names;
  for (const LibraryRow& row : store.Libraries()) names << row.name;
  EXPECT_EQ(names, (QStringList{"Alpha", "AutoAdd", "beta"}));
  names.clear();
  for (const CategoryRow& row : store.CategoriesOf(lib)) names << row.name;
  EXPECT_EQ(names, (QStringList{"Eta", "zeta"}));
}

TEST(LibraryStore, SnipsBelongToTheirCategoryAndLibraryOnly) {
  LibraryDatabase database;
  const qint64 lib = database.AddLibrary(QStringLiteral("Tools"));
  const qint64 strings = database.AddCategory(lib, QStringLiteral("Strings"));
  const qint64 files = database.AddCategory(lib, QStringLiteral("Files"));
  database.AddSnip(strings, lib, QStringLiteral("trim"), QStringLiteral("a"));
  database.AddSnip(strings, lib, QStringLiteral("Pad"), QStringLiteral("b"), 4);
  database.AddSnip(files, lib, QStringLiteral("Exists"), QStringLiteral("c"));
  // Same category id under another library is another place.
  database.AddSnip(strings, lib + 100, QStringLiteral("Stray"), QStringLiteral("d"));
  const std::vector<SnipName> snips = database.Store().SnipsOf(strings, lib);
  ASSERT_EQ(snips.size(), 2u);
  EXPECT_EQ(snips[0].name, "Pad");
  EXPECT_EQ(snips[0].type, 4);
  EXPECT_EQ(snips[1].name, "trim");
}

TEST(LibraryStore, PackagesListByNameAndInsertInPackingOrder) {
  LibraryDatabase database;
  const qint64 lib = database.AddLibrary(QStringLiteral("Tools"));
  const qint64 cat = database.AddCategory(lib, QStringLiteral("C"));
  const qint64 zed = database.AddSnip(cat, lib, QStringLiteral("Zed"), QStringLiteral("z"));
  const qint64 ant = database.AddSnip(cat, lib, QStringLiteral("ant"), QStringLiteral("a"));
  const qint64 package = database.AddPackage(QStringLiteral("Both"));
  database.Pack(package, zed);
  database.Pack(package, ant);
  LibraryStore store = database.Store();
  const std::vector<SnipName> listed = store.PackageSnips(package);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].func_id, ant);
  const std::vector<PackedCode> packed = store.PackedCodeOf(package);
  ASSERT_EQ(packed.size(), 2u);
  EXPECT_EQ(packed[0].code, "z");
  EXPECT_EQ(packed[1].code, "a");
}

TEST(LibraryStore, TextsComeBackUnchanged) {
  LibraryDatabase database;
  const QString texts[] = {
      QStringLiteral("it's \"quoted\""),
      QStringLiteral("'; DROP TABLE Functions; --"),
      QStringLiteral("100% of [%%NAME%%] _%"),
      QStringLiteral("Привет 你好 مرحبا \r\nline two"),
  };
  LibraryStore store = database.Store();
  for (const QString& text : texts) {
    const qint64 id = database.AddSnip(1, 1, text, text);
    const std::optional<SnipRow> snip = store.FindSnip(id);
    ASSERT_TRUE(snip);
    EXPECT_EQ(snip->name, text);
    EXPECT_EQ(snip->code, text);
    ASSERT_TRUE(store.SaveSnipCode(id, text + text));
    EXPECT_EQ(store.FindSnip(id)->code, text + text);
  }
  EXPECT_TRUE(database.Db().HasTable(QStringLiteral("Functions")));
}

TEST(LibraryStore, WritesToMissingRowsReportFalse) {
  LibraryDatabase database;
  LibraryStore store = database.Store();
  EXPECT_FALSE(store.SaveSnipCode(999, QStringLiteral("x")));
  EXPECT_FALSE(store.SaveTemplateBody(TemplateKind::Handler, 999, QStringLiteral("x")));
  EXPECT_TRUE(store.SaveTemplateBody(TemplateKind::Header, 1, QStringLiteral("new body")));
  EXPECT_EQ(store.FindTemplate(TemplateKind::Header, 1)->body, "new body");
  EXPECT_FALSE(store.FindSnip(999));
  EXPECT_FALSE(store.FindPackage(999));
  EXPECT_FALSE(store.FindVariable(999));
}

TEST(LibraryStore, SnipNamesAreCutToTheirLimit) {
  LibraryDatabase database;
  const qint64 id = database.AddSnip(1, 1, QString(80, u'n'), QStringLiteral("x"));
  EXPECT_EQ(database.Store().FindSnip(id)->name.size(), kSnipNameLimit);
}

TEST(SecondDatabase, AcceptsAnotherDatabaseOfOurs) {
  LibraryDatabase main_db;
  LibraryDatabase other(QStringLiteral("other.db"));
  other.AddLibrary(QStringLiteral("Shared"));
  const SecondOpen opened = OpenSecondDatabase(other.Path(), main_db.Path(), test::kPassword);
  ASSERT_EQ(opened.refusal, SecondRefusal::None) << opened.text.toStdString();
  ASSERT_TRUE(opened.database);
  EXPECT_EQ(LibraryStore(opened.database->Db()).Libraries().size(), 2u);
}

TEST(SecondDatabase, RefusesTheSameFileByAnySpelling) {
  LibraryDatabase main_db;
  QString spelled = main_db.Path();
  spelled.insert(spelled.lastIndexOf(u'/'), QStringLiteral("/."));
  const SecondOpen opened = OpenSecondDatabase(spelled, main_db.Path(), test::kPassword);
  EXPECT_EQ(opened.refusal, SecondRefusal::SameFile);
  EXPECT_EQ(opened.text, "You cannot import from or export to the same database that you have opened");
  EXPECT_FALSE(opened.database);
  // A link is another name for the same file.
  const QString link = main_db.Path() + u"-link";
  ASSERT_TRUE(QFile::link(main_db.Path(), link));
  EXPECT_EQ(OpenSecondDatabase(link, main_db.Path(), test::kPassword).refusal, SecondRefusal::SameFile);
}

TEST(SecondDatabase, RefusesOtherFilesWithTheirMessage) {
  LibraryDatabase main_db;
  ::test::ScratchDir dir;
  const QString text_file = dir.Path(QStringLiteral("notes.db"));
  ::test::WriteFile(text_file, QByteArray(4096, 'x'));
  {
    // A sound database of the engine, but without our version row.
    db::OpenOptions options;
    options.create = true;
    std::unique_ptr<db::Database> plain =
        db::Database::Open(dir.Path(QStringLiteral("plain.db")), test::kPassword, options);
    plain->Execute(u"CREATE TABLE YF (Version TEXT)");
    plain->Execute(u"INSERT INTO YF (Version) VALUES ('Something else')");
  }
  const struct {
    QString path;
    QString password;
    SecondRefusal refusal;
    QString title;
  } cases[] = {
      {dir.Path(QStringLiteral("plain.db")), test::kPassword, SecondRefusal::NotOurs, "Import / Export Database"},
      {main_db.Path() + u"-missing", test::kPassword, SecondRefusal::Failed, "GetDatabase2"},
      {text_file, test::kPassword, SecondRefusal::Failed, "GetDatabase2"},
  };
  for (const auto& c : cases) {
    const SecondOpen opened = OpenSecondDatabase(c.path, main_db.Path(), c.password);
    EXPECT_EQ(opened.refusal, c.refusal) << c.path.toStdString() << ": " << opened.text.toStdString();
    EXPECT_EQ(opened.title, c.title) << c.path.toStdString();
    EXPECT_FALSE(opened.database);
  }
  EXPECT_EQ(OpenSecondDatabase(dir.Path(QStringLiteral("plain.db")), main_db.Path(), test::kPassword).text,
            "This is not a OrvanePlexwork+ 4.0 database - " + dir.Path(QStringLiteral("plain.db")));
  LibraryDatabase other(QStringLiteral("other.db"));
  EXPECT_EQ(OpenSecondDatabase(other.Path(), main_db.Path(), QStringLiteral("wrong")).refusal, SecondRefusal::Failed);
}

TEST(SecondDatabase, RefusesOneOfOursThatLacksPartsOfTheLibrary) {
  LibraryDatabase main_db;
  const struct {
    QStringList damage;
    QString lacks;
  } cases[] = {
      {{QStringLiteral("DROP TABLE Headers")}, QStringLiteral("Headers")},
      {{QStringLiteral("DROP TABLE Packages"), QStringLiteral("CREATE TABLE Packages (PackageID INTEGER, Title TEXT)")},
       QStringLiteral("Packages.Name")},
      {{QStringLiteral("ALTER TABLE Settings RENAME TO Other")}, QStringLiteral("Settings")},
  };
  for (const auto& c : cases) {
    const QString name = QStringLiteral("damaged-%1.db").arg(&c - cases);
    LibraryDatabase other(name);
    for (const QString& statement : c.damage) other.Db().Execute(statement);
    const SecondOpen opened = OpenSecondDatabase(other.Path(), main_db.Path(), test::kPassword);
    EXPECT_EQ(opened.refusal, SecondRefusal::Damaged) << c.lacks.toStdString();
    EXPECT_FALSE(opened.database);
    EXPECT_TRUE(opened.text.contains(QStringLiteral("lacks ") + c.lacks)) << opened.text.toStdString();
    EXPECT_EQ(LibraryDatabaseFault(other.Path(), test::kPassword), opened.text);
  }
  LibraryDatabase sound(QStringLiteral("sound.db"));
  EXPECT_EQ(LibraryDatabaseFault(sound.Path(), test::kPassword), std::nullopt);
  // A file that is not ours at all is not called damaged: its own opening says what it is.
  EXPECT_EQ(LibraryDatabaseFault(sound.Path() + u"-missing", test::kPassword), std::nullopt);
}

TEST(SecondDatabase, RefusesAnEmptyVersionTableWithoutAWord) {
  LibraryDatabase main_db;
  LibraryDatabase other(QStringLiteral("other.db"));
  other.Db().Execute(u"DELETE FROM YF");
  const SecondOpen opened = OpenSecondDatabase(other.Path(), main_db.Path(), test::kPassword);
  EXPECT_EQ(opened.refusal, SecondRefusal::NoVersionRow);
  EXPECT_TRUE(opened.text.isEmpty());
  EXPECT_FALSE(opened.database);
}

}  // namespace
}  // namespace library
