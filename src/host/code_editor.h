#pragma once
/// The editor of one code pane. The module is the truth: each change in the editor goes to the module as one
/// ReplaceLines over the lines it touched, changes made to the module elsewhere are copied into the editor, and undo
/// is the module's, taken back by the steps the user made: a word typed, a run of deletions, a paste, one command
/// of an add-in (every change made elsewhere in one turn of the event loop). Redo puts back what an undo took. The
/// pane's selection and top line follow the editor and the other way round. Lines of code dropped on it (a procedure
/// dragged from the add-in's tree) go in as whole lines before the line under the pointer.

#include <QPlainTextEdit>
#include <QPointer>
#include <memory>
#include <vector>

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

  /// Takes back the last step, or puts back the last one taken back.
  void UndoStep();
  void RedoStep();
  bool CanUndoStep() const;
  bool CanRedoStep() const { return !redo_.empty(); }
  /// The context menu: the editor's own entries, then those of the bar add-ins fill.
  std::unique_ptr<QMenu> ContextMenu();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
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

  /// What made a change in the editor, and so which changes make one step.
  enum class StepKind { Other, Typing, Deleting, Outside };
  struct Step {
    int depth = 0;  // the module's undo count when the step began
    StepKind kind = StepKind::Other;
    int line = 0;  // where the caret was when it began, and where the last change of it left the caret
    int column = 0;
    int end_column = 0;
    QChar last_typed;
  };
  /// Adds a change that left the caret at `line` and `column` (0 for a change made elsewhere) to its step.
  void RecordStep(int depth_before, StepKind kind, int line, int column);
  void DropStaleSteps();
  void PlaceCaret(int line, int column);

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
  /// The steps since the editor opened, oldest first, and the texts that Redo puts back, last taken last.
  std::vector<Step> steps_;
  std::vector<QStringList> redo_;
  /// What the key being handled does, for the change it causes; Other outside a key press.
  StepKind key_kind_ = StepKind::Other;
  QChar key_text_;
  /// Set while Undo or Redo changes the module, and while changes made elsewhere in this turn go on.
  bool stepping_ = false;
  bool outside_open_ = false;
};

}  // namespace host
