#include "platform/vb/text_lines.h"

#include <array>

#include "platform/vb/error.h"

namespace vb {

std::vector<TextLine> SplitLines(QByteArrayView bytes) {
  std::vector<TextLine> lines;
  qsizetype start = 0;
  const qsizetype size = bytes.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    LineEnding ending = LineEnding::Lf;
    qsizetype next = i + 1;
    if (c == '\r') {
      const bool pair = next < size && bytes[next] == '\n';
      ending = pair ? LineEnding::CrLf : LineEnding::Cr;
      if (pair) ++next;
    }
    lines.push_back({bytes.sliced(start, i - start).toByteArray(), ending});
    start = next;
    i = next - 1;
  }
  if (start < size) lines.push_back({bytes.sliced(start).toByteArray(), LineEnding::None});
  return lines;
}

QByteArrayView EndingBytes(LineEnding ending) {
  switch (ending) {
    case LineEnding::CrLf:
      return "\r\n";
    case LineEnding::Lf:
      return "\n";
    case LineEnding::Cr:
      return "\r";
    case LineEnding::None:
      break;
  }
  return {};
}

QByteArray JoinLines(const std::vector<TextLine>& lines) {
  qsizetype size = 0;
  for (const TextLine& line : lines) size += line.bytes.size() + 2;
  QByteArray bytes;
  bytes.reserve(size);
  for (const TextLine& line : lines) {
    bytes.append(line.bytes);
    bytes.append(EndingBytes(line.ending));
  }
  return bytes;
}

LineEnding DominantEnding(const std::vector<TextLine>& lines) {
  std::array<int, 3> counts{};
  for (const TextLine& line : lines) {
    if (line.ending != LineEnding::None) ++counts[std::size_t(line.ending)];
  }
  LineEnding best = LineEnding::CrLf;
  for (const LineEnding ending : {LineEnding::Lf, LineEnding::Cr}) {
    if (counts[std::size_t(ending)] > counts[std::size_t(best)]) best = ending;
  }
  return best;
}

bool EndsWithNewline(const std::vector<TextLine>& lines) {
  return lines.empty() || lines.back().ending != LineEnding::None;
}

LineWriter::LineWriter(Codepage codepage, LineEnding dominant, bool final_newline, QString file_name)
    : codepage_(std::move(codepage)),
      dominant_(dominant == LineEnding::None ? LineEnding::CrLf : dominant),
      final_newline_(final_newline),
      file_name_(std::move(file_name)) {}

void LineWriter::Keep(const TextLine& original) { lines_.push_back(original); }

void LineWriter::Write(QStringView text) {
  std::optional<QByteArray> bytes = codepage_.Encode(text);
  if (!bytes) {
    const qsizetype column = codepage_.FirstUnencodable(text).value_or(0);
    throw Error(ErrorNumber::CannotEncode,
                QStringLiteral("%1, line %2: the character '%3' cannot be written in code page %4")
                    .arg(file_name_)
                    .arg(lines_.size() + 1)
                    .arg(text.mid(column, text[column].isHighSurrogate() ? 2 : 1))
                    .arg(codepage_.Name()));
  }
  lines_.push_back({std::move(*bytes), dominant_});
}

QByteArray LineWriter::Finish() {
  for (TextLine& line : lines_) {
    if (line.ending == LineEnding::None) line.ending = dominant_;
  }
  if (!lines_.empty() && !final_newline_) lines_.back().ending = LineEnding::None;
  return JoinLines(lines_);
}

}  // namespace vb
