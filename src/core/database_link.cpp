#include "core/database_link.h"

#include <QFileInfo>

#include "platform/db/error.h"

namespace core {

DatabaseLink::DatabaseLink(QObject* parent) : QObject(parent) {}

DatabaseLink::~DatabaseLink() = default;

void DatabaseLink::Open(const QString& path, const QString& password, bool exclusive) {
  Close();
  database_ = MasterDatabase::Open(path, password, {.exclusive = exclusive, .create_missing = true});
  password_ = password;
  exclusive_ = exclusive;
  Q_EMIT Opened();
}

void DatabaseLink::Close() {
  if (!database_) return;
  Q_EMIT Closing();
  database_.reset();
}

void DatabaseLink::CompactDb() {
  if (!database_) throw db::Error(db::ErrorNumber::Failed, QStringLiteral("The database is not loaded."));
  Q_EMIT Closing();
  struct Reopened {
    DatabaseLink* link;
    ~Reopened() { Q_EMIT link->Opened(); }
  } reopened{this};
  database_->Compact();
}

bool DatabaseLink::OpenDatabase(const QString& path) {
  if (database_) {
    const QFileInfo current(database_->Path());
    const QFileInfo wanted(path);
    if (wanted.exists() && current.canonicalFilePath() == wanted.canonicalFilePath()) return false;
  }
  // A missing file is not made here: only the default database is made when it is missing.
  std::unique_ptr<MasterDatabase> other = MasterDatabase::Open(
      path, password_.isEmpty() ? DatabasePassword(QString()) : password_, {.exclusive = exclusive_});
  if (database_) Q_EMIT Closing();
  database_ = std::move(other);
  Q_EMIT Opened();
  return true;
}

}  // namespace core
