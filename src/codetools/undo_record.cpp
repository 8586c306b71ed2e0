#include "codetools/undo_record.h"

#include <QHash>

#include "platform/ide/component.h"
#include "platform/vb/error.h"

namespace codetools {

bool UndoRecord::IsEmpty() const {
  for (const ModuleWrites& writes : modules_) {
    if (writes.module && !writes.lines.empty()) return false;
  }
  return true;
}

void UndoRecord::Begin(InsertKind kind) {
  kind_ = kind;
  modules_.clear();
}

void UndoRecord::Add(ide::CodeModule& module, std::vector<WrittenLine> lines) {
  if (lines.empty()) return;
  for (ModuleWrites& writes : modules_) {
    if (writes.module == &module) {
      writes.lines.insert(writes.lines.end(), lines.begin(), lines.end());
      return;
    }
  }
  modules_.push_back({&module, std::move(lines)});
}

UndoResult UndoInsert(UndoRecord& record) {
  UndoResult result;
  for (const ModuleWrites& writes : record.Modules()) {
    if (!writes.module) continue;
    ide::CodeModule& module = *writes.module;
    QHash<quint64, int> index_of;
    const std::vector<quint64>& ids = module.LineIds();
    index_of.reserve(qsizetype(ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i) index_of.insert(ids[i], int(i));

    const QStringList& lines = module.AllLines();
    std::vector<int> action(std::size_t(lines.size()), 0);  // 0 keep, 1 remove, 2 restore
    QHash<int, QString> restore;
    for (const WrittenLine& line : writes.lines) {
      const auto found = index_of.constFind(line.id);
      if (found == index_of.cend() || lines[*found] != line.after) {
        ++result.lines_kept;
        continue;
      }
      action[std::size_t(*found)] = line.inserted ? 1 : 2;
      if (!line.inserted) restore.insert(*found, line.before);
    }
    Rewrite rewrite;
    for (int i = 0; i < int(lines.size()); ++i) {
      if (action[std::size_t(i)] == 1) continue;
      rewrite.Keep(action[std::size_t(i)] == 2 ? restore.value(i) : lines[i], i);
    }
    try {
      WriteRewrite(module, 1, int(lines.size()), rewrite);
    } catch (const vb::Error& error) {
      if (error.Number() != vb::ErrorNumber::ModuleReadOnly) throw;
      result.read_only << (module.Parent() ? module.Parent()->Name() : QString());
    }
  }
  record.Clear();
  return result;
}

}  // namespace codetools
