#include "platform/controls/key_table.h"

#include <QHash>
#include <utility>

#include "platform/controls/tree_node.h"

namespace controls::detail {

Node* KeyTable::Gone() {
  static Node mark;
  return &mark;
}

Node* KeyTable::Find(const QString& key) const {
  if (slots_.empty()) return nullptr;
  const size_t hash = qHash(key);
  const size_t mask = slots_.size() - 1;
  Node* const gone = Gone();
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (!slot.node) return nullptr;
    if (slot.node != gone && slot.hash == hash && slot.node->key == key) return slot.node;
  }
}

Node*& KeyTable::Place(Node* node) {
  if ((used_ + 1) * 10 > qsizetype(slots_.size()) * 7) Grow(size_ + 1);
  const size_t hash = qHash(node->key);
  const size_t mask = slots_.size() - 1;
  Node* const gone = Gone();
  Slot* free = nullptr;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (!slot.node) {
      if (!free) {
        free = &slot;
        ++used_;
      }
      break;
    }
    if (slot.node == gone) {
      if (!free) free = &slot;
    } else if (slot.hash == hash && slot.node->key == node->key) {
      return slot.node;
    }
  }
  ++size_;
  node->key_hash = hash;
  *free = {hash, node};
  return free->node;
}

void KeyTable::Erase(const Node* node) {
  if (slots_.empty()) return;
  const size_t mask = slots_.size() - 1;
  for (size_t i = node->key_hash & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (!slot.node) return;
    if (slot.node == node) {
      slot.node = Gone();
      --size_;
      return;
    }
  }
}

void KeyTable::Clear() {
  slots_ = std::vector<Slot>();
  size_ = used_ = 0;
}

void KeyTable::Reserve(qsizetype entries) {
  if (entries * 10 > qsizetype(slots_.size()) * 7) Grow(entries);
}

void KeyTable::Grow(qsizetype entries) {
  size_t capacity = 16;
  while (qsizetype(capacity) < entries * 2) capacity *= 2;
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(capacity));
  used_ = size_;
  const size_t mask = capacity - 1;
  Node* const gone = Gone();
  for (const Slot& slot : old) {
    if (!slot.node || slot.node == gone) continue;
    size_t i = slot.hash & mask;
    while (slots_[i].node) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace controls::detail
