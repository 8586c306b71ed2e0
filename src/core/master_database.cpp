#include "core/master_database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "platform/db/error.h"
#include "platform/db/transaction.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/file_io.h"

namespace core {
namespace {

/// The layout number kept in the file; raised whenever a table is added.
constexpr int kSchemaLayout = 2;

// Every id is assigned on insert and never handed out again; every name sorts without regard to case.
constexpr const char16_t* kTables[] = {
    uR"(CREATE TABLE IF NOT EXISTS "YF" (
      "YFID" INTEGER PRIMARY KEY AUTOINCREMENT,
      "Version" TEXT NOT NULL DEFAULT '',
      "DefaultHandler" INTEGER NOT NULL DEFAULT -1,
      "DefaultHeader" INTEGER NOT NULL DEFAULT 1,
      "SysA" INTEGER NOT NULL DEFAULT 1))",
    uR"(CREATE TABLE IF NOT EXISTS "Settings" (
      "SettingID" INTEGER PRIMARY KEY AUTOINCREMENT,
      "FavId" INTEGER NOT NULL DEFAULT 0,
      "FavTitle" TEXT NOT NULL DEFAULT '' COLLATE NOCASE))",
    uR"(CREATE TABLE IF NOT EXISTS "Libraries" (
      "LibID" INTEGER PRIMARY KEY AUTOINCREMENT,
      "Name" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "AutoAdd" INTEGER NOT NULL DEFAULT 0))",
    uR"(CREATE TABLE IF NOT EXISTS "Categories" (
      "CatID" INTEGER PRIMARY KEY AUTOINCREMENT,
      "LibID" INTEGER NOT NULL DEFAULT 0,
      "CatName" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "AutoAdd" INTEGER NOT NULL DEFAULT 0))",
    uR"(CREATE INDEX IF NOT EXISTS "CategoriesByLibrary" ON "Categories" ("LibID", "CatName"))",
    uR"(CREATE TABLE IF NOT EXISTS "Functions" (
      "FuncID" INTEGER PRIMARY KEY AUTOINCREMENT,
      "CatID" INTEGER NOT NULL DEFAULT 0,
      "LibID" INTEGER NOT NULL DEFAULT 0,
      "Name" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "Description" TEXT NOT NULL DEFAULT '',
      "Function" TEXT NOT NULL DEFAULT '',
      "Parameters" TEXT NOT NULL DEFAULT '',
      "Path" TEXT NOT NULL DEFAULT '',
      "Scope" INTEGER NOT NULL DEFAULT 3,
      "Type" INTEGER NOT NULL DEFAULT 8,
      "Sht" TEXT NOT NULL DEFAULT '000'))",
    uR"(CREATE INDEX IF NOT EXISTS "FunctionsByCategory" ON "Functions" ("CatID", "LibID", "Name"))",
    uR"(CREATE INDEX IF NOT EXISTS "FunctionsByHotKey" ON "Functions" ("Sht"))",
    uR"(CREATE TABLE IF NOT EXISTS "Packages" (
      "PackageID" INTEGER PRIMARY KEY AUTOINCREMENT,
      "Name" TEXT NOT NULL DEFAULT '' COLLATE NOCASE))",
    uR"(CREATE TABLE IF NOT EXISTS "PackContents" (
      "PackContentID" INTEGER PRIMARY KEY AUTOINCREMENT,
      "PackID" INTEGER NOT NULL DEFAULT 0,
      "FuncID" INTEGER NOT NULL DEFAULT 0))",
    uR"(CREATE INDEX IF NOT EXISTS "PackContentsByPackage" ON "PackContents" ("PackID"))",
    uR"(CREATE INDEX IF NOT EXISTS "PackContentsByFunction" ON "PackContents" ("FuncID"))",
    uR"(CREATE TABLE IF NOT EXISTS "Handlers" (
      "HandlerID" INTEGER PRIMARY KEY AUTOINCREMENT,
      "Name" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "Body" TEXT NOT NULL DEFAULT ''))",
    uR"(CREATE TABLE IF NOT EXISTS "Headers" (
      "HeaderID" INTEGER PRIMARY KEY AUTOINCREMENT,
      "Name" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "Body" TEXT NOT NULL DEFAULT ''))",
    uR"(CREATE TABLE IF NOT EXISTS "Variables" (
      "VariableID" INTEGER PRIMARY KEY AUTOINCREMENT,
      "Name" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "Value" TEXT NOT NULL DEFAULT '',
      "Value2" REAL NOT NULL DEFAULT 0,
      "Tag" TEXT NOT NULL DEFAULT ''))",
    uR"(CREATE TABLE IF NOT EXISTS "Projects" (
      "ProjID" INTEGER PRIMARY KEY AUTOINCREMENT,
      "ProjGUID" INTEGER UNIQUE,
      "ProjName" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "ProjDate" TEXT NOT NULL DEFAULT ''))",
    uR"(CREATE TABLE IF NOT EXISTS "Tasks" (
      "TaskID" INTEGER PRIMARY KEY AUTOINCREMENT,
      "ProjID" INTEGER NOT NULL DEFAULT -1,
      "Name" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "Description" TEXT,
      "ProjectID" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "ComponentID" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "FunctionID" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "StartDate" TEXT NOT NULL DEFAULT '',
      "DueDate" TEXT NOT NULL DEFAULT '',
      "Programmer" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "Group" TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
      "Prio" INTEGER NOT NULL DEFAULT 0,
      "Status" INTEGER NOT NULL DEFAULT 1,
      "Color" INTEGER NOT NULL DEFAULT 255))",
    uR"(CREATE INDEX IF NOT EXISTS "TasksByProject" ON "Tasks" ("ProjID"))",
    uR"(CREATE INDEX IF NOT EXISTS "TasksByComponent" ON "Tasks" ("ProjID", "ComponentID"))",
};

