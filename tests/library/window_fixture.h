#pragma once
// The real code-library window through a connection over a fresh workbench, for the window and editing tests.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "core/connect.h"
#include "core/settings_store.h"
#include "library/panes/library_tree.h"
#include "library/store/library_store.h"
#include "library/window/code_library_window.h"
#include "platform/controls/prompts.h"
#include "platform/controls/tree_view.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "support/fixtures.h"

namespace library {

using controls::NodeHandle;
using core::CodeLibCall;

/// The real window through a connection over a fresh workbench, with settings and database in a scratch folder.
class LibraryWindowTest : public ::testing::Test {
 protected:
  LibraryWindowTest() {
    qputenv("PLEXWORK_HOME", dir_.Path().toUtf8());
    prompts_.OnUnexpected([](const controls::Asked& asked) {
      ADD_FAILURE() << "unexpected question: " << asked.title.toStdString() << ": " << asked.text.toStdString();
    });
    store_ = std::make_unique<core::SettingsStore>(dir_.Path());
    connect_ = std::make_unique<core::Connect>(vbe_, prompts_, *store_);
    core::WindowHost host;
    host.make_main = [] { return new QLabel(QStringLiteral("main")); };
    host.make_library = [this]() -> QWidget* { return new CodeLibraryWindow(*connect_); };
    host.dock = [](ide::Window*, QWidget*) {};
    connect_->SetWindowHost(host);
    connect_->OnConnection();
    Options().Set(core::Option::ConfirmChangesMadeInCodeLibraryEditor, false);
    EXPECT_TRUE(connect_->EnsureDatabase());
    // A library of our own beside the seeded rows.
    db::Database& db = Db();
    db.Execute(u"INSERT INTO Libraries (Name) VALUES ('Tools')");
    lib_ = db.LastInsertId();
    db.Execute(u"INSERT INTO Categories (LibID, CatName) VALUES (?, 'Strings')", {lib_});
    cat_ = db.LastInsertId();
    LibraryStore store(db);
    pad_ = store.AddSnip({0,
                          cat_,
                          lib_,
                          QStringLiteral("Pad"),
                          {},
                          QStringLiteral("Sub Pad()\nEnd Sub"),
                          QStringLiteral("s As String"),
                          {},
                          3,
                          6,
                          QStringLiteral("000")});
    trim_ = store.AddSnip({0,
                           cat_,
                           lib_,
                           QStringLiteral("Trim"),
                           {},
                           QStringLiteral("Function Trim()\nEnd Function"),
                           {},
                           {},
                           2,
                           4,
                           QStringLiteral("000")});
    db.Execute(u"INSERT INTO Handlers (Name, Body) VALUES ('Log', 'On Error GoTo Log')");
    handler_ = db.LastInsertId();
    connect_->ShowLibWindow(true);
    window_ = qobject_cast<CodeLibraryWindow*>(connect_->DocumentOf(core::ToolWindow::Library));
  }
  ~LibraryWindowTest() override {
    connect_.reset();
    qunsetenv("PLEXWORK_HOME");
  }

  /// Closes the add-in as a quit does and starts it again over the same settings and database.
  void Restart() {
    connect_->OnDisconnection();
    connect_.reset();
    store_ = std::make_unique<core::SettingsStore>(dir_.Path());
    connect_ = std::make_unique<core::Connect>(vbe_, prompts_, *store_);
    core::WindowHost host;
    host.make_main = [] { return new QLabel(QStringLiteral("main")); };
    host.make_library = [this]() -> QWidget* { return new CodeLibraryWindow(*connect_); };
    host.dock = [](ide::Window*, QWidget*) {};
    connect_->SetWindowHost(host);
    connect_->OnConnection();
    EXPECT_TRUE(connect_->EnsureDatabase());
    connect_->ShowLibWindow(true);
    window_ = qobject_cast<CodeLibraryWindow*>(connect_->DocumentOf(core::ToolWindow::Library));
  }

  /// A project with a module selected in it, where handed-over code comes from.
  void OpenProjectWithModule() {
    ide::Project* project = vbe_.NewProject(ide::ProjectType::Exe);
    vbe_.SetSelectedComponent(project->AddComponent(ide::ComponentType::StdModule));
  }
  db::Database& Db() { return connect_->Database().Db()->Db(); }
  core::OptionFlags& Options() { return connect_->GetSettings().options; }
  NodeHandle Node(LibraryNodeKind kind, qint64 id) { return FindRecordNode(window_->Tree().Nodes(), kind, id); }
  void Click(LibraryNodeKind kind, qint64 id) {
    const NodeHandle node = Node(kind, id);
    ASSERT_TRUE(node) << int(kind) << " " << id;
    window_->ClickNode(node);
  }
  /// Types at the end of the editor as the user would.
  void Type(const QString& text) {
    QTextCursor cursor = window_->Editor().textCursor();
    cursor.movePosition(QTextCursor::End);
    window_->Editor().setTextCursor(cursor);
    window_->Editor().insertPlainText(text);
  }
  QString StoredCode(qint64 id) { return LibraryStore(Db()).FindSnip(id).value_or(SnipRow{}).code; }

  ::test::ScratchDir dir_;
  ide::Vbe vbe_;
  controls::ScriptedPrompts prompts_;
  std::unique_ptr<core::SettingsStore> store_;
  std::unique_ptr<core::Connect> connect_;
  CodeLibraryWindow* window_ = nullptr;
  qint64 lib_ = 0, cat_ = 0, pad_ = 0, trim_ = 0, handler_ = 0;
};

}  // namespace library
