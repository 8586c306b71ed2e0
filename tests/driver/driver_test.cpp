// The driver as its users run it: a program given a project and steps, judged by its output and exit status.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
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
  // Project, component, cursor line, top line, cursor column.
  EXPECT_EQ(run.out, "ShopCore\tModule1\t1\t1\t1\n");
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
      {{"window:nowhere"}, "window:main|library|library:second|tasks"},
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
  ASSERT_EQ(first.size(), 5);
  EXPECT_EQ(first[0], "0");
  EXPECT_TRUE(first[2].startsWith("Till")) << lines[0].toStdString();
  EXPECT_TRUE(run.out.contains("\tfrmSale")) << run.out.toStdString();
  // Depth, key, text, tag, and the node's picture by its number; a form and a module show different pictures.
  QMap<QString, QString> images;
  for (const QString& line : lines) {
    const QStringList fields = line.split(u'\t');
    ASSERT_EQ(fields.size(), 5) << line.toStdString();
    bool number = false;
    EXPECT_GE(fields[4].toInt(&number), 0);
    EXPECT_TRUE(number) << line.toStdString();
    images[fields[2].section(u' ', 0, 0)] = fields[4];
  }
  EXPECT_NE(images.value("frmSale"), images.value("modMain"));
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
  EXPECT_EQ(lines[0].section(u'\t', 0, 2), QStringLiteral("Till\tmodMain\t%1").arg(header + 1 - hidden + 2));

  const QString form = QString::fromLatin1(test::ReadFile(sample.folder + "/till/frmSale.frm"));
  const QString handler =
      "Private Sub cmdDigit_DragDrop(Index As Integer, Source As Control, X As Single, Y As Single)";
  EXPECT_EQ(form.count(handler), 1) << form.toStdString();
  EXPECT_TRUE(
      form.contains(handler + "\r\n'Occurs when a dragged control is dropped on the object.\r\n\r\nEnd Sub\r\n"));
  EXPECT_TRUE(lines[1].startsWith("Till\tfrmSale\t"));
  EXPECT_TRUE(run.Lines("asked").isEmpty()) << run.err.toStdString();
}

