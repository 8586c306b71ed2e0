#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "host/help_desk.h"
#include "host/helpers.h"
#include "host/ide_menus.h"
#include "host/main_window.h"
#include "host/properties_view.h"
#include "host/window_places.h"
#include "host/workbench_options.h"
#include "platform/controls/help_viewer.h"
#include "support/fixtures.h"

namespace {

std::string Text(const QRect& rect) {
  return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

TEST(FitOnScreen, ShrinksAndMovesAWindowIntoTheRoom) {
  const QRect screen(0, 0, 800, 500);
  const QMargins frame(2, 20, 2, 2);
  struct Case {
    QRect wanted;
    QRect fitted;
  };
  const Case cases[] = {
      {{100, 100, 300, 200}, {100, 100, 300, 200}},  // fits: left alone
      {{0, 0, 1100, 720}, {2, 20, 796, 478}},        // larger than the screen: the screen, inside the frame
      {{600, 400, 300, 200}, {498, 298, 300, 200}},  // crosses the right and bottom edges: moved in
      {{-50, -10, 300, 200}, {2, 20, 300, 200}},     // above and left of the screen: moved in
  };
  for (const auto& [wanted, fitted] : cases)
    EXPECT_EQ(host::FitOnScreen(wanted, screen, frame), fitted) << Text(wanted);
  EXPECT_EQ(host::FitOnScreen({0, 0, 10, 10}, QRect(100, 100, 800, 500)).topLeft(), QPoint(100, 100))
      << "a second screen's place counts";
}

TEST(WindowPlaces, DialogsFitKeepTheirSizeAndFocusTheFirstTextBox) {
  test::ScratchDir scratch;
  QSettings settings(scratch.Path("places.ini"), QSettings::IniFormat);
  host::WindowPlaces places(&settings);
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  const auto make = [](QDialog& dialog) {
    dialog.setObjectName("SampleDialog");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QCheckBox("&Option", &dialog));
    auto* read_only = new QLineEdit(&dialog);
    read_only->setReadOnly(true);
    layout->addWidget(read_only);
    auto* name = new QLineEdit(&dialog);
    name->setObjectName("name");
    layout->addWidget(name);
  };
  {
    QDialog dialog;
    make(dialog);
    dialog.setMinimumSize(room.size() + QSize(200, 200));  // a layout taller and wider than the screen
    dialog.show();
    EXPECT_LE(dialog.frameGeometry().width(), room.width());
    EXPECT_LE(dialog.frameGeometry().height(), room.height());
    EXPECT_TRUE(room.contains(dialog.geometry())) << Text(dialog.geometry());
    ASSERT_NE(dialog.focusWidget(), nullptr);
    EXPECT_EQ(dialog.focusWidget()->objectName(), "name") << "the first box that takes typing";
    dialog.setMinimumSize(0, 0);
    dialog.resize(310, 210);
    dialog.hide();
  }
  QDialog again;
  make(again);
  again.show();
  EXPECT_EQ(again.size(), QSize(310, 210)) << "the size the user gave it last time";
  again.hide();
  EXPECT_TRUE(host::WindowPlaces::KeyOf(new QWidget(&again)).isEmpty()) << "only dialogs keep a size";
}

TEST(MainWindow, OpensOnTheScreenWhateverItsSize) {
  test::ScratchDir scratch;
  host::WorkbenchSettings settings(scratch.Path("window.ini"));
  host::WindowPlaces places(&settings.Values());
  ide::Vbe vbe;
  test::StrictPrompts prompts;
  host::MainWindow window(vbe, prompts, &settings);
  window.resize(4000, 3000);
  window.show();
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(room.contains(window.frameGeometry())) << Text(window.frameGeometry()) << " on " << Text(room);
}

TEST(MainWindow, TheTitleNamesTheOpenProjectOrGroup) {
  test::ScratchDir scratch;
  const QString folder = scratch.CopyFolder(test::SamplePath(QString()));
  ide::Vbe vbe;
  test::StrictPrompts prompts;
  host::MainWindow window(vbe, prompts, nullptr);
  EXPECT_EQ(window.windowTitle(), "Plexwork Workbench");
  ASSERT_TRUE(window.Commands().OpenProject(folder + "/till/Till.vbp"));
  EXPECT_EQ(window.windowTitle(), "Till - Plexwork Workbench");
  ASSERT_TRUE(window.Commands().OpenProject(folder + "/Shop.vbg"));
  EXPECT_EQ(window.windowTitle(), "Shop - Plexwork Workbench");
}

TEST(MainWindow, ToolWindowsBehindATabStayOpenAndComeToTheFrontWhenShown) {
  ide::Vbe vbe;
  test::StrictPrompts prompts;
  host::MainWindow window(vbe, prompts, nullptr);
  window.resize(900, 700);
  window.show();
  // The first lies beside the code; the next two share the place below it, one behind the other's tab.
  ide::Window* beside = vbe.CreateToolWindow("Beside", "Test.Beside", "{1}");
  ide::Window* library = vbe.CreateToolWindow("Code Library", "Test.Library", "{2}");
  ide::Window* tasks = vbe.CreateToolWindow("Tasks", "Test.Tasks", "{3}");
  for (ide::Window* tool : {beside, library, tasks}) {
    window.SetToolWindowWidget(tool, new QLabel(tool->Caption()));
    tool->SetVisible(true);
  }
  QCoreApplication::processEvents();
  const auto dock_of = [&window](const QString& title) -> QDockWidget* {
    for (QDockWidget* dock : window.findChildren<QDockWidget*>()) {
      if (dock->windowTitle() == title) return dock;
    }
    return nullptr;
  };
  QDockWidget* library_dock = dock_of("Code Library");
  QDockWidget* tasks_dock = dock_of("Tasks");
  ASSERT_NE(library_dock, nullptr);
  ASSERT_NE(tasks_dock, nullptr);
  const auto front_tab = [&window] {
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
      if (tabs->count() == 2 && tabs->isVisible()) return tabs->tabText(tabs->currentIndex());
    }
    return QString();
  };
  library->BringToFront();
  QCoreApplication::processEvents();
  EXPECT_EQ(front_tab(), "Code Library");
  // Behind the tab, the tasks window is still open, and showing it brings its tab to the front.
  EXPECT_TRUE(tasks->Visible());
  tasks->BringToFront();
  QCoreApplication::processEvents();
  EXPECT_EQ(front_tab(), "Tasks");
  EXPECT_TRUE(library->Visible());
  // Closing a dock hides its window.
  tasks_dock->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(tasks->Visible());
}

