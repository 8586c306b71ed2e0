#pragma once
/// Copies items from one library database into another: a snip into a category, a category with all its snips
/// into a library, a handler or a header. Each copy is one transaction in the target database, so that a failure
/// or a killed process leaves the whole item there or nothing of it.

#include <functional>

#include "library/store/library_store.h"

namespace library {

/// Copies a snip of `from` into a category of `to`. Returns the new id, or nothing when the snip is gone.
std::optional<qint64> TransferSnip(const LibraryStore& from, LibraryStore& to, qint64 func_id, qint64 cat_id,
                                   qint64 lib_id);

/// Copies a category of `from`, with every snip it holds, into a library of `to` under the same name. Returns the
/// new category's id, or nothing when the category is gone. `copied` hears of each snip as it is written.
std::optional<qint64> TransferCategory(const LibraryStore& from, LibraryStore& to, qint64 cat_id, qint64 lib_id,
                                       const std::function<void(int copied)>& copied = {});

/// Copies a handler or a header; nothing when it is gone.
std::optional<qint64> TransferTemplate(const LibraryStore& from, LibraryStore& to, TemplateKind kind, qint64 id);

}  // namespace library
