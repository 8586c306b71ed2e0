#include "platform/db/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "platform/db/error.h"

namespace db {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

/// The major version of the encryption layer that this program is linked with.
int CipherMajor() {
  static const int major = Database::CipherVersion().section(u'.', 0, 0).toInt();
  return major;
}

// Files are written in the layout of the engine's third major version (1 KiB pages, PBKDF2-SHA1 with 64,000 rounds,
// SHA1 page authentication), which the fourth reads when told so; a file in the fourth's own layout is tried next.
std::vector<const char*> WrittenLayout() {
  if (CipherMajor() >= 4) return {"PRAGMA cipher_compatibility = 3"};
  return {};
}

std::vector<const char*> OtherLayout() {
  if (CipherMajor() >= 4) return {};
  return {"PRAGMA cipher_page_size = 4096", "PRAGMA kdf_iter = 256000", "PRAGMA cipher_hmac_algorithm = HMAC_SHA512",
          "PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA512"};
}

/// Names compare by their case-folded characters in every script, not only in ASCII; the order does not depend on
/// the locale, so an index stays valid wherever the file is opened. It replaces the engine's own NOCASE, which
/// folds ASCII alone, and agrees with it wherever both texts are ASCII.
int CompareNoCase(void*, int left_bytes, const void* left, int right_bytes, const void* right) {
  const auto* a = static_cast<const unsigned char*>(left);
  const auto* b = static_cast<const unsigned char*>(right);
  const int common = std::min(left_bytes, right_bytes);
  for (int i = 0; i < common; ++i) {
    unsigned ca = a[i];
    unsigned cb = b[i];
    if ((ca | cb) & 0x80) {
      return QString::fromUtf8(reinterpret_cast<const char*>(a), left_bytes)
          .compare(QString::fromUtf8(reinterpret_cast<const char*>(b), right_bytes), Qt::CaseInsensitive);
    }
    if (ca - 'A' < 26) ca += 'a' - 'A';
    if (cb - 'A' < 26) cb += 'a' - 'A';
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return left_bytes < right_bytes ? -1 : left_bytes > right_bytes ? 1 : 0;
}

/// A layer over the engine's own file layer for the files of a compacted copy: every write, truncation and flush asks
/// the probe first and fails as on a full disk when it says so. Everything else goes through unchanged.
class ProbedFiles {
 public:
  explicit ProbedFiles(DiskProbe probe) : real_(sqlite3_vfs_find(nullptr)), probe_(probe) {
    name_ = "plexwork-probed-" + QByteArray::number(quintptr(this), 16);
    vfs_.iVersion = 1;
    vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = name_.constData();
    vfs_.pAppData = this;
    vfs_.xOpen = &ProbedFiles::Open;
    vfs_.xDelete = [](sqlite3_vfs* vfs, const char* name, int sync) {
      return Real(vfs)->xDelete(Real(vfs), name, sync);
    };
    vfs_.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* out) {
      return Real(vfs)->xAccess(Real(vfs), name, flags, out);
    };
    vfs_.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
      return Real(vfs)->xFullPathname(Real(vfs), name, size, out);
    };
    vfs_.xDlOpen = [](sqlite3_vfs* vfs, const char* name) { return Real(vfs)->xDlOpen(Real(vfs), name); };
    vfs_.xDlError = [](sqlite3_vfs* vfs, int size, char* out) { Real(vfs)->xDlError(Real(vfs), size, out); };
    vfs_.xDlSym = [](sqlite3_vfs* vfs, void* library, const char* symbol) {
      return Real(vfs)->xDlSym(Real(vfs), library, symbol);
    };
    vfs_.xDlClose = [](sqlite3_vfs* vfs, void* library) { Real(vfs)->xDlClose(Real(vfs), library); };
    vfs_.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
      return Real(vfs)->xRandomness(Real(vfs), size, out);
    };
    vfs_.xSleep = [](sqlite3_vfs* vfs, int micro) { return Real(vfs)->xSleep(Real(vfs), micro); };
    vfs_.xCurrentTime = [](sqlite3_vfs* vfs, double* now) { return Real(vfs)->xCurrentTime(Real(vfs), now); };
    vfs_.xGetLastError = [](sqlite3_vfs* vfs, int size, char* out) {
      return Real(vfs)->xGetLastError(Real(vfs), size, out);
    };
    registered_ = sqlite3_vfs_register(&vfs_, 0) == SQLITE_OK;
  }
  ~ProbedFiles() {
    if (registered_) sqlite3_vfs_unregister(&vfs_);
  }
  ProbedFiles(const ProbedFiles&) = delete;
  ProbedFiles& operator=(const ProbedFiles&) = delete;

  bool Registered() const { return registered_; }
  /// The name by which a file is opened through this layer.
  QString Uri(const QString& path) const {
    return u"file:" + QString::fromLatin1(QUrl::toPercentEncoding(path, "/")) + u"?vfs=" + QString::fromLatin1(name_);
  }
  /// Counts a step and tells whether it must fail.
  bool Fails() const { return probe_ && probe_(); }

 private:
  struct File {
    sqlite3_file base;
    ProbedFiles* owner;
    sqlite3_file* real;  // the engine's own file, which follows this one in memory
  };

  static ProbedFiles* Of(sqlite3_vfs* vfs) { return static_cast<ProbedFiles*>(vfs->pAppData); }
  static sqlite3_vfs* Real(sqlite3_vfs* vfs) { return Of(vfs)->real_; }
  static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
  static sqlite3_file* Real(sqlite3_file* file) { return Of(file)->real; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    File* probed = Of(file);
    probed->owner = Of(vfs);
    probed->real = reinterpret_cast<sqlite3_file*>(probed + 1);
    const int code = Real(vfs)->xOpen(Real(vfs), name, probed->real, flags, out_flags);
    // The engine closes a file whose methods are set, and only such a file.
    probed->base.pMethods = probed->real->pMethods ? &kMethods : nullptr;
    return code;
  }

  static const sqlite3_io_methods kMethods;

  sqlite3_vfs* real_;
  DiskProbe probe_;
  QByteArray name_;
  sqlite3_vfs vfs_{};
  bool registered_ = false;
};