// The built-in smart variables: their values are worked out at the moment of insertion.
constexpr const char* kAutoVariables[] = {"NAME",     "DATE",     "TIME",   "PROCPAR", "PROJNAME",
                                          "PROCNAME", "PROCTYPE", "HELPID", "INPUT",   "OUTPUT"};

// The header that a new database offers as the default: every built-in value in its place, the parameters one per
// line under their own caption.
const char16_t kDefaultHeader[] =
    u"'---------------------------------------------------------------------------------------\r\n"
    u"' Procedure : [%%PROCNAME%%]\r\n"
    u"' Kind      : [%%PROCTYPE%%]\r\n"
    u"' Module    : [%%PROCPAR%%]\r\n"
    u"' Project   : [%%PROJNAME%%]\r\n"
    u"' Author    : [%%NAME%%]\r\n"
    u"' Date      : [%%DATE%%] [%%TIME%%]\r\n"
    u"' Purpose   :\r\n"
    u"' Input     :\r\n"
    u"'    [%%INPUT%%]\r\n"
    u"' Output    : [%%OUTPUT%%]\r\n"
    u"'---------------------------------------------------------------------------------------";

QString EmptySlotTitle(int slot) { return QStringLiteral("zzz%1").arg(slot); }

void CreateTables(db::Database& database) {
  for (const char16_t* statement : kTables) database.Execute(QStringView(statement));
}

void FillDefaults(db::Database& database) {
  database.Execute(u"INSERT INTO YF (Version, DefaultHandler, DefaultHeader, SysA) VALUES (?, -1, 1, 1)",
                   {QString(kDatabaseVersion)});
  for (int slot = 0; slot < 10; ++slot) {
    database.Execute(u"INSERT INTO Settings (FavId, FavTitle) VALUES (0, ?)", {EmptySlotTitle(slot)});
  }
  database.Execute(u"INSERT INTO Libraries (LibID, Name, AutoAdd) VALUES (1, 'AutoAdd', 1)");
  database.Execute(u"INSERT INTO Categories (CatID, LibID, CatName, AutoAdd) VALUES (1, 1, 'AutoAdd', 1)");
  database.Execute(u"INSERT INTO Headers (HeaderID, Name, Body) VALUES (1, 'Procedure Header', ?)",
                   {QString::fromUtf16(kDefaultHeader)});
  database.Execute(u"INSERT INTO Packages (PackageID, Name) VALUES (1, 'Default Package')");
  for (const char* name : kAutoVariables) {
    database.Execute(u"INSERT INTO Variables (Name, Value, Value2, Tag) VALUES (?, 'AUTO', 0, ?)",
                     {QString::fromLatin1(name), QStringLiteral("[%%%1%%]").arg(QLatin1String(name))});
  }
}

