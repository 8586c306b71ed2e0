#include "host/code_editor.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>

#include "host/vb_highlighter.h"
#include "platform/vb/error.h"

namespace host {

CodeEditor::CodeEditor(ide::CodePane* pane, ide::CommandBar* context_bar, ErrorSink errors, QWidget* parent)
    : QPlainTextEdit(parent), pane_(pane), module_(pane->Module()), errors_(std::move(errors)) {
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTabChangesFocus(false);
  setTabStopDistance(fontMetrics().horizontalAdvance(u' ') * 4);
  // One history of edits: the module's, which also holds what add-ins wrote.
  document()->setUndoRedoEnabled(false);
  highlighter_ = new VbHighlighter(document());
  if (context_bar) {
    context_menu_ = new QMenu(this);
    CommandBarView::ForMenu(*context_bar, context_menu_, errors_);
  }
  Reload();
  connect(document(), &QTextDocument::contentsChange, this, &CodeEditor::OnContentsChange);
  connect(module_, &ide::CodeModule::Changed, this, &CodeEditor::OnModuleChanged);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeEditor::OnCursorMoved);
  connect(pane_, &ide::CodePane::SelectionChanged, this, &CodeEditor::OnPaneSelection);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CodeEditor::OnScrolled);
  connect(pane_, &ide::CodePane::TopLineChanged, this, &CodeEditor::OnPaneTopLine);
  setReadOnly(module_->IsReadOnly());
  OnPaneSelection();
}

void CodeEditor::Reload() {
  applying_ = true;
  setPlainText(module_->AllLines().join(u'\n'));
  line_count_ = module_->CountOfLines();
  applying_ = false;
}

QStringList CodeEditor::BlockTexts(int first, int last) const {
  QStringList texts;
  for (QTextBlock block = document()->findBlockByNumber(first); block.isValid() && block.blockNumber() <= last;
       block = block.next()) {
    texts << block.text();
  }
  return texts;
}

void CodeEditor::OnContentsChange(int position, int /*removed*/, int added) {
  if (applying_ || !module_) return;
  const int blocks = document()->blockCount();
  // The editor always holds one line, the module may hold none.
  const int editor_lines_before = std::max(1, line_count_);
  const int first = document()->findBlock(position).blockNumber();
  const int last = document()->findBlock(position + added).blockNumber();
  const int new_lines = last - first + 1;
  const int old_lines = new_lines - (blocks - editor_lines_before);
  applying_ = true;
  const int depth_before = module_->UndoCount();
  try {
    if (line_count_ == 0) {
      if (document()->characterCount() <= 1) {
        applying_ = false;
        return;  // nothing was typed into the empty module: only its colours changed
      }
      module_->InsertLines(1, BlockTexts(0, blocks - 1).join(u'\n'));
    } else {
      module_->ReplaceLines(first + 1, old_lines, BlockTexts(first, last));
    }
    line_count_ = module_->CountOfLines();
    applying_ = false;
    const QTextBlock end = document()->findBlock(position + added);
    RecordStep(depth_before, key_kind_, end.blockNumber() + 1, position + added - end.position() + 1);
  } catch (const vb::Error& error) {
    applying_ = false;
    // The module refused: the editor shows what the module holds.
    QMetaObject::invokeMethod(this, &CodeEditor::Reload, Qt::QueuedConnection);
    if (errors_) errors_(QStringLiteral("Edit"), error.Description());
  }
}

