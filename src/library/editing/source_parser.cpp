#include "library/editing/source_parser.h"

#include "library/panes/library_images.h"
#include "platform/vb/codepage.h"
#include "platform/vb/file_io.h"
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

}  // namespace

std::vector<ParsedItem> ParseSourceLines(const QStringList& lines, const KindFilter& kinds) {
  const vb::ModuleOutline outline = vb::Outline(lines);
  std::vector<ParsedItem> items;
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
    items.push_back(Item(lines, declaration.name, parameters, declaration.line, std::max(last, declaration.line), kind,
                         ScopeIndex(declaration.scope_word, declaration.scope, false)));
  }
  for (const vb::Procedure& procedure : outline.Procedures()) {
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
  if (const std::optional<vb::ModuleKind> kind = vb::ModuleKindOfPath(path)) {
    lines = vb::ModuleFile::Read(path, codepage).VisibleLines();
  } else {
    for (const vb::TextLine& line : vb::SplitLines(vb::ReadFileBytes(path).bytes)) lines << codepage.Decode(line.bytes);
  }
  parsed.items = ParseSourceLines(lines, kinds);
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
