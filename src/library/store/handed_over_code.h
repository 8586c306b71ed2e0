#pragma once
/// Code that a code window hands over to the library becomes a new item of it: a snip of the auto-add category, an
/// error handler or a header. The new row is written in one transaction; the library window, when it is open,
/// adds the item's node and shows it, and while it is closed the item appears in its tree when it next opens.

#include <QString>
#include <optional>

#include "library/store/library_store.h"

namespace library {

/// What handed-over code becomes, numbered as the code window's Add to Snippets, Handlers and Headers hand it.
enum class HandOver : int { Snip = 1, Handler = 2, Header = 3 };

/// The kind from its number; nothing for any other number.
std::optional<HandOver> HandOverOf(int mode);

/// The name a new handler or header has until the user gives it another.
QString DefaultTemplateName(TemplateKind kind);

/// What was added: the new record, and for a snip the category it went into and its fields as written.
struct HandedOver {
  HandOver kind = HandOver::Snip;
  qint64 id = 0;
  SnipRow snip;
};

/// The snip that handed-over code makes in a category: named and given parameters from its first line, its scope
/// from the word it begins with, its path "Pasted from " and `source` ("Project.Component").
SnipRow SnipOfHandedOverCode(const QString& code, const CategoryRow& category, const QString& source);

/// Adds handed-over code to the library. A handler or header keeps the code whole as its body under the default
/// name; a snip goes into the auto-add category, and nothing is added when the library has none. Throws the
/// database's error when the write fails; nothing of it is then kept.
std::optional<HandedOver> AddHandedOverCode(LibraryStore& store, HandOver kind, const QString& code,
                                            const QString& source = {});

}  // namespace library
