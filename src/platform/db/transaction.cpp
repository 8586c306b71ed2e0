#include "platform/db/transaction.h"

#include "platform/db/database.h"
#include "platform/db/error.h"

namespace db {
namespace {

QString SavepointName(int depth) { return QStringLiteral("level%1").arg(depth); }

}  // namespace

Transaction::Transaction(Database& database) : database_(database), depth_(database.transaction_depth_) {
  if (depth_ == 0) {
    database_.Execute(u"BEGIN IMMEDIATE");
  } else {
    database_.Execute(QStringLiteral("SAVEPOINT %1").arg(SavepointName(depth_)));
  }
  ++database_.transaction_depth_;
}

Transaction::~Transaction() {
  if (open_) Rollback();
}

void Transaction::Commit() {
  if (!open_) throw Error(ErrorNumber::Failed, QStringLiteral("The change was already ended."));
  if (depth_ + 1 != database_.transaction_depth_) {
    throw Error(ErrorNumber::Failed, QStringLiteral("An inner change is still open."));
  }
  if (depth_ == 0) {
    database_.Execute(u"COMMIT");
  } else {
    database_.Execute(QStringLiteral("RELEASE %1").arg(SavepointName(depth_)));
  }
  open_ = false;
  --database_.transaction_depth_;
}

void Transaction::Rollback() {
  if (!open_) return;
  open_ = false;
  database_.transaction_depth_ = depth_;
  // The engine may have ended the transaction itself after a failed write; then there is nothing left to undo.
  if (!database_.InTransaction()) return;
  try {
    if (depth_ == 0) {
      database_.Execute(u"ROLLBACK");
    } else {
      database_.Execute(QStringLiteral("ROLLBACK TO %1").arg(SavepointName(depth_)));
      database_.Execute(QStringLiteral("RELEASE %1").arg(SavepointName(depth_)));
    }
  } catch (const Error&) {
    // Nothing more can be done here; the engine rolls back a transaction that is never committed.
  }
}

}  // namespace db
