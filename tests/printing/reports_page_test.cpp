// The Reports page's panel: the statistics tree, and the menus list that a second press prints.

#include "printing/reports_page.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/ide/command_bars.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "printing_fixture.h"

namespace {

TEST(ReportsPanel, ShowsStatisticsAndListsThenPrintsTheMenus) {
  test::ScratchDir scratch;
  ide::Vbe vbe;
  vbe.Open(QDir(scratch.CopyFolder(test::SamplePath(QString()))).filePath(QStringLiteral("Shop.vbg")));
  vbe.SetActiveProject(&vbe.ProjectNamed(QStringLiteral("ShopCore")));
  ide::CommandBar* bar = vbe.GetCommandBars().Add(QStringLiteral("Code Window"), ide::CommandBarType::Popup);
  bar->Add(ide::CommandBarControlType::Button)->SetCaption(QStringLiteral("&Indent"));
  core::Settings settings;
  settings.options.Set(core::Option::PrintPreview, false);
  printing_test::StrictPrompts prompts;
  printing_test::PdfPrinter pdf;
  printing::ReportsPanel panel(vbe, settings, prompts, pdf.printer);

  panel.StatisticsButton()->click();
  ASSERT_EQ(panel.Statistics()->topLevelItemCount(), 1);
  EXPECT_EQ(panel.Statistics()->topLevelItem(0)->text(0), QStringLiteral("ShopCore"));
  EXPECT_TRUE(panel.Statistics()->topLevelItem(0)->isExpanded());

  panel.MenusButton()->click();
  EXPECT_TRUE(panel.Statistics()->isHidden());
  EXPECT_FALSE(panel.Menus()->isHidden());
  EXPECT_TRUE(panel.Menus()->toPlainText().contains(QStringLiteral("Code Window\tCode Window\tPopup")));
  EXPECT_EQ(panel.MenusButton()->text(), QStringLiteral("Print IDE &Menus Report"));
  EXPECT_FALSE(QFileInfo::exists(pdf.Path()));
  // The statistics hide the list; the button still prints it.
  panel.StatisticsButton()->click();
  prompts.Queue(controls::Printer::PdfPrinterName());
  panel.MenusButton()->click();
  EXPECT_TRUE(printing_test::PdfText(pdf.Path()).contains(QStringLiteral("&Indent")));
}

}  // namespace
