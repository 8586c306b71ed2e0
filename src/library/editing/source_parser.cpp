#include "library/editing/source_parser.h"

#include "library/panes/library_images.h"
#include "platform/vb/codepage.h"
#include "platform/vb/file_io.h"
#include "platform/vb/lexer.h"
#include "platform/vb/module_file.h"
#include "platform/vb/outline.h"
#include "platform/vb/text_lines.h"

namespace library {
namespace {

// The code kinds as the code-kind table numbers them.
constexpr int kConstant = 0, kDeclare = 1, kEnum = 2, kEvent = 3, kFunction = 4, kProperty = 5, kSub = 6, kType = 7;

/// The scope-name table's index of a scope word with the scope it gives.
int ScopeIndex(vb::ScopeWord word, vb::Scope scope, bool is_static) {
  if (word == vb::ScopeWord::Global) return 1;
  if (is_static || word == vb::ScopeWord::Static) return 4;
  switch (scope) {
    case vb::Scope::Friend:
      return 0;
    case vb::Scope::Private:
      return 2;
    case vb::Scope::Public:
      return 3;
  }
  return 3;
}

ParsedItem Item(const QStringList& lines, const QString& name, const QString& parameters, int first, int last, int kind,
                int scope) {
  ParsedItem item;
  item.name = name;
  item.parameters = parameters;
  item.line = first;
  item.kind = kind;
  item.scope = scope;
  QStringList text;
  for (int line = first; line <= last && line <= lines.size(); ++line) {
    const QString& code = lines[line - 1];
    text << code;
    if (!code.trimmed().isEmpty()) ++item.line_count;
  }
  item.text = text.join(QStringLiteral("\r\n"));
  return item;
}

/// The token after which a constant's text begins: its Const keyword, or nothing.
const vb::Token* ConstKeyword(const std::vector<vb::Token>& tokens, QStringView line) {
  for (const vb::Token& token : tokens) {
    if (token.Is(line, QLatin1StringView("Const"))) return &token;
    // Only scope words, a label or a line number may stand before it.
    if (token.kind == vb::TokenKind::Label || token.kind == vb::TokenKind::LineNumber) continue;
    if (token.Is(line, QLatin1StringView("Private")) || token.Is(line, QLatin1StringView("Public")) ||
        token.Is(line, QLatin1StringView("Global"))) {
      continue;
    }
    return nullptr;
  }
  return nullptr;
}

/// A constant is listed with what follows its keyword, its value included ("MAX = 10"), without the comment; a
/// continued statement is read as one line. `fallback` serves when the statement holds no such text.
QString ConstantName(const QStringList& lines, int first, int last, const QString& fallback) {
  QStringList parts;
  for (int line = first; line <= last && line <= lines.size(); ++line) {
    QString part = vb::StripComment(lines[line - 1]).trimmed();
    if (line < last && part.endsWith(u'_')) part.chop(1);
    parts << part.trimmed();
  }
  const QString statement = parts.join(u' ');
  const vb::LexedLine lexed = vb::Tokenize(statement);
  const vb::Token* keyword = ConstKeyword(lexed.tokens, statement);
  if (keyword == nullptr) return fallback;
  const QString text = statement.mid(keyword->End()).trimmed();
  return text.isEmpty() ? fallback : text;
}

/// The constants declared inside a procedure's body, each with the lines of its statement.
void AddLocalConstants(const QStringList& lines, const std::vector<vb::Line>& scanned, const vb::Procedure& procedure,
                       std::vector<ParsedItem>& items) {
  const int body_end = procedure.end_line > 0 ? procedure.end_line - 1 : procedure.last_line;
  for (int line = procedure.header.last + 1; line <= body_end && line <= int(scanned.size()); ++line) {
    const vb::Line& scan = scanned[std::size_t(line - 1)];
    if (scan.continues_previous || scan.is_comment_only) continue;
    if (ConstKeyword(vb::Tokenize(scan.text).tokens, scan.text) == nullptr) continue;
    int last = line;
    while (last < int(scanned.size()) && scanned[std::size_t(last - 1)].continues_next) ++last;
    // A constant of a procedure is seen by that procedure alone: private, as a module's plain Const is.
    items.push_back(Item(lines, ConstantName(lines, line, last, QString()), QString(), line, last, kConstant,
                         ScopeIndex(vb::ScopeWord::None, vb::Scope::Private, false)));
    line = last;
  }
}

}  // namespace

std::vector<ParsedItem> ParseSourceLines(const QStringList& lines, const KindFilter& kinds) {
  const vb::ModuleOutline outline = vb::Outline(lines);
  std::vector<ParsedItem> items;
  int last_constant_line = 0;
  for (const vb::Declaration& declaration : outline.Declarations()) {
    int kind = -1;
    switch (declaration.kind) {
      case vb::DeclarationKind::Constant:
        kind = kConstant;
        break;
      case vb::DeclarationKind::Declare:
        kind = kDeclare;
        break;
      case vb::DeclarationKind::Enum:
        kind = kEnum;
        break;
      case vb::DeclarationKind::Event:
        kind = kEvent;
        break;
      case vb::DeclarationKind::Type:
        kind = kType;
        break;
      default:
        break;
    }
    if (kind < 0 || !kinds[std::size_t(kind)]) continue;
    const bool block = kind == kEnum || kind == kType;
    // A block that is never closed runs to the end of the declarations, not beyond.
    const int last = block ? (declaration.end_line > 0 ? declaration.end_line : outline.CountOfDeclarationLines())
                           : declaration.last_line;
    const QString parameters = kind == kDeclare || kind == kEvent ? declaration.params : QString();
    QString name = declaration.name;
    if (kind == kConstant) {
      // "Const A = 1, B = 2" is one line of the file and one item.
      if (declaration.line == last_constant_line) continue;
      last_constant_line = declaration.line;
      name = ConstantName(lines, declaration.line, std::max(declaration.last_line, declaration.line), declaration.name);
    }
    items.push_back(Item(lines, name, parameters, declaration.line, std::max(last, declaration.line), kind,
                         ScopeIndex(declaration.scope_word, declaration.scope, false)));
  }
  const std::vector<vb::Line> scanned = vb::ScanLines(lines);
  for (const vb::Procedure& procedure : outline.Procedures()) {
    // A procedure's constants are listed also while its own kind is filtered out.
    if (kinds[std::size_t(kConstant)]) AddLocalConstants(lines, scanned, procedure, items);
    const int kind = procedure.type == vb::ProcType::Sub        ? kSub
                     : procedure.type == vb::ProcType::Function ? kFunction
                                                                : kProperty;
    if (!kinds[std::size_t(kind)]) continue;
    // Without an End line the procedure runs to the last line of the code.
    const int last = procedure.end_line > 0 ? procedure.end_line : procedure.last_line;
    items.push_back(Item(lines, procedure.name, procedure.params, procedure.header.first, last, kind,
                         ScopeIndex(procedure.scope_word, procedure.scope, procedure.is_static)));
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const ParsedItem& a, const ParsedItem& b) { return a.line < b.line; });
  return items;
}