const sqlite3_io_methods ProbedFiles::kMethods = {
    1,
    [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); },
    [](sqlite3_file* file, void* out, int size, sqlite3_int64 at) {
      return Real(file)->pMethods->xRead(Real(file), out, size, at);
    },
    [](sqlite3_file* file, const void* data, int size, sqlite3_int64 at) {
      if (Of(file)->owner->Fails()) return SQLITE_FULL;
      return Real(file)->pMethods->xWrite(Real(file), data, size, at);
    },
    [](sqlite3_file* file, sqlite3_int64 size) {
      if (Of(file)->owner->Fails()) return SQLITE_IOERR_TRUNCATE;
      return Real(file)->pMethods->xTruncate(Real(file), size);
    },
    [](sqlite3_file* file, int flags) {
      if (Of(file)->owner->Fails()) return SQLITE_IOERR_FSYNC;
      return Real(file)->pMethods->xSync(Real(file), flags);
    },
    [](sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); },
    [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xLock(Real(file), lock); },
    [](sqlite3_file* file, int lock) { return Real(file)->pMethods->xUnlock(Real(file), lock); },
    [](sqlite3_file* file, int* out) { return Real(file)->pMethods->xCheckReservedLock(Real(file), out); },
    [](sqlite3_file* file, int op, void* argument) {
      return Real(file)->pMethods->xFileControl(Real(file), op, argument);
    },
    [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); },
    [](sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); },
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr};

bool WritableHere(const QFileInfo& file) { return file.isWritable() && QFileInfo(file.absolutePath()).isWritable(); }

bool IsIdentifier(const QString& name) {
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return identifier.match(name).hasMatch();
}

void Bind(sqlite3_stmt* statement, int index, const QVariant& value) {
  if (value.isNull()) {
    sqlite3_bind_null(statement, index);
    return;
  }
  switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      sqlite3_bind_int64(statement, index, value.toLongLong());
      return;
    case QMetaType::ULongLong:
      sqlite3_bind_int64(statement, index, qint64(value.toULongLong()));
      return;
    case QMetaType::Double:
    case QMetaType::Float:
      sqlite3_bind_double(statement, index, value.toDouble());
      return;
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
      return;
    }
    case QMetaType::QDate:
      sqlite3_bind_text(statement, index, value.toDate().toString(Qt::ISODate).toUtf8().constData(), -1,
                        SQLITE_TRANSIENT);
      return;
    case QMetaType::QDateTime:
      sqlite3_bind_text(statement, index, value.toDateTime().toString(Qt::ISODate).toUtf8().constData(), -1,
                        SQLITE_TRANSIENT);
      return;
    default: {
      const QString text = value.toString();
      sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
    }
  }
}

