#pragma once
/// The master database as the add-in holds it: opened when a window first needs it, compacted, exchanged for
/// another file, and closed at disconnection. Windows that keep rows hear Closing before the file changes and
/// Opened after it, so that they drop what they hold and read it again.

#include <QObject>
#include <memory>

#include "core/master_database.h"

namespace core {

class DatabaseLink : public QObject {
  Q_OBJECT
 public:
  explicit DatabaseLink(QObject* parent = nullptr);
  ~DatabaseLink() override;

  bool Loaded() const { return database_ != nullptr; }
  /// None while no database is loaded.
  MasterDatabase* Db() const { return database_.get(); }

  /// Opens the database at the path, exclusively when asked (the "open exclusively" option), and makes the default
  /// database when the file is missing. On failure nothing is loaded and the error is thrown.
  void Open(const QString& path, const QString& password, bool exclusive);
  /// Drops the database; Closing is heard first.
  void Close();

  /// Compacts the loaded database. Windows hear Closing before and Opened after, also when it fails; on failure
  /// the database is as it was, still loaded, and the error is thrown. Asking the user first is the caller's part.
  void CompactDb();
  /// Loads the database at the path in place of the current one. The other file is opened and checked first (it
  /// opens with the password, it is one of ours); only then is the current one let go. On failure the current one
  /// stays loaded and the error is thrown. The same file (by any spelling) changes nothing and returns false.
  bool OpenDatabase(const QString& path);

 Q_SIGNALS:
  void Closing();
  void Opened();

 private:
  std::unique_ptr<MasterDatabase> database_;
  QString password_;
  bool exclusive_ = false;
};

}  // namespace core
