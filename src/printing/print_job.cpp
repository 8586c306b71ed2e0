#include "printing/print_job.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QStandardPaths>

#include "platform/controls/printer.h"
#include "platform/controls/prompts.h"
#include "platform/vb/error.h"

namespace printing {

namespace {

const QString kNoPrinter = QStringLiteral("There is no printer currently available");
const QString kNoPrinterTitle = QStringLiteral("Print Project");

/// The PDF printer writes to a file: the user names it when none is set yet. False when the user cancelled.
bool AskPdfFileWhenUnset(const Document& document, controls::Printer& printer, controls::Prompts& prompts) {
  if (!printer.PrintsToPdf() || !printer.PdfFile().isEmpty()) return true;
  controls::FileQuestion file;
  file.title = QStringLiteral("Print to PDF File");
  file.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
  file.initial_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  file.file_name = (document.Title().isEmpty() ? QStringLiteral("Report") : document.Title()) + QStringLiteral(".pdf");
  const QString path = prompts.SaveFile(file);
  if (path.isEmpty()) return false;
  printer.SetPdfFile(path);
  return true;
}

}  // namespace

PrintOutcome PrintDocument(const Document& document, controls::Printer& printer, controls::Prompts& prompts,
                           const PaperStyle& style) {
  controls::PrinterQuestion question;
  question.title = document.Title().isEmpty() ? QStringLiteral("Print") : QStringLiteral("Print - ") + document.Title();
  question.printers = controls::Printer::PrinterNames();
  question.current = printer.CurrentName();
  question.copies = printer.Copies();
  const std::optional<controls::PrinterChoice> choice = prompts.ChoosePrinter(question);
  if (!choice) return PrintOutcome::Cancelled;
  if (!printer.SetCurrent(choice->printer)) {
    prompts.Tell(kNoPrinter, controls::Icon::Critical, kNoPrinterTitle);
    return PrintOutcome::Failed;
  }
  printer.SetCopies(choice->copies);
  if (!AskPdfFileWhenUnset(document, printer, prompts)) return PrintOutcome::Cancelled;
  return PrintOnCurrent(document, printer, prompts, style);
}

PrintOutcome PrintOnCurrentPrinter(const Document& document, controls::Printer& printer, controls::Prompts& prompts,
                                   const PaperStyle& style) {
  if (controls::Printer::PrinterNames().isEmpty() || printer.CurrentName().isEmpty()) {
    return PrintDocument(document, printer, prompts, style);
  }
  if (!AskPdfFileWhenUnset(document, printer, prompts)) return PrintOutcome::Cancelled;
  return PrintOnCurrent(document, printer, prompts, style);
}

PrintOutcome PrintOnCurrent(const Document& document, controls::Printer& printer, controls::Prompts& prompts,
                            const PaperStyle& style) {
  if (controls::Printer::PrinterNames().isEmpty() || printer.CurrentName().isEmpty()) {
    prompts.Tell(kNoPrinter, controls::Icon::Critical, kNoPrinterTitle);
    return PrintOutcome::Failed;
  }
  const auto fail = [&](const QString& why) {
    printer.KillDoc();
    prompts.Tell(why + QStringLiteral("\nOrvane Plexwork could not print..."), controls::Icon::Exclamation,
                 QStringLiteral("Print Category"));
    return PrintOutcome::Failed;
  };
  try {
    // An empty report is still one page, so that the user sees that it was printed.
    if (document.IsEmpty()) {
      Document blank(document.Title());
      blank.Add(QString());
      WriteOnPaper(blank, printer, style);
    } else {
      WriteOnPaper(document, printer, style);
    }
  } catch (const vb::Error& error) {
    return fail(QString::number(error.Code()) + QStringLiteral(": ") + error.Description());
  }
  const QString target = printer.PrintsToPdf() ? printer.PdfFile() : printer.CurrentName();
  if (!printer.EndDoc()) {
    // What the PDF printer could not finish is no file to keep.
    if (printer.PrintsToPdf()) QFile::remove(target);
    return fail(QString::number(int(vb::ErrorNumber::PrinterError)) +
                QStringLiteral(": The printer refused the job: ") + target);
  }
  return PrintOutcome::Printed;
}

}  // namespace printing
