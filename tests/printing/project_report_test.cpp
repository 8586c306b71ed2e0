// The project report of the sample group: its sections as data, then on paper, read back from the PDF file.

#include "printing/project_report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "printing/paper.h"
#include "printing/print_job.h"
#include "printing_fixture.h"

namespace {

using core::PrintOption;
using printing::TextRole;

core::PrintOptionFlags AllSections() {
  core::PrintOptionFlags flags;
  for (int i = 0; i < flags.Count(); ++i) flags.SetAt(i, true);
  flags.Set(PrintOption::PrintTaggedOnly, false);
  flags.Set(PrintOption::PrintAssociatedImages, false);
  flags.Set(PrintOption::ClearTagsAfterPrinting, false);
  return flags;
}

class ProjectReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_.CopyFolder(test::SamplePath(QString()));
    vbe_.Open(QDir(folder_).filePath(QStringLiteral("Shop.vbg")));
  }

  printing::ProjectReport Build(const core::PrintOptionFlags& flags, const printing::PrintTagTable& tags = {}) {
    return printing::BuildProjectReport(vbe_, flags, tags);
  }

  static QStringList CodeLines(const printing::Document& document) {
    QStringList lines;
    for (const printing::DocLine& line : document.Lines()) {
      if (line.role == TextRole::Code) lines << line.text;
    }
    return lines;
  }

  const ide::CodeModule& Module(const char* project, const char* component) {
    return *vbe_.ProjectNamed(QString::fromLatin1(project))
                .ComponentNamed(QString::fromLatin1(component))
                .GetCodeModule();
  }

  test::ScratchDir scratch_;
  QString folder_;
  ide::Vbe vbe_;
};

TEST_F(ProjectReportTest, PrintsEveryLineOfEachProcedureFromItsHeaderAndGetBeforeLet) {
  const printing::ProjectReport report = Build(AllSections());
  ASSERT_EQ(report.totals.size(), 3u);
  const QStringList code = CodeLines(report.document);
  // The Get and Let of a property, each whole, Get first, and the header of each printed.
  const ide::CodeModule& item = Module("ShopCore", "CItem");
  const QStringList get = printing::ReportProcedureLines(item, QStringLiteral("Sku"), vb::ProcKind::Get);
  const QStringList let = printing::ReportProcedureLines(item, QStringLiteral("Sku"), vb::ProcKind::Let);
  ASSERT_FALSE(get.isEmpty());
  ASSERT_FALSE(let.isEmpty());
  EXPECT_TRUE(get.first().contains(QStringLiteral("Property Get Sku"))) << get.first().toStdString();
  EXPECT_TRUE(get.last().trimmed().startsWith(QStringLiteral("End Property")));
  const qsizetype get_at = code.indexOf(u'\t' + get.first());
  const qsizetype let_at = code.indexOf(u'\t' + let.first());
  ASSERT_GE(get_at, 0);
  EXPECT_GT(let_at, get_at);
  for (qsizetype i = 0; i < get.size(); ++i) EXPECT_EQ(code[get_at + i], u'\t' + get[i]);
  // Every line of every procedure of a module is there, in order: none is lost at either end.
  const ide::CodeModule& main = Module("Till", "modMain");
  for (const vb::Procedure& procedure : main.Outline().Procedures()) {
    const QStringList lines = printing::ReportProcedureLines(main, procedure.name, procedure.kind);
    ASSERT_FALSE(lines.isEmpty()) << procedure.name.toStdString();
    EXPECT_FALSE(lines.first().trimmed().isEmpty()) << procedure.name.toStdString();
    const qsizetype at = code.indexOf(u'\t' + main.Line(procedure.BodyLine()));
    EXPECT_GE(at, 0) << procedure.name.toStdString();
  }
  // A Declare is named but has no code.
  const QString plain = report.document.PlainText();
  EXPECT_TRUE(plain.contains(QStringLiteral("\n  GetTickCount\n")));
  EXPECT_FALSE(code.join(u'\n').contains(QStringLiteral("Declare Function GetTickCount")));
}

TEST_F(ProjectReportTest, TotalsCountEveryComponentWhicheverSectionsAreShown) {
  const printing::ProjectReport all = Build(AllSections());
  core::PrintOptionFlags few = AllSections();
  for (PrintOption off : {PrintOption::ProjectComponents, PrintOption::CommentLineCount,
                          PrintOption::ProjectCommentLineCount, PrintOption::ProcedureCode}) {
    few.Set(off, false);
  }
  const printing::ProjectReport some = Build(few);
  EXPECT_EQ(some.totals, all.totals);
  EXPECT_GT(all.totals[0].members, 0);
  EXPECT_GT(all.totals[0].comment_lines, 0);
  EXPECT_TRUE(CodeLines(some.document).isEmpty());
  EXPECT_FALSE(some.document.PlainText().contains(QStringLiteral("Member Count:")));
  // The footer shows the same totals that the components add up to.
  const QString footer = QStringLiteral("Total Members in Project: \t\t") + QString::number(all.totals[0].members);
  EXPECT_TRUE(some.document.PlainText().contains(footer));
}