void CodeEditor::OnModuleChanged(int first, int removed, int inserted) {
  if (applying_) return;
  // A change made elsewhere: an add-in's command, or another pane's editor. Undo's own changes are not steps.
  if (!stepping_ && module_->UndoCount() > 0) RecordStep(module_->UndoCount() - 1, StepKind::Outside, 0, 0);
  applying_ = true;
  const QStringList lines = module_->AllLines().mid(first - 1, inserted);
  const int before = line_count_;
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  const QTextBlock start = document()->findBlockByNumber(first - 1);
  if (before == 0 || (before == removed && first == 1)) {
    cursor.select(QTextCursor::Document);
    cursor.insertText(lines.join(u'\n'));
  } else if (removed > 0) {
    const QTextBlock end = document()->findBlockByNumber(first - 1 + removed - 1);
    if (inserted > 0) {
      cursor.setPosition(start.position());
      cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
      cursor.insertText(lines.join(u'\n'));
    } else if (end.next().isValid()) {
      cursor.setPosition(start.position());
      cursor.setPosition(end.next().position(), QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
    } else {
      const QTextBlock previous = start.previous();
      cursor.setPosition(previous.position() + previous.length() - 1);
      cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
    }
  } else if (start.isValid()) {
    cursor.setPosition(start.position());
    cursor.insertText(lines.join(u'\n') + u'\n');
  } else {
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(u'\n' + lines.join(u'\n'));
  }
  cursor.endEditBlock();
  line_count_ = module_->CountOfLines();
  applying_ = false;
}

void CodeEditor::OnCursorMoved() {
  if (selecting_ || !pane_) return;
  const QTextCursor cursor = textCursor();
  const auto place = [&](int position) {
    const QTextBlock block = document()->findBlock(position);
    return std::pair{block.blockNumber() + 1, position - block.position() + 1};
  };
  const auto [start_line, start_column] = place(cursor.selectionStart());
  const auto [end_line, end_column] = place(cursor.selectionEnd());
  selecting_ = true;
  pane_->SetSelection(start_line, start_column, end_line, end_column);
  selecting_ = false;
}

void CodeEditor::OnPaneSelection() {
  if (selecting_ || !pane_) return;
  const ide::CodePane::Selection selection = pane_->GetSelection();
  const auto position = [&](int line, int column) {
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!block.isValid()) return document()->characterCount() - 1;
    return block.position() + std::min(column - 1, block.length() - 1);
  };
  QTextCursor cursor(document());
  cursor.setPosition(position(selection.start_line, selection.start_column));
  cursor.setPosition(position(selection.end_line, selection.end_column), QTextCursor::KeepAnchor);
  selecting_ = true;
  setTextCursor(cursor);
  selecting_ = false;
  // Showing the cursor may have scrolled the editor: the pane learns its new top line.
  OnScrolled();
}

void CodeEditor::OnScrolled() {
  if (selecting_ || !pane_) return;
  selecting_ = true;
  pane_->SetTopLine(firstVisibleBlock().blockNumber() + 1);
  selecting_ = false;
}

void CodeEditor::OnPaneTopLine() {
  if (selecting_ || !pane_) return;
  // A plain text editor scrolls by lines: the scroll bar's value is the first visible line.
  selecting_ = true;
  verticalScrollBar()->setValue(pane_->TopLine() - 1);
  selecting_ = false;
}

namespace {

bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

}  // namespace

void CodeEditor::RecordStep(int depth_before, StepKind kind, int line, int column) {
  DropStaleSteps();
  if (!stepping_) redo_.clear();
  Step* last = steps_.empty() ? nullptr : &steps_.back();
  bool joins = false;
  if (last && last->kind == kind && !stepping_) {
    switch (kind) {
      case StepKind::Typing:
        // A word and the blanks after it are one step; the next word begins another.
        joins = last->line == line && last->end_column + 1 == column &&
                !(IsWordCharacter(key_text_) && !IsWordCharacter(last->last_typed));
        break;
      case StepKind::Deleting:
        joins = last->line == line && (last->end_column == column || last->end_column - 1 == column);
        break;
      case StepKind::Outside:
        joins = outside_open_;
        break;
      case StepKind::Other:
        break;
    }
  }
  if (!joins) {
    // The caret goes back to where the step began: before the first character typed.
    steps_.push_back({depth_before, kind, line, kind == StepKind::Typing ? column - 1 : column, column, key_text_});
    last = &steps_.back();
  }
  last->end_column = column;
  if (kind == StepKind::Typing) last->last_typed = key_text_;
  if (kind == StepKind::Outside && !outside_open_) {
    outside_open_ = true;
    QTimer::singleShot(0, this, [this] { outside_open_ = false; });
  }
}

