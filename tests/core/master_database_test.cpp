#include "core/master_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <set>

#include "core/database_link.h"
#include "platform/db/error.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "support/fixtures.h"

namespace {

const QString kPassword = QStringLiteral("master pass");

template <typename Call>
db::Error ErrorOf(Call call) {
  try {
    call();
  } catch (const db::Error& error) {
    return error;
  }
  ADD_FAILURE() << "no error";
  return db::Error(db::ErrorNumber::Failed, {});
}

std::unique_ptr<core::MasterDatabase> CreateMaster(const QString& path) {
  return core::MasterDatabase::Open(path, kPassword, {.create_missing = true});
}

QStringList Column(db::Database& database, QStringView sql, QStringView column) {
  QStringList values;
  for (const db::Row& row : database.Query(sql)) values << row.Text(column);
  return values;
}

TEST(MasterDatabase, AMissingDatabaseIsMadeWithEveryTableAndTheRowsTakenForGranted) {
  const test::ScratchDir dir;
  const QString path = dir.Path("data/sub/master.db");
  auto master = CreateMaster(path);
  db::Database& database = master->Db();

  const std::pair<const char*, QStringList> tables[] = {
      {"YF", {"YFID", "Version", "DefaultHandler", "DefaultHeader", "SysA"}},
      {"Settings", {"SettingID", "FavId", "FavTitle"}},
      {"Libraries", {"LibID", "Name", "AutoAdd"}},
      {"Categories", {"CatID", "LibID", "CatName", "AutoAdd"}},
      {"Functions",
       {"FuncID", "CatID", "LibID", "Name", "Description", "Function", "Parameters", "Path", "Scope", "Type", "Sht"}},
      {"Packages", {"PackageID", "Name"}},
      {"PackContents", {"PackContentID", "PackID", "FuncID"}},
      {"Handlers", {"HandlerID", "Name", "Body"}},
      {"Headers", {"HeaderID", "Name", "Body"}},
      {"Variables", {"VariableID", "Name", "Value", "Value2", "Tag"}},
      {"Projects", {"ProjID", "ProjGUID", "ProjName", "ProjDate"}},
      {"Tasks",
       {"TaskID", "ProjID", "Name", "Description", "ProjectID", "ComponentID", "FunctionID", "StartDate", "DueDate",
        "Programmer", "Group", "Prio", "Status", "Color"}},
  };
  for (const auto& [table, columns] : tables) EXPECT_EQ(database.ColumnsOf(table), columns) << table;

  EXPECT_EQ(Column(database, u"SELECT Version FROM YF", u"Version"), QStringList{"ZqOrvanePlexwork 4.0"});
  EXPECT_EQ(Column(database, u"SELECT FavTitle FROM Settings ORDER BY SettingID", u"FavTitle"),
            (QStringList{"zzz0", "zzz1", "zzz2", "zzz3", "zzz4", "zzz5", "zzz6", "zzz7", "zzz8", "zzz9"}));
  EXPECT_EQ(Column(database, u"SELECT Name FROM Libraries WHERE AutoAdd = 1", u"Name"), QStringList{"AutoAdd"});
  EXPECT_EQ(Column(database, u"SELECT CatName FROM Categories WHERE AutoAdd = 1 AND LibID = 1", u"CatName"),
            QStringList{"AutoAdd"});
  const std::optional<db::Row> header = database.QueryOne(u"SELECT Body FROM Headers WHERE HeaderID = 1");
  ASSERT_TRUE(header);
  for (const char* token : {"[%%PROCNAME%%]", "[%%NAME%%]", "[%%DATE%%]", "[%%INPUT%%]", "[%%OUTPUT%%]"}) {
    EXPECT_TRUE(header->Text(u"Body").contains(token)) << token;
  }
  EXPECT_TRUE(database.QueryOne(u"SELECT 1 FROM Packages WHERE PackageID = 1"));
  EXPECT_EQ(Column(database, u"SELECT Tag FROM Variables WHERE Value = 'AUTO' ORDER BY VariableID", u"Tag"),
            (QStringList{"[%%NAME%%]", "[%%DATE%%]", "[%%TIME%%]", "[%%PROCPAR%%]", "[%%PROJNAME%%]", "[%%PROCNAME%%]",
                         "[%%PROCTYPE%%]", "[%%HELPID%%]", "[%%INPUT%%]", "[%%OUTPUT%%]"}));
  EXPECT_TRUE(database.IntegrityCheck().isEmpty());
  EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"master.db"});

  // The file holds none of it readably.
  master.reset();
  const QByteArray bytes = test::ReadFile(path);
  for (const char* text : {"ZqOrvanePlexwork", "AutoAdd", "PROCNAME", "Libraries"}) {
    EXPECT_FALSE(bytes.contains(text)) << text;
  }
  // And it opens again as it is, without being made anew.
  EXPECT_EQ(core::MasterDatabase::Open(path, kPassword, {})->ReadDefaults().default_package, 1);
}

