#include "core/connect.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include "core/paths.h"
#include "core/settings_store.h"
#include "core/views.h"
#include "platform/controls/prompts.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/vbe.h"
#include "platform/ide/window.h"
#include "platform/vb/file_io.h"
#include "support/fixtures.h"

namespace core {
namespace {

/// A connection over a fresh workbench, with settings and database in a scratch folder and documents that are
/// plain labels.
class ConnectTest : public ::testing::Test {
 protected:
  ConnectTest() {
    qputenv("PLEXWORK_HOME", dir_.Path().toUtf8());
    prompts_.OnUnexpected([](const controls::Asked& asked) {
      ADD_FAILURE() << "unexpected question: " << asked.title.toStdString() << ": " << asked.text.toStdString();
    });
  }
  ~ConnectTest() override { qunsetenv("PLEXWORK_HOME"); }

  Connect& Make() {
    store_ = std::make_unique<SettingsStore>(dir_.Path());
    connect_ = std::make_unique<Connect>(vbe_, prompts_, *store_);
    WindowHost host;
    const auto label = [this](const char* name) {
      return [this, name]() -> QWidget* {
        ++made_;
        return new QLabel(QString::fromLatin1(name));
      };
    };
    host.make_main = label("main");
    host.make_tasks = label("tasks");
    host.make_library = label("library");
    host.dock = [this](ide::Window* window, QWidget* document) { docked_.emplace_back(window, document); };
    connect_->SetWindowHost(host);
    return *connect_;
  }

  ide::CommandBar& Menu(const QString& caption) {
    return *vbe_.GetCommandBars().Item(QStringLiteral("Menu Bar")).FindByCaption(caption)->Controls();
  }
  static int CountTagged(const ide::CommandBar& bar) {
    int count = 0;
    for (int i = 0; i < bar.Count(); ++i) count += bar.Control(i)->Tag() == QLatin1String(kCommandTag);
    return count;
  }

