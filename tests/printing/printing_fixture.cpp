#include "printing_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace printing_test {

QStringList StrictPrompts::Messages() const {
  QStringList texts;
  for (const controls::Asked& asked : Record()) {
    if (asked.kind == controls::QuestionKind::Message) texts << asked.text;
  }
  return texts;
}

namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString PdfText(const QString& path) {
  if (!QFileInfo::exists(path)) return {};
  // Ligatures (the "fi" of a proportional font) read back as the letters they join.
  return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
      .normalized(QString::NormalizationForm_KC);
}

int PdfImages(const QString& path) {
  // The list has two lines of heading, then a line a picture.
  const QStringList lines =
      Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(u'\n', Qt::SkipEmptyParts);
  return std::max<int>(0, int(lines.size()) - 2);
}

int PdfPages(const QString& path) {
  const QString info = Run(QStringLiteral("pdfinfo"), {path});
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

int PdfPictures(const QString& path, int dpi) {
  const QFileInfo file(path);
  const QString prefix = file.dir().filePath(file.completeBaseName());
  Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), path, prefix});
  return int(file.dir().entryList({file.completeBaseName() + QStringLiteral("-*.png")}, QDir::Files).size());
}

void KeepForLooking(const QString& path, const QString& name) {
  const QString folder = qEnvironmentVariable("PLEXWORK_PRINTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  const QString copy = QDir(folder).filePath(name + QStringLiteral(".pdf"));
  QFile::remove(copy);
  QFile::copy(path, copy);
  PdfPictures(copy);
}

void KeepShot(QWidget& widget, const QString& name) {
  const QString folder = qEnvironmentVariable("PLEXWORK_PRINTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  widget.show();
  widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QString Squeezed(const QString& text) {
  return QString(text).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")).trimmed();
}

PdfPrinter::PdfPrinter() {
  printer.SetCurrent(controls::Printer::PdfPrinterName());
  printer.SetPdfFile(Path());
}

}  // namespace printing_test
