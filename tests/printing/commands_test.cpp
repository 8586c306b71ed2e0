// The printing commands as the main window runs them, over the sample group.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/ide/window.h"
#include "printing/preview_dialog.h"
#include "printing/print_commands.h"
#include "printing_fixture.h"
#include "tree/code_locator.h"

namespace {

using printing::PrintOutcome;

class PrintCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString folder = scratch_.CopyFolder(test::SamplePath(QString()));
    vbe_.Open(QDir(folder).filePath(QStringLiteral("Shop.vbg")));
    for (int i = 0; i < settings_.print_options.Count(); ++i) settings_.print_options.SetAt(i, true);
    settings_.print_options.Set(core::PrintOption::PrintTaggedOnly, false);
    settings_.print_options.Set(core::PrintOption::PrintAssociatedImages, false);
    settings_.options.Set(core::Option::PrintPreview, false);
  }

  printing::PrintServices Services() { return {vbe_, settings_, prompts_, pdf_.printer, nullptr}; }

  /// Puts the cursor of the module's pane on the line that holds `text`.
  void CursorOn(const char* project, const char* component, const QString& text) {
    ide::CodeModule* module =
        vbe_.ProjectNamed(QString::fromLatin1(project)).ComponentNamed(QString::fromLatin1(component)).GetCodeModule();
    ide::CodePane* pane = vbe_.CodePaneOf(module);
    const int line = int(module->AllLines().indexOf(text)) + 1;
    ASSERT_GT(line, 0) << text.toStdString();
    pane->SetSelection(line + 1, 1, line + 1, 1);
    vbe_.SetActiveCodePane(pane);
  }

  test::ScratchDir scratch_;
  ide::Vbe vbe_;
  core::Settings settings_;
  printing_test::StrictPrompts prompts_;
  printing_test::PdfPrinter pdf_;
  controls::TreeModel nodes_;
  printing::PrintTags tags_{nodes_};
};

TEST_F(PrintCommands, ProjectReportCancelledInThePreviewPrintsNothingAndKeepsTheTags) {
  settings_.options.Set(core::Option::PrintPreview, true);
  vbe_.NewProject(ide::ProjectType::Exe);
  printing::PrintTags& tags = tags_;
  controls::NodeHandle project = nodes_.AddTop(QStringLiteral("P1"), QStringLiteral("Till"));
  tree::SetTarget(project, tree::NodeTarget{&vbe_.ProjectNamed(QStringLiteral("Till")), nullptr, nullptr, nullptr, {}});
  ASSERT_TRUE(tags.ToggleProject(project));

  {
    // A look at the preview of the report, for a person.
    printing::PreviewDialog preview(prompts_, pdf_.printer, printing::StyleFrom(settings_));
    const printing::ProjectReport report = printing::BuildProjectReport(vbe_, settings_.print_options, tags.Table());
    preview.Setup(report.document, QStringLiteral("Till"), printing::PreviewMode::Report);
    printing_test::KeepShot(preview, QStringLiteral("preview"));
  }
  prompts_.Queue({QStringLiteral("OK"), QStringLiteral("Cancel")});
  EXPECT_EQ(printing::PrintProject(Services(), tags), PrintOutcome::Cancelled);
  // The project never saved is told once, though the report was previewed.
  EXPECT_EQ(prompts_.Messages(), QStringList{QStringLiteral("Project must be saved first")});
  EXPECT_FALSE(QFileInfo::exists(pdf_.Path()));
  EXPECT_FALSE(tags.Table().IsEmpty());

  // Accepted, then printed on the current printer, asked for by no dialog: the printed copy is a pass of its own,
  // which tells its message again. The tags go afterwards.
  const qsizetype told = prompts_.Messages().size();
  prompts_.Queue({QStringLiteral("OK"), QStringLiteral("Print"), QStringLiteral("OK")});
  EXPECT_EQ(printing::PrintProject(Services(), tags), PrintOutcome::Printed);
  EXPECT_EQ(prompts_.Messages().mid(told), QStringList(2, QStringLiteral("Project must be saved first")));
  EXPECT_TRUE(tags.Table().IsEmpty());
  EXPECT_TRUE(printing_test::PdfText(pdf_.Path()).contains(QStringLiteral("ShopKit")));

  // Without the preview, and with the PDF file not named yet, only the file's name is asked for.
  settings_.options.Set(core::Option::PrintPreview, false);
  pdf_.printer.SetPdfFile({});
  const QString named = scratch_.Path(QStringLiteral("named.pdf"));
  prompts_.Queue({QStringLiteral("OK"), named});
  EXPECT_EQ(printing::PrintProject(Services(), tags), PrintOutcome::Printed);
  EXPECT_EQ(prompts_.Record().back().title, u"Print to PDF File");
  EXPECT_TRUE(printing_test::PdfText(named).contains(QStringLiteral("ShopKit")));
  prompts_.Queue(QStringLiteral("OK"));
  EXPECT_EQ(printing::PrintProject(Services(), tags), PrintOutcome::Printed) << "named once, asked no more";
  EXPECT_EQ(prompts_.Record().back().text, u"Project must be saved first");
}