TEST(MainWindow, AToolWindowUnlinkedFromTheFrameFloatsAndLinkedAgainDocksWhereItWas) {
  ide::Vbe vbe;
  test::StrictPrompts prompts;
  host::MainWindow window(vbe, prompts, nullptr);
  window.resize(900, 700);
  window.show();
  ide::Window* beside = vbe.CreateToolWindow("Beside", "Test.Beside", "{1}");
  ide::Window* library = vbe.CreateToolWindow("Code Library", "Test.Library", "{2}");
  for (ide::Window* tool : {beside, library}) {
    EXPECT_EQ(tool->LinkedWindowFrame(), vbe.MainWindow()) << "a new tool window is docked";
    window.SetToolWindowWidget(tool, new QLabel(tool->Caption()));
    tool->SetVisible(true);
  }
  QCoreApplication::processEvents();
  QDockWidget* dock = nullptr;
  for (QDockWidget* each : window.findChildren<QDockWidget*>()) {
    if (each->windowTitle() == "Code Library") dock = each;
  }
  ASSERT_NE(dock, nullptr);
  const Qt::DockWidgetArea area = window.dockWidgetArea(dock);
  ASSERT_FALSE(dock->isFloating());
  library->SetLinkedWindowFrame(nullptr);
  Q_EMIT library->Changed();
  QCoreApplication::processEvents();
  EXPECT_TRUE(dock->isFloating());
  EXPECT_TRUE(dock->isVisible());
  // A change of anything else, as its caption, leaves it where it is.
  Q_EMIT library->Changed();
  EXPECT_TRUE(dock->isFloating());
  library->SetLinkedWindowFrame(vbe.MainWindow());
  Q_EMIT library->Changed();
  QCoreApplication::processEvents();
  EXPECT_FALSE(dock->isFloating());
  EXPECT_TRUE(dock->isVisible());
  EXPECT_TRUE(library->Visible());
  EXPECT_EQ(window.dockWidgetArea(dock), area);
  EXPECT_TRUE(window.rect().contains(dock->geometry()));
}

