#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include "library/editing/colours_dialog.h"
#include "library/window/library_actions.h"
#include "platform/controls/soft_button.h"
#include "window_fixture.h"

namespace library {
namespace {

TEST_F(LibraryWindowTest, ClickingASnipShowsItAndMakesItCurrentThroughCallCodeLib) {
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(window_->StatusText(), "Ready...");
  EXPECT_FALSE(connect_->CallCodeLib(int(CodeLibCall::AddFunction)).toBool());
  Click(LibraryNodeKind::Snip, pad_);
  EXPECT_EQ(window_->Editor().toPlainText(), "Sub Pad()\nEnd Sub");
  // Colouring changes no text: the item is not marked changed.
  QCoreApplication::processEvents();
  EXPECT_FALSE(window_->Items().changed);
  EXPECT_EQ(window_->StatusText(), "Public Sub Pad(s As String)");
  EXPECT_TRUE(connect_->CallCodeLib(int(CodeLibCall::AddFunction)).toBool());
  EXPECT_EQ(connect_->CallCodeLib(int(CodeLibCall::Functon)).toString(), "Sub Pad()\nEnd Sub");
  EXPECT_EQ(connect_->CallCodeLib(int(CodeLibCall::FunctName)).toString(), "Pad");
  EXPECT_EQ(connect_->CallCodeLib(int(CodeLibCall::FunctId)).toLongLong(), pad_);

  // A library shows nothing, and the snip stays current.
  window_->ClickNode(window_->Tree().Nodes().At(QStringLiteral("R1")));
  EXPECT_EQ(window_->Editor().toPlainText(), "");
  EXPECT_EQ(connect_->CallCodeLib(int(CodeLibCall::FunctId)).toLongLong(), pad_);
  Click(LibraryNodeKind::Handler, handler_);
  EXPECT_EQ(window_->Editor().toPlainText(), "On Error GoTo Log");
  EXPECT_EQ(connect_->CallCodeLib(int(CodeLibCall::FunctName)).toString(), "Pad");
}

TEST_F(LibraryWindowTest, AnEditIsSavedIntoTheItemShownWhenItIsLeft) {
  Click(LibraryNodeKind::Snip, pad_);
  Type(QStringLiteral("\n' more"));
  EXPECT_TRUE(window_->Items().changed);
  // Selecting the other snip first does not make the text its own.
  window_->Tree().Nodes().SetSelectedItem(Node(LibraryNodeKind::Snip, trim_));
  Click(LibraryNodeKind::Snip, trim_);
  EXPECT_EQ(StoredCode(pad_), "Sub Pad()\nEnd Sub\n' more");
  EXPECT_EQ(StoredCode(trim_), "Function Trim()\nEnd Function");
  EXPECT_EQ(window_->Editor().toPlainText(), "Function Trim()\nEnd Function");
  EXPECT_FALSE(window_->Items().changed);
  EXPECT_TRUE(prompts_.Record().empty());
}

TEST_F(LibraryWindowTest, AskingFirstSavesOnYesOnly) {
  Options().Set(core::Option::ConfirmChangesMadeInCodeLibraryEditor, true);
  Click(LibraryNodeKind::Handler, handler_);
  Type(QStringLiteral(" ' no"));
  prompts_.Queue(QStringLiteral("No"));
  Click(LibraryNodeKind::Snip, pad_);
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].title, "Save Handler");
  EXPECT_EQ(prompts_.Record()[0].text, "Save changes to Log?");
  EXPECT_EQ(LibraryStore(Db()).FindTemplate(TemplateKind::Handler, handler_)->body, "On Error GoTo Log");

  Type(QStringLiteral(" ' yes"));
  prompts_.Queue(QStringLiteral("Yes"));
  Click(LibraryNodeKind::Handler, handler_);
  EXPECT_EQ(prompts_.Record().back().title, "Save Function");
  EXPECT_EQ(StoredCode(pad_), "Sub Pad()\nEnd Sub ' yes");
}

