#pragma once
/// How the reports count a module's lines, through the one lexer: a line holds a comment when the lexer finds one
/// on it (a mark inside a string is none), and a line is blank when it holds nothing but blanks. The counts are
/// 64-bit, so that no module is too large for them.

#include <QString>
#include <QStringList>

namespace ide {
class CodeModule;
}

namespace printing {

/// The lines of a text that hold a comment, the first line included.
qint64 CountCommentLines(const QStringList& lines);
/// The same for a module; 0 for none.
qint64 CountCommentLines(const ide::CodeModule* module);

struct LineCounts {
  qint64 code = 0;
  qint64 comments = 0;
  qint64 blank = 0;
  friend bool operator==(const LineCounts&, const LineCounts&) = default;
};

/// The lines after the declarations section: a line with a comment counts as a comment line (a statement with a
/// comment behind it too), a line with nothing but blanks as blank, and any other as code. The lexer runs from the
/// module's first line, so that a comment continued out of the declarations is still one.
LineCounts CountModuleLines(const QStringList& lines, int declaration_lines);
LineCounts CountModuleLines(const ide::CodeModule* module);

/// The comment lines as a percentage of the code lines, in single precision: code lines of 0 count as 1, and no
/// comments give 0.
float CommentRatio(qint64 code_lines, qint64 comment_lines);
/// The ratio's shortest text, up to seven significant digits with the desktop's decimal separator: 33.33333, 25, 0.
QString RatioText(float ratio);

}  // namespace printing
