#pragma once
/// Drag and drop on the code library's two trees: moving snips and categories, filling packages, importing parsed
/// code, copying items between the library and a second database, and code dropped from outside. It remembers
/// what a drag that began here carries by record, never by node position.

#include <QString>
#include <optional>

#include "library/panes/library_node_key.h"
#include "library/window/window_services.h"
#include "platform/controls/tree_model.h"

namespace library {

class ImportPanel;
class LibraryEditor;

class TreeDrag {
 public:
  TreeDrag(WindowServices services, ImportPanel& panel, LibraryEditor& editing, std::function<void()> reload_tree);

  /// Lets a tree start drags and take drops through this.
  void Attach(controls::TreeView& view);

  /// A drag of a node of either tree begins: remembers what it is. Returns the text it carries outside the add-in
  /// (a snip's code, a template's body, an item's name), or nothing when the node may not be dragged.
  QString BeginDrag(controls::TreeView& tree, const controls::NodeHandle& node);
  /// Whether a node of a tree takes what is being dragged, or dropped text when nothing of ours is.
  bool AcceptsDrop(controls::TreeView& tree, const controls::NodeHandle& target) const;
  /// Drops what is being dragged, or the dropped text, on a node of a tree.
  void Drop(controls::TreeView& tree, const controls::NodeHandle& target, const QString& text);
  void EndDrag();

 private:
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
};

}  // namespace library