  test::ScratchDir dir_;
  ide::Vbe vbe_;
  controls::ScriptedPrompts prompts_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<Connect> connect_;
  int made_ = 0;
  std::vector<std::pair<ide::Window*, QWidget*>> docked_;
};

TEST_F(ConnectTest, FirstRunOpensTheMainWindowWithItsEntries) {
  Connect& c = Make();
  c.OnConnection();
  EXPECT_TRUE(c.GetSettings().first_run);
  EXPECT_EQ(c.GetSettings().options, FirstRunOptions());
  ASSERT_TRUE(c.WindowExists(ToolWindow::Main));
  EXPECT_FALSE(c.WindowExists(ToolWindow::Tasks));
  ide::Window* main = c.ToolWindowOf(ToolWindow::Main);
  EXPECT_EQ(main->objectName(), "{78B5BCC1-161D-436f-9539-183A83615F8B}");
  EXPECT_EQ(main->Caption(), "Orvane Plexwork+");
  EXPECT_TRUE(main->Visible());
  ASSERT_EQ(docked_.size(), 1u);
  EXPECT_EQ(docked_[0].first, main);
  EXPECT_TRUE(c.DbLoaded()) << "the main window opens the database";
  EXPECT_TRUE(QFile::exists(c.DatabasePath()));
  EXPECT_TRUE(c.DatabasePath().startsWith(dir_.Path()));
  EXPECT_EQ(CountTagged(Menu("&Add-Ins")), 1);
  EXPECT_EQ(CountTagged(Menu("&View")), 3);
  EXPECT_EQ(CountTagged(vbe_.GetCommandBars().Item("Standard")), 1);
  ASSERT_NE(vbe_.FindAddin(kAddinProgId), nullptr);
  EXPECT_EQ(vbe_.FindAddin(kAddinProgId)->description, kAddinDescription);

  c.OnDisconnection();
  EXPECT_EQ(CountTagged(Menu("&Add-Ins")), 0);
  EXPECT_EQ(CountTagged(Menu("&View")), 0);
  EXPECT_EQ(CountTagged(vbe_.GetCommandBars().Item("Standard")), 0);
  EXPECT_FALSE(c.WindowExists(ToolWindow::Main));
  EXPECT_EQ(store_->Read("Settings", "Options"), FirstRunOptions().ToString());
  EXPECT_EQ(store_->Read("Settings", "Startup"), "1");
  EXPECT_EQ(prompts_.Record().size(), 0u);
}

TEST_F(ConnectTest, MenuEntriesOpenTheirWindows) {
  Connect& c = Make();
  c.OnConnection();
  c.SetWindowState(false, ToolWindow::Main);
  EXPECT_FALSE(c.ToolWindowOf(ToolWindow::Main)->Visible());
  Menu("&Add-Ins").FindByCaption("Orvane Plexwork+")->Execute();
  EXPECT_TRUE(c.ToolWindowOf(ToolWindow::Main)->Visible());
  Menu("&View").FindByCaption("Plexwork+ Tasks")->Execute();
  EXPECT_TRUE(c.WindowExists(ToolWindow::Tasks));
  EXPECT_EQ(c.ToolWindowOf(ToolWindow::Tasks)->objectName(), "{78B5BCC1-161D-436f-9539-183A83615F8C}");
  Menu("&View").FindByCaption("Plexwork+ Code Library")->Execute();
  EXPECT_EQ(c.ToolWindowOf(ToolWindow::Library)->objectName(), "{78B5BCC1-161D-436f-9539-183A83615F8D}");
  // With no project the library's caption keeps its " - ".
  EXPECT_EQ(c.ToolWindowOf(ToolWindow::Library)->Caption(), "Code Library & Template Editor - ");
  EXPECT_EQ(made_, 3);
  c.Show();
  c.ShowTasksWindow();
  EXPECT_EQ(made_, 3) << "each window is made once";

  // Whichever windows are open at disconnection are open at the next start.
  c.SetWindowState(false, ToolWindow::Main);
  c.OnDisconnection();
  EXPECT_EQ(store_->Read("Settings", "Startup"), "0");
  EXPECT_EQ(store_->Read("Settings", "Startup2"), "1");
  EXPECT_EQ(store_->Read("Settings", "Startup3"), "1");
  Connect& again = Make();
  again.OnConnection();
  EXPECT_FALSE(again.GetSettings().first_run);
  EXPECT_FALSE(again.WindowExists(ToolWindow::Main));
  EXPECT_TRUE(again.WindowExists(ToolWindow::Tasks));
  EXPECT_TRUE(again.WindowExists(ToolWindow::Library));
}

TEST_F(ConnectTest, TheWindowsSeenAsTheWorkbenchBeginsToCloseOpenAgain) {
  Connect& c = Make();
  c.OnConnection();
  c.ShowTasksWindow();
  c.ShowLibWindow(true);
  // The workbench records, then hides every tool window as it closes.
  c.RecordOpenWindows();
  for (ToolWindow window : {ToolWindow::Main, ToolWindow::Tasks, ToolWindow::Library}) {
    c.ToolWindowOf(window)->SetVisible(false);
  }
  c.OnDisconnection();
  EXPECT_EQ(store_->Read("Settings", "Startup"), "1");
  EXPECT_EQ(store_->Read("Settings", "Startup2"), "1");
  EXPECT_EQ(store_->Read("Settings", "Startup3"), "1");

  // The library's E&xit closes it and asks for it at the next start; a hidden tasks window stays closed.
  Connect& again = Make();
  again.OnConnection();
  ASSERT_TRUE(again.WindowExists(ToolWindow::Library));
  again.SetWindowState(true, ToolWindow::Library);
  again.SetWindowState(false, ToolWindow::Tasks);
  EXPECT_FALSE(again.WindowExists(ToolWindow::Library));
  again.OnDisconnection();
  EXPECT_EQ(store_->Read("Settings", "Startup"), "1");
  EXPECT_EQ(store_->Read("Settings", "Startup2"), "0");
  EXPECT_EQ(store_->Read("Settings", "Startup3"), "1") << "what E&xit wrote stands";
  Connect& third = Make();
  third.OnConnection();
  EXPECT_TRUE(third.WindowExists(ToolWindow::Library));
  EXPECT_FALSE(third.WindowExists(ToolWindow::Tasks));
}

TEST_F(ConnectTest, ToolbarButtonFollowsTheSetting) {
  SettingsStore(dir_.Path()).Write("Settings", "UseToolbar", "0");
  Connect& c = Make();
  c.OnConnection();
  ide::CommandBar& standard = vbe_.GetCommandBars().Item("Standard");
  EXPECT_EQ(CountTagged(standard), 0);
  c.UpdateToolbar(true);
  ASSERT_EQ(CountTagged(standard), 1);
  c.UpdateToolbar(false);
  c.UpdateToolbar(true);
  EXPECT_EQ(CountTagged(standard), 1) << "showing again reuses the button";
  c.UpdateToolbar(false);
  EXPECT_FALSE(standard.FindControl(std::nullopt, kCommandTag, false, false)->Visible());
}

TEST_F(ConnectTest, DispatchersAnswerOnlyWhileTheirWindowExists) {
  SettingsStore(dir_.Path()).Write("Settings", "Options", QString(84, u'0'));
  SettingsStore(dir_.Path()).Write("Settings", "Startup", "0");
  Connect& c = Make();
  c.OnConnection();
  ASSERT_FALSE(c.WindowExists(ToolWindow::Main));
  int browser_calls = 0, tasks_calls = 0, library_calls = 0;
  const auto register_all = [&] {
    c.RegisterBrowser(BrowserCall::GetSelCode, [&](BrowserArgs& args) {
      ++browser_calls;
      args.node_key = "written back";
      return QVariant(QStringLiteral("code"));
    });
    c.RegisterTasks(TasksCall::EditNewTask, [&](TasksArgs& args) {
      ++tasks_calls;
      args.color = 255;
      return true;
    });
    c.RegisterCodeLib(CodeLibCall::FunctId, [&](const QString&, int) {
      ++library_calls;
      return QVariant(qint64(42));
    });
  };
  QObject::connect(&c, &Connect::WindowCreated, &c, register_all);

  BrowserArgs args;
  EXPECT_FALSE(c.CallBrowser(int(BrowserCall::GetSelCode), args).isValid());
  EXPECT_EQ(c.CallBrowser(int(BrowserCall::GetHeight)).toDouble(), 0.0) << "an empty result reads as 0";
  TasksArgs task;
  EXPECT_FALSE(c.CallTasks(int(TasksCall::EditNewTask), task));
  EXPECT_FALSE(c.CallCodeLib(int(CodeLibCall::FunctId)).isValid());
  EXPECT_EQ(browser_calls + tasks_calls + library_calls, 0);

  c.Show();
  c.ShowTasksWindow();
  c.ShowLibWindow(true);
  EXPECT_EQ(c.CallBrowser(int(BrowserCall::GetSelCode), args).toString(), "code");
  EXPECT_EQ(args.node_key, "written back");
  EXPECT_FALSE(c.CallBrowser(int(BrowserCall::FillTree)).isValid()) << "an operation nobody registered";
  EXPECT_TRUE(c.CallTasks(int(TasksCall::EditNewTask), task));
  EXPECT_EQ(task.color, 255);
  EXPECT_EQ(c.CallCodeLib(int(CodeLibCall::FunctId)).toLongLong(), 42);
  EXPECT_FALSE(c.CallCodeLib(7).isValid()) << "codes outside the table give nothing";

  c.SetWindowState(false, ToolWindow::Library);  // closes the code library
  EXPECT_FALSE(c.WindowExists(ToolWindow::Library));
  EXPECT_FALSE(c.CallCodeLib(int(CodeLibCall::FunctId)).isValid());
  EXPECT_EQ(library_calls, 1);
  EXPECT_EQ(store_->Read("Settings", "Startup3"), "0");
}

TEST_F(ConnectTest, ADamagedDatabaseIsToldOnceAndTheLibraryRefuses) {
  const QString path = dir_.Path("broken.db");
  test::WriteFile(path, "this is no database, only text");
  SettingsStore(dir_.Path()).Write("Settings", "DBPath", path);
  prompts_.Queue({"OK", "OK"});
  Connect& c = Make();
  c.OnConnection();
  EXPECT_TRUE(c.WindowExists(ToolWindow::Main)) << "the main window works without its database";
  EXPECT_FALSE(c.DbLoaded());
  c.ShowTasksWindow();
  c.ShowLibWindow(true);
  ASSERT_EQ(prompts_.Record().size(), 2u);
  EXPECT_EQ(prompts_.Record()[0].title, "Open Database");
  EXPECT_EQ(prompts_.Record()[1].title, "Open Code Library");
  EXPECT_EQ(prompts_.Record()[1].text, "The database is not loaded");
  EXPECT_FALSE(c.WindowExists(ToolWindow::Library));
  EXPECT_EQ(test::ReadFile(path), "this is no database, only text");
  EXPECT_EQ(c.GetProjID("Anything"), -1);
}

TEST_F(ConnectTest, DefaultsAndFavouritesGoBackToTheDatabase) {
  Connect& c = Make();
  c.OnConnection();
  ASSERT_TRUE(c.DbLoaded());
  c.GetSettings().default_header = 3;
  c.GetSettings().favorite_snips[2] = {7, "Loop"};
  c.GetSettings().options.Set(Option::CompactDatabaseOnExit, true);
  c.OnDisconnection();
  EXPECT_FALSE(c.DbLoaded());
  Connect& again = Make();
  again.OnConnection();
  ASSERT_TRUE(again.DbLoaded());
  EXPECT_EQ(again.GetSettings().favorite_snips[2], (SnipRef{7, "Loop"}));
  EXPECT_EQ(again.GetSettings().default_header, 3);
}

TEST_F(ConnectTest, SwitchingDatabasesKeepsTheCurrentOneOnFailure) {
  Connect& c = Make();
  c.OnConnection();
  ASSERT_TRUE(c.DbLoaded());
  const QString first = c.Database().Db()->Path();
  const QString foreign = dir_.Path("foreign.db");
  test::WriteFile(foreign, "plain text");
  prompts_.Queue("OK");
  c.OpenDatabase(foreign);
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].title, "Open Database");
  ASSERT_TRUE(c.DbLoaded());
  EXPECT_EQ(c.Database().Db()->Path(), first);
  EXPECT_EQ(test::ReadFile(foreign), "plain text");

