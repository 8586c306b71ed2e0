#include "codetools/procedures.h"

#include <algorithm>

#include "platform/ide/code_module.h"

namespace codetools {

namespace {

/// +1 for `#If`, -1 for `#End If`, 0 for any other line.
int DirectiveStep(const QStringList& lines, const LexedLines& lexed, int index) {
  const auto& tokens = lexed.lexed[std::size_t(index)].tokens;
  if (tokens.empty() || tokens.front().kind != vb::TokenKind::Directive ||
      lexed.continues_previous[std::size_t(index)]) {
    return 0;
  }
  const QStringView word = tokens.front().Text(lines[index]);
  if (word.compare(u"#If", Qt::CaseInsensitive) == 0) return 1;
  if (word.compare(u"#End", Qt::CaseInsensitive) == 0) return -1;
  return 0;
}

bool IsBlankOrComment(const LexedLines& lexed, int index) {
  const auto& tokens = lexed.lexed[std::size_t(index)].tokens;
  return tokens.empty() || tokens.front().kind == vb::TokenKind::Comment;
}

int AccessorOrder(vb::ProcKind kind) {
  switch (kind) {
    case vb::ProcKind::Proc:
    case vb::ProcKind::Get:
      return 0;
    case vb::ProcKind::Let:
      return 1;
    case vb::ProcKind::Set:
      return 2;
  }
  return 0;
}

const vb::Procedure* FindAccessor(const vb::ModuleOutline& outline, const QString& name, vb::ProcKind accessor) {
  if (accessor != vb::ProcKind::Proc) return outline.FindProcedure(name, accessor);
  for (const vb::ProcKind kind : {vb::ProcKind::Proc, vb::ProcKind::Get, vb::ProcKind::Let, vb::ProcKind::Set}) {
    if (const vb::Procedure* procedure = outline.FindProcedure(name, kind)) return procedure;
  }
  return nullptr;
}

}  // namespace

Rewrite SortProcedures(const QStringList& lines, const vb::ModuleOutline& outline) {
  Rewrite unchanged;
  for (int i = 0; i < int(lines.size()); ++i) unchanged.Keep(lines[i], i);
  const auto& procedures = outline.Procedures();
  if (procedures.size() < 2) return unchanged;
  for (const vb::Procedure& procedure : procedures) {
    if (procedure.end_line <= 0) return unchanged;  // an unfinished procedure: its extent is not known
  }
  const LexedLines lexed(lines);
  // Directive depth after each line.
  std::vector<int> depth(std::size_t(lines.size()), 0);
  for (int i = 0, d = 0; i < int(lines.size()); ++i) {
    d += DirectiveStep(lines, lexed, i);
    depth[std::size_t(i)] = d;
  }

  struct Chunk {
    int first = 0;  // 0-based, inclusive
    int last = 0;
    QString name;
    int order = 0;
  };
  std::vector<Chunk> chunks;
  for (std::size_t k = 0; k < procedures.size(); ++k) {
    Chunk chunk{procedures[k].start_line - 1, procedures[k].end_line - 1, procedures[k].name,
                AccessorOrder(procedures[k].kind)};
    if (!chunks.empty()) chunk.first = chunks.back().last + 1;
    // An #End If that closes a block the procedure stands in belongs with it, not with the next one.
    const int limit = k + 1 < procedures.size() ? procedures[k + 1].header.first - 1 : int(lines.size());
    int d = depth[std::size_t(chunk.last)];
    for (int i = chunk.last + 1; d > 0 && i < limit; ++i) {
      if (DirectiveStep(lines, lexed, i) < 0) {
        chunk.last = i;
        d = depth[std::size_t(i)];
      } else if (!IsBlankOrComment(lexed, i)) {
        break;
      }
    }
    chunks.push_back(chunk);
  }

  // Procedures inside one #If block form one unit.
  struct Unit {
    int first = 0;
    int last = 0;
    QString key;
    int order = 0;
  };
  std::vector<Unit> units;
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    const bool glued = k > 0 && depth[std::size_t(chunks[k - 1].last)] > 0;
    if (glued) {
      units.back().last = chunks[k].last;
    } else {
      units.push_back({chunks[k].first, chunks[k].last, chunks[k].name.toLower(), chunks[k].order});
    }
  }
  if (depth[std::size_t(units.back().last)] != 0) return unchanged;  // unbalanced directives: leave it alone
  std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
    const int c = a.key.compare(b.key);
    return c != 0 ? c < 0 : a.order < b.order;
  });

  Rewrite out;
  for (int i = 0; i < chunks.front().first; ++i) out.Keep(lines[i], i);
  for (const Unit& unit : units) {
    for (int i = unit.first; i <= unit.last; ++i) out.Keep(lines[i], i);
  }
  for (int i = chunks.back().last + 1; i < int(lines.size()); ++i) out.Keep(lines[i], i);
  return out;
}

bool SortComponent(ide::CodeModule& module) {
  const QStringList lines = module.AllLines();
  const Rewrite sorted = SortProcedures(lines, module.Outline());
  if (sorted.SameAs(lines)) return false;
  WriteRewrite(module, 1, int(lines.size()), sorted);
  return true;
}

std::optional<std::pair<int, int>> ProcedureLines(const ide::CodeModule& module, const QString& name,
                                                  vb::ProcKind accessor) {
  const vb::Procedure* procedure = FindAccessor(module.Outline(), name, accessor);
  if (!procedure || procedure->end_line <= 0) return std::nullopt;
  int first = procedure->header.first;
  if (!procedure->alternative_headers.empty()) {
    // The #If that opens the alternative headers goes with them.
    const QStringList& lines = module.AllLines();
    for (int line = first - 1; line >= procedure->start_line; --line) {
      const QString text = lines[line - 1].trimmed();
      if (text.startsWith(QStringLiteral("#If"), Qt::CaseInsensitive)) {
        first = line;
        break;
      }
    }
  }
  return std::pair{first, procedure->end_line - first + 1};
}

int BodyFirstLine(const QStringList& lines, const vb::Procedure& procedure) {
  int last_header = procedure.header.last;
  for (const vb::HeaderLines& other : procedure.alternative_headers) last_header = std::max(last_header, other.last);
  int first = last_header + 1;
  if (!procedure.alternative_headers.empty()) {
    while (first < procedure.end_line && first <= int(lines.size())) {
      const auto tokens = vb::Tokenize(lines[first - 1]).tokens;
      if (tokens.empty() || tokens.front().kind != vb::TokenKind::Directive) break;
      ++first;
    }
  }
  return first;
}

bool RemoveProcedure(ide::CodeModule& module, const QString& name, vb::ProcKind accessor) {
  const auto lines = ProcedureLines(module, name, accessor);
  if (!lines) return false;
  module.DeleteLines(lines->first, lines->second);
  return true;
}

}  // namespace codetools
