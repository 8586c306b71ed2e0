#pragma once
/// The tree model's own parts: a node as the model holds it. Only the model and its key table use it.

#include <QColor>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace controls {

class TreeModel;

namespace detail {

/// Siblings are a linked list, so that adding and removing anywhere costs the same at any size. The rows a view
/// asks for come from a cache per parent that is rebuilt only when someone needs it after a change in the middle.
/// Views see only the nodes that are not unseen: rows count those alone.
struct Node {
  Node* parent = nullptr;
  Node* first_child = nullptr;
  Node* last_child = nullptr;
  Node* previous = nullptr;
  Node* next = nullptr;
  /// The expanded nodes are a list of their own, in the order they opened: closing a hundred thousand of them
  /// costs no hashing and no allocation.
  Node* previous_expanded = nullptr;
  Node* next_expanded = nullptr;
  TreeModel* model = nullptr;
  /// The node's own hold on itself, given up when it leaves the tree.
  std::shared_ptr<Node> self;
  /// The children that views see, in order; `row` is a seen node's place in its parent's.
  std::vector<Node*> rows;
  QString key;
  size_t key_hash = 0;  // set while the key is in the table
  QString text;
  QString tag;
  QVariant payload;
  int child_count = 0;
  int unseen_count = 0;  // of the direct children
  /// The last seen children, added in the current bulk update, that views will hear of in one run when it ends.
  int pending_rows = 0;
  int row = 0;
  int image = 0;
  int expanded_image = 0;
  int kind = 0;
  // Colours as plain values: a large tree is read from memory, and smaller nodes keep more of it in the cache.
  QRgb fore = 0;
  QRgb back = 0;
  bool has_fore = false;
  bool has_back = false;
  bool rows_valid = true;
  bool bold = false;
  bool expanded = false;
  /// Added during the current bulk update. Views hear of such a node with all that it holds when it or its topmost
  /// new ancestor is inserted; nothing added below it is announced on its own.
  bool born = false;
  /// A stand-in for a branch not built yet, or a node below one: views never hear of it.
  bool unseen = false;
};

}  // namespace detail
}  // namespace controls