  const QString other = dir_.Path("other.db");
  MasterDatabase::Create(other, DatabasePassword(QString()));
  prompts_.Queue("Yes");
  c.OpenDatabase(other);
  EXPECT_EQ(QFileInfo(c.Database().Db()->Path()).absoluteFilePath(), QFileInfo(other).absoluteFilePath());
  EXPECT_EQ(c.GetSettings().db_path, QFileInfo(other).absoluteFilePath());
  EXPECT_EQ(prompts_.Record().back().text, "Make this database the default?");

  prompts_.Queue("No");
  c.CompactDb(0);
  EXPECT_EQ(prompts_.Record().back().title, "Compact Database");
  c.CompactDb(1);  // silently
  EXPECT_EQ(prompts_.Pending(), 0);
  EXPECT_TRUE(c.DbLoaded());
}

TEST_F(ConnectTest, ACompactionOnAFullDiskIsToldByTheFileAndKeepsTheDatabase) {
  Connect& c = Make();
  c.OnConnection();
  ASSERT_TRUE(c.DbLoaded());
  const QString path = c.Database().Db()->Path();
  const QByteArray before = test::ReadFile(path);
  {
    const vb::ScopedWriteFault full(1);
    prompts_.Queue("OK");
    c.CompactDb(1);
    EXPECT_TRUE(full.Struck());
  }
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].title, "Compact Database");
  EXPECT_TRUE(prompts_.Record()[0].text.contains(QFileInfo(path).fileName()))
      << prompts_.Record()[0].text.toStdString();
  EXPECT_EQ(test::ReadFile(path), before);
  EXPECT_TRUE(c.DbLoaded());
}

