#include "branches/declare_parts.h"

namespace branches {
namespace {

/// The first occurrence of `what` from `from` that stands outside a quoted text; -1 when there is none.
qsizetype FindOutsideQuotes(const QString& text, QStringView what, qsizetype from = 0) {
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'"') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && i >= from && QStringView(text).mid(i).startsWith(what)) return i;
  }
  return -1;
}

/// The position of the bracket that closes the one at `open`, quotes and nested brackets considered; -1 when it is
/// never closed.
qsizetype MatchingBracket(const QString& text, qsizetype open) {
  int depth = 0;
  bool quoted = false;
  for (qsizetype i = open; i < text.size(); ++i) {
    if (text[i] == u'"') quoted = !quoted;
    if (quoted) continue;
    if (text[i] == u'(') ++depth;
    if (text[i] == u')' && --depth == 0) return i;
  }
  return -1;
}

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

DeclareParts ParseDeclareText(const QString& node_text) {
  DeclareParts parts;
  parts.is_function = node_text.contains(QLatin1StringView("Declare Function "));

  const qsizetype lib = FindOutsideQuotes(node_text, u" Lib ");
  const qsizetype declared_from = lib < 0 ? 0 : lib;
  const qsizetype open = FindOutsideQuotes(node_text, u"(", declared_from);
  const qsizetype close = open < 0 ? -1 : MatchingBracket(node_text, open);

  const qsizetype alias = FindOutsideQuotes(node_text, u" Alias ", declared_from);
  if (alias < 0) {
    parts.alias = QStringLiteral("None");
  } else {
    const qsizetype start = alias + 7;
    parts.alias = open < 0 ? node_text.mid(start) : node_text.mid(start, open - start);
  }

  if (lib < 0) {
    parts.library = QStringLiteral("Unknown");
  } else {
    const qsizetype start = lib + 5;
    const qsizetype quote = node_text.indexOf(u'"', start + 1);
    if (node_text.mid(start, 1) == u"\"" && quote >= 0) {
      parts.library = node_text.mid(start, quote - start + 1);
    } else {
      const qsizetype end = alias >= 0 ? alias : open;
      parts.library = end < 0 ? node_text.mid(start) : node_text.mid(start, end - start);
    }
  }

  if (open >= 0) {
    const qsizetype end = close < 0 ? node_text.size() : close;
    parts.parameters = SplitParameters(node_text.mid(open + 1, end - open - 1));
  }

  // The return type follows the parameter list, or the library and alias when there is none.
  const qsizetype after = close >= 0 ? close + 1 : (open >= 0 ? node_text.size() : declared_from);
  const qsizetype as = FindOutsideQuotes(node_text, u" As ", after);
  if (as >= 0 && (close >= 0 || open < 0)) {
    parts.return_type = node_text.mid(as + 4).trimmed();
  } else {
    parts.return_type = parts.is_function ? QStringLiteral("Unknown") : QStringLiteral("None");
  }

  const qsizetype dash = node_text.indexOf(QLatin1StringView(" - "));
  const qsizetype declare = dash < 0 ? -1 : node_text.indexOf(QLatin1StringView(" Declare "), dash);
  if (dash < 0 || declare < 0 || declare <= dash + 3) {
    parts.scope = QStringLiteral("Public");
  } else {
    parts.scope = node_text.mid(dash + 3, declare - dash - 3);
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
  nodes.push_back(detail(u'C', QStringLiteral("Parameters (") + QString::number(parts.parameters.size()) + u')'));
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
