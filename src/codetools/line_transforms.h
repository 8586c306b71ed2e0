#pragma once
/// The text rules of the formatter: each takes the lines of a module and a range of them and gives the range's new
/// text. They read the code through the one lexer and the module's outline, so strings, comments, continuations,
/// labels, `#If` and procedure extents are never guessed from patterns; after any of them the code means the same.

#include <QString>
#include <QStringList>

#include "codetools/rewrite.h"
#include "platform/vb/outline.h"

namespace codetools {

/// Lines [first, first + count) of a module, 1-based, with the module around them.
struct ModuleRange {
  const QStringList& lines;
  const vb::ModuleOutline& outline;
  int first = 1;
  int count = 0;

  /// The whole module.
  static ModuleRange Whole(const QStringList& lines, const vb::ModuleOutline& outline) {
    return {lines, outline, 1, int(lines.size())};
  }
  QStringList RangeLines() const { return lines.mid(first - 1, count); }
};

/// The marker lines that frame an encrypted block.
QString EncryptionBeginMarker();
QString EncryptionEndMarker();
/// Whether a line, indented or not, is one of the two markers.
bool IsEncryptionMarker(const QString& line, bool begin);

/// Takes out lines that hold nothing but blanks and at most one tab; tabs count as text, so a line of two tabs stays.
/// A blank line that ends a continued statement stays, or two statements would join.
Rewrite RemoveBlankLines(const ModuleRange& range);

/// Cuts every apostrophe comment, keeping the blanks before it. A line that held only a comment (also each line of a
/// continued comment) stays as an empty line; lines that were empty go as Remove Blanks takes them, except one that
/// ends a continued statement.
/// `Rem` statements are kept, and so are encrypted blocks, markers too.
Rewrite RemoveComments(const ModuleRange& range);

struct NumberingOptions {
  /// The step between numbers; numbers are the line's index in the range times the step.
  int interval = 10;
  /// Number by the line's own position in the module instead.
  bool actual_position = false;
};

/// Writes a line number in front of each statement of a procedure's body that can carry one: not on a header, an
/// End line, a continued line, a directive, a comment, a label or a line already numbered, not on the first Case of
/// a Select (nothing may stand between Select Case and it), never outside a procedure, and never a number that the
/// procedure has already. A number of fewer than five digits is padded to five columns, a longer one gets one blank.
Rewrite NumberLines(const ModuleRange& range, const NumberingOptions& options);

/// Cuts the line numbers that begin statements, with their padding (to five columns, or one blank after five digits
/// or more), so that a line numbered by NumberLines gets back exactly what it had. A number that something jumps to
/// (GoTo, GoSub, Resume, a Then or Else with a number, On ... GoTo) or that Erl is compared with stays, and so do
/// continued lines.
Rewrite RemoveLineNumbers(const ModuleRange& range);

struct IndentOptions {
  /// One level of indent: a tab, or blanks.
  QString unit = QStringLiteral("\t");
};

/// Indents every statement by its block depth: procedures, If blocks (a continued If judged whole), Select Case,
/// loops, With, Enum and Type; Else, ElseIf and Case one level out; labels and line-numbered lines as they stand in
/// column 1; directives in column 1, each branch of an `#If` starting from the depth before it. Continued lines move
/// with their first line; what follows the Then of a one-line If (`If x Then Do: y: Loop Until z`) opens and closes
/// nothing around it. An empty line gets the indent of its block. Old leading blanks and tabs are replaced, so a second
/// run changes nothing. The depth at the range's first line is worked out from the procedure around it.
Rewrite IndentLines(const ModuleRange& range, const IndentOptions& options);

}  // namespace codetools