TEST(MainWindow, ATabReadsItsWindowsCaptionAsItStands) {
  ide::Vbe vbe;
  test::StrictPrompts prompts;
  host::MainWindow window(vbe, prompts, nullptr);
  window.resize(900, 700);
  window.show();
  ide::Window* beside = vbe.CreateToolWindow("Beside", "Test.Beside", "{1}");
  ide::Window* library = vbe.CreateToolWindow("Code Library & Template Editor", "Test.Library", "{2}");
  ide::Window* tasks = vbe.CreateToolWindow("Tasks", "Test.Tasks", "{3}");
  for (ide::Window* tool : {beside, library, tasks}) {
    window.SetToolWindowWidget(tool, new QLabel(tool->Caption()));
    tool->SetVisible(true);
  }
  QCoreApplication::processEvents();
  const auto shared_tabs = [&window]() -> QTabBar* {
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
      if (tabs->count() == 2 && tabs->isVisible()) return tabs;
    }
    return nullptr;
  };
  const auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    QTabBar* tabs = shared_tabs();
    ASSERT_NE(tabs, nullptr);
    tabs->repaint();
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    // Doubled, the "&" is shown and marks no mnemonic; the dock's own title keeps the caption as it is.
    EXPECT_TRUE(texts.contains("Code Library && Template Editor")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("Tasks")) << texts.join(" | ").toStdString();
  };
  check("tabified");
  // The layout writes the captions into its tabs again whenever it lays them out, and when a caption changes.
  tasks->BringToFront();
  QCoreApplication::processEvents();
  check("after the other tab came forward");
  library->SetCaption("Code Library & Template Editor - Shop");
  library->SetCaption("Code Library & Template Editor");
  QCoreApplication::processEvents();
  check("after the caption changed");
  for (QDockWidget* dock : window.findChildren<QDockWidget*>()) EXPECT_FALSE(dock->windowTitle().contains("&&"));
}

TEST(HelpDesk, EveryTopicAWindowAsksForIsInTheGuide) {
  QFile guide(":/host/user-guide.md");
  ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
  const QStringList anchors = controls::PrepareHelp(QString::fromUtf8(guide.readAll())).anchors;
  for (const QString& topic : host::HelpTopics()) EXPECT_TRUE(anchors.contains(topic)) << topic.toStdString();
}

TEST(HelpDesk, ATopicIsFoundOnTheWindowAroundTheFocusAndAnUnknownOneShowsTheBeginning) {
  QWidget window;
  window.setObjectName("TasksWindow");
  auto* inside = new QLineEdit(&window);
  QWidget other;
  auto* plain = new QLineEdit(&other);
  EXPECT_EQ(host::HelpTopicOf(inside), "the-tasks-window");
  EXPECT_EQ(host::HelpTopicOf(plain), "");
  EXPECT_EQ(host::HelpTopicOf(nullptr), "");

  host::HelpDesk desk;
  controls::HelpViewer* viewer = desk.Show("the-task-editor");
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->IsOpen());
  EXPECT_EQ(viewer->CurrentAnchor(), "the-task-editor");
  EXPECT_EQ(desk.Show("no-such-topic"), viewer) << "one viewer";
  EXPECT_EQ(viewer->Browser()->verticalScrollBar()->value(), 0) << "an unknown topic shows the beginning";
}

