#pragma once
/// A command that waits for the user to click its target node: moving a snip to a category, adding it to a
/// package, importing parsed code into a category. One pick is armed at a time; arming another replaces it, and
/// Escape cancels it. The pick remembers the record it is about, never a node position.

#include <QString>
#include <functional>
#include <optional>

#include "library/panes/library_node_key.h"

namespace library {

enum class PickKind { Package, ImportCategory, ImportCode, Move };

struct PendingPick {
  PickKind kind = PickKind::Move;
  /// The record the command is about (a snip, or a parsed item's number in the second tree).
  qint64 source = 0;
  /// Runs with the clicked target's node once the right kind of node is clicked.
  std::function<void(const PendingPick&, LibraryNodeKind target_kind, qint64 target_record)> complete;
  /// What the status line says while the pick waits.
  QString prompt;

  /// The kind of node that completes the pick.
  LibraryNodeKind Target() const {
    return kind == PickKind::Package ? LibraryNodeKind::Package : LibraryNodeKind::Category;
  }
};

}  // namespace library
