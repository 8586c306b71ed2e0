#pragma once
/// What the last insertion wrote, line by line and by the lines' identities, so that Undo Insert takes out exactly
/// that, where it is now, and nothing else: lines the user has changed since, and everything else in the modules,
/// stay as they are.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

#include "codetools/rewrite.h"
#include "platform/ide/code_module.h"

namespace codetools {

/// What the last change to code was, for Undo Insert: a header, a handler, line numbers, or any other insertion.
enum class InsertKind { None = 0, Header = 1, Handler = 2, LineNumbers = 3, Plain = 9 };

struct ModuleWrites {
  QPointer<ide::CodeModule> module;
  std::vector<WrittenLine> lines;
};

class UndoRecord {
 public:
  InsertKind Kind() const { return kind_; }
  bool IsEmpty() const;
  /// Starts a new record, forgetting the last one.
  void Begin(InsertKind kind);
  void Clear() { Begin(InsertKind::None); }
  void Add(ide::CodeModule& module, std::vector<WrittenLine> lines);
  const std::vector<ModuleWrites>& Modules() const { return modules_; }

 private:
  InsertKind kind_ = InsertKind::None;
  std::vector<ModuleWrites> modules_;
};

struct UndoResult {
  /// Lines of the insertion that the user has changed since, left as they are.
  int lines_kept = 0;
  /// Modules that could not be changed, by name.
  QStringList read_only;
};

/// Takes back what the record says was written: an inserted line goes, a rewritten line gets its old text, each only
/// while it is still there as it was written. Each module is written once; a read-only module is named and the
/// others are still done. The record is emptied.
UndoResult UndoInsert(UndoRecord& record);

}  // namespace codetools
