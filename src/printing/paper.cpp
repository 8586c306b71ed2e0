#include "printing/paper.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <cmath>

#include "core/settings.h"
#include "platform/controls/printer.h"

namespace printing {

namespace {

constexpr int kTabStop = 8;
/// Room between a picture and its text, in twips.
constexpr double kPictureGap = 20;

QString LeadingBlanks(const QString& text) {
  qsizetype n = 0;
  while (n < text.size() && (text[n] == u' ' || text[n] == u'\t')) ++n;
  return text.left(n);
}

/// How wide a text is on the printer in its current font, tabs moving to the printer's stops.
double TabbedWidth(const controls::Printer& printer, QStringView text, double start_x) {
  const double tab = kTabStop * printer.TextWidth(QStringLiteral(" "));
  double x = start_x;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = text.indexOf(u'\t', from);
    const QStringView piece = text.mid(from, at < 0 ? -1 : at - from);
    if (!piece.isEmpty()) x += printer.TextWidth(piece.toString());
    if (at < 0) break;
    if (tab > 0) x = (std::floor(x / tab) + 1) * tab;
    from = at + 1;
  }
  return x - start_x;
}

}  // namespace

QFont PaperStyle::FontFor(const DocLine& line) const {
  if (font_override) return *font_override;
  QFont font =
      line.role == TextRole::Report ? QGuiApplication::font() : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const QString& family = line.role == TextRole::Report ? report_family : code_family;
  if (!family.isEmpty()) font.setFamily(family);
  font.setPointSizeF(line.role == TextRole::Code ? code_size : report_size);
  font.setBold(line.bold);
  return font;
}

PaperStyle StyleFrom(const core::Settings& settings) {
  PaperStyle style;
  style.report_size = std::max(1, settings.s_font_size);
  style.code_size = std::max(1, settings.c_font_size);
  return style;
}

std::vector<QString> WrapLine(const QString& text, double width, const std::function<double(QStringView)>& measure) {
  if (text.isEmpty() || measure(text) <= width) return {text};
  std::vector<QString> pieces;
  QString indent = LeadingBlanks(text) + QStringLiteral("    ");
  // An indent that leaves no room for text is given up: the rest starts at the margin.
  if (measure(QString(indent + QStringLiteral("MMMMMMMMMM"))) > width) indent.clear();
  QString prefix;
  QStringView rest(text);
  while (!rest.isEmpty()) {
    const auto fits = [&](qsizetype n) { return measure(QString(prefix + rest.left(n))) <= width; };
    if (fits(rest.size())) {
      pieces.push_back(prefix + rest.toString());
      break;
    }
    // The longest start of the rest that fits, one character at least so that the loop ends.
    qsizetype low = 1;
    qsizetype high = rest.size();
    while (low < high) {
      const qsizetype mid = (low + high + 1) / 2;
      if (fits(mid)) {
        low = mid;
      } else {
        high = mid - 1;
      }
    }
    // Break at the last blank of that start (the blank itself goes), unless it lies in the first quarter of it.
    qsizetype cut = low;
    qsizetype taken = low;
    const qsizetype blank = rest.left(low + 1).lastIndexOf(u' ');
    if (blank > 0 && blank > low / 4) {
      taken = blank;
      cut = blank + 1;
    }
    pieces.push_back(prefix + rest.left(taken).toString());
    rest = rest.mid(cut);
    while (!rest.isEmpty() && rest.front() == u' ') rest = rest.mid(1);
    prefix = indent;
  }
  return pieces;
}

void WriteOnPaper(const Document& document, controls::Printer& printer, const PaperStyle& style) {
  QFont current;
  bool have_font = false;
  const auto use = [&](const QFont& font) {
    if (have_font && font == current) return;
    printer.SetFontName(font.family());
    printer.SetFontSize(font.pointSizeF());
    printer.SetFontBold(font.bold());
    printer.SetFontItalic(font.italic());
    current = font;
    have_font = true;
  };
  const std::vector<DocLine>& lines = document.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DocLine& line = lines[i];
    if (line.page_break && i > 0 && printer.Started() && printer.CurrentY() > 0) printer.NewPage();
    // A group of lines that keep together starts a new page rather than break, when it fits on one.
    if (line.keep_with_next && (i == 0 || !lines[i - 1].keep_with_next) && printer.CurrentY() > 0) {
      double group = 0;
      for (std::size_t j = i; j < lines.size(); ++j) {
        use(style.FontFor(lines[j]));
        group += printer.TextHeight();
        if (!lines[j].keep_with_next) break;
      }
      if (group <= printer.ScaleHeight() && printer.CurrentY() + group > printer.ScaleHeight()) printer.NewPage();
    }
    use(style.FontFor(line));
    const double height = printer.TextHeight();
    double start_x = 0;
    if (!line.picture.isNull()) {
      if (printer.CurrentY() > 0 && printer.CurrentY() + height > printer.ScaleHeight()) printer.NewPage();
      printer.PaintPicture(line.picture, 0, printer.CurrentY(), style.picture_width, std::min(height, 240.0));
      start_x = style.picture_width + kPictureGap;
    }
    const double width = printer.ScaleWidth() - start_x;
    // Most lines are short: when even the widest characters would fit, the line is not measured.
    const qsizetype tabs = line.text.count(u'\t');
    const double bound = double(line.text.size() + tabs * kTabStop) * printer.MaxCharWidth();
    const std::vector<QString> pieces =
        bound <= width
            ? std::vector<QString>{line.text}
            : WrapLine(line.text, width, [&](QStringView text) { return TabbedWidth(printer, text, start_x); });
    for (const QString& piece : pieces) {
      printer.SetCurrentX(start_x);
      printer.Print(piece);
    }
  }
}

}  // namespace printing