TEST_F(ConnectTest, DockStateByWindow) {
  Connect& c = Make();
  c.OnConnection();
  c.ShowLibWindow(true);
  // A tool window starts docked.
  EXPECT_TRUE(c.GetDockState(ToolWindow::Main));
  EXPECT_EQ(c.ToolWindowOf(ToolWindow::Main)->LinkedWindowFrame(), vbe_.MainWindow());
  EXPECT_FALSE(c.SetDockState(true, ToolWindow::Main));
  EXPECT_FALSE(c.GetDockState(ToolWindow::Main));
  EXPECT_TRUE(c.SetDockState(false, ToolWindow::Main));
  EXPECT_TRUE(c.GetDockState(ToolWindow::Main));
  EXPECT_FALSE(c.SetDockState(true, ToolWindow::Main));
  EXPECT_FALSE(c.GetDockState(ToolWindow::Main));
  EXPECT_TRUE(c.SetDockState(false, ToolWindow::Library));
  EXPECT_TRUE(c.GetDockState(ToolWindow::Library));
  EXPECT_NE(c.ToolWindowOf(ToolWindow::Library)->LinkedWindowFrame(), nullptr);
  EXPECT_FALSE(c.GetDockState(ToolWindow::Tasks)) << "the tasks window does not exist";
}

