#include "platform/vb/lexer.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace vb {
namespace {

// Sorted, lower case: the binary search below depends on it.
// The keywords that make a whole statement by themselves. Before a colon in column 1 they are that statement
// (`Do: Poll: Loop`, `Else:`); any other keyword there cannot be one, so the compiler reads it as a label (`Error:`).
constexpr std::string_view standalone_statements[] = {"beep",  "close",  "do",     "doevents", "else",
                                                      "end",   "loop",   "next",   "print",    "randomize",
                                                      "reset", "resume", "return", "stop",     "wend"};
static_assert(std::is_sorted(std::begin(standalone_statements), std::end(standalone_statements)));

bool IsStandaloneStatement(QStringView word) {
  if (word.size() > 10) return false;
  std::string lower;
  for (const QChar c : word) lower += char(c.toLower().toLatin1());
  return std::binary_search(std::begin(standalone_statements), std::end(standalone_statements),
                            std::string_view(lower));
}

bool IsSpace(QChar c) { return c.unicode() <= 0x20; }
bool IsAsciiLetter(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char16_t c) { return c >= '0' && c <= '9'; }
bool IsIdentifierStart(QChar c) { return IsAsciiLetter(c.unicode()) || (c.unicode() > 0x7f && c.isLetter()); }
// Letters, digits and underscore of ASCII as a table: this is asked for nearly every character of a module.
constexpr std::array<bool, 128> identifier_chars = [] {
  std::array<bool, 128> table{};
  for (int c = 0; c < 128; ++c) {
    table[std::size_t(c)] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  }
  return table;
}();
inline bool IsIdentifierChar(QChar c) {
  const char16_t u = c.unicode();
  return u < 128 ? identifier_chars[u] : c.isLetterOrNumber();
}
bool IsOperatorChar(char16_t c) {
  switch (c) {
    case '(':
    case ')':
    case ',':
    case '.':
    case ';':
    case '+':
    case '-':
    case '*':
    case '/':
    case '\\':
    case '^':
    case '&':
    case '=':
    case '!':
      return true;
    default:
      return false;
  }
}
bool IsHexDigit(char16_t c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool SameWord(QStringView text, std::string_view lower) {
  if (text.size() != qsizetype(lower.size())) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    char16_t c = text[i].unicode();
    if (c >= 'A' && c <= 'Z') c = char16_t(c + ('a' - 'A'));
    if (c != char16_t(lower[std::size_t(i)])) return false;
  }
  return true;
}

// A date literal is what the editor writes after normalising: #1/31/1999#, #10:30:00 PM#, #1/31/1999 10:30:00 AM#.
// A comma never occurs in one, which keeps `Print #1, #1/1/2000#` a file number and then a date.
int DateLiteralEnd(QStringView line, int hash) {
  bool digit = false, separator = false;
  for (qsizetype i = hash + 1; i < line.size(); ++i) {
    const char16_t c = line[i].unicode();
    if (c == '#') return digit && separator ? int(i + 1) : -1;
    if (IsDigit(c)) {
      digit = true;
    } else if (c == '/' || c == ':' || c == '-') {
      separator = true;
    } else if (!(c == ' ' || c == 'a' || c == 'A' || c == 'p' || c == 'P' || c == 'm' || c == 'M')) {
      return -1;
    }
  }
  return -1;
}

// The continuation mark: an underscore after a blank (or at the start), followed by nothing but blanks. Hand-edited
// files leave blanks after it.
bool IsContinuationAt(QStringView line, qsizetype pos) {
  if (line[pos] != u'_') return false;
  if (pos > 0 && !IsSpace(line[pos - 1])) return false;
  for (qsizetype i = pos + 1; i < line.size(); ++i) {
    if (!IsSpace(line[i])) return false;
  }
  return true;
}

// Where a comment that starts at `from` ends, and whether it continues on the next line.
qsizetype CommentEnd(QStringView line, qsizetype from, bool* continued) {
  qsizetype end = line.size();
  while (end > from && IsSpace(line[end - 1])) --end;
  *continued = end > from && IsContinuationAt(line, end - 1);
  return *continued ? end - 1 : line.size();
}

class Lexer {
 public:
  Lexer(QStringView line, LexState state) : line_(line), state_(state) {}

