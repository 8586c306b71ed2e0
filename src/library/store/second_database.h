#pragma once
/// The second library database, from which items are imported and to which they are exported: opened beside the
/// master database only when it is another file and one of ours. A refusal says why in the words the user sees.

#include <QString>
#include <memory>

#include "core/master_database.h"

namespace library {

/// Why a second database was not opened.
enum class SecondRefusal {
  None,
  SameFile,      // the file that is open as the master database, under any spelling of its path
  NotOurs,       // opens, but carries no version row of ours
  NoVersionRow,  // its version table is empty: refused without a word
  Damaged,       // ours, but tables or columns of the library are missing or the file is unsound
  Failed,        // missing, wrong password, locked, damaged: the error says which
};

struct SecondOpen {
  std::unique_ptr<core::MasterDatabase> database;
  SecondRefusal refusal = SecondRefusal::None;
  /// The message for a refusal: its text and title. Empty when the refusal is told nothing.
  QString text;
  QString title;
};

/// Opens `path` as the second database. `main_path` is the master database's file. `read_only` opens it without
/// writing anything; a file that cannot be written opens so too (its Db().IsReadOnly() says which).
SecondOpen OpenSecondDatabase(const QString& path, const QString& main_path, const QString& password,
                              bool read_only = false);

/// Whether two paths name the same file: the same file on disk by any spelling, or the same text when neither
/// exists.
bool SameFile(const QString& a, const QString& b);

}  // namespace library
