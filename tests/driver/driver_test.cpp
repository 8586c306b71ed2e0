// The driver as its users run it: a program given a project and steps, judged by its output and exit status.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <map>

#include "support/fixtures.h"

namespace {

struct DriveRun {
  int status = -1;
  QString out;
  QString err;
  /// The lines of standard error that begin with a field, e.g. "asked".
  QStringList Lines(const QString& first) const {
    QStringList found;
    for (const QString& line : err.split(u'\n')) {
      if (line.startsWith(first + u'\t')) found << line;
    }
    return found;
  }
};

DriveRun Drive(const test::ScratchDir& home, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("PLEXWORK_HOME"), home.Path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(PLEXWORK_DRIVE), arguments);
  DriveRun run;
  if (!process.waitForFinished(120000)) {
    ADD_FAILURE() << "the driver did not finish";
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

/// The sample group copied to a scratch folder, with the driver's home beside it.
struct Sample {
  Sample() { folder = scratch.CopyFolder(test::SamplePath(QString())); }
  QString Group() const { return folder + QStringLiteral("/Shop.vbg"); }
  /// Every file of the copy with its bytes.
  std::map<QString, QByteArray> Files() const {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      files[path] = test::ReadFile(path);
    }
    return files;
  }

  /// Dates every file back, so that a run's writes show even where the bytes stay the same.
  void Age() const {
    const QDateTime long_ago(QDate(2000, 1, 1), QTime(0, 0));
    for (const auto& [path, bytes] : Files()) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(long_ago, QFileDevice::FileModificationTime));
    }
  }

  test::ScratchDir scratch;
  test::ScratchDir home;
  QString folder;
};

TEST(Driver, SavesAndPicturesTheSampleWithoutChangingAByte) {
  Sample sample;
  sample.Age();
  const auto before = sample.Files();
  const QString shot = sample.scratch.Path("shots/window.png");
  const QString pdf = sample.scratch.Path("printed.pdf");
  const DriveRun run =
      Drive(sample.home, {sample.Group(), "menu:File>Save Project", "printer:" + pdf, "save-all", "shot:" + shot});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(sample.Files(), before);
  // Every project and component file was written all the same; pictures, resources and notes are left alone.
  static const QStringList written = {"vbg", "vbp", "bas", "cls", "frm", "ctl", "pag"};
  for (const auto& [path, bytes] : before) {
    const bool is_new = QFileInfo(path).lastModified().date().year() > 2000;
    EXPECT_EQ(is_new, written.contains(QFileInfo(path).suffix())) << path.toStdString();
  }
  // Every step is timed, the project's opening first.
  const QStringList times = run.Lines("time");
  const QStringList steps = {"open", "menu:File>Save Project", "printer:" + pdf, "save-all", "shot:" + shot};
  ASSERT_EQ(times.size(), steps.size()) << run.err.toStdString();
  for (int i = 0; i < steps.size(); ++i) {
    const QStringList fields = times[i].split(u'\t');
    ASSERT_EQ(fields.size(), 3) << times[i].toStdString();
    EXPECT_EQ(fields[1], steps[i]);
    bool number = false;
    EXPECT_GE(fields[2].toInt(&number), 0);
    EXPECT_TRUE(number) << times[i].toStdString();
  }
  EXPECT_TRUE(run.Lines("asked").isEmpty()) << run.err.toStdString();

  // The picture is the whole window, and shows more than one colour.
  const QImage image(shot);
  ASSERT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 400);
  EXPECT_GE(image.height(), 300);
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 7) {
    for (int x = 0; x < image.width(); x += 7) colours.insert(image.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 10);
}