QVariant Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
      return QVariant(qint64(sqlite3_column_int64(statement, index)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(statement, index));
    case SQLITE_TEXT: {
      const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, index));
      return QVariant(QString(reinterpret_cast<const QChar*>(text), sqlite3_column_bytes16(statement, index) / 2));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
      return QVariant(QByteArray(bytes, sqlite3_column_bytes(statement, index)));
    }
    default:
      return QVariant();
  }
}

}  // namespace

// --- Row ---------------------------------------------------------------------------------------------------------

Row::Row(std::shared_ptr<const QStringList> columns, std::vector<QVariant> values)
    : columns_(std::move(columns)), values_(std::move(values)) {}

const QVariant& Row::Value(int index) const {
  if (index < 0 || index >= Size()) {
    throw Error(ErrorNumber::NoSuchTable, QStringLiteral("The row has no column %1.").arg(index));
  }
  return values_[std::size_t(index)];
}

const QVariant& Row::Value(QStringView column) const {
  for (int i = 0; i < columns_->size(); ++i) {
    if (column.compare((*columns_)[i], Qt::CaseInsensitive) == 0) return values_[std::size_t(i)];
  }
  throw Error(ErrorNumber::NoSuchTable, QStringLiteral("The row has no column %1.").arg(column));
}

qint64 Row::Int(QStringView column) const { return Value(column).toLongLong(); }
double Row::Real(QStringView column) const { return Value(column).toDouble(); }
QString Row::Text(QStringView column) const { return Value(column).toString(); }
QByteArray Row::Blob(QStringView column) const { return Value(column).toByteArray(); }

// --- Database ----------------------------------------------------------------------------------------------------

Database::Database(QString path, QString password, OpenOptions options)
    : path_(std::move(path)), password_(std::move(password)), options_(options) {}

Database::~Database() { Disconnect(); }

std::unique_ptr<Database> Database::Open(const QString& path, const QString& password, const OpenOptions& options) {
  std::unique_ptr<Database> database(new Database(QFileInfo(path).absoluteFilePath(), password, options));
  database->Connect();
  return database;
}