TEST_F(ConnectTest, CaptionsFollowTheActiveProject) {
  Connect& c = Make();
  c.OnConnection();
  c.ShowTasksWindow();
  ide::Project* project = vbe_.NewProject(ide::ProjectType::Exe);
  vbe_.SetActiveProject(project);
  c.UpdateCaptions();
  EXPECT_EQ(c.ToolWindowOf(ToolWindow::Main)->Caption(), "Orvane Plexwork+ - " + project->Name());
  EXPECT_EQ(c.ToolWindowOf(ToolWindow::Tasks)->Caption(), "Tasks - " + project->Name());
  EXPECT_EQ(c.GetProjID(project->Name()), -1) << "a project that was never saved has no id";
}

TEST_F(ConnectTest, ProjectIdsComeFromTheDatabaseAndStayWithTheProject) {
  Connect& c = Make();
  c.OnConnection();
  ide::Project* project = vbe_.NewProject(ide::ProjectType::Exe);
  project->SaveAs(dir_.Path("Shop.vbp"));
  const qint64 id = c.GetProjID(project->Name());
  EXPECT_GE(id, 1);
  EXPECT_EQ(c.GetProjID(project->Name()), id) << "the stored id finds the same row";
  EXPECT_FALSE(project->ReadProperty("Kelmora", "Id").isEmpty());
  EXPECT_EQ(c.GetProjID("NoSuchProject"), -1);
}

class MenuCommand : public ConnectTest {
 protected:
  ide::CommandBarControl& AddItem() {
    ide::CommandBarControl* item = Menu("&Tools").Add(ide::CommandBarControlType::Button);
    item->SetCaption("&Resource Editor");
    item->SetAction([this] { ++executed_; });
    return *item;
  }
  /// Counts the rounds of event processing, one posted call a round.
  void CountRounds(int enable_after, ide::CommandBarControl* item) {
    QMetaObject::invokeMethod(
        &vbe_,
        [=, this] {
          ++rounds_;
          if (rounds_ == enable_after) item->SetEnabled(true);
          if (rounds_ < 100) CountRounds(enable_after, item);
        },
        Qt::QueuedConnection);
  }
  int executed_ = 0;
  int rounds_ = 0;
};