TEST_F(LibraryWindowTest, AFailedSaveKeepsTheTextAndItsChangedState) {
  Click(LibraryNodeKind::Snip, pad_);
  Type(QStringLiteral(" ' kept"));
  Db().Execute(u"DELETE FROM Functions WHERE FuncID = ?", {pad_});
  prompts_.Queue(QStringLiteral("OK"));
  Click(LibraryNodeKind::Snip, trim_);
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(window_->Editor().toPlainText(), "Sub Pad()\nEnd Sub ' kept");
  EXPECT_TRUE(window_->Items().changed);
  EXPECT_EQ(window_->Items().shown_id, pad_);
  EXPECT_EQ(window_->Tree().Nodes().SelectedItem(), Node(LibraryNodeKind::Snip, pad_));
  EXPECT_EQ(StoredCode(trim_), "Function Trim()\nEnd Function");
  // Closing cannot save it either, and says so.
  prompts_.Queue(QStringLiteral("OK"));
  connect_->SetWindowState(false, core::ToolWindow::Library);
  EXPECT_EQ(prompts_.Record().size(), 2u);
}

TEST_F(LibraryWindowTest, ASmartVariableIsAnEditOfTheItemShown) {
  Click(LibraryNodeKind::Snip, pad_);
  QTextCursor cursor = window_->Editor().textCursor();
  cursor.setPosition(4);
  window_->Editor().setTextCursor(cursor);
  const NodeHandle date = window_->Tree().Nodes().At(QStringLiteral("V0VX"));  // the Value child of DATE
  window_->ClickNode(date);
  EXPECT_EQ(window_->Editor().toPlainText(), "Sub [%%DATE%%]Pad()\nEnd Sub");
  EXPECT_EQ(window_->StatusText(), "Inserted Smart Variable - DATE: AUTO");
  EXPECT_TRUE(window_->Items().changed);
  EXPECT_EQ(window_->Items().shown, ShownKind::Snip);
  Click(LibraryNodeKind::Snip, trim_);
  EXPECT_EQ(StoredCode(pad_), "Sub [%%DATE%%]Pad()\nEnd Sub");

  // With nothing editable shown the token goes nowhere.
  window_->ClickNode(window_->Tree().Nodes().At(QStringLiteral("R1")));
  window_->ClickNode(date);
  EXPECT_EQ(window_->Editor().toPlainText(), "");
  EXPECT_FALSE(window_->Items().changed);
}

TEST_F(LibraryWindowTest, SystemDefaultBecomesTheCurrentHandlerAndIsNeverSaved) {
  Click(LibraryNodeKind::Handler, -1);
  EXPECT_EQ(window_->Editor().toPlainText(), connect_->GetSettings().error_handler.message);
  EXPECT_EQ(window_->Items().handler.id, -1);
  EXPECT_EQ(window_->Items().handler.name, "System Default");
  Type(QStringLiteral("x"));
  EXPECT_FALSE(window_->Items().changed);
  Click(LibraryNodeKind::Snip, pad_);
  EXPECT_TRUE(prompts_.Record().empty());
}

TEST_F(LibraryWindowTest, ChangingTheDatabaseSavesIntoTheOldOneAndForgetsTheItems) {
  const QString other = dir_.Path(QStringLiteral("other.db"));
  core::MasterDatabase::Create(other, core::DatabasePassword(connect_->GetSettings().db_password));
  const QString first = connect_->Database().Db()->Path();
  Click(LibraryNodeKind::Snip, pad_);
  Type(QStringLiteral(" ' old"));
  prompts_.Queue(QStringLiteral("No"));  // not the default
  connect_->OpenDatabase(other);
  ASSERT_EQ(connect_->Database().Db()->Path(), QFileInfo(other).absoluteFilePath());
  EXPECT_EQ(window_->Editor().toPlainText(), "");
  EXPECT_FALSE(window_->Items().changed);
  EXPECT_FALSE(connect_->CallCodeLib(int(CodeLibCall::AddFunction)).toBool());
  EXPECT_FALSE(LibraryStore(Db()).FindSnip(pad_));
  EXPECT_EQ(window_->Tree().Nodes().At(QStringLiteral("R1")).Text(), "Libraries (1)");
  std::unique_ptr<core::MasterDatabase> old =
      core::MasterDatabase::Open(first, core::DatabasePassword(connect_->GetSettings().db_password), {});
  EXPECT_EQ(LibraryStore(old->Db()).FindSnip(pad_)->code, "Sub Pad()\nEnd Sub ' old");
}

