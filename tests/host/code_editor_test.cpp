#include "host/code_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <random>

#include "platform/ide/code_module.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "support/fixtures.h"

namespace {

/// An editor over a module of a few lines in a project of its own.
struct EditorBench {
  explicit EditorBench(const QByteArray& code = "Option Explicit\r\n\r\nPublic Sub Go()\r\n    x = 1\r\nEnd Sub\r\n") {
    test::WriteFile(scratch.Path("E.vbp"), "Type=Exe\r\nModule=modE; E.bas\r\nName=\"E\"\r\n");
    test::WriteFile(scratch.Path("E.bas"), "Attribute VB_Name = \"modE\"\r\n" + code);
    vbe.Open(scratch.Path("E.vbp"));
    module = vbe.ProjectNamed("E").ComponentNamed("modE").GetCodeModule();
    pane = vbe.CodePaneOf(module);
    editor = std::make_unique<host::CodeEditor>(pane, nullptr,
                                                [this](const QString&, const QString& text) { errors << text; });
    editor->resize(600, 400);
    editor->show();
  }
  /// The editor shows exactly the module's lines.
  void ExpectSame() const {
    QStringList shown;
    for (QTextBlock block = editor->document()->firstBlock(); block.isValid(); block = block.next()) {
      shown << block.text();
    }
    QStringList lines = module->AllLines();
    if (lines.isEmpty()) lines << QString();
    EXPECT_EQ(shown, lines);
  }
  void PlaceCursor(int line, int column) {
    QTextCursor cursor(editor->document()->findBlockByNumber(line - 1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column - 1);
    editor->setTextCursor(cursor);
  }

  test::ScratchDir scratch;
  ide::Vbe vbe;
  ide::CodeModule* module = nullptr;
  ide::CodePane* pane = nullptr;
  std::unique_ptr<host::CodeEditor> editor;
  QStringList errors;
};

TEST(CodeEditor, EachKeyPressIsOneReplacementOfTheLineItChanged) {
  EditorBench bench;
  QSignalSpy changes(bench.module, &ide::CodeModule::Changed);
  bench.PlaceCursor(4, 10);
  QTest::keyClicks(bench.editor.get(), "0");
  EXPECT_EQ(bench.module->Line(4), QStringLiteral("    x = 10"));
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.at(0), (QList<QVariant>{4, 1, 1}));