  void Run(LexedLine& out) {
    const qsizetype n = line_.size();
    qsizetype pos = 0;
    if (state_.in_comment) {
      AddComment(out, 0);
      return;
    }
    bool statement_start = !state_.continued || state_.after_separator;
    const bool line_start_allowed = !state_.continued;  // labels and line numbers only where a line starts afresh
    bool first = true;
    while (pos < n) {
      const QChar c = line_[pos];
      const char16_t u = c.unicode();
      if (IsSpace(c)) {
        const char16_t* data = line_.utf16();
        ++pos;
        while (pos < n && data[pos] <= 0x20) ++pos;
        continue;
      }
      const qsizetype start = pos;
      Token token;
      token.start = int(start);
      bool keeps_statement_start = false;
      if (u == '"') {
        ++pos;
        while (pos < n) {
          if (line_[pos] == u'"') {
            if (pos + 1 < n && line_[pos + 1] == u'"') {
              pos += 2;
              continue;
            }
            ++pos;
            break;
          }
          ++pos;
        }
        token.kind = TokenKind::String;
      } else if (u == '\'') {
        AddComment(out, start);
        return;
      } else if (IsIdentifierStart(c)) {
        while (pos < n && IsIdentifierChar(line_[pos])) ++pos;
        const QStringView word = line_.mid(start, pos - start);
        if (statement_start && SameWord(word, "rem")) {
          AddComment(out, start);
          return;
        }
        if (first && line_start_allowed && start == 0 && pos < n && line_[pos] == u':' &&
            !(pos + 1 < n && line_[pos + 1] == u'=') && !IsStandaloneStatement(word)) {
          ++pos;
          token.kind = TokenKind::Label;
          keeps_statement_start = true;
        } else {
          token.kind = TokenKind::Identifier;
          if (pos < n) pos = TakeSuffix(pos, &token, true);
          // `If x Then Rem ...` and `Else Rem ...`: a statement starts after these.
          keeps_statement_start = SameWord(word, "then") || SameWord(word, "else");
        }
      } else if (IsDigit(u) || (u == '.' && pos + 1 < n && IsDigit(line_[pos + 1].unicode()) && !AfterOperand(out))) {
        bool only_digits = true;
        while (pos < n && IsDigit(line_[pos].unicode())) ++pos;
        if (pos < n && line_[pos] == u'.') {
          only_digits = false;
          ++pos;
          while (pos < n && IsDigit(line_[pos].unicode())) ++pos;
        }
        if (pos < n && (line_[pos] == u'E' || line_[pos] == u'e' || line_[pos] == u'D' || line_[pos] == u'd')) {
          qsizetype exponent = pos + 1;
          if (exponent < n && (line_[exponent] == u'+' || line_[exponent] == u'-')) ++exponent;
          if (exponent < n && IsDigit(line_[exponent].unicode())) {
            only_digits = false;
            pos = exponent;
            while (pos < n && IsDigit(line_[pos].unicode())) ++pos;
          }
        }
        if (first && line_start_allowed && only_digits) {
          token.kind = TokenKind::LineNumber;
          keeps_statement_start = true;
        } else {
          token.kind = TokenKind::Number;
          if (pos < n) pos = TakeSuffix(pos, &token, false);
        }
      } else if (u == '&' && pos + 1 < n && (line_[pos + 1] == u'H' || line_[pos + 1] == u'h') && pos + 2 < n &&
                 IsHexDigit(line_[pos + 2].unicode())) {
        pos += 2;
        while (pos < n && IsHexDigit(line_[pos].unicode())) ++pos;
        token.kind = TokenKind::Number;
        if (pos < n) pos = TakeSuffix(pos, &token, false);
      } else if (u == '&' && pos + 1 < n && (line_[pos + 1] == u'O' || line_[pos + 1] == u'o') && pos + 2 < n &&
                 IsDigit(line_[pos + 2].unicode())) {
        pos += 2;
        while (pos < n && IsDigit(line_[pos].unicode())) ++pos;
        token.kind = TokenKind::Number;
        if (pos < n) pos = TakeSuffix(pos, &token, false);
      } else if (u == '[') {
        while (pos < n && line_[pos] != u']') ++pos;
        if (pos < n) ++pos;
        token.kind = TokenKind::BracketedName;
      } else if (u == '#') {
        const int date_end = DateLiteralEnd(line_, int(pos));
        if (statement_start && pos + 1 < n && IsAsciiLetter(line_[pos + 1].unicode())) {
          ++pos;
          while (pos < n && IsIdentifierChar(line_[pos])) ++pos;
          token.kind = TokenKind::Directive;
        } else if (date_end > 0) {
          pos = date_end;
          token.kind = TokenKind::Date;
        } else {
          ++pos;
          token.kind = TokenKind::Operator;
        }
      } else if (u == '_' && IsContinuationAt(line_, pos)) {
        token.kind = TokenKind::Continuation;
        token.length = 1;
        out.tokens.push_back(token);
        Finish(out, true, statement_start);
        return;
      } else if (u == ':') {
        if (pos + 1 < n && line_[pos + 1] == u'=') {
          pos += 2;
          token.kind = TokenKind::Operator;
        } else {
          ++pos;
          token.kind = TokenKind::Separator;
          keeps_statement_start = true;
        }
      } else if (u == '<' || u == '>') {
        ++pos;
        if (pos < n && (line_[pos] == u'=' || (u == '<' && line_[pos] == u'>'))) ++pos;
        token.kind = TokenKind::Operator;
      } else if (IsOperatorChar(u)) {
        ++pos;
        token.kind = TokenKind::Operator;
      } else {
        ++pos;
        token.kind = TokenKind::Other;
      }
      token.length = int(pos - start);
      out.tokens.push_back(token);
      statement_start = keeps_statement_start;
      first = false;
    }
    Finish(out, false);
  }

