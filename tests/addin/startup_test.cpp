// The add-in's start and end as the workbench sees them: the tip of the day, and the windows that open again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDockWidget>
#include <QMainWindow>
#include <QTest>
#include <map>

#include "addin/addin.h"
#include "core/settings_store.h"
#include "platform/controls/prompts.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/ide/window.h"
#include "support/fixtures.h"

namespace {

/// A workbench window that holds each tool window in a dock, whose visibility and the tool window's follow each
/// other, as the real workbench's do.
class Startup : public ::testing::Test {
 protected:
  Startup() {
    qputenv("PLEXWORK_HOME", dir_.Path().toUtf8());
    vbe_.Open(dir_.CopyFolder(test::SamplePath(QString())) + QStringLiteral("/Shop.vbg"));
    prompts_.OnUnexpected([](const controls::Asked& asked) {
      ADD_FAILURE() << "unexpected question: " << asked.title.toStdString() << ": " << asked.text.toStdString();
    });
    workbench_.resize(800, 600);
  }
  ~Startup() override {
    addin_.reset();
    qunsetenv("PLEXWORK_HOME");
  }

  addin::Addin& Start() {
    addin_ = std::make_unique<addin::Addin>(vbe_, prompts_, [this](ide::Window* tool, QWidget* document) {
      auto* dock = new QDockWidget(tool->Caption(), &workbench_);
      dock->setWidget(document);
      workbench_.addDockWidget(Qt::LeftDockWidgetArea, dock);
      dock->setVisible(tool->Visible());
      QObject::connect(tool, &ide::Window::Changed, dock, [tool, dock] {
        if (dock->isVisible() != tool->Visible()) dock->setVisible(tool->Visible());
      });
      QObject::connect(dock, &QDockWidget::visibilityChanged, tool,
                       [tool, dock] { tool->SetVisible(dock->isVisible()); });
    });
    addin_->Connect();
    addin_->WatchClosing(&workbench_);
    workbench_.show();
    return *addin_;
  }
  QString Stored(const char* name) const {
    return core::SettingsStore(dir_.Path()).Read(QStringLiteral("Settings"), QString::fromLatin1(name), QString());
  }

  test::ScratchDir dir_;
  ide::Vbe vbe_;
  controls::ScriptedPrompts prompts_;
  QMainWindow workbench_;
  std::unique_ptr<addin::Addin> addin_;
};

TEST_F(Startup, TheTipOfTheDayComesOnceTheMainWindowIsUpWhileTheUserKeepsItOn) {
  int tips = 0;
  prompts_.OnDialog([&tips](QDialog& dialog) {
    if (dialog.objectName() != QLatin1String("frmTip")) return;
    ++tips;
    dialog.findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->setChecked(false);
  });
  prompts_.Queue(QStringLiteral("Close"));
  Start();
  EXPECT_EQ(tips, 0) << "not before the window is up";
  ASSERT_TRUE(QTest::qWaitFor([&tips] { return tips == 1; }));
  EXPECT_EQ(prompts_.Record().back().title, u"Tip of the Day");
  addin_->Disconnect();
  EXPECT_EQ(Stored("ShowTips"), u"0");
  EXPECT_EQ(Stored("TipIndex").toInt(), 1) << "the next start shows the next tip";

  // Unticked, it stays away.
  Start();
  QTest::qWait(50);
  EXPECT_EQ(tips, 1);
}

TEST_F(Startup, TheWindowsOpenWhenTheWorkbenchClosesOpenAgainAtTheNextStart) {
  core::SettingsStore(dir_.Path()).Write(QStringLiteral("Settings"), QStringLiteral("ShowTips"), QStringLiteral("0"));
  addin::Addin& addin = Start();
  addin.Connection().ShowTasksWindow();
  ASSERT_TRUE(addin.Connection().ToolWindowOf(core::ToolWindow::Tasks)->Visible());
  workbench_.close();
  // Closing hid every dock, and so the tool windows, before the add-in is disconnected.
  ASSERT_FALSE(addin.Connection().ToolWindowOf(core::ToolWindow::Main)->Visible());
  ASSERT_FALSE(addin.Connection().ToolWindowOf(core::ToolWindow::Tasks)->Visible());
  addin.Disconnect();
  EXPECT_EQ(Stored("Startup"), u"1");
  EXPECT_EQ(Stored("Startup2"), u"1");
  EXPECT_EQ(Stored("Startup3"), u"0");

  Start();
  EXPECT_TRUE(addin_->Connection().WindowExists(core::ToolWindow::Main));
  EXPECT_TRUE(addin_->Connection().WindowExists(core::ToolWindow::Tasks));
  EXPECT_FALSE(addin_->Connection().WindowExists(core::ToolWindow::Library));
}

}  // namespace
