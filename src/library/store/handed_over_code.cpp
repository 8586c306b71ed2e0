#include "library/store/handed_over_code.h"

#include "core/static_tables.h"

namespace library {
namespace {

/// The scope of handed-over code from the word it begins with, letter case exact.
int ScopeOfText(const QString& text) {
  if (text.startsWith(u"Private")) return 2;
  if (text.startsWith(u"Friend")) return 0;
  if (text.startsWith(u"Global")) return 1;
  if (text.startsWith(u"Static")) return 4;
  return 3;
}

}  // namespace

std::optional<HandOver> HandOverOf(int mode) {
  switch (mode) {
    case int(HandOver::Snip):
    case int(HandOver::Handler):
    case int(HandOver::Header):
      return HandOver(mode);
    default:
      return std::nullopt;
  }
}

QString DefaultTemplateName(TemplateKind kind) {
  return kind == TemplateKind::Handler ? QStringLiteral("New Handler") : QStringLiteral("New Header");
}

SnipRow SnipOfHandedOverCode(const QString& code, const CategoryRow& category, const QString& source) {
  SnipRow snip;
  snip.cat_id = category.cat_id;
  snip.lib_id = category.lib_id;
  snip.code = code;
  snip.scope = ScopeOfText(code);
  snip.type = int(core::CodeKind::Other);
  snip.name = code.left(20);
  snip.parameters = QStringLiteral("()");
  const qsizetype crlf = code.indexOf(u"\r\n");
  const qsizetype line_end = crlf >= 0 ? crlf : code.indexOf(u'\n');
  if (line_end >= 0) {
    const QString first = code.left(line_end);
    // A name shows on one line of the tree: it never takes the line break and what follows it.
    snip.name = first.left(20);
    const qsizetype open = first.indexOf(u'(');
    if (open >= 0) {
      snip.name = first.left(open);
      const qsizetype close = first.indexOf(u')', open);
      if (close >= 0) snip.parameters = first.mid(open, close - open + 1);
    }
  }
  snip.name = snip.name.left(kSnipNameLimit);
  snip.path = QStringLiteral("Pasted from ") + source;
  return snip;
}

std::optional<HandedOver> AddHandedOverCode(LibraryStore& store, HandOver kind, const QString& code,
                                            const QString& source) {
  HandedOver added;
  added.kind = kind;
  if (kind == HandOver::Snip) {
    const std::optional<CategoryRow> category = store.FindAutoAddCategory();
    if (!category) return std::nullopt;
    added.snip = SnipOfHandedOverCode(code, *category, source);
    added.id = store.AddSnip(added.snip);
    added.snip.func_id = added.id;
    return added;
  }
  const TemplateKind template_kind = kind == HandOver::Handler ? TemplateKind::Handler : TemplateKind::Header;
  added.id = store.AddTemplate(template_kind, DefaultTemplateName(template_kind), code);
  return added;
}

}  // namespace library
