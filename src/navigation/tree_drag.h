#pragma once
/// Dragging nodes out of the main tree. A procedure's node carries the procedure's body as plain text, so that it
/// arrives as code wherever text is taken; the node itself travels beside the text, known only to this program, so
/// that the tree's own targets (a project's Tasks and Favorites nodes) act on the node and never read the text as
/// one. Text from elsewhere is refused by those targets.

#include <QObject>
#include <functional>

#include "platform/controls/tree_view.h"
#include "tree/code_locator.h"

namespace navigation {

/// What a drag from the main tree holds, in the numbers that the other windows' drop targets know.
enum class DragSourceKind : int {
  None = -1,
  Method = 1,
  Component = 50,
  MenuClick = 51,
  ControlEvent = 52,
  ComponentEvent = 53,
  Project = 54,
  ObjectEventUnderPane = 55,
  ControlEventUnderPane = 56,
  ComponentEventUnderPane = 57,
  CodePane = 58,
};

class TreeDrag : public QObject {
 public:
  /// Acts on a node dropped on a project's Tasks or Favorites node.
  using DropHandler = std::function<void(const controls::NodeHandle& dragged, DragSourceKind kind)>;
  enum class Target { Tasks, Favorites };

  explicit TreeDrag(QObject* parent = nullptr) : QObject(parent) {}

  /// Supplies the view's drag texts and takes its drops.
  void Connect(controls::TreeView& view);

  /// The kind of a node as a drag source; None for a node that is not dragged.
  static DragSourceKind KindOf(const controls::NodeHandle& node);
  /// The procedure's body, the lines between its header and its End, each ended by a line break, for a node that
  /// stands for a procedure that exists; empty for any other node.
  static QString ProcedureBody(const controls::NodeHandle& node);

  /// A drag starts: the text it carries, a procedure's body or nothing. The node and its kind are kept for the drag,
  /// and go beside the text to the other windows' targets.
  QString Start(const controls::NodeHandle& node);
  /// Whether the dragged node may be dropped on `target`: a Tasks node (any kind) or Favorites node (a method) of
  /// the dragged node's own project, when something takes such drops.
  bool Accepts(const controls::NodeHandle& target) const;
  /// The drop on one of the tree's own targets; false when it was refused.
  bool Drop(const controls::NodeHandle& target);
  /// The drag ended, taken or not.
  void End();

  void SetDropHandler(Target target, DropHandler handler);

  /// The drag under way, for the other windows' drop targets: its node (empty when the node is gone or the drag
  /// came from elsewhere) and kind.
  controls::NodeHandle Dragged() const { return dragged_; }
  DragSourceKind Kind() const { return dragged_ ? kind_ : DragSourceKind::None; }

 private:
  controls::NodeHandle dragged_;
  DragSourceKind kind_ = DragSourceKind::None;
  DropHandler tasks_;
  DropHandler favorites_;
};

}  // namespace navigation
