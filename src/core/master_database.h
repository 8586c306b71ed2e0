#pragma once
/// The master database: the library of snips, packages, handlers, headers and smart variables, the projects and
/// their tasks, and the database-wide values (the version row and the favourite snips). It knows the whole schema,
/// makes a new database whole or not at all, tells our databases from others, and hands out project ids.

#include <QLatin1String>
#include <QString>
#include <array>
#include <memory>

#include "platform/db/database.h"

namespace ide {
class Vbe;
}

namespace core {

/// The text in the version row that marks a database as one of ours.
inline constexpr QLatin1String kDatabaseVersion("ZqOrvanePlexwork 4.0");
/// The value of `Projects.ProjGUID` that a new row gets is its `ProjID` plus this.
inline constexpr qint64 kProjGuidOffset = 10000000;

/// The password that opens the databases when the setting holds none.
QString DefaultDatabasePassword();
/// The password in effect: the environment's PLEXWORK_DB_PASSWORD when it is set, else the setting, else the
/// default. Nothing shows, logs or writes it.
QString DatabasePassword(const QString& setting);

/// A snip among the favourites: its id (0 for an empty slot) and its title.
struct FavoriteSnip {
  qint64 func_id = 0;
  QString title;
  friend bool operator==(const FavoriteSnip&, const FavoriteSnip&) = default;
};

/// The values that the database keeps for the whole add-in.
struct DatabaseDefaults {
  qint64 default_handler = -1;  // -1 is the built-in handler
  qint64 default_header = 1;
  qint64 default_package = 1;
  std::array<FavoriteSnip, 10> favorites;
};

/// What GetProjID found or made: the row's `ProjID`, and the text the project must keep as its "Id" when it has
/// to store a new one.
struct ProjectId {
  qint64 proj_id = -1;
  std::optional<QString> store_id;
};

class MasterDatabase {
 public:
  struct OpenOptions {
    bool exclusive = false;
    /// Makes the default database when the file is missing.
    bool create_missing = false;
    int busy_timeout_ms = 2000;
    /// Opens without writing anything, as for a file that cannot be written.
    bool read_only = false;
  };

  /// Opens a database of ours. A file without our version row is NotADatabase and is left as it was; so are a
  /// wrong password, a locked and a damaged file (the errors of db::Database). A file that cannot be written opens
  /// read-only (Db().IsReadOnly()).
  static std::unique_ptr<MasterDatabase> Open(const QString& path, const QString& password, const OpenOptions& options);
  /// Makes a new database with every table and the rows that the add-in takes for granted. It is built in a file
  /// beside the target and renamed into place only when complete, so a failure leaves no file behind.
  static void Create(const QString& path, const QString& password);
  /// Whether the database carries our version text, as every database that this program made does.
  static bool IsOurs(db::Database& database);

  db::Database& Db() { return *db_; }
  const QString& Path() const { return db_->Path(); }

  /// The defaults as the database holds them: a header or package id below 1 reads as 1; favourite slots that
  /// the database lacks are empty ("zzz" and the slot number).
  DatabaseDefaults ReadDefaults();
  /// Writes them back in one transaction.
  void WriteDefaults(const DatabaseDefaults& defaults);

  /// The `ProjID` of the project's row. `stored_id` is the project's "Id" value: empty (or no number) makes a new
  /// row whose `ProjGUID` is `ProjID` + 10000000, or the next free number when another row has that one, and asks
  /// the caller to store it; a number that no row has as `ProjGUID` makes a row with it; otherwise that row's id.
  ProjectId GetProjID(const QString& project_name, const QString& stored_id);

  /// Compacts the file in place of the old one; on failure it is as it was (db::Database::Compact).
  void Compact();

 private:
  explicit MasterDatabase(std::unique_ptr<db::Database> database) : db_(std::move(database)) {}
  /// Adds the tables that an older database of ours lacks.
  void CompleteSchema();

  std::unique_ptr<db::Database> db_;
};

/// GetProjID for a project open in the IDE: -1 when no open project has that name, when it has never been saved or
/// when no row could be found or made. Keeps a new id in the project as "Id" in the section "Kelmora".
qint64 GetProjID(MasterDatabase& database, ide::Vbe& vbe, const QString& project_name);

}  // namespace core