void CodeEditor::DropStaleSteps() {
  // A step whose changes are no longer in the module's history (a reload cleared it) cannot be taken back.
  const int depth = module_ ? module_->UndoCount() : 0;
  while (!steps_.empty() && steps_.back().depth >= depth) steps_.pop_back();
}

bool CodeEditor::CanUndoStep() const { return module_ && module_->CanUndo(); }

void CodeEditor::PlaceCaret(int line, int column) {
  const QTextBlock block = document()->findBlockByNumber(std::max(0, line - 1));
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + std::clamp(column - 1, 0, block.length() - 1));
  setTextCursor(cursor);
  ensureCursorVisible();
}

void CodeEditor::UndoStep() {
  if (!module_ || !module_->CanUndo()) return;
  DropStaleSteps();
  // Changes made before the editor opened go back one at a time.
  Step step;
  step.depth = module_->UndoCount() - 1;
  if (!steps_.empty()) {
    step = steps_.back();
    steps_.pop_back();
  }
  const QStringList before = module_->AllLines();
  stepping_ = true;
  try {
    while (module_->UndoCount() > step.depth) module_->Undo();
  } catch (const vb::Error& error) {
    if (errors_) errors_(QStringLiteral("Undo"), error.Description());
  }
  stepping_ = false;
  if (module_->AllLines() != before) redo_.push_back(before);
  if (step.line > 0) PlaceCaret(step.line, step.column);
}

void CodeEditor::RedoStep() {
  if (!module_ || redo_.empty()) return;
  const QStringList target = redo_.back();
  redo_.pop_back();
  const QStringList now = module_->AllLines();
  // One replacement of the lines between what the two texts share at either end.
  qsizetype head = 0;
  while (head < now.size() && head < target.size() && now[head] == target[head]) ++head;
  qsizetype tail = 0;
  while (tail < now.size() - head && tail < target.size() - head &&
         now[now.size() - 1 - tail] == target[target.size() - 1 - tail]) {
    ++tail;
  }
  const int count = int(now.size() - head - tail);
  const QStringList middle = target.mid(head, target.size() - head - tail);
  if (count == 0 && middle.isEmpty()) return;
  const int depth_before = module_->UndoCount();
  stepping_ = true;
  try {
    if (count == 0) {
      module_->InsertLines(int(head) + 1, middle.join(u'\n'));
    } else if (middle.isEmpty()) {
      module_->DeleteLines(int(head) + 1, count);
    } else {
      module_->ReplaceLines(int(head) + 1, count, middle);
    }
  } catch (const vb::Error& error) {
    if (errors_) errors_(QStringLiteral("Redo"), error.Description());
  }
  stepping_ = false;
  // What Redo put back is a step of its own, which Undo takes back again; the caret goes to its end.
  const int last_line = int(head) + std::max(1, int(middle.size()));
  const int last_column = int(middle.isEmpty() ? 1 : middle.back().size() + 1);
  DropStaleSteps();
  if (module_->UndoCount() > depth_before) {
    Step redone;
    redone.depth = depth_before;
    redone.line = last_line;
    redone.column = last_column;
    steps_.push_back(redone);
  }
  PlaceCaret(last_line, last_column);
}

void CodeEditor::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo)) {
    UndoStep();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Redo)) {
    RedoStep();
    event->accept();
    return;
  }
  const QString text = event->text();
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  key_kind_ = StepKind::Other;
  key_text_ = QChar();
  if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
    if (!textCursor().hasSelection()) key_kind_ = StepKind::Deleting;
  } else if (plain && text.size() == 1 && text.at(0).isPrint() && !textCursor().hasSelection()) {
    key_kind_ = StepKind::Typing;
    key_text_ = text.at(0);
  }
  QPlainTextEdit::keyPressEvent(event);
  key_kind_ = StepKind::Other;
  key_text_ = QChar();
}

void CodeEditor::contextMenuEvent(QContextMenuEvent* event) { ContextMenu()->exec(event->globalPos()); }