 private:
  // A type suffix ends a name unless a name follows it: `rs!Field` is a bang, `x!` a Single.
  qsizetype TakeSuffix(qsizetype pos, Token* token, bool identifier) {
    const char16_t u = line_[pos].unicode();
    const bool suffix = u == '%' || u == '&' || u == '!' || u == '#' || u == '@' || (identifier && u == '$');
    if (!suffix) return pos;
    const bool name_follows = pos + 1 < line_.size() && IsIdentifierChar(line_[pos + 1]);
    if (u != '$' && name_follows) return pos;
    token->suffix = u;
    return pos + 1;
  }

  static bool AfterOperand(const LexedLine& out) {
    if (out.tokens.empty()) return false;
    const TokenKind kind = out.tokens.back().kind;
    return kind == TokenKind::Identifier || kind == TokenKind::BracketedName || kind == TokenKind::Number;
  }

  void AddComment(LexedLine& out, qsizetype from) {
    bool continued = false;
    const qsizetype end = CommentEnd(line_, from, &continued);
    if (end > from) out.tokens.push_back({TokenKind::Comment, int(from), int(end - from), 0});
    if (continued) out.tokens.push_back({TokenKind::Continuation, int(end), 1, 0});
    out.next = {continued, continued, false};
  }

  static void Finish(LexedLine& out, bool continued, bool after_separator = false) {
    out.next = {continued, false, continued && after_separator};
  }

  QStringView line_;
  LexState state_;
};

bool StatementIsBlank(const std::vector<Token>& tokens) { return tokens.empty(); }

}  // namespace

QStringView Token::Name(QStringView line) const {
  QStringView text = Text(line);
  if (kind == TokenKind::BracketedName) {
    text = text.mid(1);
    if (text.endsWith(u']')) text.chop(1);
  } else if (suffix != 0) {
    text.chop(1);
  }
  return text;
}

bool Token::Is(QStringView line, QLatin1StringView word) const {
  // Keywords are ASCII; this runs for nearly every statement, so it folds case itself.
  if (kind != TokenKind::Identifier || length - (suffix ? 1 : 0) != word.size()) return false;
  for (qsizetype i = 0; i < word.size(); ++i) {
    char16_t a = line[start + i].unicode(), b = char16_t(word[i].unicode());
    if (a >= 'A' && a <= 'Z') a = char16_t(a + ('a' - 'A'));
    if (b >= 'A' && b <= 'Z') b = char16_t(b + ('a' - 'A'));
    if (a != b) return false;
  }
  return true;
}

LexedLine Tokenize(QStringView line, LexState state) {
  LexedLine out;
  Lexer(line, state).Run(out);
  return out;
}

Directive DirectiveOf(QStringView line, const Token& token) {
  if (token.kind != TokenKind::Directive) return Directive::Other;
  const QStringView word = token.Text(line).mid(1);
  static constexpr std::pair<QLatin1StringView, Directive> words[] = {
      {QLatin1StringView("If"), Directive::If},       {QLatin1StringView("ElseIf"), Directive::ElseIf},
      {QLatin1StringView("Else"), Directive::Else},   {QLatin1StringView("End"), Directive::End},
      {QLatin1StringView("Const"), Directive::Const},
  };
  for (const auto& [spelling, directive] : words) {
    if (word.compare(spelling, Qt::CaseInsensitive) == 0) return directive;
  }
  return Directive::Other;
}

QString StripComment(const QString& line) {
  for (const Token& token : Tokenize(line).tokens) {
    if (token.kind == TokenKind::Comment) return line.left(token.start);
  }
  return line;
}

bool Line::IsBlank() const {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return IsSpace(c); });
}

bool Statement::IsBlank() const { return StatementIsBlank(tokens); }