TEST(MasterDatabase, AFailedCreationLeavesNoDatabase) {
  const test::ScratchDir dir;
  const QString path = dir.Path("master.db");
  // Something stands where the new file is built.
  ASSERT_TRUE(QDir().mkpath(path + ".creating/inside"));
  EXPECT_THROW(CreateMaster(path), db::Error);
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(MasterDatabase, RefusesDatabasesThatAreNotOursAndLeavesThem) {
  const test::ScratchDir dir;
  const QString bare = dir.Path("bare.db");
  db::Database::Open(bare, kPassword, {.create = true})->Execute(u"CREATE TABLE t (x)");
  const QString other = dir.Path("other.db");
  {
    auto database = db::Database::Open(other, kPassword, {.create = true});
    database->Execute(u"CREATE TABLE YF (Version TEXT)");
    database->Execute(u"INSERT INTO YF VALUES ('Somebody 1.0')");
  }
  for (const QString& path : {bare, other}) {
    const QByteArray before = test::ReadFile(path);
    const db::Error error = ErrorOf([&] { core::MasterDatabase::Open(path, kPassword, {}); });
    EXPECT_EQ(error.Number(), db::ErrorNumber::NotADatabase);
    EXPECT_TRUE(error.Description().contains(QFileInfo(path).fileName()));
    EXPECT_EQ(test::ReadFile(path), before);
  }
  // Ours are accepted, also as the second database of an import.
  const QString ours = dir.Path("ours.db");
  CreateMaster(ours);
  EXPECT_TRUE(core::MasterDatabase::IsOurs(*db::Database::Open(ours, kPassword)));
  EXPECT_FALSE(core::MasterDatabase::IsOurs(*db::Database::Open(other, kPassword)));

  const QByteArray before = test::ReadFile(ours);
  EXPECT_EQ(ErrorOf([&] { core::MasterDatabase::Open(ours, "wrong", {}); }).Number(), db::ErrorNumber::WrongPassword);
  EXPECT_EQ(test::ReadFile(ours), before);
}

TEST(MasterDatabase, ADamagedFileGivesAnErrorAndNothingWorse) {
  const test::ScratchDir dir;
  const QString good = dir.Path("good.db");
  CreateMaster(good);
  const QString path = dir.Path("damaged.db");
  int refused = 0;
  for (const QByteArray& bytes : test::Mutations(test::ReadFile(good), 4, 24)) {
    test::WriteFile(path, bytes);
    try {
      auto master = core::MasterDatabase::Open(path, kPassword, {});
      master->ReadDefaults();
      master->Db().IntegrityCheck();
    } catch (const db::Error& error) {
      ++refused;
      EXPECT_FALSE(error.Description().isEmpty());
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(MasterDatabase, ExclusiveOpeningLocksOthersOut) {
  const test::ScratchDir dir;
  const QString path = dir.Path("master.db");
  auto holder = core::MasterDatabase::Open(path, kPassword, {.exclusive = true, .create_missing = true});
  EXPECT_EQ(ErrorOf([&] { core::MasterDatabase::Open(path, kPassword, {.busy_timeout_ms = 50}); }).Number(),
            db::ErrorNumber::Locked);
  // Compaction opens the new file exclusively again.
  holder->Compact();
  EXPECT_EQ(ErrorOf([&] { core::MasterDatabase::Open(path, kPassword, {.busy_timeout_ms = 50}); }).Number(),
            db::ErrorNumber::Locked);
  holder.reset();
  EXPECT_NO_THROW(core::MasterDatabase::Open(path, kPassword, {}));
}

TEST(MasterDatabase, DefaultsAndFavouritesGoBackAndForth) {
  const test::ScratchDir dir;
  auto master = CreateMaster(dir.Path("master.db"));
  core::DatabaseDefaults defaults = master->ReadDefaults();
  EXPECT_EQ(defaults.default_handler, -1);
  EXPECT_EQ(defaults.default_header, 1);
  EXPECT_EQ(defaults.default_package, 1);
  EXPECT_EQ(defaults.favorites[9], (core::FavoriteSnip{0, "zzz9"}));

  defaults.default_handler = 4;
  defaults.default_header = 0;  // below 1: reads back as 1
  defaults.default_package = 7;
  defaults.favorites[3] = {42, "Quote's \"title\""};
  master->WriteDefaults(defaults);
  const core::DatabaseDefaults read = master->ReadDefaults();
  EXPECT_EQ(read.default_handler, 4);
  EXPECT_EQ(read.default_header, 1);
  EXPECT_EQ(read.default_package, 7);
  EXPECT_EQ(read.favorites[3], (core::FavoriteSnip{42, "Quote's \"title\""}));
  EXPECT_EQ(read.favorites[2], (core::FavoriteSnip{0, "zzz2"}));

  // A database that lost its favourite rows reads empty slots and gets them back on writing.
  master->Db().Execute(u"DELETE FROM Settings WHERE SettingID > 5");
  EXPECT_EQ(master->ReadDefaults().favorites[7], (core::FavoriteSnip{0, "zzz7"}));
  master->WriteDefaults(read);
  EXPECT_EQ(master->ReadDefaults().favorites, read.favorites);
}

TEST(MasterDatabase, ProjectIdsAreMadeOnceAndGuidsNeverShared) {
  const test::ScratchDir dir;
  auto master = CreateMaster(dir.Path("master.db"));

  const core::ProjectId first = master->GetProjID("Alpha", "");
  EXPECT_EQ(first.proj_id, 1);
  EXPECT_EQ(first.store_id, "10000001");
  const core::ProjectId again = master->GetProjID("Alpha", "10000001");
  EXPECT_EQ(again.proj_id, 1);
  EXPECT_FALSE(again.store_id) << "a known id is not stored again";

  // A project that carries an id of a row that is not here (from another database) gets a row with that number,
  // which is the number that the next new row would have taken.
  const core::ProjectId carried = master->GetProjID("Beta", "10000003");
  EXPECT_EQ(carried.proj_id, 2);
  EXPECT_FALSE(carried.store_id);
  const core::ProjectId next = master->GetProjID("Gamma", "");
  EXPECT_EQ(next.proj_id, 3);
  EXPECT_EQ(next.store_id, "10000004");
  const core::ProjectId garbled = master->GetProjID("Delta", "not a number");
  EXPECT_TRUE(garbled.store_id);

  master->Db().Execute(u"DELETE FROM Projects WHERE ProjID = ?", {garbled.proj_id});
  EXPECT_GT(master->GetProjID("Epsilon", "").proj_id, garbled.proj_id) << "ids are never handed out again";

  std::set<qint64> guids;
  const std::vector<db::Row> rows = master->Db().Query(u"SELECT ProjGUID FROM Projects");
  for (const db::Row& row : rows) guids.insert(row.Int(u"ProjGUID"));
  EXPECT_EQ(guids.size(), rows.size());
}

TEST(MasterDatabase, GetProjIdKeepsTheIdInTheProject) {
  const test::ScratchDir dir;
  auto master = CreateMaster(dir.Path("master.db"));
  const QString vbp = dir.Path("Alpha.vbp");
  test::WriteFile(vbp, "Type=Exe\r\nName=\"Alpha\"\r\n");
  ide::Vbe vbe;
  vbe.Open(vbp);
  ASSERT_TRUE(vbe.FindProject("Alpha"));

  const qint64 id = core::GetProjID(*master, vbe, "Alpha");
  EXPECT_EQ(id, 1);
  EXPECT_EQ(vbe.FindProject("Alpha")->FindProperty("Kelmora", "Id"), "10000001");
  EXPECT_EQ(core::GetProjID(*master, vbe, "alpha"), id) << "project names are found in any letter case";
  EXPECT_EQ(master->Db().Query(u"SELECT * FROM Projects").size(), 1u);

  EXPECT_EQ(core::GetProjID(*master, vbe, "Nobody"), -1);
  ide::Project* unsaved = vbe.NewProject(ide::ProjectType::Exe);
  EXPECT_EQ(core::GetProjID(*master, vbe, unsaved->Name()), -1);
}

TEST(MasterDatabase, NamesSortWithoutRegardToCase) {
  const test::ScratchDir dir;
  auto master = CreateMaster(dir.Path("master.db"));
  for (const char* name : {"beta", "Alpha", "alpha2", "Gamma"}) {
    master->Db().Execute(u"INSERT INTO Libraries (Name) VALUES (?)", {QString::fromLatin1(name)});
  }
  EXPECT_EQ(Column(master->Db(), u"SELECT Name FROM Libraries ORDER BY Name", u"Name"),
            (QStringList{"Alpha", "alpha2", "AutoAdd", "beta", "Gamma"}));
}

TEST(DatabasePassword, TheEnvironmentOverridesTheSettingWhichOverridesTheDefault) {
  qunsetenv("PLEXWORK_DB_PASSWORD");
  EXPECT_EQ(core::DatabasePassword(""), core::DefaultDatabasePassword());
  EXPECT_EQ(core::DatabasePassword("mine"), "mine");
  qputenv("PLEXWORK_DB_PASSWORD", "from outside");
  EXPECT_EQ(core::DatabasePassword("mine"), "from outside");
  qunsetenv("PLEXWORK_DB_PASSWORD");
}

TEST(DatabaseLink, CompactionAndSwitchingTellTheWindowsAndKeepTheDatabaseOnFailure) {
  const test::ScratchDir dir;
  const QString path = dir.Path("master.db");
  core::DatabaseLink link;
  QSignalSpy closing(&link, &core::DatabaseLink::Closing);
  QSignalSpy opened(&link, &core::DatabaseLink::Opened);
  link.Open(path, kPassword, false);
  ASSERT_TRUE(link.Loaded());
  EXPECT_EQ(opened.count(), 1);
  link.Db()->Db().Execute(u"INSERT INTO Libraries (Name) VALUES ('Mine')");

  link.CompactDb();
  EXPECT_EQ(closing.count(), 1);
  EXPECT_EQ(opened.count(), 2);
  EXPECT_TRUE(link.Db()->Db().QueryOne(u"SELECT 1 FROM Libraries WHERE Name = 'mine'"));

  // A file that is not ours is refused before the current one is let go.
  const QString foreign = dir.Path("foreign.db");
  test::WriteFile(foreign, "not a database at all");
  EXPECT_THROW(link.OpenDatabase(foreign), db::Error);
  EXPECT_THROW(link.OpenDatabase(dir.Path("missing.db")), db::Error);
  EXPECT_FALSE(QFileInfo::exists(dir.Path("missing.db")));
  EXPECT_EQ(link.Db()->Path(), QFileInfo(path).absoluteFilePath());
  EXPECT_EQ(closing.count(), 1);

  // The same file under another spelling changes nothing.
  EXPECT_FALSE(link.OpenDatabase(dir.Path("./master.db")));

  const QString second = dir.Path("second.db");
  CreateMaster(second);
  EXPECT_TRUE(link.OpenDatabase(second));
  EXPECT_EQ(link.Db()->Path(), QFileInfo(second).absoluteFilePath());
  EXPECT_EQ(closing.count(), 2);
  EXPECT_EQ(opened.count(), 3);
  EXPECT_FALSE(link.Db()->Db().QueryOne(u"SELECT 1 FROM Libraries WHERE Name = 'mine'"));

  link.Close();
  EXPECT_FALSE(link.Loaded());
  EXPECT_EQ(closing.count(), 3);
}

}  // namespace
