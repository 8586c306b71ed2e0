#pragma once
/// The editor of one code pane. The module is the truth: each change in the editor goes to the module as one
/// ReplaceLines over the lines it touched, changes made to the module elsewhere are copied into the editor, and undo
/// is the module's. The pane's selection and top line follow the editor and the other way round. Lines of code
/// dropped on it (a procedure dragged from the add-in's tree) go in as whole lines before the line under the pointer.

#include <QPlainTextEdit>
#include <QPointer>

#include "host/command_bar_view.h"
#include "platform/ide/code_module.h"
#include "platform/ide/window.h"

namespace host {

class VbHighlighter;

class CodeEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  /// `context_bar` is the bar shown as the context menu; none for the editor's own.
  CodeEditor(ide::CodePane* pane, ide::CommandBar* context_bar, ErrorSink errors, QWidget* parent = nullptr);

  ide::CodePane* Pane() const { return pane_; }
  /// Shows the module's text again from the start, as after a failed edit.
  void Reload();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void OnContentsChange(int position, int removed, int added);
  void OnModuleChanged(int first, int removed, int inserted);
  void OnCursorMoved();
  void OnPaneSelection();
  void OnScrolled();
  void OnPaneTopLine();
  QStringList BlockTexts(int first, int last) const;
  /// Whether a drag may be dropped here: text, into a module that can be written.
  bool TakesDrop(const QDropEvent& event) const;

  QPointer<ide::CodePane> pane_;
  QPointer<ide::CodeModule> module_;
  VbHighlighter* highlighter_;
  QMenu* context_menu_ = nullptr;
  ErrorSink errors_;
  /// The number of lines that the editor and the module agreed on after the last change.
  int line_count_ = 0;
  /// Set while the editor is changed from the module, or the pane from the editor, so neither echoes back.
  bool applying_ = false;
  bool selecting_ = false;
};

}  // namespace host
