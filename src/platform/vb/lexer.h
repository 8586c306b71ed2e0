#pragma once
/// The one lexer of Visual Basic code: it splits a physical line into tokens, knowing strings, comments (also those
/// continued over several lines), dates, file numbers, labels, line numbers and continuations. Everything else that
/// needs to know where a string or a comment starts asks these functions. The words of the language are listed in
/// keywords.h.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

#include "platform/vb/keywords.h"

namespace vb {

enum class TokenKind {
  Identifier,     // a name or keyword, with its type suffix if any
  Number,         // 12, 1.5E+3, &HFF&, 10#
  String,         // "text" with "" for a quote; an unterminated one runs to the end of the line
  Date,           // #1/31/1999#
  BracketedName,  // [Some Name]
  Operator,       // ( ) , . ; + - * / \ ^ & = < > <= >= <> ! # and the named-argument :=
  Separator,      // : between statements
  Comment,        // ' or Rem up to the end of the line, without a continuation at its end
  Directive,      // #If, #ElseIf, #Else, #End, #Const at the start of a statement
  Label,          // Name: in column 1, colon included
  LineNumber,     // digits that start a line
  Continuation,   // the _ that continues the statement on the next line
  Other,          // anything that cannot start a token (control characters, stray symbols)
};

struct Token {
  TokenKind kind = TokenKind::Other;
  int start = 0;  // offset in the line
  int length = 0;
  char16_t suffix = 0;  // type suffix of an identifier or number: % & ! # @ $

  int End() const { return start + length; }
  QStringView Text(QStringView line) const { return line.mid(start, length); }
  /// The text without a type suffix or brackets: `Left$` gives `Left`, `[Two Words]` gives `Two Words`.
  QStringView Name(QStringView line) const;
  bool Is(QStringView line, QLatin1StringView word) const;
};

/// What a directive token says: `#If`, `#ElseIf`, `#Else`, `#End` (of `#End If`), `#Const`, or a word the compiler
/// does not know.
enum class Directive { If, ElseIf, Else, End, Const, Other };
Directive DirectiveOf(QStringView line, const Token& token);

/// What a line hands on to the next: whether the next continues the statement, and if so inside a comment or at the
/// start of a new statement (after `:` and a continuation).
struct LexState {
  bool continued = false;
  bool in_comment = false;
  bool after_separator = false;
};

struct LexedLine {
  std::vector<Token> tokens;
  LexState next;
};

/// The tokens of one physical line, given the state that the previous line handed on.
LexedLine Tokenize(QStringView line, LexState state = {});

/// The line without its comment, cut only outside strings. The text before the comment is kept as it is.
QString StripComment(const QString& line);

/// One physical line of a module, as scanned in the context of the lines above it.
struct Line {
  QString text;
  bool continues_previous = false;  // this line carries on the statement of the line above
  bool continues_next = false;      // this line ends with a continuation
  bool is_comment_only = false;     // holds nothing but comment (also a line of a continued comment)
  int statement = 0;                // index of the logical statement it belongs to, counted from 0

  bool IsBlank() const;
};

std::vector<Line> ScanLines(const QStringList& lines);

/// A statement as the compiler sees it: its physical lines joined, continuation marks removed.
struct Statement {
  QString text;
  std::vector<Token> tokens;  // offsets into text; no Continuation tokens
  int first_line = 0;         // 1-based physical lines
  int last_line = 0;

  bool IsBlank() const;
  bool IsCommentOnly() const;
};

/// Every physical line belongs to exactly one statement; blank lines are empty statements of their own.
std::vector<Statement> LogicalStatements(const QStringList& lines);

/// The statements of LogicalStatements one at a time, reusing its buffers: the way through a large module.
class StatementReader {
 public:
  explicit StatementReader(const QStringList& lines);
  /// Moves to the next statement; false after the last.
  bool Next();
  const Statement& Current() const { return current_; }

 private:
  const QStringList& lines_;
  qsizetype next_line_ = 0;
  LexState state_;
  LexedLine lexed_;
  Statement current_;
};

/// The statements of one logical line, split at the colons that are separators (not `:=`, nor in strings, dates or
/// comments). Pieces are trimmed and empty ones dropped; a label is a piece of its own (`Retry:`), and a comment stays
/// with the piece it ends.
QStringList SplitStatements(const QString& logical_line);

}  // namespace vb
