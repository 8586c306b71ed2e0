#pragma once
/// Text files as lines that remember their own line ending, so that a file is written back byte for byte: CRLF, LF
/// or CR per line, and no ending on a last line that had none. New lines take the file's dominant ending.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "platform/vb/codepage.h"

namespace vb {

enum class LineEnding : std::uint8_t { CrLf, Lf, Cr, None };

struct TextLine {
  QByteArray bytes;  // without the ending
  LineEnding ending = LineEnding::None;
  friend bool operator==(const TextLine&, const TextLine&) = default;
};

/// Every byte ends up in exactly one line; an empty input gives no lines, and a final ending gives no empty last line.
std::vector<TextLine> SplitLines(QByteArrayView bytes);
QByteArray JoinLines(const std::vector<TextLine>& lines);
QByteArrayView EndingBytes(LineEnding ending);
/// The most frequent ending among the lines that have one; CRLF, as Windows writes, when no line has one.
LineEnding DominantEnding(const std::vector<TextLine>& lines);
/// True when the last line has an ending, or there are no lines.
bool EndsWithNewline(const std::vector<TextLine>& lines);

/// Assembles a file from lines kept from the original file and lines of new text, and settles the endings so that
/// only the last line may lack one, and the last line keeps the file's choice of a final newline.
class LineWriter {
 public:
  /// `file_name` names the file in errors.
  LineWriter(Codepage codepage, LineEnding dominant, bool final_newline, QString file_name);

  /// A line whose bytes and ending are taken as they were.
  void Keep(const TextLine& original);
  /// New text, encoded through the code page with the dominant ending. A character that the page cannot hold is a
  /// vb::Error (CannotEncode) that names the file and this line's number in the file.
  void Write(QStringView text);
  qsizetype LineCount() const { return qsizetype(lines_.size()); }
  QByteArray Finish();

 private:
  Codepage codepage_;
  LineEnding dominant_;
  bool final_newline_;
  QString file_name_;
  std::vector<TextLine> lines_;
};

}  // namespace vb