TEST_F(LibraryWindowTest, ClosingTheWindowSavesTheEdit) {
  Click(LibraryNodeKind::Snip, pad_);
  Type(QStringLiteral(" ' closing"));
  connect_->SetWindowState(false, core::ToolWindow::Library);
  EXPECT_FALSE(connect_->WindowExists(core::ToolWindow::Library));
  EXPECT_EQ(StoredCode(pad_), "Sub Pad()\nEnd Sub ' closing");
}

TEST_F(LibraryWindowTest, HandedOverCodeBecomesASnipOfTheAutoAddCategory) {
  const QString code = QStringLiteral("Private Function Half(x As Long) As Long\r\n  Half = x / 2\r\nEnd Function");
  // Without a project, a selected component or any code nothing is kept, and nothing is said.
  for (const int mode : {1, 2, 3})
    EXPECT_FALSE(connect_->CallCodeLib(int(CodeLibCall::AddToCodeLib), code, mode).isValid());
  ide::Project* project = vbe_.NewProject(ide::ProjectType::Exe);
  EXPECT_FALSE(connect_->CallCodeLib(int(CodeLibCall::AddToCodeLib), code, 1).isValid());
  ide::Component* module = project->AddComponent(ide::ComponentType::StdModule);
  vbe_.SetSelectedComponent(module);
  EXPECT_FALSE(connect_->CallCodeLib(int(CodeLibCall::AddToCodeLib), QStringLiteral(" \r\n"), 1).isValid());
  EXPECT_TRUE(LibraryStore(Db()).SnipsOf(1, 1).empty());
  EXPECT_EQ(LibraryStore(Db()).Templates(TemplateKind::Handler).size(), 1u);
  EXPECT_TRUE(prompts_.Record().empty());

  connect_->CallCodeLib(int(CodeLibCall::AddToCodeLib), code, 1);
  const qint64 id = connect_->CallCodeLib(int(CodeLibCall::FunctId)).toLongLong();
  const std::optional<SnipRow> snip = LibraryStore(Db()).FindSnip(id);
  ASSERT_TRUE(snip);
  EXPECT_EQ(snip->name, "Private Function Half");
  EXPECT_EQ(snip->parameters, "(x As Long)");
  EXPECT_EQ(snip->scope, 2);
  EXPECT_EQ(snip->cat_id, 1);
  EXPECT_EQ(snip->path, "Pasted from " + project->Name() + u'.' + module->Name());
  EXPECT_EQ(connect_->CallCodeLib(int(CodeLibCall::Functon)).toString(), code);
  EXPECT_EQ(window_->EditorText(), code);
  const NodeHandle node = Node(LibraryNodeKind::Snip, id);
  ASSERT_TRUE(node);
  EXPECT_EQ(node.Parent().Text(), "AutoAdd (1)");
  EXPECT_TRUE(node.Selected());
  EXPECT_TRUE(window_->Tree().Nodes().Find(node.Key() + u"EX"));
  // Other modes are not handed over here.
  connect_->CallCodeLib(int(CodeLibCall::AddToCodeLib), code, 0);
  EXPECT_EQ(LibraryStore(Db()).SnipsOf(1, 1).size(), 1u);

  // With no AutoAdd category nothing is kept, and the user is told.
  Db().Execute(u"UPDATE Categories SET CatName = 'Pasted' WHERE CatName = 'AutoAdd'");
  prompts_.Queue(QStringLiteral("OK"));
  EXPECT_FALSE(connect_->CallCodeLib(int(CodeLibCall::AddToCodeLib), code, 1).isValid());
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_EQ(prompts_.Record().back().title, "Add New Function");
  EXPECT_EQ(LibraryStore(Db()).SnipsOf(1, 1).size(), 1u);
}