TEST_F(PrintCommands, CopyCodeTakesTheAccessorAtTheCursorAndLeavesTheClipboardWithoutOne) {
  tree::CodeLocator locator(vbe_);
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  CursorOn("ShopCore", "CItem", QStringLiteral("Public Property Get Sku() As String"));
  const ide::CodeModule* module = vbe_.ActiveCodePane()->Module();
  module->Outline();
  vbe_.ActiveCodePane()->SetSelection(1, 1, 1, 1);
  EXPECT_FALSE(printing::CopyCode(locator, {}, true));  // the declarations section
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

  CursorOn("ShopCore", "CItem", QStringLiteral("Public Property Let Sku(ByVal Value As String)"));
  ASSERT_TRUE(printing::CopyCode(locator, {}, true));
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith(QStringLiteral("Public Property Let Sku(ByVal Value As String)\r\n")))
      << copied.toStdString();
  EXPECT_TRUE(copied.endsWith(QStringLiteral("End Property")));
  EXPECT_FALSE(copied.contains(QStringLiteral("Property Get")));
}

TEST_F(PrintCommands, PrintCodeOfAMemberNodePrintsThatProcedureWhole) {
  tree::CodeLocator locator(vbe_);
  ide::Component& main = vbe_.ProjectNamed(QStringLiteral("Till")).ComponentNamed(QStringLiteral("modMain"));
  const controls::NodeHandle node = nodes_.AddTop(QStringLiteral("m"), QStringLiteral("Main"));
  tree::NodeTarget target{main.Collection(), &main, nullptr, nullptr, {}};
  target.member = QStringLiteral("Main");
  tree::SetTarget(node, target);
  prompts_.Queue(controls::Printer::PdfPrinterName());
  EXPECT_EQ(printing::PrintCode(Services(), locator, node, false), PrintOutcome::Printed);
  const QString text = printing_test::PdfText(pdf_.Path());
  const ide::CodeModule& module = *main.GetCodeModule();
  const vb::Procedure* procedure = module.Outline().FindProcedure(QStringLiteral("Main"), vb::ProcKind::Proc);
  ASSERT_TRUE(procedure);
  const QString read = printing_test::Squeezed(QString(text).replace(u'\n', u' '));
  for (int line = procedure->BodyLine(); line <= procedure->end_line; ++line) {
    EXPECT_TRUE(read.contains(printing_test::Squeezed(module.Line(line)))) << module.Line(line).toStdString();
  }
  printing_test::KeepForLooking(pdf_.Path(), QStringLiteral("procedure"));
  // A node that names no member prints nothing and asks nothing.
  const controls::NodeHandle component = nodes_.AddTop(QStringLiteral("c"), QStringLiteral("modMain"));
  tree::SetTarget(component, tree::NodeTarget{main.Collection(), &main, nullptr, nullptr, {}});
  EXPECT_EQ(printing::PrintCode(Services(), locator, component, false), PrintOutcome::Cancelled);
  EXPECT_EQ(prompts_.Record().size(), 1u);
}

}  // namespace
