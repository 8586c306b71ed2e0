#include "codetools/line_transforms.h"

#include <QSet>
#include <algorithm>

namespace codetools {

namespace {

const QString kMarkerHeader = QStringLiteral(" Orvane Plexwork+ Encryption *****");

bool Word(QStringView line, const vb::Token& token, QLatin1StringView word) {
  return token.kind == vb::TokenKind::Identifier && token.Text(line).compare(word, Qt::CaseInsensitive) == 0;
}

bool IsScopeWord(QStringView line, const vb::Token& token) {
  for (const char* word : {"public", "private", "friend", "global", "static"}) {
    if (Word(line, token, QLatin1StringView(word))) return true;
  }
  return false;
}

/// The first line of each procedure's body (after every header and the directives between alternative headers) and
/// its End line, for each line of the module: the index of the procedure whose body holds it, or -1.
struct Bodies {
  std::vector<int> owner;  // per 0-based line
  std::vector<int> first_body;
};

Bodies FindBodies(const QStringList& lines, const vb::ModuleOutline& outline, const LexedLines& lexed) {
  Bodies bodies;
  bodies.owner.assign(std::size_t(lines.size()), -1);
  const auto& procedures = outline.Procedures();
  for (std::size_t p = 0; p < procedures.size(); ++p) {
    const vb::Procedure& procedure = procedures[p];
    if (procedure.end_line <= 0) continue;
    int last_header = procedure.header.last;
    for (const vb::HeaderLines& other : procedure.alternative_headers) last_header = std::max(last_header, other.last);
    int first = last_header + 1;  // 1-based
    if (!procedure.alternative_headers.empty()) {
      // The #Else and #End If that part the headers belong to them, not to the shared body.
      while (first < procedure.end_line) {
        const auto& tokens = lexed.lexed[std::size_t(first - 1)].tokens;
        if (tokens.empty() || tokens.front().kind != vb::TokenKind::Directive) break;
        ++first;
      }
    }
    for (int line = first; line < procedure.end_line; ++line) bodies.owner[std::size_t(line - 1)] = int(p);
  }
  return bodies;
}

}  // namespace

QString EncryptionBeginMarker() { return QStringLiteral("'***** BEGIN") + kMarkerHeader; }
QString EncryptionEndMarker() { return QStringLiteral("'***** END") + kMarkerHeader; }

bool IsEncryptionMarker(const QString& line, bool begin) {
  return line.trimmed() == (begin ? EncryptionBeginMarker() : EncryptionEndMarker());
}

namespace {

/// A line of blanks and at most one tab: tabs count as text, so a line of two tabs or more is no empty line.
bool IsEmptyLine(const QString& text) {
  const bool blank = std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
  return blank && text.count(u'\t') < 2;
}

}  // namespace

Rewrite RemoveBlankLines(const ModuleRange& range) {
  Rewrite out;
  const LexedLines lexed(range.lines);
  for (int i = 0; i < range.count; ++i) {
    const int at = range.first - 1 + i;
    const QString& text = range.lines[at];
    if (!IsEmptyLine(text) || lexed.continues_previous[std::size_t(at)]) out.Keep(text, i);
  }
  return out;
}

namespace {

bool IsRemComment(QStringView line, const vb::Token& comment) {
  const QStringView text = comment.Text(line);
  return text.size() >= 3 && text.left(3).compare(u"rem", Qt::CaseInsensitive) == 0 &&
         (text.size() == 3 || !(text[3].isLetterOrNumber() || text[3] == u'_'));
}

}  // namespace

Rewrite RemoveComments(const ModuleRange& range) {
  Rewrite out;
  const LexedLines lexed(range.lines);
  // The lines above the range are read too: an encrypted block or a Rem comment may go on into it.
  bool in_block = false;
  bool continued_rem = false;
  const int last = range.first - 1 + range.count;
  for (int at = 0; at < last; ++at) {
    const int i = at - (range.first - 1);
    const QString& text = range.lines[at];
    const vb::LexedLine& line = lexed.lexed[std::size_t(at)];
    const bool continues = lexed.continues_previous[std::size_t(at)];
    const auto& tokens = line.tokens;
    const auto comment =
        std::find_if(tokens.begin(), tokens.end(), [](const vb::Token& t) { return t.kind == vb::TokenKind::Comment; });
    // A comment continued from the line above is comment here too, Rem or apostrophe as it began.
    const bool inside_comment = continues && at > 0 && lexed.lexed[std::size_t(at - 1)].next.in_comment;
    bool rem = false;
    if (comment != tokens.end()) rem = inside_comment ? continued_rem : IsRemComment(text, *comment);
    continued_rem = line.next.in_comment && rem;

    if (IsEncryptionMarker(text, true)) in_block = true;
    if (in_block) {
      if (IsEncryptionMarker(text, false)) in_block = false;
      if (i >= 0) out.Keep(text, i);
      continue;
    }
    if (i < 0) continue;
    if (comment == tokens.end() || rem) {
      // Lines that were empty go, as Remove Blanks takes them, unless one ends a continued statement; a Rem
      // statement stays as it is.
      const bool blank = tokens.empty() && IsEmptyLine(text);
      if (!blank || continues) out.Keep(text, i);
      continue;
    }
    if (comment == tokens.begin()) {
      // A line that held only a comment stays as an empty line.
      out.Keep(QString(), i);
    } else if (!std::all_of(tokens.begin(), comment,
                            [](const vb::Token& t) { return t.kind == vb::TokenKind::Separator; })) {
      // Only the comment goes: the blanks before the apostrophe stay. A colon alone before it goes with it.
      out.Keep(text.left(comment->start), i);
    }
  }
  return out;
}

Rewrite NumberLines(const ModuleRange& range, const NumberingOptions& options) {
  const QStringList& lines = range.lines;
  const LexedLines lexed(lines);
  const Bodies bodies = FindBodies(lines, range.outline, lexed);
  const int interval = std::max(1, options.interval);

  // The numbers each procedure has, which a new one must not repeat.
  std::vector<QSet<qint64>> taken(range.outline.Procedures().size());
  for (int at = 0; at < int(lines.size()); ++at) {
    const int owner = bodies.owner[std::size_t(at)];
    if (owner < 0 || lexed.continues_previous[std::size_t(at)]) continue;
    const auto& tokens = lexed.lexed[std::size_t(at)].tokens;
    if (!tokens.empty() && tokens.front().kind == vb::TokenKind::LineNumber) {
      taken[std::size_t(owner)].insert(tokens.front().Text(lines[at]).toLongLong());
    }
  }

  Rewrite out;
  std::vector<bool> awaiting_case;  // one per open Select Case: its first Case is still to come
  const int last = range.first - 1 + range.count;
  for (int at = 0; at < last; ++at) {
    const QString& text = lines[at];
    const int index = at - (range.first - 1);
    const int owner = bodies.owner[std::size_t(at)];
    bool numberable = owner >= 0 && !lexed.continues_previous[std::size_t(at)];
    const auto& tokens = lexed.lexed[std::size_t(at)].tokens;
    if (numberable) {
      if (tokens.empty()) {
        numberable = false;
      } else {
        const vb::Token& head = tokens.front();
        numberable = head.kind != vb::TokenKind::Comment && head.kind != vb::TokenKind::Directive &&
                     head.kind != vb::TokenKind::Label && head.kind != vb::TokenKind::LineNumber &&
                     !Word(text, head, QLatin1StringView("const")) && !Word(text, head, QLatin1StringView("static"));
      }
    }
    if (owner >= 0 && !lexed.continues_previous[std::size_t(at)]) {
      const vb::Token* head = lexed.FirstStatementToken(at);
      if (head && Word(text, *head, QLatin1StringView("select"))) {
        awaiting_case.push_back(true);
      } else if (head && Word(text, *head, QLatin1StringView("case"))) {
        if (!awaiting_case.empty() && awaiting_case.back()) {
          awaiting_case.back() = false;
          numberable = false;
        }
      } else if (head && Word(text, *head, QLatin1StringView("end")) && head + 1 < tokens.data() + tokens.size() &&
                 Word(text, *(head + 1), QLatin1StringView("select"))) {
        if (!awaiting_case.empty()) awaiting_case.pop_back();
      }
    }
    if (owner < 0) awaiting_case.clear();
    if (index < 0) continue;

    const qint64 number = options.actual_position ? qint64(range.first) + index : qint64(index) * interval;
    if (numberable && number > 0 && !taken[std::size_t(owner)].contains(number)) {
      taken[std::size_t(owner)].insert(number);
      QString prefix = QString::number(number);
      prefix = prefix.size() < 5 ? prefix.leftJustified(5, u' ') : prefix + u' ';
      out.Keep(prefix + text, index);
    } else {
      out.Keep(text, index);
    }
  }
  return out;
}

Rewrite RemoveLineNumbers(const ModuleRange& range) {
  const QStringList& lines = range.lines;
  const LexedLines lexed(lines);
  const Bodies bodies = FindBodies(lines, range.outline, lexed);

  // The numbers that something jumps to, by procedure (-1 for the lines outside any).
  QHash<int, QSet<qint64>> targets;
  for (int at = 0; at < int(lines.size()); ++at) {
    const auto& tokens = lexed.lexed[std::size_t(at)].tokens;
    const QString& text = lines[at];
    for (std::size_t t = 0; t < tokens.size(); ++t) {
      // A number compared with Erl names a line just as a jump does.
      if (Word(text, tokens[t], QLatin1StringView("erl")) && t + 2 < tokens.size() &&
          tokens[t + 1].kind == vb::TokenKind::Operator && tokens[t + 2].kind == vb::TokenKind::Number) {
        targets[bodies.owner[std::size_t(at)]].insert(tokens[t + 2].Text(text).toLongLong());
      }
      const bool jump =
          Word(text, tokens[t], QLatin1StringView("goto")) || Word(text, tokens[t], QLatin1StringView("gosub")) ||
          Word(text, tokens[t], QLatin1StringView("resume")) || Word(text, tokens[t], QLatin1StringView("then")) ||
          Word(text, tokens[t], QLatin1StringView("else"));
      if (!jump) continue;
      for (std::size_t n = t + 1; n < tokens.size(); ++n) {
        const vb::Token& next = tokens[n];
        if (next.kind == vb::TokenKind::Number || next.kind == vb::TokenKind::LineNumber) {
          targets[bodies.owner[std::size_t(at)]].insert(next.Text(text).toLongLong());
        } else if (!(next.kind == vb::TokenKind::Operator && next.Text(text) == u",") &&
                   next.kind != vb::TokenKind::Continuation) {
          break;
        }
      }
    }
  }

  Rewrite out;
  for (int i = 0; i < range.count; ++i) {
    const int at = range.first - 1 + i;
    const QString& text = lines[at];
    const auto& tokens = lexed.lexed[std::size_t(at)].tokens;
    if (lexed.continues_previous[std::size_t(at)] || tokens.empty() ||
        tokens.front().kind != vb::TokenKind::LineNumber ||
        targets.value(bodies.owner[std::size_t(at)]).contains(tokens.front().Text(text).toLongLong())) {
      out.Keep(text, i);
      continue;
    }
    const vb::Token& number = tokens.front();
    int cut = number.End();
    const int pad = number.length < 5 ? 5 - number.length : 1;
    for (int k = 0; k < pad && cut < text.size() && text[cut] == u' '; ++k) ++cut;
    // A number alone on its line, or one that a label-like statement needs, is left as it is.
    if (tokens.size() == 1) {
      out.Keep(text, i);
      continue;
    }
    out.Keep(text.left(number.start) + text.mid(cut), i);
  }
  return out;
}

namespace {

enum class Effect { None, Open, Close, Outdent };

struct PieceEffect {
  Effect effect = Effect::None;
  int count = 1;
};

/// What one simple statement that is no If does to the depth. Procedures are the outline's, not read here.
PieceEffect EffectOf(const vb::Statement& st, int begin, int end) {
  auto word = [&](int at, const char* w) {
    return at < end && st.tokens[std::size_t(at)].Is(st.text, QLatin1StringView(w));
  };
  int at = begin;
  while (at < end && IsScopeWord(st.text, st.tokens[std::size_t(at)])) ++at;
  if ((word(at, "enum") || word(at, "type")) && at + 1 < end &&
      (st.tokens[std::size_t(at) + 1].kind == vb::TokenKind::Identifier ||
       st.tokens[std::size_t(at) + 1].kind == vb::TokenKind::BracketedName) &&
      !word(at + 1, "as")) {
    return {Effect::Open};
  }
  if (at != begin) return {};
  if (word(at, "end")) {
    if (word(at + 1, "if") || word(at + 1, "select") || word(at + 1, "with") || word(at + 1, "enum") ||
        word(at + 1, "type")) {
      return {Effect::Close};
    }
    return {};
  }
  if (word(at, "elseif") || word(at, "else") || word(at, "case")) return {Effect::Outdent};
  if (word(at, "select") && word(at + 1, "case")) return {Effect::Open};
  if (word(at, "do") || word(at, "while") || word(at, "for") || word(at, "with")) return {Effect::Open};
  if (word(at, "loop") || word(at, "wend")) return {Effect::Close};
  if (word(at, "next")) {
    int count = 1;
    for (int k = at + 1; k < end; ++k) {
      const vb::Token& t = st.tokens[std::size_t(k)];
      if (t.kind == vb::TokenKind::Operator && t.Text(st.text) == u",") ++count;
    }
    return {Effect::Close, count};
  }
  return {};
}

/// The simple statements of a statement: between separators, without the labels and line numbers before them and the
/// comment that ends the last; and whether a separator ends each.
struct Piece {
  int begin = 0;
  int end = 0;
  bool separator_follows = false;
};

void SplitPieces(const vb::Statement& statement, std::vector<Piece>& pieces) {
  pieces.clear();
  const int count = int(statement.tokens.size());
  int begin = 0;
  for (int k = 0; k <= count; ++k) {
    const vb::TokenKind kind = k < count ? statement.tokens[std::size_t(k)].kind : vb::TokenKind::Comment;
    if (kind != vb::TokenKind::Separator && kind != vb::TokenKind::Comment) continue;
    while (begin < k && (statement.tokens[std::size_t(begin)].kind == vb::TokenKind::Label ||
                         statement.tokens[std::size_t(begin)].kind == vb::TokenKind::LineNumber)) {
      ++begin;
    }
    if (begin < k) pieces.push_back({begin, k, kind == vb::TokenKind::Separator});
    begin = k + 1;
  }
}

/// Where the outline has procedures begin and end, by 1-based line: the first line of every header (alternative
/// headers in an `#If` too), and the last line of every End that was written.
struct ProcedureMarks {
  std::vector<bool> header;
  std::vector<bool> end;