QString Database::CipherVersion() {
  sqlite3* handle = nullptr;
  QString version;
  if (sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA cipher_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      version = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(handle);
  return version;
}

void Database::Connect() {
  const QFileInfo file(path_);
  if (file.isDir()) {
    throw Error(ErrorNumber::CannotOpen, QStringLiteral("%1 is a folder, not a database.").arg(Shown(path_)));
  }
  const bool new_file = !file.exists() || file.size() == 0;
  if (new_file && !options_.create) {
    if (!file.exists()) {
      throw Error(ErrorNumber::FileNotFound, QStringLiteral("There is no database %1.").arg(Shown(path_)));
    }
    throw Error(ErrorNumber::NotADatabase, QStringLiteral("%1 is empty, not a database.").arg(Shown(path_)));
  }
  if (new_file && options_.read_only) {
    throw Error(ErrorNumber::ReadOnly,
                QStringLiteral("The database %1 cannot be made while it is opened read-only.").arg(Shown(path_)));
  }
  if (new_file && !QFileInfo(file.absolutePath()).isWritable()) {
    throw Error(ErrorNumber::CannotOpen,
                QStringLiteral("The database %1 cannot be made: its folder cannot be written.").arg(Shown(path_)));
  }
  if (!new_file && !file.isReadable()) {
    throw Error(ErrorNumber::CannotOpen,
                QStringLiteral("The database %1 cannot be read: permission denied.").arg(Shown(path_)));
  }
  read_only_ = options_.read_only || (!new_file && !WritableHere(file));

  if (!TryLayout(WrittenLayout(), new_file) && (new_file || !TryLayout(OtherLayout(), new_file))) {
    QFile raw(path_);
    const QByteArray header = raw.open(QIODevice::ReadOnly) ? raw.read(16) : QByteArray();
    if (header.startsWith("SQLite format 3")) {
      throw Error(ErrorNumber::NotADatabase,
                  QStringLiteral("%1 is a database without encryption, not one of this program's.").arg(Shown(path_)));
    }
    if (file.size() >= 1024 && file.size() % 1024 == 0) {
      throw Error(
          ErrorNumber::WrongPassword,
          QStringLiteral("The password does not open the database %1, or the file is damaged.").arg(Shown(path_)));
    }
    throw Error(ErrorNumber::NotADatabase, QStringLiteral("%1 is not a database.").arg(Shown(path_)));
  }
}

bool Database::TryLayout(const std::vector<const char*>& pragmas, bool new_file) {
  Disconnect();
  // A writable connection may create files: compaction attaches the new file through it. Whether a missing main
  // file may be made was decided before.
  // Names are read as URIs, so that compaction can open its copy through a file layer of its own.
  const int flags = SQLITE_OPEN_URI | (read_only_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  const QByteArray name = QFile::encodeName(path_);
  if (const int code = sqlite3_open_v2(name.constData(), &handle_, flags, nullptr); code != SQLITE_OK) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(handle_));
    Disconnect();
    throw Error(ErrorNumber::CannotOpen,
                QStringLiteral("The database %1 cannot be opened: %2.").arg(Shown(path_), message));
  }
  sqlite3_extended_result_codes(handle_, 1);
  sqlite3_busy_timeout(handle_, options_.busy_timeout_ms);
  const QByteArray key = password_.toUtf8();
  sqlite3_key(handle_, key.constData(), int(key.size()));
  try {
    for (const char* pragma : pragmas) Exec(pragma);
    // Reading the schema is the first access that decrypts a page: it tells whether the key fits.
    const int code = sqlite3_exec(handle_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if ((code & 0xff) == SQLITE_NOTADB) {
      Disconnect();
      return false;
    }
    if (code != SQLITE_OK) Fail(code, QStringLiteral("open"));

    if (const int refused =
            sqlite3_create_collation_v2(handle_, "NOCASE", SQLITE_UTF8, nullptr, CompareNoCase, nullptr);
        refused != SQLITE_OK) {
      Fail(refused, QStringLiteral("NOCASE"));
    }
    // Sorting and temporary indexes stay in memory, so no decrypted page is ever written to a temporary file.
    Exec("PRAGMA temp_store = MEMORY");
    if (new_file) Exec("PRAGMA user_version = 0");  // writes the first page, so that the file is keyed from now on
    if (options_.exclusive) {
      Exec("PRAGMA locking_mode = EXCLUSIVE");
      // The lock is taken by the first access in this mode and then kept until the connection closes.
      Exec(read_only_ ? "SELECT count(*) FROM sqlite_master" : "BEGIN EXCLUSIVE");
      if (!read_only_) Exec("COMMIT");
    }
  } catch (...) {
    Disconnect();
    throw;
  }
  return true;
}

void Database::Disconnect() {
  for (sqlite3_stmt* statement : std::as_const(idle_)) sqlite3_finalize(statement);
  idle_.clear();
  if (handle_) sqlite3_close_v2(handle_);
  handle_ = nullptr;
  transaction_depth_ = 0;
}

void Database::Exec(const char* sql) {
  if (const int code = sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr); code != SQLITE_OK) {
    Fail(code, QString::fromUtf8(sql));
  }
}

void Database::Fail(int code, const QString& what) const {
  const QString message =
      handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_)) : QString::fromUtf8(sqlite3_errstr(code));
  const QString file = Shown(path_);
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw Error(ErrorNumber::Locked,
                  QStringLiteral("The database %1 is in use by another program; try again when it is free.").arg(file));
    case SQLITE_READONLY:
      throw Error(ErrorNumber::ReadOnly,
                  QStringLiteral("The database %1 is read-only; the change was not saved.").arg(file));
    case SQLITE_NOTADB:
      throw Error(ErrorNumber::NotADatabase, QStringLiteral("%1 is not a database.").arg(file));
    case SQLITE_CANTOPEN:
      throw Error(ErrorNumber::CannotOpen, QStringLiteral("The database %1 cannot be opened: %2.").arg(file, message));
    case SQLITE_CORRUPT:
      throw Error(ErrorNumber::Damaged, QStringLiteral("The database %1 is damaged: %2.").arg(file, message));
    case SQLITE_CONSTRAINT:
      if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) {
        throw Error(ErrorNumber::Duplicate, QStringLiteral("%1 (in %2)").arg(message, file));
      }
      break;
    case SQLITE_ERROR:
      if (message.startsWith(u"no such table") || message.startsWith(u"no such column")) {
        throw Error(ErrorNumber::NoSuchTable, QStringLiteral("%1 (in %2)").arg(message, file));
      }
      break;
    default:
      break;
  }
  throw Error(ErrorNumber::Failed,
              QStringLiteral("%1 failed in the database %2: %3").arg(what.left(80), file, message));
}

