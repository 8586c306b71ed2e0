// The code library's shortcuts in the real workbench, whose own menus use some of the same keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "addin/addin.h"
#include "core/connect.h"
#include "core/master_database.h"
#include "core/settings_store.h"
#include "host/main_window.h"
#include "host/session.h"
#include "library/panes/library_tree.h"
#include "library/store/library_store.h"
#include "library/window/code_library_window.h"
#include "platform/controls/prompts.h"
#include "platform/controls/tree_view.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "support/fixtures.h"

namespace {

TEST(LibraryKeys, TheLibrarysShortcutsRunItsCommandsInsideTheWorkbench) {
  test::ScratchDir home;
  qputenv("PLEXWORK_HOME", home.Path().toUtf8());
  const QString folder = home.CopyFolder(test::SamplePath(QString()));
  core::SettingsStore(home.Path()).Write(QStringLiteral("Settings"), QStringLiteral("ShowTips"), QStringLiteral("0"));
  auto* prompts = new controls::ScriptedPrompts();
  prompts->OnUnexpected([](const controls::Asked& asked) {
    ADD_FAILURE() << "unexpected question: " << asked.title.toStdString() << ": " << asked.text.toStdString();
  });
  {
    host::Session session(std::unique_ptr<controls::Prompts>(prompts), host::Session::Places::Forget);
    addin::Addin addin(session.Vbe(), session.Prompts(), [&session](ide::Window* window, QWidget* document) {
      session.Window().SetToolWindowWidget(window, document);
    });
    session.Show();
    addin.Connect();
    ASSERT_TRUE(session.Open(folder + QStringLiteral("/Shop.vbg")));
    core::Connect& connect = addin.Connection();
    connect.ShowLibWindow(true);
    auto* library = qobject_cast<library::CodeLibraryWindow*>(connect.DocumentOf(core::ToolWindow::Library));
    ASSERT_NE(library, nullptr);
    session.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&session.Window()));
    library->Tree().setFocus();
    ASSERT_TRUE(library->Tree().hasFocus());
    const auto libraries = [&connect] {
      return library::LibraryStore(connect.Database().Db()->Db()).Libraries().size();
    };
    // As a click on the Libraries root leaves it.
    const controls::NodeHandle root = library->Tree().Nodes().At(QStringLiteral("R1"));
    library->Tree().Nodes().SetSelectedItem(root);
    library->ClickNode(root);
    const std::size_t before = libraries();
    QTest::keyClick(&library->Tree(), Qt::Key_F5);
    EXPECT_EQ(libraries(), before + 1);
    library->Tree().FinishLabelEdit();
    // A new category of the new library, with the library selected.
    QTest::keyClick(&library->Tree(), Qt::Key_F4);
    EXPECT_EQ(library->Tree().Nodes().SelectedItem().Text(), "New Category");
    library->Tree().FinishLabelEdit();
    // A snip, for the Snips menu's keys; the workbench has F7 for View Code and Ctrl+T for Components.
    const std::vector<library::CategoryRow> categories =
        library::LibraryStore(connect.Database().Db()->Db())
            .CategoriesOf(library::RecordOf(library->Tree().Nodes().SelectedItem().Parent()));
    ASSERT_FALSE(categories.empty());
    library::SnipRow snip;
    snip.cat_id = categories.front().cat_id;
    snip.lib_id = categories.front().lib_id;
    snip.name = QStringLiteral("Beep Twice");
    snip.code = QStringLiteral("Beep: Beep");
    snip.type = 6;
    library::LibraryStore(connect.Database().Db()->Db()).AddSnip(snip);
    library->LoadLibraryTree();
    const controls::NodeHandle node =
        library::FindRecordNode(library->Tree().Nodes(), library::LibraryNodeKind::Category, snip.cat_id);
    ASSERT_TRUE(node);
    node.SetExpanded(true);
    ASSERT_GT(node.Children(), 0);
    const controls::NodeHandle beep = library->Tree().Nodes().ChildrenOf(node).front();
    library->Tree().Nodes().SetSelectedItem(beep);
    library->ClickNode(beep);
    QTest::keyClick(&library->Tree(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(library->StatusText(), "Added Beep Twice to the favorites");
    prompts->Queue(QStringLiteral("OK"));
    QTest::keyClick(&library->Tree(), Qt::Key_F7);
    ASSERT_FALSE(prompts->Record().empty());
    EXPECT_EQ(prompts->Record().back().text, "Select the category that you want to move this function to");
    QTest::keyClick(&library->Tree(), Qt::Key_Escape);
    // The workbench's Start (F5) asks about its missing program, View Code and Components open windows of their own:
    // no question came, and no other window is there.
    EXPECT_EQ(prompts->UnexpectedCount(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Exit (Ctrl+Q) closes the library, not the workbench.
    QTest::keyClick(&library->Tree(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!connect.WindowExists(core::ToolWindow::Library));
    EXPECT_TRUE(session.Window().isVisible());
    EXPECT_EQ(prompts->UnexpectedCount(), 0);
    addin.Disconnect();
    session.Vbe().CloseAll();
  }
  qunsetenv("PLEXWORK_HOME");
}

}  // namespace
