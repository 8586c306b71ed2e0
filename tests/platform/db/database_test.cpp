#include "platform/db/database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/db/error.h"
#include "platform/db/transaction.h"
#include "platform/vb/file_io.h"
#include "support/fixtures.h"

namespace {

const QString kPassword = QStringLiteral("s3cret pass");

// Runs the call and returns its db::Error, failing the test when there was none.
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

std::unique_ptr<db::Database> Create(const QString& path) {
  return db::Database::Open(path, kPassword, {.create = true});
}

// A small database with one table whose ids are never reused and whose names sort without regard to case.
std::unique_ptr<db::Database> CreateWithItems(const QString& path) {
  auto database = Create(path);
  database->Execute(
      u"CREATE TABLE Items (ItemID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE, Body TEXT)");
  return database;
}

QStringList Names(db::Database& database, QStringView sql) {
  QStringList names;
  for (const db::Row& row : database.Query(sql)) names << row.Text(u"Name");
  return names;
}

TEST(Database, KeepsValuesOfEveryKindAcrossReopening) {
  const test::ScratchDir dir;
  const QString path = dir.Path("store.db");
  const QString tricky = QStringLiteral("it's \"quoted\"; DROP TABLE Items; -- 100% \u00e9\u4e2d\U0001F600\r\nline 2");
  {
    auto database = CreateWithItems(path);
    database->Execute(u"CREATE TABLE Kinds (Whole INTEGER, Real REAL, Text TEXT, Bytes BLOB, Nothing TEXT)");
    database->Execute(u"INSERT INTO Kinds VALUES (?, ?, ?, ?, ?)",
                      {qint64(1) << 40, 2.5, tricky, QByteArray("\0\1\2", 3), QVariant()});
  }
  auto database = db::Database::Open(path, kPassword);
  const std::optional<db::Row> row = database->QueryOne(u"SELECT * FROM Kinds");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Int(u"whole"), qint64(1) << 40) << "columns are found in any letter case";
  EXPECT_EQ(row->Real(u"Real"), 2.5);
  EXPECT_EQ(row->Text(u"Text"), tricky);
  EXPECT_EQ(row->Blob(u"Bytes"), QByteArray("\0\1\2", 3));
  EXPECT_TRUE(row->IsNull(u"Nothing"));
  EXPECT_EQ(row->Text(u"Nothing"), QString());
  EXPECT_EQ(ErrorOf([&] { row->Value(u"Missing"); }).Number(), db::ErrorNumber::NoSuchTable);
  EXPECT_TRUE(database->HasTable("items"));
  EXPECT_EQ(database->ColumnsOf("Items"), (QStringList{"ItemID", "Name", "Body"}));
  EXPECT_TRUE(database->IntegrityCheck().isEmpty());
  EXPECT_FALSE(database->IsReadOnly());
}

