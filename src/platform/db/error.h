#pragma once
/// The one error the database layer throws: a number that callers test for, and a description that names the file
/// and says what went wrong in words a user can act on. A description never holds the password.

#include <QString>
#include <stdexcept>

namespace db {

/// Error numbers that callers test for.
enum class ErrorNumber : int {
  Failed = 3000,         // any other failure of the engine; the description carries its message
  FileNotFound = 3024,   // no file at the path, and creating one was not asked for
  WrongPassword = 3031,  // an encrypted database that the password does not open
  ReadOnly = 3027,       // a write into a database that was opened read-only or whose file cannot be written
  Locked = 3045,         // another connection holds the file, and it stayed busy for the whole timeout
  CannotOpen = 3051,     // the file or its folder cannot be opened or created
  Duplicate = 3022,      // a row would break a unique key
  NotADatabase = 3343,   // a file that is no database of ours (plain text, a plain database, random bytes)
  NoSuchTable = 3078,    // a table or column that the statement names is not there
  CompactFailed = 3356,  // compaction could not finish; the database is as it was before
  Damaged = 3049,        // the integrity check found faults
};

class Error : public std::runtime_error {
 public:
  Error(ErrorNumber number, const QString& description);
  ErrorNumber Number() const { return number_; }
  int Code() const { return int(number_); }
  const QString& Description() const { return description_; }

 private:
  ErrorNumber number_;
  QString description_;
};

}  // namespace db
