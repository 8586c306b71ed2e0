#include "branches/declare_parts.h"

#include "tree/node_key.h"

namespace branches {
namespace {

/// Splits a parameter list at the commas that stand outside brackets and quotes.
QStringList SplitParameters(const QString& list) {
  QStringList parameters;
  if (list.trimmed().isEmpty()) return parameters;
  int depth = 0;
  bool quoted = false;
  qsizetype start = 0;
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QChar c = list[i];
    if (c == u'"') quoted = !quoted;
    if (quoted) continue;
    if (c == u'(') ++depth;
    if (c == u')') --depth;
    if (c == u',' && depth == 0) {
      parameters << list.mid(start, i - start).trimmed();
      start = i + 1;
    }
  }
  parameters << list.mid(start).trimmed();
  return parameters;
}

}  // namespace

DeclareParts DeclarePartsOf(const vb::Declaration& declaration) {
  // A quoted name as the code writes it: inner quotes doubled.
  const auto quoted = [](const QString& text) {
    QString written = QStringLiteral("\"");
    written += QString(text).replace(u'"', QStringLiteral("\"\""));
    written += u'"';
    return written;
  };
  DeclareParts parts;
  parts.is_function = declaration.is_function;
  parts.alias = declaration.alias.isEmpty() ? QStringLiteral("None") : quoted(declaration.alias) + QStringLiteral(" ");
  parts.library = declaration.lib.isEmpty() ? QStringLiteral("Unknown") : quoted(declaration.lib);
  parts.parameters = SplitParameters(declaration.params);
  if (declaration.type_written) {
    parts.return_type = declaration.type_name;
  } else {
    parts.return_type = parts.is_function ? QStringLiteral("Unknown") : QStringLiteral("None");
  }
  switch (declaration.scope_word) {
    case vb::ScopeWord::Private:
      parts.scope = QStringLiteral("Private");
      break;
    case vb::ScopeWord::Friend:
      parts.scope = QStringLiteral("Friend");
      break;
    case vb::ScopeWord::Global:
      parts.scope = QStringLiteral("Global");
      break;
    default:
      parts.scope = QStringLiteral("Public");
      break;
  }
  return parts;
}

std::vector<NodeSpec> DeclareDetailNodes(const QString& declare_key, const DeclareParts& parts) {
  const QString base = QStringLiteral("DC") + declare_key;
  auto detail = [&](QChar letter, const QString& text) {
    return NodeSpec{declare_key, base + letter, text, Image::Property, {}, Image::None};
  };
  std::vector<NodeSpec> nodes;
  nodes.push_back(detail(u'A', QStringLiteral("Alias - ") + parts.alias));
  nodes.push_back(detail(u'B', QStringLiteral("Library - ") + parts.library));
  const QString parameters_key = base + u'C';
  nodes.push_back(detail(u'C', tree::texts::Counted(QStringLiteral("Parameters"), int(parts.parameters.size()))));
  for (qsizetype n = 0; n < parts.parameters.size(); ++n) {
    nodes.push_back({parameters_key,
                     QStringLiteral("DX") + parameters_key + u'P' + QString::number(n + 1),
                     parts.parameters[n],
                     Image::Property,
                     {},
                     Image::None});
  }
  nodes.push_back(detail(u'D', QStringLiteral("Return Type - ") + parts.return_type));
  nodes.push_back(detail(u'E', QStringLiteral("Scope - ") + parts.scope));
  nodes.push_back(detail(
      u'F', QStringLiteral("Type - ") + (parts.is_function ? QStringLiteral("Function") : QStringLiteral("Sub"))));
  return nodes;
}

}  // namespace branches
