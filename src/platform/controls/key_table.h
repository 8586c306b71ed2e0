#pragma once
/// The tree model's own parts: the table of its nodes by key. Only the model uses it.

#include <QString>
#include <vector>

namespace controls::detail {

struct Node;

/// The nodes by key: a power-of-two table of (hash, node) pairs probed in a line, so that a look costs one read of
/// memory however large the tree. A removed entry leaves a mark and moves nothing; the table is laid out again,
/// at twice its live entries, when entries and marks fill seven tenths of it.
class KeyTable {
 public:
  /// The node of a key, or null.
  Node* Find(const QString& key) const;
  /// The place of a node's key: the node already there under that key, or the new node placed. The key is the
  /// node's own, and stays where it is while the entry stands.
  Node*& Place(Node* node);
  /// Takes out the entry that holds this node, if one does.
  void Erase(const Node* node);
  void Clear();
  void Reserve(qsizetype entries);
  qsizetype Size() const { return size_; }

 private:
  struct Slot {
    size_t hash = 0;
    Node* node = nullptr;  // null: never used; Gone(): used once, free again
  };

  static Node* Gone();
  void Grow(qsizetype entries);

  std::vector<Slot> slots_;
  qsizetype size_ = 0;
  qsizetype used_ = 0;  // entries and marks
};

}  // namespace controls::detail
