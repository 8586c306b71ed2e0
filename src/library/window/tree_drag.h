#pragma once
/// Drag and drop on the code library's two trees: moving snips and categories, filling packages, importing parsed
/// code, copying items between the library and a second database, and code dropped from outside. It remembers
/// what a drag that began here carries by record, never by node position.

#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <optional>

#include "library/panes/drag_motion.h"
#include "library/panes/library_node_key.h"
#include "library/window/window_services.h"
#include "platform/controls/tree_model.h"

namespace library {

class ImportPanel;
class LibraryEditor;

class TreeDrag {
 public:
  TreeDrag(WindowServices services, ImportPanel& panel, LibraryEditor& editing, std::function<void()> reload_tree);

  /// Lets a tree start drags and take drops through this. Over the library tree a drag also opens the node it
  /// rests on and scrolls at the edges.
  void Attach(controls::TreeView& view);

  /// What the main tree is dragging: nothing while it drags nothing, an empty text for a node that is no method,
  /// else the method's code from its header through its End. Until it is set, nothing of the main tree is taken.
  using MainTreeDragHook = std::function<std::optional<QString>()>;
  void SetMainTreeDrag(MainTreeDragHook hook) { main_tree_drag_ = std::move(hook); }
  /// How often a resting drag is looked at again.
  static constexpr int kMotionIntervalMs = 100;

  /// A drag of a node of either tree begins: remembers what it is. Returns the text it carries outside the add-in
  /// (a snip's code, a template's body, an item's name), or nothing when the node may not be dragged.
  QString BeginDrag(controls::TreeView& tree, const controls::NodeHandle& node);
  /// Whether a node of a tree takes what is being dragged, or dropped text when nothing of ours is.
  bool AcceptsDrop(controls::TreeView& tree, const controls::NodeHandle& target, const QString& text = {}) const;
  /// Drops what is being dragged, or the dropped text, on a node of a tree.
  void Drop(controls::TreeView& tree, const controls::NodeHandle& target, const QString& text);
  void EndDrag();

 private:
  std::optional<QString> MainTreeDrag() const;
  void Hover(QPoint point);
  void StopHover();
  /// Opens the node under the resting pointer when its time has come, and scrolls at the edges.
  void Motion();
  void DropOnSecond(const controls::NodeHandle& target);
  void DropOnLibrary(const controls::NodeHandle& target, const QString& text);

  WindowServices services_;
  ImportPanel& panel_;
  LibraryEditor& editing_;
  std::function<void()> reload_tree_;
  /// What a drag that started in this window carries: its tree, kind, record and the record of its parent.
  struct Dragged {
    controls::TreeView* tree = nullptr;
    LibraryNodeKind kind = LibraryNodeKind::None;
    qint64 id = 0;
    qint64 parent_id = 0;
  };
  std::optional<Dragged> dragged_;
  MainTreeDragHook main_tree_drag_;
  DragHover hover_;
  QPoint hover_point_;
  QElapsedTimer clock_;
  QTimer hover_timer_;
};

}  // namespace library
