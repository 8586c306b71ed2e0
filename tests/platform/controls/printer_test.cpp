#include "platform/controls/printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "platform/vb/error.h"
#include "support/fixtures.h"

namespace {

int PdfPages(const QByteArray& pdf) {
  // Page objects are "/Type /Page"; the tree's root is "/Type /Pages".
  int pages = 0;
  for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1)) {
    if (pdf.mid(at + 11, 1) != "s") ++pages;
  }
  return pages;
}

TEST(Printer, EveryMachineHasThePdfFile) {
  const QStringList names = controls::Printer::PrinterNames();
  ASSERT_FALSE(names.isEmpty());
  EXPECT_EQ(names.last(), controls::Printer::PdfPrinterName());
  EXPECT_TRUE(names.contains(controls::Printer::DefaultPrinterName()));
  controls::Printer printer;
  EXPECT_FALSE(printer.SetCurrent("No such printer"));
  EXPECT_TRUE(printer.SetCurrent(controls::Printer::PdfPrinterName()));
}

TEST(Printer, LinesMoveDownAndBreakThePageWhenFull) {
  test::ScratchDir scratch;
  controls::Printer printer;
  ASSERT_TRUE(printer.SetCurrent(controls::Printer::PdfPrinterName()));
  printer.SetPdfFile(scratch.Path("report.pdf"));
  printer.SetFontName("Sans Serif");
  printer.SetFontSize(8);
  EXPECT_FALSE(printer.Started()) << "the document starts with the first output";
  EXPECT_GT(printer.ScaleHeight(), 10000) << "an A4 or Letter page is some 15,000 twips high";

  printer.Print("Project Name: Project1");
  EXPECT_TRUE(printer.Started());
  EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
  const double line = printer.CurrentY();
  EXPECT_NEAR(line, printer.TextHeight(), 1);
  printer.Print("two\nlines\n");
  EXPECT_NEAR(printer.CurrentY(), 4 * line, 1) << "a text that ends with a line break leaves an empty line";

  printer.Write("Name");
  EXPECT_NEAR(printer.CurrentX(), printer.TextWidth("Name"), 1);
  printer.Write("\tTab");
  const double stop = 8 * printer.TextWidth(" ");
  const double next_stop = (std::floor(printer.TextWidth("Name") / stop) + 1) * stop;
  EXPECT_NEAR(printer.CurrentX(), next_stop + printer.TextWidth("Tab"), 1) << "a tab moves to the next stop";
  printer.Print();

  printer.PaintPicture(QIcon::fromTheme("folder"), 0, printer.CurrentY(), 240, 180);
  while (printer.Page() == 1) printer.Print("line");
  EXPECT_NEAR(printer.CurrentY(), line, 1) << "the line that did not fit opened the new page";
  ASSERT_TRUE(printer.EndDoc());
  const QByteArray pdf = test::ReadFile(scratch.Path("report.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_EQ(PdfPages(pdf), 2);
}

TEST(Printer, AnAbortedDocumentLeavesNoFileAndAnEmptyOneIsNotMade) {
  test::ScratchDir scratch;
  controls::Printer printer;
  ASSERT_TRUE(printer.SetCurrent(controls::Printer::PdfPrinterName()));
  printer.SetPdfFile(scratch.Path("aborted.pdf"));
  printer.Print("half a report");
  printer.NewPage();
  EXPECT_EQ(printer.Page(), 2);
  printer.KillDoc();
  EXPECT_FALSE(printer.Started());
  EXPECT_FALSE(QFile::exists(scratch.Path("aborted.pdf")));

  printer.SetPdfFile(scratch.Path("empty.pdf"));
  EXPECT_TRUE(printer.EndDoc());
  EXPECT_FALSE(QFile::exists(scratch.Path("empty.pdf")));
}

TEST(Printer, AnUnwritableFileIsAPrinterError) {
  controls::Printer printer;
  ASSERT_TRUE(printer.SetCurrent(controls::Printer::PdfPrinterName()));
  printer.SetPdfFile("/nonexistent-folder/x/report.pdf");
  try {
    printer.Print("x");
    FAIL() << "printing into a missing folder succeeded";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), vb::ErrorNumber::PrinterError);
  }
  EXPECT_FALSE(printer.Started());
}

}  // namespace
