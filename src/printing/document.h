#pragma once
/// A report as data: its title and its lines, each with the font it takes, its weight and an optional picture, and
/// the places where a new page starts. The preview and the paper both show a Document; neither builds one.

#include <QIcon>
#include <QString>
#include <vector>

namespace printing {

/// Which font a line is set in: the report's text, code, or a listing that needs its columns kept (a fixed font at
/// the size of the report's text).
enum class TextRole { Report, Code, Listing };

struct DocLine {
  /// One line: tabs allowed, no line breaks.
  QString text;
  TextRole role = TextRole::Report;
  bool bold = false;
  /// On paper the line goes to the top of a new page.
  bool page_break = false;
  /// On paper the line stays on the page of the line after it (a heading with what it heads).
  bool keep_with_next = false;
  /// Drawn before the text on paper only; a null icon draws nothing.
  QIcon picture;
};

class Document {
 public:
  Document() = default;
  explicit Document(QString title) : title_(std::move(title)) {}

  const QString& Title() const { return title_; }
  void SetTitle(const QString& title) { title_ = title; }

  /// Adds a text as lines: every line break (CRLF, CR or LF) starts a new one, so a text that ends with a break adds
  /// an empty line after it, as a printer does.
  void Add(const QString& text, TextRole role = TextRole::Report, bool bold = false);
  /// The same, every line kept on the page of the line after it.
  void AddKept(const QString& text, TextRole role = TextRole::Report, bool bold = false);
  void AddLine(DocLine line) { lines_.push_back(std::move(line)); }
  /// The next line added starts a new page.
  void PageBreak() { break_pending_ = true; }

  const std::vector<DocLine>& Lines() const { return lines_; }
  bool IsEmpty() const { return lines_.empty(); }
  /// The lines joined by line feeds.
  QString PlainText() const;

  /// A plain text as one document, every line in the same role.
  static Document FromPlainText(const QString& text, const QString& title, TextRole role);

 private:
  QString title_;
  std::vector<DocLine> lines_;
  bool break_pending_ = false;
};

/// Splits a text at CRLF, CR or LF.
QStringList SplitLines(const QString& text);

}  // namespace printing