/// The number that a stored "Id" begins with; 0 when it begins with none.
qint64 LeadingNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  qsizetype digits = 0;
  while (digits < trimmed.size() && digits < 18 && trimmed[digits].isDigit()) ++digits;
  return trimmed.left(digits).toLongLong();
}

}  // namespace

QString DefaultDatabasePassword() { return QStringLiteral("Kelmora-Plexwork+4"); }

QString DatabasePassword(const QString& setting) {
  if (qEnvironmentVariableIsSet("PLEXWORK_DB_PASSWORD")) return qEnvironmentVariable("PLEXWORK_DB_PASSWORD");
  return setting.isEmpty() ? DefaultDatabasePassword() : setting;
}

bool MasterDatabase::IsOurs(db::Database& database) {
  if (!database.HasTable(QStringLiteral("YF")) || !database.ColumnsOf(QStringLiteral("YF")).contains(u"Version")) {
    return false;
  }
  const std::optional<db::Row> row = database.QueryOne(u"SELECT Version FROM YF ORDER BY rowid LIMIT 1");
  return row && row->Text(u"Version") == kDatabaseVersion;
}

void MasterDatabase::Create(const QString& path, const QString& password) {
  const QFileInfo target(path);
  if (target.exists()) {
    throw db::Error(db::ErrorNumber::CannotOpen,
                    QStringLiteral("The database %1 is there already.").arg(QDir::toNativeSeparators(path)));
  }
  if (!QDir().mkpath(target.absolutePath())) {
    throw db::Error(
        db::ErrorNumber::CannotOpen,
        QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(target.absolutePath())));
  }
  const QString building = target.absoluteFilePath() + QStringLiteral(".creating");
  QFile::remove(building);
  try {
    {
      auto database = db::Database::Open(building, password, {.create = true});
      db::Transaction transaction(*database);
      CreateTables(*database);
      FillDefaults(*database);
      database->SetUserVersion(kSchemaLayout);
      transaction.Commit();
    }
    if (std::rename(QFile::encodeName(building).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData())) {
      throw db::Error(db::ErrorNumber::CannotOpen,
                      QStringLiteral("The database %1 cannot be put in place.").arg(QDir::toNativeSeparators(path)));
    }
  } catch (...) {
    QFile::remove(building);
    QFile::remove(building + QStringLiteral("-journal"));
    throw;
  }
}

std::unique_ptr<MasterDatabase> MasterDatabase::Open(const QString& path, const QString& password,
                                                     const OpenOptions& options) {
  if (options.create_missing && !QFileInfo::exists(path)) Create(path, password);
  auto database = db::Database::Open(
      path, password,
      {.exclusive = options.exclusive, .read_only = options.read_only, .busy_timeout_ms = options.busy_timeout_ms});
  if (!IsOurs(*database)) {
    throw db::Error(db::ErrorNumber::NotADatabase,
                    QStringLiteral("%1 is not a database of this program.").arg(QDir::toNativeSeparators(path)));
  }
  std::unique_ptr<MasterDatabase> master(new MasterDatabase(std::move(database)));
  if (!master->Db().IsReadOnly() && master->Db().UserVersion() < kSchemaLayout) master->CompleteSchema();
  return master;
}

void MasterDatabase::CompleteSchema() {
  db::Transaction transaction(*db_);
  CreateTables(*db_);
  db_->SetUserVersion(kSchemaLayout);
  transaction.Commit();
}

DatabaseDefaults MasterDatabase::ReadDefaults() {
  DatabaseDefaults defaults;
  for (int slot = 0; slot < 10; ++slot) defaults.favorites[std::size_t(slot)] = {0, EmptySlotTitle(slot)};
  if (const std::optional<db::Row> row =
          db_->QueryOne(u"SELECT DefaultHandler, DefaultHeader, SysA FROM YF ORDER BY rowid LIMIT 1")) {
    defaults.default_handler = row->Int(u"DefaultHandler");
    defaults.default_header = std::max<qint64>(1, row->Int(u"DefaultHeader"));
    defaults.default_package = std::max<qint64>(1, row->Int(u"SysA"));
  }
  std::size_t slot = 0;
  for (const db::Row& row : db_->Query(u"SELECT FavId, FavTitle FROM Settings ORDER BY SettingID LIMIT 10")) {
    defaults.favorites[slot++] = {row.Int(u"FavId"), row.Text(u"FavTitle")};
  }
  return defaults;
}

