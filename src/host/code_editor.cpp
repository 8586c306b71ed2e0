#include "host/code_editor.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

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
  } catch (const vb::Error& error) {
    applying_ = false;
    // The module refused: the editor shows what the module holds.
    QMetaObject::invokeMethod(this, &CodeEditor::Reload, Qt::QueuedConnection);
    if (errors_) errors_(QStringLiteral("Edit"), error.Description());
  }
}

void CodeEditor::OnModuleChanged(int first, int removed, int inserted) {
  if (applying_) return;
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

void CodeEditor::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo)) {
    if (module_ && module_->CanUndo()) {
      try {
        module_->Undo();
      } catch (const vb::Error& error) {
        if (errors_) errors_(QStringLiteral("Undo"), error.Description());
      }
    }
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Redo)) {
    event->accept();  // the module keeps no redo; the editor's own would disagree with it
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void CodeEditor::contextMenuEvent(QContextMenuEvent* event) {
  if (!context_menu_) return QPlainTextEdit::contextMenuEvent(event);
  context_menu_->exec(event->globalPos());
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

void CodeEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  if (pane_) pane_->SetCountOfVisibleLines(viewport()->height() / std::max(1, fontMetrics().lineSpacing()));
}

}  // namespace host