std::unique_ptr<QMenu> CodeEditor::ContextMenu() {
  // A code editor's own entries first, then the bar that add-ins fill.
  auto owned = std::make_unique<QMenu>(this);
  QMenu& menu = *owned;
  const bool writable = !isReadOnly();
  const bool selected = textCursor().hasSelection();
  const auto add = [&](const QString& text, const char* icon, QKeySequence::StandardKey key, bool enabled, auto slot) {
    QAction* action = menu.addAction(QIcon::fromTheme(QLatin1String(icon)), text, this, slot);
    action->setShortcut(QKeySequence(key));
    action->setEnabled(enabled);
    return action;
  };
  add(QStringLiteral("&Undo"), "edit-undo", QKeySequence::Undo, writable && CanUndoStep(), &CodeEditor::UndoStep);
  add(QStringLiteral("&Redo"), "edit-redo", QKeySequence::Redo, writable && CanRedoStep(), &CodeEditor::RedoStep);
  menu.addSeparator();
  add(QStringLiteral("Cu&t"), "edit-cut", QKeySequence::Cut, writable && selected, &QPlainTextEdit::cut);
  add(QStringLiteral("&Copy"), "edit-copy", QKeySequence::Copy, selected, &QPlainTextEdit::copy);
  add(QStringLiteral("&Paste"), "edit-paste", QKeySequence::Paste, writable && canPaste(), &QPlainTextEdit::paste);
  add(QStringLiteral("&Delete"), "edit-delete", QKeySequence::Delete, writable && selected,
      [this] { textCursor().removeSelectedText(); });
  menu.addSeparator();
  add(QStringLiteral("Select &All"), "edit-select-all", QKeySequence::SelectAll, true, &QPlainTextEdit::selectAll);
  if (context_menu_) {
    // The bar's view draws it from the model as it opens.
    Q_EMIT context_menu_->aboutToShow();
    const QList<QAction*> entries = context_menu_->actions();
    if (std::any_of(entries.begin(), entries.end(), [](QAction* a) { return a->isVisible() && !a->isSeparator(); })) {
      menu.addSeparator();
      menu.addActions(entries);
    }
  }
  menu.setObjectName(QStringLiteral("CodeEditorMenu"));
  return owned;
}

bool CodeEditor::TakesDrop(const QDropEvent& event) const {
  return module_ && !module_->IsReadOnly() && event.mimeData() && event.mimeData()->hasText();
}

void CodeEditor::dragEnterEvent(QDragEnterEvent* event) {
  if (!TakesDrop(*event)) {
    event->ignore();
    return;
  }
  QPlainTextEdit::dragEnterEvent(event);
}

void CodeEditor::dragMoveEvent(QDragMoveEvent* event) {
  if (!TakesDrop(*event)) {
    event->ignore();
    return;
  }
  QPlainTextEdit::dragMoveEvent(event);
}

void CodeEditor::dropEvent(QDropEvent* event) {
  if (!TakesDrop(*event)) {
    event->ignore();
    return;
  }
  const QString text = event->mimeData()->text();
  // Text moved inside the editor, and words without a line break, go where the caret shows; lines of code go in
  // whole, so that they never split the statement they were dropped on.
  if (event->source() == this || !(text.contains(u'\n') || text.contains(u'\r'))) {
    QPlainTextEdit::dropEvent(event);
    return;
  }
  QStringList lines = ide::SplitCodeText(text);
  // A line break at the end ends the last line; it adds no empty one.
  if (lines.size() > 1 && lines.back().isEmpty() && (text.endsWith(u'\n') || text.endsWith(u'\r'))) lines.removeLast();
  const QPoint point = event->position().toPoint();
  const QTextBlock block = cursorForPosition(point).block();
  const QRectF below = blockBoundingGeometry(document()->lastBlock()).translated(contentOffset());
  // Below the last line they go after it.
  const int line = point.y() > below.bottom() ? module_->CountOfLines() + 1 : block.blockNumber() + 1;
  try {
    module_->InsertLines(line, lines.join(u'\n'));
  } catch (const vb::Error& error) {
    event->ignore();
    if (errors_) errors_(QStringLiteral("Drop"), error.Description());
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  setFocus();
  if (pane_) pane_->SetSelection(line, 1, line, 1);
}

}  // namespace host
