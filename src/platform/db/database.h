#pragma once
/// An embedded, encrypted database file: opened with a password, read and written only through prepared statements
/// with bound values, checked, and compacted into a fresh file that replaces the old one atomically. Every failure is
/// a db::Error that names the file and says what is wrong with it (wrong password, no database, locked, read-only).

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

struct OpenOptions {
  /// A missing (or empty) file becomes a new database; otherwise a missing file is FileNotFound.
  bool create = false;
  /// Holds the file for this connection alone until it is closed; others get Locked.
  bool exclusive = false;
  /// Opens without writing anything; writes fail with ReadOnly.
  bool read_only = false;
  /// How long a statement waits for another connection's lock before it fails with Locked.
  int busy_timeout_ms = 2000;
};

/// The values bound to a statement's placeholders ("?" or ":name"), in the order they first appear.
using Params = std::vector<QVariant>;

/// One row of a result. Columns are found by name in any letter case; a column that the row does not have is an
/// error (NoSuchTable) rather than a silent empty value. A NULL reads as 0, empty text or false.
class Row {
 public:
  Row(std::shared_ptr<const QStringList> columns, std::vector<QVariant> values);

  int Size() const { return int(values_.size()); }
  const QStringList& Columns() const { return *columns_; }
  const QVariant& Value(int index) const;
  const QVariant& Value(QStringView column) const;
  bool IsNull(QStringView column) const { return Value(column).isNull(); }
  qint64 Int(QStringView column) const;
  double Real(QStringView column) const;
  QString Text(QStringView column) const;
  bool Bool(QStringView column) const { return Int(column) != 0; }
  QByteArray Blob(QStringView column) const;

 private:
  std::shared_ptr<const QStringList> columns_;
  std::vector<QVariant> values_;
};

/// Asked before each write, flush and rename that compaction makes; true makes that step fail as on a full disk. The
/// program hands in the test seam that all its file writes share, so that a test can fail any one of them.
using DiskProbe = bool (*)();

class Database {
 public:
  /// Opens the file with the password. Tries the layout of encryption that this program writes first and then the
  /// other one, so that a file made under either major version of the engine opens. A file that is present but
  /// cannot be written is opened read-only, and IsReadOnly says so.
  static std::unique_ptr<Database> Open(const QString& path, const QString& password, const OpenOptions& options = {});
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const QString& Path() const { return path_; }
  /// Opened read-only, because it was asked for or because the file or its folder cannot be written.
  bool IsReadOnly() const { return read_only_; }
  /// Read-only only because the file could not be written, though writing was asked for.
  bool FellBackToReadOnly() const { return read_only_ && !options_.read_only; }

  /// Runs a statement that returns no rows and gives the number of rows it changed.
  int Execute(QStringView sql, const Params& params = {});
  std::vector<Row> Query(QStringView sql, const Params& params = {});
  /// The first row, or none.
  std::optional<Row> QueryOne(QStringView sql, const Params& params = {});
  /// Hands the rows over one at a time, without holding them all.
  void ForEach(QStringView sql, const Params& params, const std::function<void(const Row&)>& each);
  /// The id of the row that the last insert on this connection added.
  qint64 LastInsertId() const;

  bool HasTable(const QString& name);
  /// The columns of a table, in their order; empty when there is no such table.
  QStringList ColumnsOf(const QString& table);
  /// The faults that the engine's own check finds; empty for a sound file.
  QStringList IntegrityCheck();
  /// A number that the schema's owner keeps in the file to know its layout.
  int UserVersion();
  void SetUserVersion(int version);

  /// Copies everything into a new file beside this one, which then replaces it in one rename. Refused while a
  /// transaction is open or when the database is read-only. Whatever fails, the database stays as it was and open,
  /// no scratch file is left, and the error names the file.
  void Compact(DiskProbe probe = nullptr);

  bool InTransaction() const;
  /// The version of the encryption layer, as it reports itself.
  static QString CipherVersion();

 private:
  friend class Transaction;
  Database(QString path, QString password, OpenOptions options);
  void Connect();
  void Disconnect();
  /// Tries one layout of encryption; false when the key does not fit the file.
  bool TryLayout(const std::vector<const char*>& pragmas, bool new_file);
  void Exec(const char* sql);
  [[noreturn]] void Fail(int code, const QString& what) const;
  sqlite3_stmt* Prepare(QStringView sql);
  void Release(const QString& sql, sqlite3_stmt* statement);
  void Step(QStringView sql, const Params& params, const std::function<void(const Row&)>* each, int* changes);

  QString path_;
  QString password_;
  OpenOptions options_;
  bool read_only_ = false;
  sqlite3* handle_ = nullptr;
  int transaction_depth_ = 0;
  // Prepared statements that are not running, by their text, ready for the next call.
  QHash<QString, sqlite3_stmt*> idle_;
};

}  // namespace db
