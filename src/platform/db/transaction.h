#pragma once
/// A change that is saved whole or not at all: everything written while the transaction lives is kept only when
/// Commit is called; leaving the scope any other way (a return, an error) takes it all back. Transactions nest; an
/// inner one that is taken back leaves the outer one open.

#include <QString>

namespace db {

class Database;

class Transaction {
 public:
  /// Takes the write lock at once, so that a busy file fails here (Locked) rather than halfway through the change.
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  /// Keeps the changes. A failure to commit throws and leaves the changes to be taken back by the destructor.
  void Commit();
  /// Takes the changes back now; the destructor then does nothing.
  void Rollback();

 private:
  Database& database_;
  int depth_;
  bool open_ = true;
};

}  // namespace db
