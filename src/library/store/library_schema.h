#pragma once
/// Whether a database can hold the library: every table and column that the library reads and writes is there,
/// and the engine finds the file sound. A database that fails shows half a library and loses what it cannot
/// hold, so it is refused before anything of it is shown or written.

#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Database;
}

namespace library {

/// The tables and columns of the library that `database` lacks, as "Table" or "Table.Column", in table order.
QStringList MissingLibraryParts(db::Database& database);

/// What is wrong with the file as a library database, in a sentence for the user; nothing when it is sound.
/// A file that does not open at all is left to the caller, whose opening reports it.
std::optional<QString> LibraryDatabaseFault(const QString& path, const QString& password);

/// The same for a database already open.
std::optional<QString> LibraryDatabaseFault(db::Database& database);

}  // namespace library
