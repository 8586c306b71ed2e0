#include "printing/document.h"

namespace printing {

QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    lines << text.mid(start, i - start);
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  lines << text.mid(start);
  return lines;
}

void Document::Add(const QString& text, TextRole role, bool bold) {
  for (const QString& line : SplitLines(text)) {
    DocLine added{line, role, bold, break_pending_, false, {}};
    break_pending_ = false;
    lines_.push_back(std::move(added));
  }
}

void Document::AddKept(const QString& text, TextRole role, bool bold) {
  const std::size_t first = lines_.size();
  Add(text, role, bold);
  for (std::size_t i = first; i < lines_.size(); ++i) lines_[i].keep_with_next = true;
}

QString Document::PlainText() const {
  QString text;
  qsizetype size = 0;
  for (const DocLine& line : lines_) size += line.text.size() + 1;
  text.reserve(size);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += u'\n';
    text += lines_[i].text;
  }
  return text;
}

Document Document::FromPlainText(const QString& text, const QString& title, TextRole role) {
  Document document(title);
  document.Add(text, role);
  return document;
}

}  // namespace printing