TEST_F(LibraryWindowTest, AnArmedPickWaitsForItsTargetAndEscapeCancelsIt) {
  Click(LibraryNodeKind::Snip, pad_);
  std::vector<std::pair<qint64, qint64>> moves;
  const auto arm = [&](PickKind kind) {
    PendingPick pick;
    pick.kind = kind;
    pick.source = pad_;
    pick.prompt = QStringLiteral("Click the target");
    pick.complete = [&moves](const PendingPick& armed, LibraryNodeKind, qint64 target) {
      moves.emplace_back(armed.source, target);
    };
    window_->ArmPick(std::move(pick));
  };
  arm(PickKind::Package);
  arm(PickKind::Move);  // replaces the package pick
  EXPECT_EQ(window_->StatusText(), "Click the target");
  Click(LibraryNodeKind::Package, 1);
  Click(LibraryNodeKind::Snip, trim_);
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(window_->Editor().toPlainText(), "Sub Pad()\nEnd Sub");
  Click(LibraryNodeKind::Category, cat_);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], std::make_pair(pad_, cat_));
  EXPECT_FALSE(window_->Pick());
  EXPECT_EQ(window_->Items().shown_id, pad_);

  arm(PickKind::Move);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(window_, &escape);
  EXPECT_FALSE(window_->Pick());
  Click(LibraryNodeKind::Category, cat_);
  EXPECT_EQ(moves.size(), 1u);
}

