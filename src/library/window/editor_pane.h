#pragma once
/// The editor beside the library tree: the text of the item shown with that item's own line breaks, whether it was
/// edited, and the current snip, handler, header and package that the rest of the add-in reads. An edit is saved
/// into the record shown and no other, and a failed save keeps the text and its changed state.

#include <QString>

#include "library/panes/library_node_key.h"
#include "library/window/current_item.h"
#include "library/window/window_services.h"
#include "platform/controls/tree_model.h"

class QPlainTextEdit;

namespace library {

class CodeHighlighter;
class LibraryActions;

class EditorPane {
 public:
  EditorPane(WindowServices services, QPlainTextEdit& editor);

  QPlainTextEdit& Editor() const { return editor_; }
  CodeHighlighter& Highlighter() const { return *highlighter_; }
  CurrentItems& Items() { return items_; }
  const CurrentItems& Items() const { return items_; }

  /// The editor's text with the line breaks of the item it shows.
  QString Text() const;
  /// Puts text into the editor without marking the item changed.
  void Load(const QString& text);

  /// Shows the item of a clicked node, or inserts a smart variable's token into the item shown. True when the
  /// editor now holds an item's text, which it then should show in place of the second panel.
  bool Show(const controls::NodeHandle& node);
  /// The node of the item shown: the selected node when it is of that item, else the first node of its record.
  controls::NodeHandle ShownNode() const;

  /// Saves the editor's text into the shown record; tells and returns false on failure.
  bool SaveShown();
  /// Saves the shown item when it was edited, asking first when the user wants to be asked. False when the edit
  /// could not be saved.
  bool LeaveShownItem();
  /// Saves the edit of the shown item when the selected node is of its kind (the Save commands).
  void SaveSelected(ShownKind kind);
  void ForgetCurrentItems();
  /// A deleted record is no longer shown nor current.
  void Forget(LibraryNodeKind kind, qint64 id);

  /// Shows a parsed item's text, read only; it belongs to no record and is never saved.
  void StartPreview(const QString& text);
  /// Makes the editor the library's again, its text left as it is.
  void StopPreview();
  /// Puts the current snip's code back into the editor as the item shown, unchanged.
  void ShowCurrentSnip();
  bool Previewing() const { return previewing_; }

  /// The editing commands: cut, copy, paste, select all, copy the current snip, the Save commands, colours and font.
  void RegisterCommands(LibraryActions& actions);

 private:
  void ShowSnip(const controls::NodeHandle& node);
  void ShowTemplate(const controls::NodeHandle& node, bool handler);
  void ShowPackage(const controls::NodeHandle& node);
  void InsertVariable(const controls::NodeHandle& node);
  void ChangeColours();
  /// Colours the code and lays it on the page that its text colour reads on, whatever the desktop's theme.
  void ApplyColours(const std::array<qint64, 6>& colours);
  void ChangeFont();

  WindowServices services_;
  QPlainTextEdit& editor_;
  CodeHighlighter* highlighter_ = nullptr;
  CurrentItems items_;
  bool loading_ = false;
  bool previewing_ = false;
  QString line_break_ = QStringLiteral("\n");
};

}  // namespace library