  explicit ProcedureMarks(const vb::ModuleOutline& outline, qsizetype line_count)
      : header(std::size_t(line_count) + 1), end(std::size_t(line_count) + 1) {
    auto mark = [](std::vector<bool>& marks, int line) {
      if (line > 0 && std::size_t(line) < marks.size()) marks[std::size_t(line)] = true;
    };
    for (const vb::Procedure& procedure : outline.Procedures()) {
      mark(header, procedure.header.first);
      for (const vb::HeaderLines& other : procedure.alternative_headers) mark(header, other.first);
      if (procedure.has_end) mark(end, procedure.end_line);
    }
  }
};

struct DirectiveFrame {
  int start = 0;
  int first_end = -1;
};

}  // namespace

Rewrite IndentLines(const ModuleRange& range, const IndentOptions& options) {
  const QStringList& lines = range.lines;
  const ProcedureMarks procedures(range.outline, lines.size());
  Rewrite out;
  int level = 0;
  std::vector<DirectiveFrame> directives;
  std::vector<Piece> pieces;
  const int last = range.first - 1 + range.count;
  vb::StatementReader reader(lines);
  while (reader.Next()) {
    const vb::Statement& statement = reader.Current();
    const int first_at = statement.first_line - 1;  // 0-based
    if (first_at >= last) break;
    auto put = [&](int at, const QString& line) {
      const int index = at - (range.first - 1);
      if (index >= 0 && index < range.count) out.Keep(line, index);
    };
    const QString& text = lines[first_at];
    const QString lead = LeadingSpace(text);
    const QString body = text.mid(lead.size());
    QString new_lead;
    if (statement.tokens.empty() && statement.last_line == statement.first_line) {
      // An empty line inside a block gets the block's indent.
      new_lead = options.unit.repeated(std::max(0, level));
      put(first_at, new_lead);
      new_lead.clear();
    } else if (!statement.tokens.empty() && statement.tokens.front().kind == vb::TokenKind::Directive) {
      switch (vb::DirectiveOf(statement.text, statement.tokens.front())) {
        case vb::Directive::If:
          directives.push_back({level, -1});
          break;
        case vb::Directive::Else:
        case vb::Directive::ElseIf:
          if (!directives.empty()) {
            if (directives.back().first_end < 0) directives.back().first_end = level;
            level = directives.back().start;
          }
          break;
        case vb::Directive::End:
          if (!directives.empty()) {
            if (directives.back().first_end >= 0) level = directives.back().first_end;
            directives.pop_back();
          }
          break;
        case vb::Directive::Const:
        case vb::Directive::Other:
          break;
      }
      put(first_at, body);
    } else {
      int this_level = level;
      const bool is_header = procedures.header[std::size_t(statement.first_line)];
      if (is_header) {
        level = 1;
        this_level = 0;
      }
      SplitPieces(statement, pieces);
      for (std::size_t p = 0; p < pieces.size(); ++p) {
        const Piece& piece = pieces[p];
        const vb::IfForm form = vb::IfFormOf(statement, piece.begin, piece.end, piece.separator_follows);
        // What follows Then up to the line's end is the If's own: a `Do: ...: Loop` there opens and closes
        // nothing around it.
        if (form == vb::IfForm::SingleLine) break;
        if (form == vb::IfForm::Block) {
          ++level;
          continue;
        }
        const PieceEffect effect = EffectOf(statement, piece.begin, piece.end);
        const bool first_piece = p == 0;
        switch (effect.effect) {
          case Effect::None:
            break;
          case Effect::Open:
            ++level;
            break;
          case Effect::Close:
            level = std::max(0, level - effect.count);
            if (first_piece) this_level = level;
            break;
          case Effect::Outdent:
            if (first_piece) this_level = std::max(0, level - 1);
            break;
        }
      }
      if (procedures.end[std::size_t(statement.last_line)]) {
        level = 0;
        this_level = 0;
      }
      const vb::TokenKind head = statement.tokens.empty() ? vb::TokenKind::Other : statement.tokens.front().kind;
      if (head == vb::TokenKind::Label || head == vb::TokenKind::LineNumber) {
        // Labels and line numbers stand where they are written.
        new_lead = lead;
        put(first_at, text);
      } else {
        new_lead = options.unit.repeated(std::max(0, this_level));
        put(first_at, new_lead + body);
      }
    }
    // The lines that continue the statement keep their indent relative to its first line.
    for (int at = first_at + 1; at < statement.last_line; ++at) {
      const QString& continued = lines[at];
      const QString continued_lead = LeadingSpace(continued);
      const QString continued_body = continued.mid(continued_lead.size());
      if (continued_body.isEmpty()) {
        put(at, QString());
        continue;
      }
      const QString relative =
          continued_lead.size() > lead.size() && continued_lead.startsWith(lead)
              ? continued_lead.mid(lead.size())
              : (continued_lead.size() > lead.size() ? QString(continued_lead.size() - lead.size(), u' ') : QString());
      put(at, new_lead + relative + continued_body);
    }
  }
  return out;
}

}  // namespace codetools