// The copy's writes share the seam of every other file the program writes, so that a test can fail each of them.
void MasterDatabase::Compact() { db_->Compact(&vb::ScopedWriteFault::StrikesNext); }

void MasterDatabase::WriteDefaults(const DatabaseDefaults& defaults) {
  db::Transaction transaction(*db_);
  const db::Params values{defaults.default_handler, defaults.default_header, defaults.default_package};
  if (db_->Execute(u"UPDATE YF SET DefaultHandler = ?, DefaultHeader = ?, SysA = ? "
                   u"WHERE rowid = (SELECT min(rowid) FROM YF)",
                   values) == 0) {
    db_->Execute(u"INSERT INTO YF (Version, DefaultHandler, DefaultHeader, SysA) VALUES (?, ?, ?, ?)",
                 {QString(kDatabaseVersion), values[0], values[1], values[2]});
  }
  std::vector<qint64> rows;
  for (const db::Row& row : db_->Query(u"SELECT SettingID FROM Settings ORDER BY SettingID LIMIT 10")) {
    rows.push_back(row.Int(u"SettingID"));
  }
  for (std::size_t slot = 0; slot < defaults.favorites.size(); ++slot) {
    const FavoriteSnip& favorite = defaults.favorites[slot];
    if (slot < rows.size()) {
      db_->Execute(u"UPDATE Settings SET FavId = ?, FavTitle = ? WHERE SettingID = ?",
                   {favorite.func_id, favorite.title, rows[slot]});
    } else {
      db_->Execute(u"INSERT INTO Settings (FavId, FavTitle) VALUES (?, ?)", {favorite.func_id, favorite.title});
    }
  }
  transaction.Commit();
}

ProjectId MasterDatabase::GetProjID(const QString& project_name, const QString& stored_id) {
  const qint64 stored = LeadingNumber(stored_id);
  if (stored > 0) {
    if (const std::optional<db::Row> row = db_->QueryOne(u"SELECT ProjID FROM Projects WHERE ProjGUID = ?", {stored})) {
      return {row->Int(u"ProjID"), std::nullopt};
    }
  }
  db::Transaction transaction(*db_);
  const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
  ProjectId result;
  if (stored > 0) {
    db_->Execute(u"INSERT INTO Projects (ProjGUID, ProjName, ProjDate) VALUES (?, ?, ?)", {stored, project_name, now});
    result.proj_id = db_->LastInsertId();
  } else {
    db_->Execute(u"INSERT INTO Projects (ProjGUID, ProjName, ProjDate) VALUES (NULL, ?, ?)", {project_name, now});
    result.proj_id = db_->LastInsertId();
    qint64 guid = result.proj_id + kProjGuidOffset;
    // A row made from a project's own "Id" may hold that number already; the next number above all of them is free.
    if (db_->QueryOne(u"SELECT 1 FROM Projects WHERE ProjGUID = ?", {guid})) {
      guid = db_->QueryOne(u"SELECT max(ProjGUID) + 1 AS Next FROM Projects")->Int(u"Next");
    }
    db_->Execute(u"UPDATE Projects SET ProjGUID = ? WHERE ProjID = ?", {guid, result.proj_id});
    result.store_id = QString::number(guid);
  }
  transaction.Commit();
  return result;
}

qint64 GetProjID(MasterDatabase& database, ide::Vbe& vbe, const QString& project_name) {
  ide::Project* project = vbe.FindProject(project_name);
  if (!project || !project->Saved()) return -1;
  const QString section = QStringLiteral("Kelmora");
  const QString key = QStringLiteral("Id");
  try {
    const ProjectId id = database.GetProjID(project->Name(), project->FindProperty(section, key).value_or(QString()));
    if (id.store_id) project->WriteProperty(section, key, *id.store_id);
    return id.proj_id;
  } catch (const db::Error&) {
    // Callers tell the user that the project could not be given a row; -1 is how they learn it.
    return -1;
  }
}

}  // namespace core