TEST_F(LibraryWindowTest, TheEditorAndTheTreeHaveTheirOwnKeysAndPopup) {
  // A right click in the editor pops up the library's editor menu, Exit Preview hidden outside a preview.
  Click(LibraryNodeKind::Snip, pad_);
  window_->Editor().customContextMenuRequested(QPoint(2, 2));
  QMenu* popup = window_->Actions().PopupMenu(LibraryPopup::Editor);
  EXPECT_TRUE(popup->isVisible());
  QStringList shown;
  for (const QAction* action : popup->actions()) {
    if (action->isVisible() && !action->isSeparator()) shown << action->text();
  }
  EXPECT_EQ(shown, (QStringList{"Cu&t", "&Copy", "&Paste", "&Select All", "Change Co&lors...", "Change &Font..."}));
  popup->close();

  // Delete deletes the selected snip also with Shift held.
  window_->show();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  window_->Tree().setFocus();
  window_->Tree().Nodes().SetSelectedItem(Node(LibraryNodeKind::Snip, trim_));
  connect_->GetSettings().confirm_deletes = false;
  QTest::keyClick(&window_->Tree(), Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_FALSE(Node(LibraryNodeKind::Snip, trim_));
  EXPECT_FALSE(LibraryStore(Db()).FindSnip(trim_));

  // On a variable's value line Delete takes the variable.
  const qint64 variable = LibraryStore(Db()).AddVariable(QStringLiteral("Customer"));
  window_->LoadLibraryTree();
  const NodeHandle value_line = window_->Tree().Nodes().ChildrenOf(Node(LibraryNodeKind::Variable, variable)).front();
  window_->Tree().Nodes().SetSelectedItem(value_line);
  QTest::keyClick(&window_->Tree(), Qt::Key_Delete);
  EXPECT_FALSE(Node(LibraryNodeKind::Variable, variable));
  EXPECT_FALSE(LibraryStore(Db()).FindVariable(variable));
}

TEST_F(LibraryWindowTest, TheShortcutsTheMenusShowWorkWhileTheWorkbenchHasTheSameKeys) {
  // The workbench's commands with the same keys, ready in the same window as the library.
  QStringList rival_runs;
  for (const char* key : {"F2", "F4", "F5", "F7", "Ctrl+T"}) {
    auto* rival = new QAction(QString::fromLatin1(key), window_);
    rival->setShortcut(QKeySequence(QString::fromLatin1(key)));
    rival->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(rival, &QAction::triggered, [&rival_runs, key] { rival_runs << QString::fromLatin1(key); });
    window_->addAction(rival);
  }
  QStringList inserted;
  window_->SetInsertHook([&](ShownKind, const QString&, const QString& name, qint64) { return inserted << name, 0; });
  window_->show();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  window_->Tree().setFocus();
  const NodeHandle pad = Node(LibraryNodeKind::Snip, pad_);
  window_->Tree().Nodes().SetSelectedItem(pad);
  window_->ClickNode(pad);

  // F2 inserts the snip; the tree does not begin to rename it.
  QTest::keyClick(&window_->Tree(), Qt::Key_F2);
  EXPECT_EQ(inserted, QStringList{"Pad"});
  EXPECT_EQ(QApplication::focusWidget(), &window_->Tree());
  QTest::keyClick(&window_->Tree(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(window_->StatusText(), "Added Pad to the favorites");
  prompts_.Queue(QStringLiteral("OK"));
  QTest::keyClick(&window_->Tree(), Qt::Key_F7);
  EXPECT_EQ(prompts_.Record().back().text, "Select the category that you want to move this function to");
  QTest::keyClick(&window_->Tree(), Qt::Key_Escape);

  // A command that is off keeps its key from the workbench: Add New Category has no library selected here.
  QTest::keyClick(&window_->Tree(), Qt::Key_F4);
  // Where no snip can be inserted, F2 is the tree's: it renames the library.
  const NodeHandle library = Node(LibraryNodeKind::Library, lib_);
  window_->Tree().Nodes().SetSelectedItem(library);
  window_->ClickNode(library);
  ASSERT_FALSE(window_->Actions().IsEnabled(LibraryCommand::InsertSnip));
  QTest::keyClick(&window_->Tree(), Qt::Key_F2);
  EXPECT_NE(QApplication::focusWidget(), &window_->Tree()) << "the label editor has the focus";
  window_->Tree().FinishLabelEdit();
  EXPECT_EQ(inserted, QStringList{"Pad"});
  // In the editor too, F5 adds a library.
  const int libraries = int(LibraryStore(Db()).Libraries().size());
  window_->Editor().setFocus();
  QTest::keyClick(&window_->Editor(), Qt::Key_F5);
  EXPECT_EQ(int(LibraryStore(Db()).Libraries().size()), libraries + 1);
  EXPECT_TRUE(rival_runs.isEmpty()) << rival_runs.join(u' ').toStdString();
  window_->Tree().FinishLabelEdit();
}

TEST_F(LibraryWindowTest, DockableSwitchesTheDockEachTimeAndTheToolbarSaysWhatAButtonDoes) {
  QAction* dockable = window_->Actions().MainAction(LibraryCommand::Dockable);
  ASSERT_NE(dockable, nullptr);
  for (int round = 0; round < 3; ++round) {
    const bool before = connect_->GetDockState(core::ToolWindow::Library);
    dockable->setChecked(before);  // as the menu shows it when it opens
    dockable->trigger();
    EXPECT_EQ(connect_->GetDockState(core::ToolWindow::Library), !before) << round;
    EXPECT_EQ(dockable->isChecked(), !before) << round;
  }

  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
  const QList<controls::SoftButton*> buttons = window_->findChildren<controls::SoftButton*>();
  ASSERT_GE(buttons.size(), 3);
  window_->ClickNode(window_->Tree().Nodes().At(QStringLiteral("R1")));
  ASSERT_TRUE(buttons[0]->isEnabled());
  QTest::mouseMove(buttons[0]);
  EXPECT_EQ(window_->StatusText(), "Add a new library to the code library");
  // A button that is off says what it would do.
  ASSERT_FALSE(buttons[2]->isEnabled());
  QTest::mouseMove(buttons[2]);
  EXPECT_EQ(window_->StatusText(), "Add a new category to the current library");
}

TEST_F(LibraryWindowTest, RestoreDefaultsThenCancelKeepsTheDefaultsInForce) {
  const std::array<qint64, 6> own{0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666};
  connect_->GetSettings().editor_colors = own;
  prompts_.OnDialog([](QDialog& dialog) {
    if (auto* colours = qobject_cast<ColoursDialog*>(&dialog)) {
      colours->PickColour(1);
      colours->RestoreButton().click();
    }
  });
  prompts_.Queue(QStringList{QStringLiteral("Dark Blue"), QStringLiteral("Cancel")});
  Click(LibraryNodeKind::Snip, pad_);
  window_->RunCommand(LibraryCommand::ChangeColors);
  prompts_.OnDialog({});
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(connect_->GetSettings().editor_colors[std::size_t(i)], core::DefaultColor(i + 1)) << i;
  }

  // Cancel alone changes nothing.
  connect_->GetSettings().editor_colors = own;
  prompts_.Queue(QStringLiteral("Cancel"));
  window_->RunCommand(LibraryCommand::ChangeColors);
  EXPECT_EQ(connect_->GetSettings().editor_colors, own);
}

TEST_F(LibraryWindowTest, TheCodeLiesOnThePageItsTextColourReadsOnWhateverTheDesktopsTheme) {
  const QPalette desktop = QApplication::palette();
  QPalette dark = desktop;
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  QApplication::setPalette(dark);
  QCoreApplication::processEvents();
  // Black text, as the defaults have it, stays on white.
  EXPECT_EQ(window_->Editor().palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(window_->Editor().palette().color(QPalette::Text), QColor(Qt::black));
  // White text, picked in the dialog, goes onto black at once.
  prompts_.OnDialog([](QDialog& dialog) {
    if (auto* colours = qobject_cast<ColoursDialog*>(&dialog)) colours->PickColour(0);
  });
  prompts_.Queue(QStringList{QStringLiteral("White"), QStringLiteral("Ok")});
  window_->RunCommand(LibraryCommand::ChangeColors);
  prompts_.OnDialog({});
  QApplication::setPalette(desktop);
  EXPECT_EQ(connect_->GetSettings().editor_colors[0], 0xFFFFFF);
  EXPECT_EQ(window_->Editor().palette().color(QPalette::Base), QColor(Qt::black));
  EXPECT_EQ(window_->Editor().palette().color(QPalette::Text), QColor(Qt::white));
}

TEST_F(LibraryWindowTest, ABuildGivesThePointerAndTheStatusLineBackAndOneThatFailsSaysSo) {
  // A rebuild, as a drop ends with, says "Loading database..." only while it runs.
  window_->SetStatus(QStringLiteral("Ready..."));
  window_->LoadLibraryTree();
  EXPECT_EQ(window_->StatusText(), "Ready...");
  Db().Execute(u"UPDATE Functions SET Type = 9 WHERE FuncID = ?", {trim_});
  prompts_.Queue(QStringLiteral("OK"));
  window_->LoadLibraryTree();
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_EQ(prompts_.Record().back().title, "FillTree");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(window_->StatusText(), "Ready...");
  // What was built before the bad snip stays.
  EXPECT_TRUE(window_->Tree().Nodes().Find(QStringLiteral("R1")));
}

TEST_F(LibraryWindowTest, Picture) {
  window_->resize(720, 420);
  window_->show();
  NodeHandle pad = Node(LibraryNodeKind::Snip, pad_);
  pad.EnsureVisible();
  window_->Tree().Nodes().At(QStringLiteral("R5")).SetExpanded(true);
  window_->Tree().Nodes().SetSelectedItem(pad);
  window_->ClickNode(pad);
  window_->Editor().appendPlainText(
      QStringLiteral("' by [%%NAME%%] on \"it's\"\nDim s As String: s = Left$(\"x\", 1)"));
  QCoreApplication::processEvents();
  const QImage picture = window_->grab().toImage();
  EXPECT_EQ(picture.width(), 720 * int(picture.devicePixelRatio()));
  // Kept for looking at when PLEXWORK_SHOTS names a folder.
  const QString folder = qEnvironmentVariable("PLEXWORK_SHOTS");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(picture.save(folder + QStringLiteral("/code_library_window.png")));
  }
}

}  // namespace
}  // namespace library
