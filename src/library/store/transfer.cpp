#include "library/store/transfer.h"

#include "platform/db/database.h"
#include "platform/db/transaction.h"

namespace library {

std::optional<qint64> TransferSnip(const LibraryStore& from, LibraryStore& to, qint64 func_id, qint64 cat_id,
                                   qint64 lib_id) {
  std::optional<SnipRow> snip = from.FindSnip(func_id);
  if (!snip) return std::nullopt;
  snip->cat_id = cat_id;
  snip->lib_id = lib_id;
  return to.AddSnip(*snip);
}

std::optional<qint64> TransferCategory(const LibraryStore& from, LibraryStore& to, qint64 cat_id, qint64 lib_id,
                                       const std::function<void(int copied)>& copied) {
  const std::optional<db::Row> category =
      from.Database().QueryOne(u"SELECT CatID, LibID, CatName FROM Categories WHERE CatID = ?", {cat_id});
  if (!category) return std::nullopt;
  db::Transaction transaction(to.Database());
  const qint64 new_id = to.AddCategory(lib_id, category->Text(u"CatName"));
  int count = 0;
  for (const SnipName& name : from.SnipsOf(cat_id, category->Int(u"LibID"))) {
    if (!TransferSnip(from, to, name.func_id, new_id, lib_id)) continue;
    if (copied) copied(++count);
  }
  transaction.Commit();
  return new_id;
}

std::optional<qint64> TransferTemplate(const LibraryStore& from, LibraryStore& to, TemplateKind kind, qint64 id) {
  const std::optional<TemplateRow> row = from.FindTemplate(kind, id);
  if (!row) return std::nullopt;
  return to.AddTemplate(kind, row->name, row->body);
}

}  // namespace library