TEST(Database, AMissingFileIsNotMadeUnlessAsked) {
  const test::ScratchDir dir;
  const QString path = dir.Path("none.db");
  const db::Error error = ErrorOf([&] { db::Database::Open(path, kPassword); });
  EXPECT_EQ(error.Number(), db::ErrorNumber::FileNotFound);
  EXPECT_TRUE(error.Description().contains("none.db"));
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(Database, AWrongPasswordSaysSoAndLeavesTheFile) {
  const test::ScratchDir dir;
  const QString path = dir.Path("store.db");
  CreateWithItems(path)->Execute(u"INSERT INTO Items (Name) VALUES ('kept')");
  const QByteArray before = test::ReadFile(path);
  const db::Error error = ErrorOf([&] { db::Database::Open(path, "not it"); });
  EXPECT_EQ(error.Number(), db::ErrorNumber::WrongPassword);
  EXPECT_TRUE(error.Description().contains("password"));
  EXPECT_TRUE(error.Description().contains("store.db"));
  EXPECT_FALSE(error.Description().contains("not it")) << "the password is never shown";
  EXPECT_EQ(test::ReadFile(path), before);
  EXPECT_EQ(Names(*db::Database::Open(path, kPassword), u"SELECT Name FROM Items"), QStringList{"kept"});
}

TEST(Database, AFileThatIsNoDatabaseIsRefusedAndLeftAsItWas) {
  const test::ScratchDir dir;
  // A database without encryption, made by the engine itself.
  const QString plain = dir.Path("plain.db");
  {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(plain).constData(), &handle), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(handle, "CREATE TABLE t (x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
  }
  test::WriteFile(dir.Path("text.db"), "Name,Value\r\nAUTO,1\r\n");
  test::WriteFile(dir.Path("empty.db"), "");
  test::WriteFile(dir.Path("odd.db"), QByteArray(1500, '\x5a'));
  for (const char* name : {"plain.db", "text.db", "empty.db", "odd.db"}) {
    const QString path = dir.Path(name);
    const QByteArray before = test::ReadFile(path);
    const db::Error error = ErrorOf([&] { db::Database::Open(path, kPassword); });
    EXPECT_EQ(error.Number(), db::ErrorNumber::NotADatabase) << name;
    EXPECT_TRUE(error.Description().contains(name)) << error.Description().toStdString();
    EXPECT_EQ(test::ReadFile(path), before) << name;
  }
}

TEST(Database, ALockedFileWaitsAndThenSaysItIsInUse) {
  const test::ScratchDir dir;
  const QString path = dir.Path("store.db");
  CreateWithItems(path);
  {
    auto holder = db::Database::Open(path, kPassword, {.exclusive = true});
    const db::Error error = ErrorOf([&] { db::Database::Open(path, kPassword, {.busy_timeout_ms = 50}); });
    EXPECT_EQ(error.Number(), db::ErrorNumber::Locked);
    EXPECT_TRUE(error.Description().contains("in use"));
    // The holder itself goes on working.
    holder->Execute(u"INSERT INTO Items (Name) VALUES ('mine')");
  }
  // Once the holder has closed, the file opens again, with the holder's row in it.
  auto database = db::Database::Open(path, kPassword, {.busy_timeout_ms = 50});
  EXPECT_EQ(Names(*database, u"SELECT Name FROM Items"), QStringList{"mine"});

  // A shared connection that is writing makes another writer wait and then fail, without a half-made change.
  auto other = db::Database::Open(path, kPassword, {.busy_timeout_ms = 50});
  db::Transaction writing(*database);
  database->Execute(u"INSERT INTO Items (Name) VALUES ('pending')");
  EXPECT_EQ(ErrorOf([&] { db::Transaction second(*other); }).Number(), db::ErrorNumber::Locked);
  EXPECT_EQ(Names(*other, u"SELECT Name FROM Items"), QStringList{"mine"});
}

TEST(Database, ReadOnlyOpensForReadingAndRefusesWrites) {
  const test::ScratchDir dir;
  const QString path = dir.Path("store.db");
  CreateWithItems(path)->Execute(u"INSERT INTO Items (Name) VALUES ('kept')");
  const QByteArray before = test::ReadFile(path);
  auto database = db::Database::Open(path, kPassword, {.read_only = true});
  EXPECT_TRUE(database->IsReadOnly());
  EXPECT_FALSE(database->FellBackToReadOnly());
  EXPECT_EQ(Names(*database, u"SELECT Name FROM Items"), QStringList{"kept"});
  const db::Error error = ErrorOf([&] { database->Execute(u"INSERT INTO Items (Name) VALUES ('new')"); });
  EXPECT_EQ(error.Number(), db::ErrorNumber::ReadOnly);
  EXPECT_TRUE(error.Description().contains("read-only"));
  EXPECT_EQ(ErrorOf([&] { database->Compact(); }).Number(), db::ErrorNumber::ReadOnly);
  database.reset();
  EXPECT_EQ(test::ReadFile(path), before);
}

TEST(Database, AFileThatCannotBeWrittenOpensReadOnlyAndSaysSo) {
  const test::ScratchDir dir;
  const QString path = dir.Path("store.db");
  CreateWithItems(path);
  const test::Unwritable locked(path);
  if (!locked.Active()) GTEST_SKIP() << "this file system cannot make a file unwritable";
  auto database = db::Database::Open(path, kPassword);
  EXPECT_TRUE(database->FellBackToReadOnly());
  EXPECT_EQ(ErrorOf([&] { database->Execute(u"INSERT INTO Items (Name) VALUES ('x')"); }).Number(),
            db::ErrorNumber::ReadOnly);
}

TEST(Database, TheFileHoldsNoReadableText) {
  const test::ScratchDir dir;
  const QString path = dir.Path("store.db");
  {
    auto database = CreateWithItems(path);
    database->Execute(u"INSERT INTO Items (Name, Body) VALUES (?, ?)", {"NeedleName", "NeedleBody"});
  }
  const QByteArray bytes = test::ReadFile(path);
  ASSERT_GE(bytes.size(), 1024);
  for (const char* text : {"NeedleName", "NeedleBody", "Items", "CREATE TABLE", "SQLite format"}) {
    EXPECT_FALSE(bytes.contains(text)) << text;
  }
  EXPECT_FALSE(bytes.contains(QStringLiteral("NeedleName").toUtf8().toBase64()));
}

TEST(Database, NamesSortAndMatchWithoutRegardToCaseInEveryScript) {
  const test::ScratchDir dir;
  auto database = CreateWithItems(dir.Path("store.db"));
  database->Execute(u"CREATE INDEX ItemsByName ON Items (Name)");
  for (const char* name : {"b", "\u00e9cole", "A", "Z", "a2", "\u00c9clair"}) {
    database->Execute(u"INSERT INTO Items (Name) VALUES (?)", {QString::fromUtf8(name)});
  }
  const QStringList expected{"A", "a2", "b", "Z", "\u00c9clair", "\u00e9cole"};
  EXPECT_EQ(Names(*database, u"SELECT Name FROM Items ORDER BY Name"), expected);
  EXPECT_EQ(Names(*database, u"SELECT Name FROM Items WHERE Name >= 'a' ORDER BY Name"), expected)
      << "through the index";
  EXPECT_EQ(Names(*database, u"SELECT Name FROM Items WHERE Name = '\u00c9COLE'"), QStringList{"\u00e9cole"});
  EXPECT_TRUE(database->IntegrityCheck().isEmpty());

  database->Execute(u"CREATE TABLE Unique_ (Name TEXT COLLATE NOCASE UNIQUE)");
  database->Execute(u"INSERT INTO Unique_ VALUES ('\u00c9t\u00e9')");
  EXPECT_EQ(ErrorOf([&] { database->Execute(u"INSERT INTO Unique_ VALUES ('\u00e9T\u00c9')"); }).Number(),
            db::ErrorNumber::Duplicate);
}

TEST(Database, ChangesAreKeptOnlyWhenCommitted) {
  const test::ScratchDir dir;
  auto database = CreateWithItems(dir.Path("store.db"));
  try {
    db::Transaction transaction(*database);
    database->Execute(u"INSERT INTO Items (Name) VALUES ('half')");
    throw std::runtime_error("failed halfway");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(Names(*database, u"SELECT Name FROM Items").isEmpty());
  {
    db::Transaction outer(*database);
    database->Execute(u"INSERT INTO Items (Name) VALUES ('outer')");
    {
      db::Transaction inner(*database);
      database->Execute(u"INSERT INTO Items (Name) VALUES ('inner')");
    }
    EXPECT_TRUE(database->InTransaction()) << "an inner rollback leaves the outer change open";
    outer.Commit();
  }
  EXPECT_FALSE(database->InTransaction());
  EXPECT_EQ(Names(*database, u"SELECT Name FROM Items"), QStringList{"outer"});
}

TEST(Database, StatementsTakeBoundValuesOnlyAndOneAtATime) {
  const test::ScratchDir dir;
  auto database = CreateWithItems(dir.Path("store.db"));
  EXPECT_EQ(ErrorOf([&] { database->Execute(u"INSERT INTO Items (Name) VALUES (?)"); }).Number(),
            db::ErrorNumber::Failed);
  EXPECT_EQ(ErrorOf([&] { database->Execute(u"SELECT 1; DROP TABLE Items"); }).Number(), db::ErrorNumber::Failed);
  EXPECT_TRUE(database->HasTable("Items"));
  EXPECT_EQ(ErrorOf([&] { database->Query(u"SELECT * FROM Nowhere"); }).Number(), db::ErrorNumber::NoSuchTable);
  // The same statement may run again while its rows are being read.
  database->Execute(u"INSERT INTO Items (Name) VALUES ('a'), ('b')");
  QStringList pairs;
  database->ForEach(u"SELECT Name FROM Items ORDER BY Name", {}, [&](const db::Row& outer) {
    database->ForEach(u"SELECT Name FROM Items ORDER BY Name", {},
                      [&](const db::Row& inner) { pairs << outer.Text(u"Name") + inner.Text(u"Name"); });
  });
  EXPECT_EQ(pairs, (QStringList{"aa", "ab", "ba", "bb"}));
}

TEST(Database, CompactionShrinksTheFileAndKeepsRowsIdsAndVersion) {
  const test::ScratchDir dir;
  const QString path = dir.Path("store.db");
  auto database = CreateWithItems(path);
  database->SetUserVersion(7);
  {
    db::Transaction transaction(*database);
    for (int i = 0; i < 500; ++i) {
      database->Execute(u"INSERT INTO Items (Name, Body) VALUES (?, ?)", {QString::number(i), QString(400, 'x')});
    }
    transaction.Commit();
  }
  database->Execute(u"DELETE FROM Items WHERE ItemID > 1");
  // Compacting works on a database that was opened, not only on one just made.
  database = db::Database::Open(path, kPassword);
  const qint64 before = QFileInfo(path).size();
  database->Compact();
  EXPECT_LT(QFileInfo(path).size(), before / 4);
  EXPECT_EQ(database->UserVersion(), 7);
  EXPECT_EQ(Names(*database, u"SELECT Name FROM Items"), QStringList{"0"});
  database->Execute(u"INSERT INTO Items (Name) VALUES ('next')");
  EXPECT_EQ(database->LastInsertId(), 501) << "ids of deleted rows are not handed out again";
  EXPECT_TRUE(database->IntegrityCheck().isEmpty());
  EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{"store.db"});
  database.reset();
  EXPECT_EQ(db::Database::Open(path, kPassword)->UserVersion(), 7);
  EXPECT_EQ(ErrorOf([&] { db::Database::Open(path, "other"); }).Number(), db::ErrorNumber::WrongPassword);
}

TEST(Database, AFailedCompactionLeavesTheDatabaseAsItWas) {
  const test::ScratchDir dir;
  const QString path = dir.Path("store.db");
  auto database = CreateWithItems(path);
  database->Execute(u"INSERT INTO Items (Name) VALUES ('kept')");
  const QByteArray before = test::ReadFile(path);
  // The new file cannot be written: something else stands where it would go.
  ASSERT_TRUE(QDir().mkpath(path + ".compacting/inside"));
  const db::Error error = ErrorOf([&] { database->Compact(); });
  EXPECT_EQ(error.Number(), db::ErrorNumber::CompactFailed);
  EXPECT_TRUE(error.Description().contains("as it was"));
  EXPECT_EQ(test::ReadFile(path), before);
  database->Execute(u"INSERT INTO Items (Name) VALUES ('after')");
  EXPECT_EQ(Names(*database, u"SELECT Name FROM Items ORDER BY ItemID"), (QStringList{"kept", "after"}));

  // Nor while a change is open.
  db::Transaction transaction(*database);
  EXPECT_EQ(ErrorOf([&] { database->Compact(); }).Number(), db::ErrorNumber::CompactFailed);
}

TEST(Database, AFailedCompactionInAFolderThatCannotBeWrittenLeavesTheDatabase) {
  const test::ScratchDir dir;
  const QString folder = dir.Path("locked");
  QDir().mkpath(folder);
  const QString path = folder + "/store.db";
  CreateWithItems(path)->Execute(u"INSERT INTO Items (Name) VALUES ('kept')");
  const QByteArray before = test::ReadFile(path);
  const test::Unwritable locked(folder);
  if (!locked.Active()) GTEST_SKIP() << "this file system cannot make a folder unwritable";
  auto database = db::Database::Open(path, kPassword);
  EXPECT_TRUE(database->FellBackToReadOnly()) << "the journal could not be written beside it";
  EXPECT_EQ(ErrorOf([&] { database->Compact(); }).Number(), db::ErrorNumber::ReadOnly);
  EXPECT_EQ(test::ReadFile(path), before);
}

TEST(Database, ACompactionThatFailsAtAnyWriteLeavesTheDatabaseWholeAndNamesIt) {
  // One file for every trial: a database made anew would differ in every byte, for its key's salt.
  QByteArray prepared;
  {
    const test::ScratchDir dir;
    const QString path = dir.Path("store.db");
    auto database = CreateWithItems(path);
    database->Execute(u"CREATE INDEX ItemNames ON Items (Name)");
    for (int i = 0; i < 40; ++i) {
      database->Execute(u"INSERT INTO Items (Name, Body) VALUES (?, ?)", {QString::number(i), QString(300, 'x')});
    }
    database->Execute(u"DELETE FROM Items WHERE ItemID > 1");
    database.reset();
    prepared = test::ReadFile(path);
  }
  std::unique_ptr<db::Database> database;
  const int failed = test::CheckEveryFailingWrite([&](const QString& folder) -> std::function<QString()> {
    database.reset();
    const QString path = folder + "/store.db";
    test::WriteFile(path, prepared);
    database = db::Database::Open(path, kPassword);
    return [&]() -> QString {
      QString message;
      try {
        database->Compact(&vb::ScopedWriteFault::StrikesNext);
      } catch (const db::Error& error) {
        EXPECT_EQ(error.Number(), db::ErrorNumber::CompactFailed);
        message = error.Description();
      }
      // Compacted or not, the database is open and holds what it held.
      EXPECT_EQ(Names(*database, u"SELECT Name FROM Items"), QStringList{"0"});
      return message;
    };
  });
  database.reset();
  EXPECT_GE(failed, 4) << "the copy's writes, its flush and the rename";
}

// A file in the other major version's page size and key derivation opens too.
TEST(Database, AFileInTheOtherLayoutOpens) {
  const test::ScratchDir dir;
  const QString path = dir.Path("other.db");
  {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &handle), SQLITE_OK);
    const QByteArray key = kPassword.toUtf8();
    sqlite3_key(handle, key.constData(), int(key.size()));
    const QByteArray major = db::Database::CipherVersion().left(1).toUtf8();
    const char* const pragmas =
        major >= "4" ? "PRAGMA cipher_compatibility = 3"
                     : "PRAGMA cipher_page_size = 4096; PRAGMA kdf_iter = 256000; "
                       "PRAGMA cipher_hmac_algorithm = HMAC_SHA512; PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA512";
    ASSERT_EQ(sqlite3_exec(handle, pragmas, nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(handle, "CREATE TABLE t (Name TEXT); INSERT INTO t VALUES ('there')", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(handle);
  }
  auto database = db::Database::Open(path, kPassword);
  EXPECT_EQ(Names(*database, u"SELECT Name FROM t"), QStringList{"there"});
}

}  // namespace
