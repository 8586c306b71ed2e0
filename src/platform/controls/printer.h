#pragma once
/// The printer as reports use it: a page written line after line at a print position in twips, with a font, text
/// and pictures, new pages of its own when a line would not fit, and a document that is ended or aborted. The
/// desktop's printers are listed with a PDF file beside them, so that every machine can print.

#include <QFont>
#include <QIcon>
#include <QMarginsF>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;
class QPrinter;

namespace controls {

class Printer {
 public:
  /// The name under which the PDF file stands among the printers.
  static QString PdfPrinterName();
  /// The desktop's printers, then the PDF file.
  static QStringList PrinterNames();
  /// The desktop's default printer, or the PDF file when there is none.
  static QString DefaultPrinterName();

  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  QString CurrentName() const { return current_; }
  /// Chooses a printer by name; false (and no change) for a name that is not listed. Not while a document is open.
  bool SetCurrent(const QString& name);
  bool PrintsToPdf() const { return current_ == PdfPrinterName(); }
  /// The file the PDF printer writes; without one it writes a new file in the documents folder.
  void SetPdfFile(const QString& path) { pdf_file_ = path; }
  /// The file the last PDF document went to.
  QString PdfFile() const { return pdf_file_; }
  void SetCopies(int copies) { copies_ = std::max(1, copies); }
  int Copies() const { return copies_; }

  QString FontName() const { return font_.family(); }
  void SetFontName(const QString& name);
  double FontSize() const { return font_.pointSizeF(); }
  void SetFontSize(double points);
  bool FontBold() const { return font_.bold(); }
  void SetFontBold(bool bold);
  bool FontItalic() const { return font_.italic(); }
  void SetFontItalic(bool italic);

  /// The print position, in twips from the top left of the printable area.
  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double twips) { x_ = twips; }
  /// The printable area, in twips.
  double ScaleWidth() const;
  double ScaleHeight() const;
  /// The space a text takes in the current font, in twips; a text of several lines is as wide as its widest.
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text = QStringLiteral("X")) const;
  /// The widest character of the current font, in twips: no text of n characters is wider than n of these.
  double MaxCharWidth() const;

  /// Prints a text at the print position and goes to the start of the next line. Line breaks inside start new
  /// lines, so a text that ends with one leaves an empty line; a tab moves to the next stop of eight blanks. A line
  /// that would not fit the page goes to a new one. The document starts with the first output.
  void Print(const QString& text = {});
  /// The same without going to the next line: the position moves to the text's end.
  void Write(const QString& text);
  /// Draws a picture at a place and size in twips; the position does not move.
  void PaintPicture(const QPixmap& picture, double x, double y, double width, double height);
  void PaintPicture(const QIcon& picture, double x, double y, double width, double height);
  void NewPage();
  /// Ends the document and sends it out. Nothing happens when nothing was printed. False when the printer
  /// refused the job.
  bool EndDoc();
  /// Throws the document away: the job is cancelled and a PDF file that was begun is removed.
  void KillDoc();
  /// Whether a document is open.
  bool Started() const { return painter_ != nullptr; }
  int Page() const { return page_; }

 private:
  void Start();
  void Line(const QString& text, bool end_line);
  double TwipsPerPixel() const;
  QPrinter& Device() const;

  QString current_;
  QString pdf_file_;
  int copies_ = 1;
  QMarginsF margins_{15, 15, 15, 15};
  QFont font_;
  double x_ = 0;
  double y_ = 0;
  int page_ = 0;
  mutable std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace controls