TEST(HelpDesk, F1OpensTheGuideAtTheTopicOfTheFocusedWindow) {
  host::HelpDesk desk;
  QWidget window;
  window.setObjectName("TaskEditor");
  auto* inside = new QLineEdit(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  inside->setFocus();
  QTest::keyClick(inside, Qt::Key_F1);
  const auto windows = QApplication::topLevelWidgets();
  const auto found = std::find_if(windows.begin(), windows.end(), [](QWidget* widget) {
    return widget->objectName() == "GuideViewer" && widget->isVisible();
  });
  ASSERT_NE(found, windows.end());
  EXPECT_EQ(static_cast<controls::HelpViewer*>(*found)->CurrentAnchor(), "the-task-editor");
}

TEST(WorkbenchOptions, ArgumentsRoundTripThroughTheirLine) {
  const QStringList cases[] = {
      {"/make", "%1"},
      {"/out", "C:\\My Files\\%2"},
      {"say \"hi\"", "a\tb"},
      {},
  };
  for (const QStringList& arguments : cases) {
    EXPECT_EQ(host::SplitArguments(host::JoinArguments(arguments)), arguments)
        << host::JoinArguments(arguments).toStdString();
  }
  EXPECT_EQ(host::JoinArguments({"a b", "c"}), "\"a b\" c");
}

TEST(WorkbenchOptions, NamedProgramsAreUsedByMakeAndKept) {
  test::ScratchDir scratch;
  host::WorkbenchSettings settings(scratch.Path("options.ini"));
  ide::Vbe vbe;
  test::StrictPrompts prompts;
  host::MainWindow window(vbe, prompts, &settings);
  vbe.Open(scratch.CopyFolder(test::SamplePath(QString())) + "/till/Till.vbp");
  ide::Project* till = vbe.ActiveProject();
  ASSERT_NE(till, nullptr);

  // Without a program, Make says where to name one.
  prompts.Queue("OK");
  window.Commands().Make(till);
  ASSERT_EQ(prompts.Record().size(), 1u);
  EXPECT_TRUE(prompts.Record().back().text.contains("Tools > Workbench Options"))
      << prompts.Record().back().text.toStdString();

  prompts.OnDialog([](QDialog& dialog) {
    const QList<QLineEdit*> boxes = dialog.findChildren<QLineEdit*>();
    ASSERT_EQ(boxes.size(), 4);
    boxes[0]->setText("/bin/sh");
    boxes[1]->setText("-c \"echo made > $0\" %2");
  });
  prompts.Queue("OK");
  ASSERT_TRUE(test::RunIdeMenuCommand(vbe, "&Tools", "Workbench &Options..."));
  EXPECT_EQ(vbe.Settings().make_command, (QStringList{"/bin/sh", "-c", "echo made > $0", "%2"}));
  EXPECT_EQ(QSettings(scratch.Path("options.ini"), QSettings::IniFormat).value("build/make_command").toStringList(),
            vbe.Settings().make_command)
      << "written at once, where the settings class reads it";
  EXPECT_TRUE(vbe.Settings().start_command.isEmpty());
  prompts.Queue("OK");
  window.Commands().Make(till);
  EXPECT_TRUE(prompts.Record().back().text.contains("was made")) << prompts.Record().back().text.toStdString();
  EXPECT_TRUE(QFile::exists(till->BuildFileName()));
}

TEST(ShowProperty, ShowsBooleansAndColoursAsTheIdeDoes) {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(10, 20, 30));
  struct Case {
    const char* name;
    const char* value;
    const char* raw;
    const char* text;
    QColor colour;
  };
  const Case cases[] = {
      {"Enabled", "-1", "-1  'True", "True", {}},
      {"Visible", "0", "0   'False", "False", {}},
      {"TabIndex", "0", "0", "0", {}},
      {"BackColor", "2147483663", "&H8000000F&", "&H8000000F&", QColor(10, 20, 30)},  // button face
      {"ForeColor", "255", "&H000000FF&", "&H000000FF&", QColor(255, 0, 0)},
      {"FillColor", "16711680", "16711680", "&H00FF0000&", QColor(0, 0, 255)},
      {"BackColor", "-2147483633", "", "&H8000000F&", QColor(10, 20, 30)},
      {"Caption", "&H10&", "\"&H10&\"", "&H10&", {}},
      {"MaskColor", "red", "red", "red", {}},
  };
  for (const Case& c : cases) {
    const host::ShownValue shown = host::ShowProperty(c.name, c.value, c.raw, palette);
    EXPECT_EQ(shown.text, c.text) << c.name << " " << c.raw;
    EXPECT_EQ(shown.colour.value_or(QColor()), c.colour) << c.name << " " << c.raw;
  }
}

}  // namespace