bool Statement::IsCommentOnly() const {
  return !tokens.empty() &&
         std::all_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == TokenKind::Comment; });
}

namespace {

// One pass over the physical lines that both ScanLines and LogicalStatements read from.
template <typename OnLine>
void WalkLines(const QStringList& lines, OnLine on_line) {
  LexState state;
  int statement = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const bool continues_previous = state.continued;
    if (i > 0 && !continues_previous) ++statement;
    LexedLine lexed = Tokenize(lines[i], state);
    on_line(int(i), statement, continues_previous, lexed);
    state = lexed.next;
  }
}

}  // namespace

std::vector<Line> ScanLines(const QStringList& lines) {
  std::vector<Line> out;
  out.reserve(std::size_t(lines.size()));
  WalkLines(lines, [&](int index, int statement, bool continues_previous, const LexedLine& lexed) {
    Line line;
    line.text = lines[index];
    line.continues_previous = continues_previous;
    line.continues_next = lexed.next.continued;
    line.statement = statement;
    bool comment = false, code = false;
    for (const Token& token : lexed.tokens) {
      if (token.kind == TokenKind::Comment) {
        comment = true;
      } else if (token.kind != TokenKind::Continuation) {
        code = true;
      }
    }
    line.is_comment_only = comment && !code;
    out.push_back(std::move(line));
  });
  return out;
}

namespace {

// Adds one physical line to a statement; `tokens` are the line's own, which this may change.
void AppendLine(Statement& statement, const QString& text, int line_number, std::vector<Token>& tokens, bool first) {
  const bool continues_next = !tokens.empty() && tokens.back().kind == TokenKind::Continuation;
  const int continuation_at = continues_next ? tokens.back().start : int(text.size());
  if (continues_next) tokens.pop_back();
  if (first) {
    statement.text = continues_next ? text.left(continuation_at) : text;
    statement.tokens.swap(tokens);
    statement.first_line = statement.last_line = line_number;
    return;
  }
  // Join: drop the leading blanks of the continued line, so that `Sub A(x, _` and `   y)` read `Sub A(x, y)`.
  int skip = 0;
  while (skip < continuation_at && IsSpace(text[skip])) ++skip;
  const int offset = int(statement.text.size()) - skip;
  statement.text += QStringView(text).mid(skip, continuation_at - skip);
  statement.last_line = line_number;
  const int joined_at = int(statement.text.size()) - int(continuation_at - skip);
  for (Token token : tokens) {
    // A continued comment starts in the blanks that were dropped; it starts where the line was joined.
    const int end = token.End() + offset;
    token.start = std::max(token.start + offset, joined_at);
    token.length = std::max(0, end - token.start);
    Token* previous = statement.tokens.empty() ? nullptr : &statement.tokens.back();
    if (previous && previous->kind == TokenKind::Comment && token.kind == TokenKind::Comment) {
      previous->length = token.End() - previous->start;  // one comment over several lines
    } else {
      statement.tokens.push_back(token);
    }
  }
}

}  // namespace

StatementReader::StatementReader(const QStringList& lines) : lines_(lines) {}

bool StatementReader::Next() {
  if (next_line_ >= lines_.size()) return false;
  bool first = true;
  do {
    lexed_.tokens.clear();
    Lexer(lines_[next_line_], state_).Run(lexed_);
    state_ = lexed_.next;
    AppendLine(current_, lines_[next_line_], int(next_line_ + 1), lexed_.tokens, first);
    first = false;
    ++next_line_;
  } while (state_.continued && next_line_ < lines_.size());
  return true;
}

std::vector<Statement> LogicalStatements(const QStringList& lines) {
  std::vector<Statement> out;
  StatementReader reader(lines);
  while (reader.Next()) out.push_back(reader.Current());
  return out;
}

QStringList SplitStatements(const QString& logical_line) {
  QStringList pieces;
  const LexedLine lexed = Tokenize(logical_line);
  int piece_start = 0;
  auto cut = [&](int end, int next_start) {
    const QString piece = logical_line.mid(piece_start, end - piece_start).trimmed();
    if (!piece.isEmpty()) pieces << piece;
    piece_start = next_start;
  };
  for (const Token& token : lexed.tokens) {
    if (token.kind == TokenKind::Separator || token.kind == TokenKind::Continuation) {
      cut(token.start, token.End());
    } else if (token.kind == TokenKind::Label) {
      cut(token.start, token.start);
      cut(token.End(), token.End());
    }
  }
  cut(int(logical_line.size()), int(logical_line.size()));
  return pieces;
}

}  // namespace vb