  QTest::keyClick(bench.editor.get(), Qt::Key_Return);
  EXPECT_EQ(bench.module->CountOfLines(), 6);
  QTest::keyClicks(bench.editor.get(), "y = 2");
  EXPECT_EQ(bench.module->Line(5), QStringLiteral("y = 2"));
  QTest::keyClick(bench.editor.get(), Qt::Key_Home);
  QTest::keyClick(bench.editor.get(), Qt::Key_Backspace);  // joins the line with the one above
  EXPECT_EQ(bench.module->Line(4), QStringLiteral("    x = 10y = 2"));
  bench.ExpectSame();
  EXPECT_TRUE(bench.module->Parent()->IsDirty());
}

TEST(CodeEditor, UndoIsTheModulesAndCoversEditsMadeElsewhere) {
  EditorBench bench;
  const QStringList original = bench.module->AllLines();
  bench.PlaceCursor(1, 1);
  QTest::keyClicks(bench.editor.get(), "ab");
  bench.module->InsertLines(3, QStringLiteral("' from an add-in"));
  bench.ExpectSame();
  QTest::keyClick(bench.editor.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(bench.module->FindMember("Go")->code_location, 3);  // the insertion went first
  EXPECT_EQ(bench.module->Line(1), QStringLiteral("abOption Explicit"));
  bench.ExpectSame();
  QTest::keyClick(bench.editor.get(), Qt::Key_Z, Qt::ControlModifier);  // the word, in one step
  EXPECT_EQ(bench.module->AllLines(), original);
  bench.ExpectSame();
}

TEST(CodeEditor, UndoGoesByTheUsersStepsAndRedoPutsThemBack) {
  EditorBench bench;
  const QStringList original = bench.module->AllLines();
  bench.PlaceCursor(4, 10);  // after "x = 1"
  // Each row: what is typed, and line 4 after each Ctrl+Z.
  QTest::keyClicks(bench.editor.get(), " + total");        // " + " and "total": two steps
  QTest::keyClick(bench.editor.get(), Qt::Key_Backspace);  // three deletions: one step
  QTest::keyClick(bench.editor.get(), Qt::Key_Backspace);
  QTest::keyClick(bench.editor.get(), Qt::Key_Backspace);
  EXPECT_EQ(bench.module->Line(4), QStringLiteral("    x = 1 + to"));
  // A paste is one step however long it is.
  QApplication::clipboard()->setText(QStringLiteral("Count(1)"));
  QTest::keyClick(bench.editor.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(bench.module->Line(4), QStringLiteral("    x = 1 + toCount(1)"));
  // One command of an add-in is one step, however many edits it makes in that turn.
  bench.module->InsertLines(1, QStringLiteral("' one"));
  bench.module->InsertLines(1, QStringLiteral("' two"));

  const QStringList after_each_undo[] = {
      {original[0], original[1], original[2], "    x = 1 + toCount(1)", original[4]},
      {original[0], original[1], original[2], "    x = 1 + to", original[4]},
      {original[0], original[1], original[2], "    x = 1 + total", original[4]},
      {original[0], original[1], original[2], "    x = 1 + ", original[4]},
      original,
  };
  for (const QStringList& expected : after_each_undo) {
    QTest::keyClick(bench.editor.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bench.module->AllLines(), expected);
    bench.ExpectSame();
  }
  EXPECT_EQ(bench.editor->textCursor().blockNumber(), 3) << "the caret goes back to where the first step began";
  EXPECT_EQ(bench.editor->textCursor().positionInBlock(), 9);

  // Redo walks the same steps forward; typing anew ends what Redo could put back.
  QTest::keyClick(bench.editor.get(), Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(bench.editor.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(bench.module->Line(4), QStringLiteral("    x = 1 + total"));
  bench.ExpectSame();
  QTest::keyClick(bench.editor.get(), Qt::Key_Z, Qt::ControlModifier);  // what Redo put back goes again
  EXPECT_EQ(bench.module->Line(4), QStringLiteral("    x = 1 + "));
  QTest::keyClicks(bench.editor.get(), "n");
  EXPECT_FALSE(bench.editor->CanRedoStep());
  QTest::keyClick(bench.editor.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(bench.module->Line(4), QStringLiteral("    x = 1 + n"));
}

TEST(CodeEditor, TheContextMenuHasTheEditorsEntriesBeforeTheBars) {
  EditorBench bench;
  ide::CommandBar* bar = bench.vbe.GetCommandBars().Find(QStringLiteral("Code Window"));
  ASSERT_NE(bar, nullptr);
  ide::CommandBarControl* added = bar->Add(ide::CommandBarControlType::Button);
  added->SetCaption(QStringLiteral("Add-in entry"));
  host::CodeEditor editor(bench.pane, bar, {});
  QApplication::clipboard()->setText(QStringLiteral("x"));
  const auto captions = [](const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
      texts << (action->isSeparator() ? QStringLiteral("-") : action->text() + (action->isEnabled() ? "" : " (off)"));
    }
    return texts;
  };
  EXPECT_EQ(captions(*editor.ContextMenu()),
            (QStringList{"&Undo (off)", "&Redo (off)", "-", "Cu&t (off)", "&Copy (off)", "&Paste", "&Delete (off)", "-",
                         "Select &All", "-", "Add-in entry"}));
  editor.selectAll();
  const std::unique_ptr<QMenu> menu = editor.ContextMenu();
  const QList<QAction*> actions = menu->actions();
  const auto cut = std::find_if(actions.begin(), actions.end(), [](QAction* a) { return a->text() == "Cu&t"; });
  ASSERT_NE(cut, actions.end());
  EXPECT_TRUE((*cut)->isEnabled());
  (*cut)->trigger();
  EXPECT_EQ(bench.module->AllLines(), QStringList{QString()}) << "the editor keeps one empty line";
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Option Explicit"));
}

TEST(CodeEditor, SelectionAndTopLineGoBothWays) {
  EditorBench bench;
  QTextCursor cursor(bench.editor->document()->findBlockByNumber(2));
  cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 7);
  cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
  bench.editor->setTextCursor(cursor);
  EXPECT_EQ(bench.pane->GetSelection(), (ide::CodePane::Selection{3, 8, 4, 8}));

  bench.pane->SetSelection(5, 1, 5, 4);
  EXPECT_EQ(bench.editor->textCursor().selectedText(), QStringLiteral("End"));

  EditorBench tall(QByteArray("Option Explicit\r\n").repeated(1) + QByteArray("' line\r\n").repeated(300));
  tall.pane->SetTopLine(120);
  EXPECT_EQ(tall.editor->cursorForPosition(QPoint(2, 2)).blockNumber() + 1, 120);
  tall.editor->verticalScrollBar()->setValue(40);
  EXPECT_EQ(tall.pane->TopLine(), 41);
}

TEST(CodeEditor, AReadOnlyModuleRefusesTheEditAndTheEditorShowsItAgain) {
  EditorBench bench;
  bench.module->SetReadOnly(true);
  bench.PlaceCursor(1, 1);
  bench.editor->insertPlainText(QStringLiteral("x"));  // as a paste would, past the editor's read-only flag
  QCoreApplication::processEvents();
  EXPECT_EQ(bench.errors.size(), 1);
  EXPECT_EQ(bench.module->Line(1), QStringLiteral("Option Explicit"));
  bench.ExpectSame();
}

TEST(CodeEditor, StaysTheSameAsTheModuleThroughMixedEdits) {
  EditorBench bench;
  std::mt19937 random(7);
  const auto pick = [&](int n) { return int(random() % unsigned(std::max(1, n))); };
  for (int step = 0; step < 300; ++step) {
    const int lines = bench.module->CountOfLines();
    switch (pick(6)) {
      case 0:  // typing somewhere
        bench.PlaceCursor(1 + pick(std::max(1, lines)), 1);
        QTest::keyClicks(bench.editor.get(), "a'b\"");
        break;
      case 1:
        QTest::keyClick(bench.editor.get(), Qt::Key_Return);
        break;
      case 2:
        QTest::keyClick(bench.editor.get(), Qt::Key_Backspace);
        break;
      case 3: {  // a selection over lines replaced by a paste of several lines
        QTextCursor cursor = bench.editor->textCursor();
        cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, pick(3));
        cursor.insertText(QStringLiteral("one\ntwo"));
        break;
      }
      case 4:
        if (lines > 0) {
          bench.module->DeleteLines(1 + pick(lines), 1);
        } else {
          bench.module->InsertLines(1, QStringLiteral("Dim z"));
        }
        break;
      default:
        bench.module->InsertLines(1 + pick(lines + 1), QStringLiteral("' added\r\n' lines"));
        break;
    }
    bench.ExpectSame();
    if (testing::Test::HasFailure()) {
      ADD_FAILURE() << "at step " << step;
      return;
    }
  }
  EXPECT_TRUE(bench.errors.isEmpty());
}

}  // namespace

namespace {

/// Drops the data onto the editor at a point, as the mouse does at the end of a drag.
Qt::DropAction DropAt(host::CodeEditor& editor, QMimeData& data, QPoint point) {
  QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(editor.viewport(), &enter);
  if (!enter.isAccepted()) return Qt::IgnoreAction;
  QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(editor.viewport(), &move);
  if (!move.isAccepted()) return Qt::IgnoreAction;
  QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(editor.viewport(), &drop);
  return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

/// At the start of a line.
Qt::DropAction DropAt(host::CodeEditor& editor, QMimeData& data, int line) {
  const QTextCursor cursor(editor.document()->findBlockByNumber(line - 1));
  return DropAt(editor, data, editor.cursorRect(cursor).center() + QPoint(2, 0));
}

TEST(CodeEditor, DroppedLinesOfCodeGoInAsWholeLinesInOneEdit) {
  EditorBench bench;
  QSignalSpy changes(bench.module, &ide::CodeModule::Changed);
  QMimeData data;
  data.setText(QStringLiteral("    y = 2\r\n    z = 3"));
  EXPECT_EQ(DropAt(*bench.editor, data, 4), Qt::CopyAction);
  EXPECT_EQ(bench.module->AllLines(),
            (QStringList{"Option Explicit", "", "Public Sub Go()", "    y = 2", "    z = 3", "    x = 1", "End Sub"}));
  EXPECT_EQ(changes.count(), 1);
  bench.ExpectSame();
  bench.module->Undo();
  EXPECT_EQ(bench.module->CountOfLines(), 5) << "one step to take back";

  // One line ended by its line break is a line too; words without one go where the caret is.
  data.setText(QStringLiteral("    w = 0\r\n"));
  EXPECT_EQ(DropAt(*bench.editor, data, 4), Qt::CopyAction);
  EXPECT_EQ(bench.module->Line(4), "    w = 0");
  EXPECT_EQ(bench.module->Line(5), "    x = 1");
  data.setText(QStringLiteral("Call "));
  EXPECT_EQ(DropAt(*bench.editor, data, 5), Qt::CopyAction);
  EXPECT_EQ(bench.module->Line(5), "Call     x = 1");
  // Below the last line, after it.
  data.setText(QStringLiteral("' the end\r\n"));
  EXPECT_EQ(DropAt(*bench.editor, data, QPoint(10, bench.editor->viewport()->height() - 2)), Qt::CopyAction);
  EXPECT_EQ(bench.module->AllLines().back(), "' the end");
  bench.ExpectSame();
}

TEST(CodeEditor, AReadOnlyModuleRefusesADrop) {
  EditorBench bench;
  bench.module->SetReadOnly(true);
  QMimeData data;
  data.setText(QStringLiteral("    y = 2"));
  EXPECT_EQ(DropAt(*bench.editor, data, 4), Qt::IgnoreAction);
  EXPECT_EQ(bench.module->CountOfLines(), 5);
  EXPECT_TRUE(bench.errors.isEmpty()) << "refused before anything was written, so there is nothing to report";
}

}  // namespace
