/// Opens a project and times the project report with every section and all the code: building it and showing it in
/// the preview (until the preview has laid out its first screen), then writing it on paper as a PDF file. Prints the
/// times, the size of the file and the process's peak memory after each. With `--paper` the preview is left out, so
/// that the peak memory is the paper's own.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/controls/printer.h"
#include "platform/controls/prompts.h"
#include "platform/ide/vbe.h"
#include "printing/preview_dialog.h"
#include "printing/print_job.h"
#include "printing/project_report.h"

namespace {

/// The process's peak resident memory in megabytes, from /proc; -1 when unknown.
double PeakMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) {
    std::fprintf(stderr, "usage: bench_printing PROJECT\n");
    return 2;
  }
  ide::Vbe vbe;
  try {
    vbe.Open(arguments[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_printing: %s\n", error.what());
    return 1;
  }
  core::PrintOptionFlags flags;
  for (int i = 0; i < flags.Count(); ++i) flags.SetAt(i, true);
  flags.Set(core::PrintOption::PrintTaggedOnly, false);
  flags.Set(core::PrintOption::ClearTagsAfterPrinting, false);
  controls::ScriptedPrompts prompts;
  controls::Printer printer;
  QTemporaryDir folder;
  printer.SetCurrent(controls::Printer::PdfPrinterName());
  printer.SetPdfFile(folder.filePath(QStringLiteral("report.pdf")));

  QElapsedTimer preview_time;
  preview_time.start();
  const printing::ProjectReport report = printing::BuildProjectReport(vbe, flags, {});
  qint64 lines = qint64(report.document.Lines().size());
  const qint64 build_ms = preview_time.elapsed();
  if (!arguments.contains(QStringLiteral("--paper"))) {
    printing::PreviewDialog preview(prompts, printer, {});
    preview.Setup(report.document, report.document.Title(), printing::PreviewMode::Report);
    preview.show();
    QApplication::processEvents();
    const qint64 preview_ms = preview_time.elapsed();
    std::printf("report-preview %lld ms\nreport-build %lld ms\nreport-lines %lld\npreview-memory %.0f MB\n",
                static_cast<long long>(preview_ms), static_cast<long long>(build_ms), static_cast<long long>(lines),
                PeakMegabytes());
  }
  QElapsedTimer paper_time;
  paper_time.start();
  const printing::PrintOutcome outcome = printing::PrintOnCurrent(report.document, printer, prompts, {});
  const qint64 paper_ms = paper_time.elapsed();
  if (outcome != printing::PrintOutcome::Printed) {
    std::fprintf(stderr, "bench_printing: the report was not printed\n");
    return 1;
  }
  std::printf("report-paper %lld ms\npdf-size %lld KB\npaper-memory %.0f MB\n", static_cast<long long>(paper_ms),
              static_cast<long long>(QFile(printer.PdfFile()).size() / 1024), PeakMegabytes());
  return 0;
}