sqlite3_stmt* Database::Prepare(QStringView sql) {
  if (!handle_) throw Error(ErrorNumber::Failed, QStringLiteral("The database %1 is closed.").arg(Shown(path_)));
  if (auto found = idle_.find(sql.toString()); found != idle_.end()) {
    sqlite3_stmt* statement = found.value();
    idle_.erase(found);
    return statement;
  }
  sqlite3_stmt* statement = nullptr;
  const void* tail = nullptr;
  const int code = sqlite3_prepare16_v2(handle_, sql.utf16(), int(sql.size() * 2), &statement, &tail);
  if (code != SQLITE_OK) Fail(code, sql.toString());
  const auto* end = static_cast<const char16_t*>(tail);
  const QStringView rest(end, sql.utf16() + sql.size() - end);
  if (!rest.trimmed().isEmpty() && rest.trimmed() != u";") {
    sqlite3_finalize(statement);
    throw Error(ErrorNumber::Failed, QStringLiteral("One statement at a time: %1").arg(sql.left(80)));
  }
  return statement;
}

void Database::Release(const QString& sql, sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (!handle_ || idle_.contains(sql)) {
    sqlite3_finalize(statement);
  } else {
    idle_.insert(sql, statement);
  }
}

void Database::Step(QStringView sql, const Params& params, const std::function<void(const Row&)>* each, int* changes) {
  sqlite3_stmt* statement = Prepare(sql);
  struct Releaser {
    Database* database;
    QString sql;
    sqlite3_stmt* statement;
    ~Releaser() { database->Release(sql, statement); }
  } releaser{this, sql.toString(), statement};

  const int expected = sqlite3_bind_parameter_count(statement);
  if (expected != int(params.size())) {
    throw Error(
        ErrorNumber::Failed,
        QStringLiteral("The statement takes %1 values, not %2: %3").arg(expected).arg(params.size()).arg(sql.left(80)));
  }
  for (int i = 0; i < expected; ++i) Bind(statement, i + 1, params[std::size_t(i)]);

  std::shared_ptr<QStringList> columns;
  for (;;) {
    const int code = sqlite3_step(statement);
    if (code == SQLITE_DONE) break;
    if (code != SQLITE_ROW) Fail(code, sql.toString());
    if (!each) continue;
    const int count = sqlite3_column_count(statement);
    if (!columns) {
      columns = std::make_shared<QStringList>();
      for (int i = 0; i < count; ++i) {
        *columns << QString::fromUtf8(sqlite3_column_name(statement, i));
      }
    }
    std::vector<QVariant> values;
    values.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) values.push_back(Column(statement, i));
    (*each)(Row(columns, std::move(values)));
  }
  if (changes) *changes = sqlite3_changes(handle_);
}

int Database::Execute(QStringView sql, const Params& params) {
  int changes = 0;
  Step(sql, params, nullptr, &changes);
  return changes;
}

std::vector<Row> Database::Query(QStringView sql, const Params& params) {
  std::vector<Row> rows;
  const std::function<void(const Row&)> keep = [&](const Row& row) { rows.push_back(row); };
  Step(sql, params, &keep, nullptr);
  return rows;
}

std::optional<Row> Database::QueryOne(QStringView sql, const Params& params) {
  std::vector<Row> rows = Query(sql, params);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void Database::ForEach(QStringView sql, const Params& params, const std::function<void(const Row&)>& each) {
  Step(sql, params, &each, nullptr);
}

qint64 Database::LastInsertId() const { return handle_ ? sqlite3_last_insert_rowid(handle_) : 0; }

bool Database::HasTable(const QString& name) {
  return QueryOne(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {name}).has_value();
}

QStringList Database::ColumnsOf(const QString& table) {
  if (!IsIdentifier(table) || !HasTable(table)) return {};
  QStringList columns;
  // A pragma takes no bound values; the name has been checked to be a plain identifier of an existing table.
  for (const Row& row : Query(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table))) columns << row.Text(u"name");
  return columns;
}