TEST(Driver, AClickAfterASelectGoesToTheNodeChosenWhenIntelliSyncHasTakenTheSelectionBack) {
  Sample sample;
  const QString drawer = QStringLiteral("select:Projects>Till>Modules>modMain>Methods>User Defined>OpenDrawer");
  const QString scan = QStringLiteral("select:Projects>Till>Class Modules>CTillSession>Methods>User Defined>Scan");
  const DriveRun run = Drive(sample.home, {sample.Group(), "window:main", drawer, "click", "where", scan, "sync",
                                           "tree", scan, "sync", "click", "where"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3) << run.out.toStdString();
  EXPECT_TRUE(lines.front().startsWith("Till\tmodMain\t")) << run.out.toStdString();
  // The cursor has not moved, so the tick selects its procedure again: the tree no longer shows Scan selected.
  EXPECT_TRUE(lines[1].section(u'\t', 2, 2).startsWith("OpenDrawer")) << run.out.toStdString();
  // The click still goes to the node that was chosen, as a user's click on it does.
  EXPECT_TRUE(lines.back().startsWith("Till\tCTillSession\t")) << run.out.toStdString();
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
  const int line = out[0].section(u'\t', 2, 2).toInt(&number);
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

TEST(Driver, TheLibraryWindowsTreeAndEditorAreWorkedByMouseAndKeys) {
  Sample sample;
  // A library made from the File menu of the window's Menus button and named in place; a category added from the
  // popup of that library's node, right-clicked while the root stays selected; a header shown and typed into.
  const QString whole = sample.scratch.Path("workbench.png");
  const QString library = sample.scratch.Path("library.png");
  const DriveRun run = Drive(sample.home, {sample.Group(),
                                           "shot:" + whole,
                                           "window:library",
                                           "select:Libraries",
                                           "click",
                                           "window-menu:File>Add New Library",
                                           "type:Tools",
                                           "key:Return",
                                           "right-click:Libraries>Tools",
                                           "popup:Add New Category",
                                           "type:Strings",
                                           "key:Return",
                                           "select:Libraries",
                                           "expand:3",
                                           "tree",
                                           "select:Headers>Procedure Header",
                                           "click",
                                           "focus:editor",
                                           "key:Ctrl+Home",
                                           "type:' Checked",
                                           "key:Return",
                                           "text",
                                           "shot:" + library});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // The editor's text comes with the line breaks of the item it shows.
  const QStringList lines = run.out.split(QRegularExpression("\r?\n"));
  ASSERT_GE(lines.size(), 7) << run.out.toStdString();
  EXPECT_TRUE(lines[0].startsWith("0\tR1\tLibraries (2)\t")) << lines[0].toStdString();
  const qsizetype tools = lines.indexOf(QRegularExpression("^1\t[^\t]*\tTools \\(1\\)\t.*"));
  ASSERT_GT(tools, 0) << run.out.toStdString();
  EXPECT_TRUE(lines[tools + 1].startsWith("2\t") && lines[tools + 1].contains("\tStrings (0)\t"))
      << run.out.toStdString();
  // The header's text with the typed line above it.
  const qsizetype typed = lines.indexOf("' Checked");
  ASSERT_GT(typed, tools) << run.out.toStdString();
  EXPECT_TRUE(lines[typed + 1].startsWith("'-----")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains("' Procedure : [%%PROCNAME%%]")) << run.out.toStdString();
  // The second picture is of the library window alone.
  const QImage big(whole);
  const QImage small(library);
  ASSERT_FALSE(big.isNull() || small.isNull());
  EXPECT_LT(small.width() * small.height(), big.width() * big.height());

  // The second tree takes steps while it is shown: here with the items of a source file, for adding from it.
  const QString source = sample.folder + QStringLiteral("/till/Main.bas");
  const DriveRun hidden = Drive(sample.home, {sample.Group(), "window:library:second", "select:"});
  EXPECT_EQ(hidden.status, 1);
  EXPECT_TRUE(hidden.err.contains("the library's second tree is not shown")) << hidden.err.toStdString();
  const DriveRun second = Drive(
      sample.home, {sample.Group(), "window:library", "select:Libraries>AutoAdd>AutoAdd", "click", "answer:" + source,
                    "window-menu:Snips>Add From File", "window:library:second", "select:", "expand:2", "tree"});
  ASSERT_EQ(second.status, 0) << second.err.toStdString();
  EXPECT_TRUE(second.out.startsWith("0\tR\t" + source + "\t")) << second.out.toStdString();
  EXPECT_TRUE(second.out.contains(QRegularExpression("\n2\t[^\t]*\tDrawerState\t"))) << second.out.toStdString();

  // An item of the file dragged onto a category of the library becomes a snip there.
  const DriveRun dragged = Drive(
      sample.home, {sample.Group(), "window:library", "select:Libraries>AutoAdd>AutoAdd", "click", "answer:" + source,
                    "window-menu:Snips>Add From File", "window:library:second", "select:>Enums>DrawerState",
                    "drag:Libraries>AutoAdd>AutoAdd", "window:library", "select:Libraries>AutoAdd>AutoAdd", "tree"});
  ASSERT_EQ(dragged.status, 0) << dragged.err.toStdString();
  EXPECT_TRUE(dragged.out.contains(QRegularExpression("\n1\t[^\t]*\tDrawerState\t"))) << dragged.out.toStdString();
}

TEST(Driver, TasksAreAddedThroughTheirDialogAndPickedByTheirListsRows) {
  Sample sample;
  // Each task's dialog is filled before the menu item opens it; the last press closes it.
  const auto add = [](const QString& title) {
    return QStringList{"set:Title=" + title, "set:Description=From the driver", "set:Priority=3", "press:Add Task",
                       "window-menu:Add Task"};
  };
  const DriveRun run = Drive(
      sample.home,
      QStringList{sample.Group(), "window:tasks"} + add("Count the drawer") + add("Count the drawer") + add("&Lunch") +
          QStringList{// The second of two equal titles, its status toggled from its popup.
                      "select:Count the drawer#2", "popup:Toggle", "tree",
                      // A title that begins with "&", edited by a double click on its row.
                      "select:&Lunch", "set:Title=Lunch break", "press:Update Task", "double-click", "tree"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 6) << run.out.toStdString();
  // Depth, id, the status box, then the columns from the title on.
  QStringList first = lines.mid(0, 3);
  std::sort(first.begin(), first.end(), [](const QString& a, const QString& b) {
    return a.section(u'\t', 1, 1).toInt() < b.section(u'\t', 1, 1).toInt();
  });
  const QStringList expected_status = {"1", "0", "1"};
  const QStringList expected_title = {"Count the drawer", "Count the drawer", "&Lunch"};
  for (int i = 0; i < 3; ++i) {
    const QStringList fields = first[i].split(u'\t');
    ASSERT_GE(fields.size(), 5) << first[i].toStdString();
    EXPECT_EQ(fields[2], expected_status[i]) << first[i].toStdString();
    EXPECT_EQ(fields[3], expected_title[i]) << first[i].toStdString();
    EXPECT_EQ(fields[4], "From the driver") << first[i].toStdString();
  }
  EXPECT_TRUE(run.out.contains("\tLunch break\tFrom the driver\t")) << run.out.toStdString();
  EXPECT_FALSE(lines.mid(3).join(u'\n').contains("&Lunch")) << run.out.toStdString();

  // A field the dialog does not have fails the step that opened the dialog, and names the field.
  const DriveRun failing =
      Drive(sample.home, {sample.Group(), "window:tasks", "set:Colour=red", "press:Add Task", "window-menu:Add Task"});
  EXPECT_EQ(failing.status, 1);
  ASSERT_EQ(failing.Lines("failed").size(), 1) << failing.err.toStdString();
  EXPECT_TRUE(failing.Lines("failed")[0].startsWith("failed\twindow-menu:Add Task\tset:Colour=red in the dialog"))
      << failing.err.toStdString();
  EXPECT_TRUE(failing.Lines("failed")[0].contains("no field \"Colour\"")) << failing.err.toStdString();
  // And one that no dialog took was not done.
  const DriveRun unused = Drive(sample.home, {sample.Group(), "window:tasks", "press:Add Task"});
  EXPECT_EQ(unused.status, 1);
  EXPECT_EQ(unused.Lines("failed"), QStringList{"failed\tpress:Add Task\tno dialog opened after it"});
}

TEST(Driver, TypedCodeAndTheCodeWindowsBarChangeTheModuleAsAUsersHandsDo) {
  Sample sample;
  // Option 51 puts the add-in's entries on the code window's and the designer's bars.
  const DriveRun run =
      Drive(sample.home, {sample.Group(), "window:main", "option:65=0", "option:51=1",
                          "select:Projects>Till>Modules>modMain>Methods>User Defined>OpenDrawer", "click",
                          "code-select:3,1,3,1", "type:' typed by hand", "key:Return", "where", "code-select:1,1,6,1",
                          "code-menu:Remove>Remove Blanks", "save-all", "select:Projects>Till>Forms>frmSale",
                          "popup:View Object", "designer-menu:Create Control Array"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // After the typing the cursor is at the start of the line below the typed one.
  const QStringList where = run.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(where.size(), 1) << run.out.toStdString();
  const QStringList fields = where[0].split(u'\t');
  ASSERT_EQ(fields.size(), 5) << run.out.toStdString();
  EXPECT_EQ(fields[2], "4");
  EXPECT_EQ(fields[4], "1");
  // The pane scrolled from the procedure, far below, up to the selection; its top line says so.
  EXPECT_LE(fields[3].toInt(), 4) << run.out.toStdString();
  EXPECT_GE(fields[3].toInt(), 1) << run.out.toStdString();
  // The typed line is in the file, and the blank lines of the selection are gone while those below stay.
  const QString before = QString::fromLatin1(test::ReadFile(test::SamplePath("till/Main.bas")));
  const QString after = QString::fromLatin1(test::ReadFile(sample.folder + "/till/Main.bas"));
  EXPECT_TRUE(after.contains("' typed by hand\r\n")) << after.toStdString();
  EXPECT_LT(after.count("\r\n\r\n"), before.count("\r\n\r\n"));
  EXPECT_GT(after.count("\r\n\r\n"), 0);
  // The designer's bar ran its own command, which says what it needs.
  const QStringList asked = run.Lines("asked");
  ASSERT_FALSE(asked.isEmpty()) << run.err.toStdString();
  EXPECT_TRUE(asked.contains("asked\tCreate Control Array\tThere is no control selected")) << run.err.toStdString();
}

TEST(Driver, AnOptionSetLikeTheDialogsOkMovesTheBandAndARightClickActsOnTheNodeUnderThePointer) {
  Sample sample;
  const DriveRun run =
      Drive(sample.home, {sample.Group(), "window:main", "band", "option:65=0", "band", "select:Projects>Till",
                          "right-click:Projects>#2", "popup:Add>Module>Module", "select:Projects>#2", "tree"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // The IntelliSync toggle (tool 58) follows option 65, as after the options dialog's OK.
  const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines.filter(QRegularExpression("^58\t")), QStringList({"58\tIntelliSync\t1", "58\tIntelliSync\t0"}))
      << run.out.toStdString();
  // The module went into the second project, the one right-clicked, not the selected one.
  const qsizetype top = lines.indexOf(QRegularExpression("^0\t.*"));
  ASSERT_GE(top, 0) << run.out.toStdString();
  EXPECT_FALSE(lines[top].contains("\tTill - ")) << lines[top].toStdString();
  EXPECT_TRUE(lines.mid(top).join(u'\n').contains("\tModule1 - ")) << run.out.toStdString();
  EXPECT_TRUE(run.Lines("asked").isEmpty()) << run.err.toStdString();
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
