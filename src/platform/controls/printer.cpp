#include "platform/controls/printer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "platform/vb/error.h"

namespace controls {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr int kTabStop = 8;

}  // namespace

QString Printer::PdfPrinterName() { return QObject::tr("PDF file"); }

QStringList Printer::PrinterNames() {
  QStringList names = QPrinterInfo::availablePrinterNames();
  names << PdfPrinterName();
  return names;
}

QString Printer::DefaultPrinterName() {
  const QString name = QPrinterInfo::defaultPrinterName();
  return name.isEmpty() ? PdfPrinterName() : name;
}

Printer::Printer() : current_(DefaultPrinterName()) {}

Printer::~Printer() {
  // A document left open is a report that did not finish; it is not sent.
  if (Started()) KillDoc();
}

bool Printer::SetCurrent(const QString& name) {
  if (Started() || !PrinterNames().contains(name)) return false;
  if (name != current_) printer_.reset();
  current_ = name;
  return true;
}

QPrinter& Printer::Device() const {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (current_ == PdfPrinterName()) {
      printer_->setOutputFormat(QPrinter::PdfFormat);
    } else {
      printer_->setPrinterName(current_);
    }
    printer_->setPageMargins(margins_, QPageLayout::Millimeter);
  }
  return *printer_;
}

void Printer::SetFontName(const QString& name) {
  font_.setFamily(name);
  if (painter_) painter_->setFont(font_);
}

void Printer::SetFontSize(double points) {
  if (points > 0) font_.setPointSizeF(points);
  if (painter_) painter_->setFont(font_);
}

void Printer::SetFontBold(bool bold) {
  font_.setBold(bold);
  if (painter_) painter_->setFont(font_);
}

void Printer::SetFontItalic(bool italic) {
  font_.setItalic(italic);
  if (painter_) painter_->setFont(font_);
}

double Printer::TwipsPerPixel() const { return kTwipsPerInch / Device().resolution(); }

double Printer::ScaleWidth() const {
  QPrinter& device = Device();
  return device.pageLayout().paintRectPixels(device.resolution()).width() * TwipsPerPixel();
}

double Printer::ScaleHeight() const {
  QPrinter& device = Device();
  return device.pageLayout().paintRectPixels(device.resolution()).height() * TwipsPerPixel();
}

double Printer::TextWidth(const QString& text) const {
  const QFontMetricsF metrics(font_, &Device());
  double widest = 0;
  for (const QString& line : QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n')) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest * TwipsPerPixel();
}

double Printer::MaxCharWidth() const { return QFontMetricsF(font_, &Device()).maxWidth() * TwipsPerPixel(); }

double Printer::TextHeight(const QString& text) const {
  const QFontMetricsF metrics(font_, &Device());
  const qsizetype lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).count(u'\n') + 1;
  return double(lines) * metrics.height() * TwipsPerPixel();
}

void Printer::Start() {
  if (painter_) return;
  QPrinter& device = Device();
  if (PrintsToPdf()) {
    if (pdf_file_.isEmpty()) {
      const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
      pdf_file_ = QDir(folder).filePath(QStringLiteral("Orvane Plexwork+ ") %
                                        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")) %
                                        QStringLiteral(".pdf"));
    }
    device.setOutputFileName(pdf_file_);
  }
  device.setCopyCount(copies_);
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&device)) {
    throw vb::Error(vb::ErrorNumber::PrinterError,
                    QStringLiteral("The printer cannot start a document: ") % (PrintsToPdf() ? pdf_file_ : current_));
  }
  painter->setFont(font_);
  painter_ = std::move(painter);
  page_ = 1;
}

void Printer::Line(const QString& text, bool end_line) {
  Start();
  const QFontMetricsF metrics(font_, &Device());
  const double per_pixel = TwipsPerPixel();
  const double height = metrics.height() * per_pixel;
  if (y_ > 0 && y_ + height > ScaleHeight()) NewPage();
  const double tab = kTabStop * metrics.horizontalAdvance(QLatin1Char(' ')) * per_pixel;
  const QStringList pieces = text.split(u'\t');
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i > 0 && tab > 0) x_ = (std::floor(x_ / tab) + 1) * tab;
    if (!pieces[i].isEmpty()) {
      painter_->drawText(QPointF(x_ / per_pixel, y_ / per_pixel + metrics.ascent()), pieces[i]);
      x_ += metrics.horizontalAdvance(pieces[i]) * per_pixel;
    }
  }
  if (end_line) {
    x_ = 0;
    y_ += height;
  }
}

void Printer::Print(const QString& text) {
  const QStringList lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
  for (const QString& line : lines) Line(line, true);
}

void Printer::Write(const QString& text) {
  const QStringList lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) Line(lines[i], i + 1 < lines.size());
}

void Printer::PaintPicture(const QPixmap& picture, double x, double y, double width, double height) {
  Start();
  const double per_pixel = TwipsPerPixel();
  painter_->drawPixmap(QRectF(x / per_pixel, y / per_pixel, width / per_pixel, height / per_pixel), picture,
                       QRectF(picture.rect()));
}

void Printer::PaintPicture(const QIcon& picture, double x, double y, double width, double height) {
  Start();
  const double per_pixel = TwipsPerPixel();
  const QRectF target(x / per_pixel, y / per_pixel, width / per_pixel, height / per_pixel);
  // Drawn at the printer's own resolution, so that a small icon prints sharp.
  painter_->drawPixmap(target, picture.pixmap(target.size().toSize()), QRectF());
}

void Printer::NewPage() {
  Start();
  Device().newPage();
  ++page_;
  x_ = 0;
  y_ = 0;
}

bool Printer::EndDoc() {
  if (!painter_) return true;
  const bool ended = painter_->end();
  painter_.reset();
  page_ = 0;
  x_ = 0;
  y_ = 0;
  return ended;
}

void Printer::KillDoc() {
  if (!painter_) return;
  Device().abort();
  if (painter_->isActive()) painter_->end();
  painter_.reset();
  page_ = 0;
  x_ = 0;
  y_ = 0;
  if (PrintsToPdf()) QFile::remove(pdf_file_);
}

}  // namespace controls