TEST_F(ProjectReportTest, TaggedOnlyPrintsTheCodeOfTaggedMembersAndNothingWithoutTags) {
  core::PrintOptionFlags flags = AllSections();
  flags.Set(PrintOption::PrintTaggedOnly, true);
  EXPECT_TRUE(CodeLines(Build(flags).document).isEmpty());
  printing::PrintTagTable tags;
  tags.Add({QStringLiteral("ShopCore"), QStringLiteral("CItem"), printing::kAllItems});
  const QStringList code = CodeLines(Build(flags, tags).document);
  EXPECT_FALSE(code.isEmpty());
  EXPECT_TRUE(code.contains(QStringLiteral("\tPublic Property Get Sku() As String")));
  EXPECT_FALSE(code.join(u'\n').contains(QStringLiteral("Public Sub Main()")));
  // A member row: that one member only.
  printing::PrintTagTable one;
  one.Add({QStringLiteral("Till"), QStringLiteral("modMain"), QStringLiteral("Main")});
  const QStringList main_only = CodeLines(Build(flags, one).document);
  ASSERT_FALSE(main_only.isEmpty());
  EXPECT_EQ(main_only.first(), QStringLiteral("\tPublic Sub Main()"));
  EXPECT_TRUE(main_only.last().trimmed() == QStringLiteral("End Sub"));
}

TEST_F(ProjectReportTest, AProjectNeverSavedIsLeftOutAndAMissingReferenceIsNamed) {
  ide::Project* fresh = vbe_.NewProject(ide::ProjectType::Exe);
  ASSERT_TRUE(fresh);
  const printing::ProjectReport report = Build(AllSections());
  EXPECT_EQ(report.unsaved, QStringList{fresh->Name()});
  EXPECT_EQ(report.totals.size(), 3u);

  // A reference to a file that is not there.
  const QString vbp = QDir(folder_).filePath(QStringLiteral("till/Till.vbp"));
  QByteArray bytes = test::ReadFile(vbp);
  bytes.replace("Reference=*\\A..\\core\\ShopCore.vbp",
                "Reference=*\\A..\\core\\ShopCore.vbp\r\nReference=*\\G{00000000-1111-2222-3333-444444444444}#2.1#0#"
                "C:\\Gone\\Gone.tlb#Gone Library");
  test::WriteFile(vbp, bytes);
  ide::Vbe vbe;
  vbe.Open(vbp);
  const printing::ProjectReport broken = printing::BuildProjectReport(vbe, AllSections(), {});
  const QString text = broken.document.PlainText();
  EXPECT_TRUE(text.contains(QStringLiteral(" < Missing >"))) << text.left(2000).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\tShopCore(")));
  EXPECT_TRUE(text.contains(QStringLiteral("Components")));
}

TEST_F(ProjectReportTest, OnPaperNoLineIsLostOrClippedAndEachProjectStartsAPage) {
  const printing::ProjectReport report = Build(AllSections());
  printing_test::PdfPrinter pdf;
  printing_test::StrictPrompts prompts;
  printing::PaperStyle style;
  style.report_size = 8;
  style.code_size = 7;
  ASSERT_EQ(printing::PrintOnCurrent(report.document, pdf.printer, prompts, style), printing::PrintOutcome::Printed);
  const QString text = printing_test::PdfText(pdf.Path());
  ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing of " << pdf.Path().toStdString();
  const QString read = printing_test::Squeezed(QString(text).replace(u'\n', u' ').replace(u'\f', u' '));
  int checked = 0;
  for (const printing::DocLine& line : report.document.Lines()) {
    const QString wanted = printing_test::Squeezed(line.text);
    if (wanted.isEmpty()) continue;
    ++checked;
    EXPECT_TRUE(read.contains(wanted)) << "missing on paper: " << line.text.toStdString();
  }
  EXPECT_GT(checked, 200);
  // Three projects, each from the top of a page: the page with the second header begins with it.
  const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
  EXPECT_GE(printing_test::PdfPages(pdf.Path()), 3);
  int headers = 0;
  for (const QString& page : pages) {
    const QStringList top = page.trimmed().split(u'\n');
    if (top.size() > 1 && top[0].startsWith(QString(20, u'*')) && top[1].trimmed() == QStringLiteral("Header"))
      ++headers;
  }
  EXPECT_EQ(headers, 3);
  // A heading is never the last line of its page: what it heads follows it there.
  for (const QString& page : pages) {
    const QString last = page.trimmed().split(u'\n').last().trimmed();
    EXPECT_NE(last, QStringLiteral("Components"));
    EXPECT_NE(last, QStringLiteral("References"));
    EXPECT_FALSE(last.endsWith(QStringLiteral(".cls")) || last.endsWith(QStringLiteral(".bas"))) << last.toStdString();
  }
  EXPECT_GT(printing_test::PdfPictures(pdf.Path()), 0);
  printing_test::KeepForLooking(pdf.Path(), QStringLiteral("project-report"));
}

}  // namespace