QStringList Database::IntegrityCheck() {
  QStringList faults;
  for (const Row& row : Query(u"PRAGMA integrity_check")) {
    const QString text = row.Value(0).toString();
    if (text != u"ok") faults << text;
  }
  return faults;
}

int Database::UserVersion() {
  const std::optional<Row> row = QueryOne(u"PRAGMA user_version");
  return row ? int(row->Value(0).toLongLong()) : 0;
}

void Database::SetUserVersion(int version) {
  // A pragma takes no bound values; the text holds nothing but the number.
  Execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

bool Database::InTransaction() const { return handle_ && !sqlite3_get_autocommit(handle_); }

void Database::Compact(DiskProbe probe) {
  const QString file = Shown(path_);
  if (read_only_) {
    throw Error(ErrorNumber::ReadOnly,
                QStringLiteral("The database %1 is read-only and cannot be compacted.").arg(file));
  }
  if (InTransaction()) {
    throw Error(ErrorNumber::CompactFailed,
                QStringLiteral("The database %1 cannot be compacted while a change is being made.").arg(file));
  }
  const QString copy = path_ + QStringLiteral(".compacting");
  // The engine's journal of the copy goes with it, also when a write to it failed.
  const QString journal = copy + QStringLiteral("-journal");
  auto refuse = [&](const QString& why) {
    QFile::remove(copy);
    QFile::remove(journal);
    return Error(ErrorNumber::CompactFailed,
                 QStringLiteral("The database %1 could not be compacted and is as it was: %2").arg(file, why));
  };
  for (const QString& in_the_way : {copy, journal}) {
    if (QFileInfo(in_the_way).isDir() || (QFileInfo::exists(in_the_way) && !QFile::remove(in_the_way))) {
      throw Error(ErrorNumber::CompactFailed,
                  QStringLiteral("The database %1 could not be compacted and is as it was: %2 is in the way.")
                      .arg(file, Shown(in_the_way)));
    }
  }
  const ProbedFiles files(probe);
  if (!files.Registered()) throw refuse(QStringLiteral("the copy could not be made."));
  const int version = UserVersion();
  try {
    Execute(u"ATTACH DATABASE ? AS compacted KEY ?", {files.Uri(copy), password_});
  } catch (const Error& error) {
    throw refuse(error.Description());
  }
  try {
    if (CipherMajor() >= 4) Execute(u"PRAGMA compacted.cipher_compatibility = 3");
    // The copy is on the disk before it may replace the old file.
    Execute(u"PRAGMA compacted.synchronous = FULL");
    Query(u"SELECT sqlcipher_export('compacted')");
    Execute(QStringLiteral("PRAGMA compacted.user_version = %1").arg(version));
    const std::optional<Row> check = QueryOne(u"PRAGMA compacted.quick_check");
    if (!check || check->Value(0).toString() != u"ok")
      throw Error(ErrorNumber::Damaged, QStringLiteral("the copy is unsound"));
    Execute(u"DETACH DATABASE compacted");
  } catch (const Error& error) {
    sqlite3_exec(handle_, "DETACH DATABASE compacted", nullptr, nullptr, nullptr);
    // A copy that would not let go is closed with the connection, before its file layer goes.
    if (sqlite3_db_filename(handle_, "compacted")) {
      Disconnect();
      Connect();
    }
    throw refuse(error.Description());
  }
  Disconnect();
  const QByteArray from = QFile::encodeName(copy);
  const QByteArray to = QFile::encodeName(path_);
  if (files.Fails() || std::rename(from.constData(), to.constData()) != 0) {
    const Error error = refuse(QStringLiteral("the compacted copy could not replace it."));
    Connect();
    throw error;
  }
  // The rename is made lasting with the folder; either file is whole whatever happens here, so it is not told.
  const int folder = ::open(QFile::encodeName(QFileInfo(path_).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  Connect();
}

}  // namespace db
