// The preview and the print job: what each mode offers, what a selection prints, and that a cancel at any point or
// a failing file prints nothing and says so.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "printing/preview_dialog.h"
#include "printing/print_job.h"
#include "printing_fixture.h"

namespace {

using printing::Document;
using printing::PreviewDialog;
using printing::PreviewMode;
using printing::PrintOutcome;
using printing::TextRole;

Document Numbered(int count) {
  Document document(QStringLiteral("Numbers"));
  for (int i = 1; i <= count; ++i) document.Add(QStringLiteral("line number %1").arg(i), TextRole::Code);
  return document;
}

TEST(Preview, TheReportModeOnlyAsksAndEveryWayButPrintCancels) {
  printing_test::PdfPrinter pdf;
  printing_test::StrictPrompts prompts;
  PreviewDialog preview(prompts, pdf.printer, {});
  preview.Setup(Numbered(3), QStringLiteral("Till"), PreviewMode::Report, false);
  EXPECT_EQ(preview.TitleLabel()->text(), QStringLiteral("Current Project - Till"));
  EXPECT_TRUE(preview.FontButton()->isHidden());
  EXPECT_EQ(preview.PrintButton()->text(), QStringLiteral("&Print"));
  EXPECT_FALSE(preview.PrintButton()->isEnabled());
  EXPECT_EQ(preview.View()->document()->blockCount(), 3);

  preview.Setup(Numbered(3), QStringLiteral("Till"), PreviewMode::Report, true);
  prompts.Queue(QStringLiteral("Print"));
  EXPECT_TRUE(preview.Run());
  EXPECT_FALSE(preview.Cancelled());
  // Cancel, and the close box (a reject without a button), both cancel; nothing was printed in this mode.
  prompts.Queue(QStringLiteral("Cancel"));
  EXPECT_FALSE(preview.Run());
  preview.Setup(Numbered(3), QStringLiteral("Till"), PreviewMode::Report, true);
  preview.show();
  preview.close();
  EXPECT_TRUE(preview.Cancelled());
  EXPECT_FALSE(QFileInfo::exists(pdf.Path()));
}

TEST(Preview, TheGeneralModePrintsTheSelectionOrAllThroughThePrinterDialog) {
  printing_test::PdfPrinter pdf;
  printing_test::StrictPrompts prompts;
  PreviewDialog preview(prompts, pdf.printer, {});
  preview.Setup(Numbered(40), QStringLiteral("Till"), PreviewMode::General);
  EXPECT_FALSE(preview.FontButton()->isHidden());
  EXPECT_EQ(preview.PrintButton()->text(), QStringLiteral("&Print Report"));

  // Lines 5 to 7, from the middle of line 5.
  QTextCursor cursor(preview.View()->document()->findBlockByNumber(4));
  cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 5);
  cursor.setPosition(preview.View()->document()->findBlockByNumber(6).position() + 13, QTextCursor::KeepAnchor);
  preview.View()->setTextCursor(cursor);
  const Document part = preview.Printable();
  ASSERT_EQ(part.Lines().size(), 3u);
  EXPECT_EQ(part.Lines()[0].text, QStringLiteral("number 5"));
  EXPECT_EQ(part.Lines()[2].text, QStringLiteral("line number 7"));

  prompts.Queue({QStringLiteral("Print Report"), controls::Printer::PdfPrinterName()});
  EXPECT_FALSE(preview.Run());  // printing closes it; there is nothing to accept
  EXPECT_EQ(preview.LastOutcome(), PrintOutcome::Printed);
  const QString text = printing_test::PdfText(pdf.Path());
  EXPECT_TRUE(text.contains(QStringLiteral("number 5")));
  EXPECT_TRUE(text.contains(QStringLiteral("line number 7")));
  EXPECT_FALSE(text.contains(QStringLiteral("line number 5")));
  EXPECT_FALSE(text.contains(QStringLiteral("line number 8")));
}