ParsedFile ParseSourceFile(const QString& path, const KindFilter& kinds) {
  ParsedFile parsed;
  parsed.path = path;
  const vb::Codepage codepage;
  QStringList lines;
  // The line of the file that each line of the code was read from, from 1: a module's header and hidden
  // attributes come before and between them.
  std::vector<int> file_lines;
  if (const std::optional<vb::ModuleKind> kind = vb::ModuleKindOfPath(path)) {
    const vb::ModuleFile module = vb::ModuleFile::Read(path, codepage);
    for (const vb::CodeLine& line : module.Code()) {
      if (line.hidden) continue;
      lines << line.text;
      file_lines.push_back(line.source >= 0 ? int(line.source) + 1 : 0);
    }
  } else {
    for (const vb::TextLine& line : vb::SplitLines(vb::ReadFileBytes(path).bytes)) lines << codepage.Decode(line.bytes);
  }
  parsed.items = ParseSourceLines(lines, kinds);
  for (ParsedItem& item : parsed.items) {
    if (item.line >= 1 && std::size_t(item.line) <= file_lines.size() && file_lines[std::size_t(item.line - 1)] > 0) {
      item.line = file_lines[std::size_t(item.line - 1)];
    }
  }
  return parsed;
}

int SourceFileImage(const QString& path) {
  if (!path.contains(u'.')) return 20;
  const QString end = path.right(3).toUpper();
  if (end == u"BAS") return 19;
  if (end == u"CLS") return 16;
  if (end == u"CTL") return 22;
  if (end == u"DOB") return 17;
  if (end == u"FRM") return 18;
  if (end == u"PAG") return 21;
  return 20;
}

}  // namespace library
