#pragma once
/// Puts a Document on the printer's pages: each line in the font of its role, a picture before the text where the
/// line has one, a new page where the document asks for one or where the next line would not fit, and a line wider
/// than the page wrapped onto the lines below it rather than cut off at the edge.

#include <QFont>
#include <QStringView>
#include <functional>
#include <optional>

#include "printing/document.h"

namespace core {
struct Settings;
}
namespace controls {
class Printer;
}

namespace printing {

struct PaperStyle {
  /// Empty: the desktop's general font for the report's text and its fixed font for code and listings.
  QString report_family;
  QString code_family;
  double report_size = 8;
  double code_size = 6;
  /// The preview's Change Font: every line in this one font, its weight included.
  std::optional<QFont> font_override;
  /// The width of a line's picture, in twips; the text starts a little to its right.
  double picture_width = 180;

  QFont FontFor(const DocLine& line) const;
};

/// The report's text at `SFontSize` and code at `CFontSize`.
PaperStyle StyleFrom(const core::Settings& settings);

/// Splits a line that is wider than `width` into pieces that each fit, breaking after a blank where one is near and
/// anywhere else when none is; the pieces after the first keep the line's own indent and four blanks more, so that
/// they read as the rest of the line. Every character of the line is in one of the pieces but the blanks at a break.
std::vector<QString> WrapLine(const QString& text, double width, const std::function<double(QStringView)>& measure);

/// Writes the document onto the printer, starting its document when none is open; the caller ends or aborts it.
/// Throws vb::Error when the printer refuses.
void WriteOnPaper(const Document& document, controls::Printer& printer, const PaperStyle& style);

}  // namespace printing