TEST(Preview, ChangeFontSetsTheWholeTextInOneFontAndPrintsInIt) {
  printing_test::PdfPrinter pdf;
  printing_test::StrictPrompts prompts;
  PreviewDialog preview(prompts, pdf.printer, {});
  Document document(QStringLiteral("Fonts"));
  document.Add(QStringLiteral("Heading"), TextRole::Report, true);
  document.Add(QStringLiteral("code"), TextRole::Code);
  document.Add(QStringLiteral("more code"), TextRole::Code);
  preview.Setup(document, QStringLiteral("Fonts"), PreviewMode::General);
  // A block a line, each in its line's font.
  QTextDocument* shown = preview.View()->document();
  ASSERT_EQ(shown->blockCount(), 3);
  EXPECT_TRUE(shown->findBlockByNumber(0).charFormat().font().bold());
  EXPECT_FALSE(shown->findBlockByNumber(1).charFormat().font().bold());
  EXPECT_EQ(shown->findBlockByNumber(2).text(), QStringLiteral("more code"));
  EXPECT_EQ(shown->findBlockByNumber(1).charFormat().font(), shown->findBlockByNumber(2).charFormat().font());
  EXPECT_NE(shown->findBlockByNumber(0).charFormat().font(), shown->findBlockByNumber(1).charFormat().font());
  const QString installed = QFontDatabase::families().value(0);
  ASSERT_FALSE(installed.isEmpty());
  prompts.Queue(installed + QStringLiteral(",14"));
  preview.FontButton()->click();
  const QTextBlock first = preview.View()->document()->firstBlock();
  EXPECT_EQ(first.charFormat().font().pointSize(), 14);
  EXPECT_FALSE(first.charFormat().font().bold());
  const Document printable = preview.Printable();
  for (const printing::DocLine& line : printable.Lines()) EXPECT_FALSE(line.bold);
  // A cancelled font dialog changes nothing.
  prompts.ExpectCancels(1);
  preview.FontButton()->click();
  EXPECT_EQ(prompts.CancelsLeft(), 0);
  EXPECT_EQ(preview.View()->document()->firstBlock().charFormat().font().pointSize(), 14);
  // A font that is not installed is told, and the preview keeps its font rather than a stand-in.
  prompts.Queue({QStringLiteral("No Such Typeface,20"), QStringLiteral("OK")});
  preview.FontButton()->click();
  ASSERT_FALSE(prompts.Record().empty());
  EXPECT_EQ(prompts.Record().back().title, u"Change Font");
  EXPECT_TRUE(
      prompts.Record().back().text.endsWith(u"\r\nOrvane Plexwork could not change the font to No Such Typeface"))
      << prompts.Record().back().text.toStdString();
  EXPECT_EQ(preview.View()->document()->firstBlock().charFormat().font().pointSize(), 14);
  EXPECT_EQ(preview.View()->document()->firstBlock().charFormat().font().family(), installed);
}

TEST(PrintJob, ACancelAnywherePrintsNothingAndAFailingFileSaysSo) {
  printing_test::PdfPrinter pdf;
  printing_test::StrictPrompts prompts;
  // The printer dialog cancelled.
  prompts.ExpectCancels(2);
  EXPECT_EQ(printing::PrintDocument(Numbered(5), pdf.printer, prompts, {}), PrintOutcome::Cancelled);
  EXPECT_FALSE(QFileInfo::exists(pdf.Path()));
  // The PDF file asked for, and cancelled there.
  controls::Printer unset;
  prompts.Queue(controls::Printer::PdfPrinterName());
  EXPECT_EQ(printing::PrintDocument(Numbered(5), unset, prompts, {}), PrintOutcome::Cancelled);
  EXPECT_TRUE(prompts.Messages().isEmpty());
  EXPECT_EQ(prompts.CancelsLeft(), 0);
  // A file that cannot be written.
  pdf.printer.SetPdfFile(pdf.scratch.Path(QStringLiteral("no/such/folder/out.pdf")));
  prompts.Queue(controls::Printer::PdfPrinterName());
  prompts.Queue(QStringLiteral("OK"));
  EXPECT_EQ(printing::PrintDocument(Numbered(5), pdf.printer, prompts, {}), PrintOutcome::Failed);
  ASSERT_EQ(prompts.Messages().size(), 1);
  EXPECT_TRUE(prompts.Messages()[0].contains(QStringLiteral("could not print"))) << prompts.Messages()[0].toStdString();
  EXPECT_FALSE(pdf.printer.Started());
  // The same printer prints again once its file can be written.
  pdf.printer.SetPdfFile(pdf.Path());
  prompts.Queue(controls::Printer::PdfPrinterName());
  EXPECT_EQ(printing::PrintDocument(Numbered(200), pdf.printer, prompts, {}), PrintOutcome::Printed);
  EXPECT_GE(printing_test::PdfPages(pdf.Path()), 2);
  EXPECT_EQ(prompts.Pending(), 0);
}

}  // namespace
