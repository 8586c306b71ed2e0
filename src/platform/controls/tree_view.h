#pragma once
/// The tree that the program's windows show: a view over a TreeModel that behaves as the old tree-view control did
/// for the add-in. A click comes on release and only when the mouse did not drag; moving the selection with the
/// keyboard raises a click that says so; selecting from code raises none. Nodes are dragged as plain text that the
/// add-in supplies, and text dropped onto a node is reported with that node.

#include <QPersistentModelIndex>
#include <QPoint>
#include <QStringList>
#include <QTreeView>
#include <functional>
#include <memory>

class QMimeData;

#include "platform/controls/tree_model.h"

namespace controls {

/// Where a node click came from: the arrow keys and their kin move the selection and click with Keyboard; the mouse
/// and the Enter key click with Mouse.
enum class ClickSource { Mouse, Keyboard };

/// Where a tree scrolled sideways to `current` should stand so that a node is readable in a view `view_width` wide:
/// its row runs from `left` (the sign that opens it) to `right` (the end of its text), in the column's coordinates.
/// A node whose beginning is in view, with all of it or half the view's width of it, stays where it is; else as much
/// of its text as fits is shown, its beginning first.
int SideScrollToShow(int left, int right, int view_width, int current);

class TreeView : public QTreeView {
  Q_OBJECT
 public:
  /// The view owns its model.
  explicit TreeView(QWidget* parent = nullptr);

  TreeModel& Nodes() { return *model_; }
  const TreeModel& Nodes() const { return *model_; }

  /// The node at a point of the view's viewport, or empty.
  NodeHandle HitTest(const QPoint& point) const;
  /// How many rows the view shows at once, whole or in part.
  int VisibleCount() const;
  /// The text a drag of a node carries; an empty text starts no drag.
  void SetDragText(std::function<QString(const NodeHandle&)> provider) { drag_text_ = std::move(provider); }
  /// More forms for a drag's data beside its text; true when it added one, which starts a drag without text too.
  void SetDragData(std::function<bool(const NodeHandle&, QMimeData&)> filler) { drag_data_ = std::move(filler); }
  /// What a drag of the node carries: its text and the other forms; null when the node is not dragged.
  std::unique_ptr<QMimeData> DragData(const NodeHandle& node) const;
  /// Formats beside plain text that a drag onto the view may carry alone (a node dragged without text); DragOver and
  /// TextDropped report such drags with an empty text.
  void SetDropFormats(QStringList formats) { drop_formats_ = std::move(formats); }
  /// Whether F2 edits a node's label.
  void SetLabelEdit(bool enabled);
  /// Expands the node and every node below it, raising NodeExpanded for each; the keyboard's "*" does this. It shows
  /// the wait pointer, reports its progress a few times a second, and Escape stops it where it has got to; true
  /// when it went to the end.
  bool ExpandAll(const NodeHandle& node);
  /// How often, in milliseconds, ExpandAll reports its progress, lets the window paint and looks for Escape.
  void SetExpandAllTick(int milliseconds) { expand_all_tick_ = milliseconds; }
  /// The column as wide as the widest text that the view has shown, so that long texts scroll sideways. The width
  /// grows as branches open; texts are measured when their rows first show, never the whole tree at once.
  void SetFitColumnToTexts(bool fit);
  /// The width that the column needs for the texts shown so far.
  int WidestText() const { return widest_; }
  /// Starts editing a node's label, as F2 does once BeforeLabelEdit has allowed it.
  void EditLabel(const NodeHandle& node);
  /// Confirms a label edit that is open, as leaving the edit box does; a command run from a menu or a key comes
  /// after the edit it interrupts.
  void FinishLabelEdit();
  /// Brings the node into view, and sideways as far as a deep node needs to be read; every scroll to a node comes
  /// here, the keyboard's and the view's own too.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 Q_SIGNALS:
  void NodeClick(controls::NodeHandle node, controls::ClickSource source);
  /// One signal for a double click; the press before it clicked once, the release after it does not.
  void DoubleClick(controls::NodeHandle node);
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint point);
  /// The context menu is wanted for a node (empty over blank space) at a point on the screen: right button,
  /// Shift+F10 or the Menu key.
  void ContextMenuRequested(controls::NodeHandle node, QPoint global_point);
  /// F2 on a node while label editing is on; a handler may cancel.
  void BeforeLabelEdit(controls::NodeHandle node, bool* cancel);
  /// A drag of a node ended with this action (Qt::IgnoreAction when nothing took it).
  void DragCompleted(controls::NodeHandle node, Qt::DropAction action);
  /// Text is dragged over a node (empty over blank space); a handler may refuse it.
  void DragOver(controls::NodeHandle node, QString text, QPoint point, bool* accept);
  /// Text was dropped onto a node (empty over blank space).
  void TextDropped(controls::NodeHandle node, QString text, QPoint point, Qt::DropAction action);
  /// A drag that was over the tree left it without a drop.
  void DragLeft();
  /// ExpandAll is under way: this many nodes are open of those known so far (which grows as branches are built);
  /// `known` is 0 when it has ended.
  void ExpandAllProgress(int done, int known);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  /// Moves the selection as the user did and tells the add-in.
  void SelectByUser(const NodeHandle& node, ClickSource source);
  void ShowExpansion(const NodeHandle& node, bool expanded);
  void ShowSelection(const NodeHandle& node);
  /// Expands the node's collapsed parents through the model, outermost first; the node, or the one that took its
  /// key when a branch was built afresh, or none.
  NodeHandle OpenParentsOf(const NodeHandle& node);
  void RestoreAfterReset();
  /// Whether a point lies on the expand sign left of a node's label.
  bool OnExpandSign(const QModelIndex& index, const QPoint& point) const;
  /// Whether a drag carries text or one of the drop formats.
  bool Takes(const QMimeData* mime) const;
  /// Takes the node by value: the press that it came from is forgotten while the drag runs.
  void StartDrag(NodeHandle node);
  /// Shift+F10 and the Menu key.
  void AskForMenu(const NodeHandle& node);
  void OnViewExpanded(const QModelIndex& index, bool expanded);
  /// Widens the column for rows first..last of a parent whose rows show.
  void MeasureRows(const QModelIndex& parent, int first, int last);
  bool RowsShow(const QModelIndex& parent) const { return !parent.isValid() || isExpanded(parent); }

  TreeModel* model_;
  std::function<bool(const NodeHandle&, QMimeData&)> drag_data_;
  std::function<QString(const NodeHandle&)> drag_text_;
  QStringList drop_formats_;
  NodeHandle pressed_;
  QPoint press_point_;
  bool dragging_ = false;
  bool clicking_ = false;  // a node the pointer chose is in sight where the user found it
  bool swallow_release_ = false;
  bool showing_ = false;    // the view is following the model, not the user
  bool restoring_ = false;  // the view is showing the model as it was before a reset
  int scroll_before_reset_ = 0;
  bool reset_in_update_ = false;  // the model was reset within an update: the view is restored when it ends
  bool expanding_all_ = false;
  int expand_all_tick_ = 250;
  bool fit_texts_ = false;
  int widest_ = 0;
  int widest_char_ = 0;  // no Latin-1 character of the bold font is wider
  QPersistentModelIndex editing_;
};

}  // namespace controls
