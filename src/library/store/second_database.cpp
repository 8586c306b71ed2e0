#include "library/store/second_database.h"

#include <QFileInfo>

#include "library/store/library_schema.h"
#include "platform/db/database.h"
#include "platform/db/error.h"

namespace library {

namespace {

bool HasEmptyVersionTable(const QString& path, const QString& password) {
  try {
    const auto database = db::Database::Open(path, password, {.read_only = true});
    if (!database->ColumnsOf(QStringLiteral("YF")).contains(u"Version")) return false;
    const std::optional<db::Row> row = database->QueryOne(u"SELECT count(*) FROM YF");
    return row && row->Value(0).toLongLong() == 0;
  } catch (const std::exception&) {
    // Only asked about a file that has already been refused; one that cannot be read is refused as it was.
    return false;
  }
}

}  // namespace

bool SameFile(const QString& a, const QString& b) {
  const QFileInfo first(a);
  const QFileInfo second(b);
  if (first.exists() && second.exists()) return first.canonicalFilePath() == second.canonicalFilePath();
  return first.absoluteFilePath() == second.absoluteFilePath();
}

SecondOpen OpenSecondDatabase(const QString& path, const QString& main_path, const QString& password, bool read_only) {
  SecondOpen result;
  if (SameFile(path, main_path)) {
    result.refusal = SecondRefusal::SameFile;
    result.text = QStringLiteral("You cannot import from or export to the same database that you have opened");
    result.title = QStringLiteral("Open Database");
    return result;
  }
  try {
    result.database = core::MasterDatabase::Open(path, password, {.read_only = read_only});
    if (const std::optional<QString> fault = LibraryDatabaseFault(result.database->Db())) {
      // Half a library would be shown, and an export would write into tables that cannot hold it.
      result.database.reset();
      result.refusal = SecondRefusal::Damaged;
      result.text = *fault;
      result.title = QStringLiteral("Import / Export Database");
    }
  } catch (const db::Error& error) {
    if (error.Number() == db::ErrorNumber::NotADatabase && HasEmptyVersionTable(path, password)) {
      // A version table without its row: refused, and nothing to tell.
      result.refusal = SecondRefusal::NoVersionRow;
    } else if (error.Number() == db::ErrorNumber::NotADatabase) {
      result.refusal = SecondRefusal::NotOurs;
      result.text = QStringLiteral("This is not a OrvanePlexwork+ 4.0 database - ") + path;
      result.title = QStringLiteral("Import / Export Database");
    } else {
      result.refusal = SecondRefusal::Failed;
      result.text = QStringLiteral("Error: %1 - %2").arg(error.Code()).arg(error.Description());
      result.title = QStringLiteral("GetDatabase2");
    }
  }
  return result;
}

}  // namespace library
