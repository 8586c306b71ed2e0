#include "printing/print_commands.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/controls/printer.h"
#include "platform/controls/prompts.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "printing/preview_dialog.h"
#include "printing/procedure_code.h"
#include "printing/tree_report.h"

namespace printing {

namespace {

/// The hourglass while a report is built; the pointer comes back however the build ends.
struct WaitPointer {
  WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;
};

}  // namespace

PrintOutcome PrintText(const PrintServices& services, const Document& document, const QString& title) {
  const PaperStyle style = StyleFrom(services.settings);
  Document titled = document;
  if (titled.Title().isEmpty()) titled.SetTitle(title);
  if (!services.settings.options[core::Option::PrintPreview]) {
    return PrintDocument(titled, services.printer, services.prompts, style);
  }
  PreviewDialog preview(services.prompts, services.printer, style, services.parent);
  preview.Setup(titled, title, PreviewMode::General);
  preview.Run();
  return preview.LastOutcome().value_or(PrintOutcome::Cancelled);
}

PrintOutcome PrintProject(const PrintServices& services, PrintTags& tags, const ReportPictures& pictures) {
  if (services.vbe.Projects().empty()) return PrintOutcome::Cancelled;
  const core::PrintOptionFlags& flags = services.settings.print_options;
  // Each pass builds the report from the projects as they are, and tells what it meets.
  const auto build = [&] {
    ProjectReport report = [&] {
      const WaitPointer wait;
      return BuildProjectReport(services.vbe, flags, tags.Table(), pictures);
    }();
    for (qsizetype i = 0; i < report.unsaved.size(); ++i) {
      services.prompts.Tell(QStringLiteral("Project must be saved first"), controls::Icon::Information,
                            QStringLiteral("Orvane Plexwork+"));
    }
    return report;
  };
  ProjectReport report = build();
  if (report.totals.empty()) return PrintOutcome::Cancelled;
  const PaperStyle style = StyleFrom(services.settings);
  if (services.settings.options[core::Option::PrintPreview]) {
    PreviewDialog preview(services.prompts, services.printer, style, services.parent);
    preview.Setup(report.document, report.document.Title(), PreviewMode::Report, true);
    if (!preview.Run()) return PrintOutcome::Cancelled;
    // The preview only asked: the printed copy is a pass of its own.
    report = build();
    if (report.totals.empty()) return PrintOutcome::Cancelled;
  }
  // The report goes to the current printer; the printer dialog is for when none is listed.
  const PrintOutcome outcome = PrintOnCurrentPrinter(report.document, services.printer, services.prompts, style);
  if (outcome == PrintOutcome::Printed && flags[core::PrintOption::ClearTagsAfterPrinting]) tags.ClearAll();
  return outcome;
}

PrintOutcome PrintTreeReport(const PrintServices& services, const controls::TreeModel& nodes) {
  std::optional<QString> text = TreeReportText(nodes, services.settings.report_depth, services.settings.options);
  if (!text) return PrintOutcome::Cancelled;
  // The text ends each line with a break; the last one starts no line of its own.
  if (text->endsWith(u'\n')) text->chop(1);
  ide::Project* active = services.vbe.ActiveProject();
  const QString title = active ? active->Name() : QStringLiteral("Visual Basic");
  return PrintText(services, Document::FromPlainText(*text, title, TextRole::Report), title);
}

PrintOutcome PrintCode(const PrintServices& services, const tree::CodeLocator& locator,
                       const controls::NodeHandle& selected, bool from_code_window) {
  const std::optional<ProcedureCode> code = FindProcedureCode(locator, selected, from_code_window);
  if (!code) return PrintOutcome::Cancelled;
  return PrintText(services, Document::FromPlainText(code->text, code->project, TextRole::Code), code->project);
}

bool CopyCode(const tree::CodeLocator& locator, const controls::NodeHandle& selected, bool from_code_window) {
  const std::optional<ProcedureCode> code = FindProcedureCode(locator, selected, from_code_window);
  if (!code) return false;
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(code->text);
  return true;
}

}  // namespace printing
