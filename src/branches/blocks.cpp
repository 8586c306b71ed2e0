#include "branches/blocks.h"

#include "platform/vb/lexer.h"
#include "tree/node_key.h"

namespace branches {
namespace {

/// Whether the line is the block's own End statement (and not a line that follows a block left open).
bool IsOwnEnd(const QString& line, BlockKind kind) {
  const vb::LexedLine lexed = vb::Tokenize(line);
  std::size_t i = 0;
  while (i < lexed.tokens.size() &&
         (lexed.tokens[i].kind == vb::TokenKind::LineNumber || lexed.tokens[i].kind == vb::TokenKind::Label)) {
    ++i;
  }
  return i + 1 < lexed.tokens.size() && lexed.tokens[i].Is(line, QLatin1StringView("End")) &&
         lexed.tokens[i + 1].Is(line, kind == BlockKind::Enum ? QLatin1StringView("Enum") : QLatin1StringView("Type"));
}

/// The block's line from its name on: "Colors ' the palette".
QString BlockTitle(const QString& joined, BlockKind kind) {
  const vb::LexedLine lexed = vb::Tokenize(joined);
  const QLatin1StringView word = kind == BlockKind::Enum ? QLatin1StringView("Enum") : QLatin1StringView("Type");
  for (std::size_t i = 0; i + 1 < lexed.tokens.size(); ++i) {
    if (lexed.tokens[i].Is(joined, word)) return joined.mid(lexed.tokens[i + 1].start).trimmed();
  }
  return joined.trimmed();
}

}  // namespace

std::vector<Block> ScanBlocks(const ModuleCode& code, BlockKind kind, const QString& parent_key) {
  const bool is_enum = kind == BlockKind::Enum;
  const vb::DeclarationKind wanted = is_enum ? vb::DeclarationKind::Enum : vb::DeclarationKind::Type;
  const QString prefix = is_enum ? QStringLiteral("MN") : QStringLiteral("MT");
  const QString block_word = is_enum ? QStringLiteral("ENUM") : QStringLiteral("TYPE");
  const QString line_word = is_enum ? QStringLiteral("ENUT") : QStringLiteral("TYPM");
  const int line_count = int(code.lines.size());

  std::vector<Block> blocks;
  for (const vb::Declaration& declaration : code.outline.Declarations()) {
    if (declaration.kind != wanted) continue;
    const int k = int(blocks.size());
    Block block;
    block.line = declaration.line;
    const bool is_private = declaration.scope_word == vb::ScopeWord::Private;
    block.node.parent_key = parent_key;
    block.node.key = prefix + parent_key + block_word + QString::number(k);
    block.node.image = is_enum ? (is_private ? Image::PrivateEnum : Image::Enum)
                               : (is_private ? Image::PrivateType : Image::ObjectBrowser);
    block.node.tag = QString::number(declaration.line);
    // The block and its lines stand for the block by name, which edits above it do not change.
    block.node.member = declaration.name;
    block.node.kind = BranchKind::Block;

    int last_inner = std::min(declaration.end_line, line_count);
    if (last_inner > declaration.last_line && IsOwnEnd(code.lines[last_inner - 1], kind)) --last_inner;
    for (int line = declaration.last_line + 1; line <= last_inner; ++line) {
      const int m = int(block.lines.size());
      BlockLine inner;
      inner.line = line;
      inner.node.parent_key = block.node.key;
      inner.node.key = prefix + parent_key + QString::number(k + 1) + line_word + QString::number(m);
      inner.node.text = code.lines[line - 1].trimmed();
      inner.node.image = is_enum ? Image::EnumMember : Image::PrivateVariable;
      inner.node.tag = QString::number(line);
      inner.node.member = declaration.name;
      inner.node.kind = BranchKind::BlockLine;
      block.lines.push_back(std::move(inner));
    }
    block.node.text = tree::texts::Counted(
        BlockTitle(JoinLines(code.lines, declaration.line, declaration.last_line), kind), int(block.lines.size()));
    blocks.push_back(std::move(block));
  }
  return blocks;
}

}  // namespace branches