TEST(Driver, AnswersQueuedQuestionsCancelsTheOthersAndSaysWhereThePaneIs) {
  Sample sample;
  const QString module = sample.folder + QStringLiteral("/core/Totals.bas");
  const DriveRun run = Drive(sample.home, {sample.Group(), "menu:&Project>Add &Module", "where", "answer:" + module,
                                           "menu:File>Save Module1", "menu:Help>About", "menu:Project>ShopCore Prop"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, "ShopCore\tModule1\t1\n");
  EXPECT_TRUE(QFileInfo::exists(module));
  // Each question is one line of three fields, the file dialog with its filter, the About box's text on one line;
  // the About box and the properties dialog had no answer and were cancelled.
  const QStringList asked = run.Lines("asked");
  ASSERT_EQ(asked.size(), 3) << run.err.toStdString();
  EXPECT_EQ(asked[0], "asked\tSave Module1 As\tModules (*.bas)|*.bas");
  for (const QString& line : asked) EXPECT_EQ(line.split(u'\t').size(), 3) << line.toStdString();
  EXPECT_TRUE(asked[1].startsWith("asked\tAbout Plexwork Workbench\t")) << asked[1].toStdString();
  EXPECT_EQ(asked[2], "asked\tShopCore - Project Properties\t");
}

TEST(Driver, EndsWithStatusOneAtAStepThatCannotBeDone) {
  Sample sample;
  struct Case {
    QStringList steps;
    const char* says;
  };
  const Case cases[] = {
      {{"bogus"}, "no such step"},
      {{"shot"}, "shot:FILE"},
      {{"tree"}, "no node is selected"},
      {{"click"}, "no node is selected"},
      {{"select:Projects>Nothing"}, "no node begins with \"Nothing\""},
      {{"option:84=1"}, "option:N=0|1"},
      {{"window:nowhere"}, "window:main|library|tasks"},
      {{"menu:File>Nothing"}, "no item begins with \"Nothing\""},
      {{"menu:Edit"}, "Edit is a menu"},
      {{"menu:"}, "File is a menu"},  // an empty text picks the first
      {{"where"}, "no code pane is active"},
      {{"menu:Project>Add Module", "answer:" + sample.scratch.Path("missing/folder/M.bas"), "menu:File>Save Module1"},
       "the error report appeared"},
  };
  for (const Case& c : cases) {
    const DriveRun run = Drive(sample.home, QStringList{sample.Group()} + c.steps + QStringList{"save-all"});
    EXPECT_EQ(run.status, 1) << c.says;
    const QStringList failed = run.Lines("failed");
    ASSERT_EQ(failed.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(failed[0].startsWith("failed\t" + c.steps.back() + u'\t')) << failed[0].toStdString();
    EXPECT_TRUE(failed[0].contains(QLatin1String(c.says))) << failed[0].toStdString();
    EXPECT_FALSE(run.err.contains("time\tsave-all")) << "the run ends at the failed step";
  }
}

TEST(Driver, SelectsANodeAndPrintsItsBuiltBranch) {
  Sample sample;
  const DriveRun run = Drive(sample.home, {sample.Group(), "window:main", "select:Projects>Till", "expand:2", "tree"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 3);
  const QStringList first = lines[0].split(u'\t');
  ASSERT_EQ(first.size(), 4);
  EXPECT_EQ(first[0], "0");
  EXPECT_TRUE(first[2].startsWith("Till")) << lines[0].toStdString();
  EXPECT_TRUE(run.out.contains("\tfrmSale")) << run.out.toStdString();
  for (const QString& line : lines) EXPECT_EQ(line.count(u'\t'), 3) << line.toStdString();
}

TEST(Driver, RunsToolsAndPopupsOfTheMainWindow) {
  Sample sample;
  // A module added from the project's popup is saved through the component's own popup, under the answered name.
  const QString saved = sample.folder + QStringLiteral("/kit/Added.bas");
  const DriveRun run =
      Drive(sample.home, {sample.Group(), "window:main", "select:Projects>ShopKit", "popup:Add>Module>Module",
                          "select:Projects>ShopKit>Modules>Module1", "answer:" + saved, "popup:Save Module1", "tool:78",
                          "tool:22", "tool:61", "tool:55"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(QFile::exists(saved)) << run.err.toStdString();
  const QStringList asked = run.Lines("asked");
  ASSERT_FALSE(asked.isEmpty());
  EXPECT_TRUE(asked.last().contains("No feedback address is set")) << asked.last().toStdString();

  struct Case {
    QStringList steps;
    const char* says;
  };
  const Case cases[] = {
      {{"window:main", "tool:104"}, "104 names no tool"},
      {{"window:main", "tool:x"}, "tool:ID"},
      {{"window:main", "select:Projects>Till", "popup:Nothing"}, "no item \"Nothing\""},
      {{"window:main", "select:Projects>Till>Favorites", "popup:Clear"}, "is disabled"},  // it holds none
      {{"window:main", "select:Projects>Till>Files>Till.vbp", "popup:"}, "has no popup"},
  };
  for (const Case& c : cases) {
    const DriveRun failing = Drive(sample.home, QStringList{sample.Group()} + c.steps);
    EXPECT_EQ(failing.status, 1) << c.says;
    const QStringList failed = failing.Lines("failed");
    ASSERT_EQ(failed.size(), 1) << failing.err.toStdString();
    EXPECT_TRUE(failed[0].contains(QLatin1String(c.says))) << failed[0].toStdString();
  }
}

TEST(Driver, AddsAProjectATemplateAndADesignerAsAUserWould) {
  Sample sample;
  const QString designer = sample.folder + QStringLiteral("/core/dsnPrices.dsr");
  {
    QFile file(designer);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "VERSION 5.00\r\nBegin {0F3A8E91-4C6B-4D2E-9A7B-2B5C8D1E6F30} dsnPrices \r\n   ClientHeight    =   3195\r\n"
        "End\r\nAttribute VB_Name = \"dsnPrices\"\r\n");
  }
  // One project open; Add Project (tool 42) brings a second beside it. Its popup adds a module from a template,
  // taken in the picker with its Add button, and a designer from its file, into that project and no other.
  const DriveRun run =
      Drive(sample.home, {sample.folder + QStringLiteral("/till/Till.vbp"), "window:main",
                          "answer:" + sample.folder + QStringLiteral("/core/ShopCore.vbp"), "tool:42",
                          "select:Projects>ShopCore", "answer:Add", "popup:Add>Module>Template", "select:Projects>Till",
                          "select:Projects>ShopCore", "answer:" + designer, "popup:Add>ActiveX Designer", "tree"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList asked = run.Lines("asked");
  ASSERT_EQ(asked.size(), 3) << run.err.toStdString();
  EXPECT_TRUE(asked[0].startsWith("asked\tAdd Project\t")) << asked[0].toStdString();
  EXPECT_TRUE(asked[1].startsWith("asked\tSelect a Module\t")) << asked[1].toStdString();
  EXPECT_TRUE(asked[2].startsWith("asked\tAdd ActiveX Designer\t")) << asked[2].toStdString();
  EXPECT_TRUE(run.out.contains("\tModule1")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains("\tdsnPrices - dsnPrices.dsr")) << run.out.toStdString();
}

TEST(Driver, AComponentFromATemplateIsSavedFoundAgainAndRemoved) {
  Sample sample;
  const QString project = sample.folder + QStringLiteral("/core/ShopCore.vbp");
  const QString saved = sample.folder + QStringLiteral("/core/Logging.bas");
  const DriveRun added =
      Drive(sample.home, {project, "window:main", "select:Projects>ShopCore", "answer:Add", "popup:Add>Module>Template",
                          "select:Projects>ShopCore>Modules>Module1", "answer:" + saved, "popup:Save Module1",
                          "select:Projects>ShopCore", "popup:Save Project"});
  ASSERT_EQ(added.status, 0) << added.err.toStdString();
  ASSERT_TRUE(QFile::exists(saved));
  // Opened again, the module is there; removed and saved, it is gone from the project at the next opening.
  const DriveRun removed =
      Drive(sample.home, {project, "window:main", "select:Projects>ShopCore>Modules>Module1 - Logging.bas",
                          "popup:Remove", "select:Projects>ShopCore", "popup:Save Project"});
  ASSERT_EQ(removed.status, 0) << removed.err.toStdString();
  const DriveRun reopened = Drive(sample.home, {project, "window:main", "select:Projects>ShopCore", "tree"});
  ASSERT_EQ(reopened.status, 0) << reopened.err.toStdString();
  EXPECT_FALSE(reopened.out.contains(QStringLiteral("Logging.bas"))) << reopened.out.toStdString();
  EXPECT_TRUE(reopened.out.contains(QStringLiteral("Money.bas"))) << reopened.out.toStdString();
}

TEST(Driver, ALineToolOnAComponentNodeChangesThatModuleAndPrintGoesToThePdf) {
  Sample sample;
  const auto before = sample.Files();
  const QString pdf = sample.scratch.Path("project.pdf");
  // Remove Blanks from the main window on modMain's node, its scope confirmed; then Print, without the preview, to
  // the PDF printer chosen before, which the report goes to with no printer dialog.
  const DriveRun run =
      Drive(sample.home, {sample.Group(), "window:main", "select:Projects>Till>Modules>modMain", "answer:Yes",
                          "tool:95", "save-all", "printer:" + pdf, "option:20=0", "tool:102"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QString main_file = QDir(sample.folder).filePath(QStringLiteral("till/Main.bas"));
  const auto after = sample.Files();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [path, bytes] : before) {
    if (path == main_file) {
      EXPECT_NE(after.at(path), bytes);
      EXPECT_FALSE(after.at(path).contains("\r\n\r\n")) << after.at(path).toStdString();
    } else {
      EXPECT_EQ(after.at(path), bytes) << path.toStdString();
    }
  }
  const QByteArray printed = test::ReadFile(pdf);
  EXPECT_TRUE(printed.startsWith("%PDF")) << run.err.toStdString();
  EXPECT_GT(printed.size(), 1000);
}

TEST(Driver, ClicksGoToCodeAndAnEventWithoutCodeGetsItsHandlerOnce) {
  Sample sample;
  const QString event =
      QStringLiteral("select:Projects>Till>Forms>frmSale>Controls>cmdDigit>cmdDigit(3)>Procedures>DragDrop");
  // IntelliSync off: its tick would take the selection back to the cursor's procedure between the steps.
  const DriveRun run = Drive(sample.home, {sample.Group(), "window:main", "option:65=0",
                                           "select:Projects>Till>Modules>modMain>Methods>User Defined>OpenDrawer",
                                           "click", "where", event, "click", "where", "click", "save-all"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2) << run.out.toStdString();
  // Two lines below the header, counted as the editor counts them: without the file's hidden attribute lines.
  const QStringList module = QString::fromLatin1(test::ReadFile(sample.folder + "/till/Main.bas")).split("\r\n");
  const qsizetype header = module.indexOf("Public Function OpenDrawer() As DrawerState");
  ASSERT_GE(header, 0);
  const qsizetype hidden = module.filter(QRegularExpression("^Attribute ")).size();
  EXPECT_EQ(lines[0], QStringLiteral("Till\tmodMain\t%1").arg(header + 1 - hidden + 2));

  const QString form = QString::fromLatin1(test::ReadFile(sample.folder + "/till/frmSale.frm"));
  const QString handler =
      "Private Sub cmdDigit_DragDrop(Index As Integer, Source As Control, X As Single, Y As Single)";
  EXPECT_EQ(form.count(handler), 1) << form.toStdString();
  EXPECT_TRUE(
      form.contains(handler + "\r\n'Occurs when a dragged control is dropped on the object.\r\n\r\nEnd Sub\r\n"));
  EXPECT_TRUE(lines[1].startsWith("Till\tfrmSale\t"));
  EXPECT_TRUE(run.Lines("asked").isEmpty()) << run.err.toStdString();
}

TEST(Driver, AProcedureDraggedIntoCodeArrivesAsLinesAndANodeDroppedOnItsTasksBecomesATask) {
  Sample sample;
  const DriveRun run =
      Drive(sample.home,
            {sample.Group(), "window:main", "option:65=0", "option:82=1", "option:57=0", "option:79=1",
             "select:Projects>Till>Forms>frmSale>Methods", "click", "where",
             "select:Projects>Till>Modules>modMain>Methods>User Defined>OpenDrawer", "drag:code", "save-all",
             // A component carries no text: the node alone travels, and only to its own project's Tasks.
             "select:Projects>Till>Modules>modMain", "drag:Projects>Till>Tasks", "select:Projects>Till>Tasks", "tree"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList out = run.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GE(out.size(), 2) << run.out.toStdString();
  bool number = false;
  const int line = out[0].section(u'\t', 2).toInt(&number);
  ASSERT_TRUE(number) << out[0].toStdString();
  // The body went in as whole lines, and every other line of the form is as it was.
  const QStringList module = QString::fromLatin1(test::ReadFile(sample.folder + "/till/Main.bas")).split("\r\n");
  const qsizetype header = module.indexOf("Public Function OpenDrawer() As DrawerState");
  const qsizetype end = module.indexOf("End Function", header);
  ASSERT_GT(end, header + 1);
  const QStringList body = module.mid(header + 1, end - header - 1);
  const QStringList before = QString::fromLatin1(test::ReadFile(test::SamplePath("till/frmSale.frm"))).split("\r\n");
  const QStringList after = QString::fromLatin1(test::ReadFile(sample.folder + "/till/frmSale.frm")).split("\r\n");
  ASSERT_EQ(after.size(), before.size() + body.size());
  const qsizetype at = after.indexOf(body.front());
  ASSERT_GE(at, 0);
  EXPECT_EQ(after.mid(at, body.size()), body);
  EXPECT_EQ(after.mid(0, at) + after.mid(at + body.size()), before) << "nothing else changed";
  EXPECT_GT(line, 0);
  EXPECT_TRUE(out[1].startsWith("0\t") && out[1].contains("Tasks (1)")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains("Component   - modMain")) << run.out.toStdString();

  // Another project's Tasks refuses it.
  const DriveRun refused = Drive(sample.home, {sample.Group(), "window:main", "option:57=0", "option:79=1",
                                               "select:Projects>Till>Modules>modMain", "drag:Projects>ShopCore>Tasks"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.err.contains("the drop was refused")) << refused.err.toStdString();
}

TEST(Driver, AProjectThatDoesNotOpenIsStatusOne) {
  Sample sample;
  const DriveRun run = Drive(sample.home, {sample.scratch.Path("missing.vbp"), "save-all"});
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(run.Lines("asked").size(), 1) << run.err.toStdString();
  EXPECT_TRUE(run.Lines("asked")[0].contains("missing.vbp"));
  ASSERT_EQ(run.Lines("failed").size(), 1);
  EXPECT_TRUE(run.Lines("failed")[0].startsWith("failed\topen\t"));
  EXPECT_TRUE(run.Lines("time").size() == 1 && run.Lines("time")[0].startsWith("time\topen\t"));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