TEST_F(MenuCommand, RunsAnEnabledItemOnce) {
  Connect& c = Make();
  c.OnConnection();
  AddItem();
  c.RunIdeMenuCommand("&Tools", "Resource Editor");
  EXPECT_EQ(executed_, 1);
  c.RunIdeMenuCommand("Tools", "No Such Item");
  c.RunIdeMenuCommand("No Such Menu", "Resource Editor");
  EXPECT_EQ(executed_, 1);
}

TEST_F(MenuCommand, WaitsTenTriesForADisabledItem) {
  Connect& c = Make();
  c.OnConnection();
  ide::CommandBarControl& item = AddItem();
  item.SetEnabled(false);
  CountRounds(1000, &item);
  c.RunIdeMenuCommand("Tools", "Resource Editor");
  EXPECT_EQ(rounds_, 10);
  EXPECT_EQ(executed_, 0) << "an item that stays disabled is not run";
}

TEST_F(MenuCommand, RunsOnceWhenTheItemBecomesEnabled) {
  Connect& c = Make();
  c.OnConnection();
  ide::CommandBarControl& item = AddItem();
  item.SetEnabled(false);
  CountRounds(3, &item);
  c.RunIdeMenuCommand("Tools", "Resource Editor");
  EXPECT_EQ(rounds_, 3);
  EXPECT_EQ(executed_, 1);
}

TEST_F(MenuCommand, FindsItemsInASubMenu) {
  Connect& c = Make();
  c.OnConnection();
  ide::CommandBarControl* popup = Menu("&Tools").Add(ide::CommandBarControlType::Popup);
  popup->SetCaption("&Other");
  ide::CommandBarControl* item = popup->Controls()->Add(ide::CommandBarControlType::Button);
  item->SetCaption("Inner");
  item->SetAction([this] { ++executed_; });
  c.RunIdeMenuCommand("Tools", "Inner");
  EXPECT_EQ(executed_, 0) << "without the sub-menu the item is not found";
  c.RunIdeMenuCommand("Tools", "Inner", "Other");
  EXPECT_EQ(executed_, 1);
}

TEST(Paths, CutAtTheLastSeparatorOfEitherKind) {
  const struct {
    const char* path;
    const char* folder;
    const char* file;
  } cases[] = {
      {"C:\\Projects\\Shop\\Shop.vbp", "C:\\Projects\\Shop\\", "Shop.vbp"},
      {"/home/ada/shop/shop.vbp", "/home/ada/shop/", "shop.vbp"},
      {"C:\\shop\\shop\\shop", "C:\\shop\\shop\\", "shop"},
      {"/a\\b/c.bas", "/a\\b/", "c.bas"},
      {"plain.bas", "plain.bas", "plain.bas"},
      {"/folder/", "/folder/", ""},
      {"", "", ""},
  };
  for (const auto& [path, folder, file] : cases) {
    EXPECT_EQ(GetProjPath(path), folder) << path;
    EXPECT_EQ(PathFileName(path), file) << path;
  }
}

TEST(Paths, FileExistsOnlyForReadableFiles) {
  test::ScratchDir dir;
  test::WriteFile(dir.Path("a.txt"), "x");
  EXPECT_TRUE(FileExists(dir.Path("a.txt")));
  EXPECT_FALSE(FileExists(dir.Path("missing.txt")));
  EXPECT_FALSE(FileExists(dir.Path()));
  EXPECT_FALSE(FileExists(""));
}

TEST_F(ConnectTest, ShellAndLinksGoThroughTheOpener) {
  Connect& c = Make();
  std::vector<QUrl> opened;
  c.SetUrlOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(c.ShellOpen(dir_.Path("ReadMe.txt")));
  EXPECT_TRUE(c.OpenLink("https://example.org/plexwork"));
  EXPECT_FALSE(c.OpenLink(""));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_TRUE(opened[0].isLocalFile());
  EXPECT_EQ(opened[1].host(), "example.org");
  EXPECT_EQ(c.CheckSystemResources(), "");
}

}  // namespace
}  // namespace core
