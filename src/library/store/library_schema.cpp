#include "library/store/library_schema.h"

#include <QDir>
#include <exception>

#include "core/master_database.h"
#include "platform/db/database.h"
#include "platform/db/error.h"

namespace library {

namespace {

struct TableColumns {
  const char* table;
  std::initializer_list<const char*> columns;
};

// What the library's stores read and write, and the database-wide values that are written back at close.
const TableColumns kLibraryTables[] = {
    {"YF", {"Version", "DefaultHandler", "DefaultHeader", "SysA"}},
    {"Settings", {"SettingID", "FavId", "FavTitle"}},
    {"Libraries", {"LibID", "Name", "AutoAdd"}},
    {"Categories", {"CatID", "LibID", "CatName", "AutoAdd"}},
    {"Functions",
     {"FuncID", "CatID", "LibID", "Name", "Description", "Function", "Parameters", "Path", "Scope", "Type", "Sht"}},
    {"Packages", {"PackageID", "Name"}},
    {"PackContents", {"PackID", "FuncID"}},
    {"Handlers", {"HandlerID", "Name", "Body"}},
    {"Headers", {"HeaderID", "Name", "Body"}},
    {"Variables", {"VariableID", "Name", "Value", "Value2", "Tag"}},
};

}  // namespace

QStringList MissingLibraryParts(db::Database& database) {
  QStringList missing;
  for (const TableColumns& table : kLibraryTables) {
    const QString name = QString::fromLatin1(table.table);
    const QStringList present = database.ColumnsOf(name);
    if (present.isEmpty()) {
      missing << name;
      continue;
    }
    for (const char* column : table.columns) {
      const QString wanted = QString::fromLatin1(column);
      if (!present.contains(wanted, Qt::CaseInsensitive)) missing << name + u'.' + wanted;
    }
  }
  return missing;
}

std::optional<QString> LibraryDatabaseFault(db::Database& database) {
  const QString file = QDir::toNativeSeparators(database.Path());
  try {
    const QStringList missing = MissingLibraryParts(database);
    if (!missing.isEmpty()) {
      return QStringLiteral("The library database %1 is damaged: it lacks %2.").arg(file, missing.join(u", "));
    }
    const QStringList faults = database.IntegrityCheck();
    if (!faults.isEmpty()) {
      return QStringLiteral("The library database %1 is damaged: %2").arg(file, faults.first());
    }
  } catch (const db::Error& error) {
    return QStringLiteral("The library database %1 is damaged: %2").arg(file, error.Description());
  }
  return std::nullopt;
}

std::optional<QString> LibraryDatabaseFault(const QString& path, const QString& password) {
  std::unique_ptr<db::Database> database;
  try {
    // Read only: looking changes nothing, not even the layout number of an older file.
    database = db::Database::Open(path, password, {.read_only = true});
    if (!core::MasterDatabase::IsOurs(*database)) return std::nullopt;
  } catch (const std::exception&) {
    // A file that does not open at all is the caller's opening to report, with the reason it gives.
    return std::nullopt;
  }
  return LibraryDatabaseFault(*database);
}

}  // namespace library
