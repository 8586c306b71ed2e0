#pragma once
/// The nodes that the user has clicked, newest first, walked by Back and Forward. It holds the nodes themselves, so
/// that branches built or freed since change nothing; a node that has left the tree selects nothing.

#include <QObject>
#include <optional>
#include <vector>

#include "platform/controls/tree_model.h"

namespace navigation {

class NodeHistory : public QObject {
  Q_OBJECT
 public:
  enum class Direction { Back, Forward };
  static constexpr int kCapacity = 100;

  using QObject::QObject;

  /// Puts the node in front; the oldest goes once there are kCapacity. Nothing while a walk replays a node.
  void Record(const controls::NodeHandle& node);
  /// Moves one entry older (Back) or newer (Forward) and gives the node there; empty beyond either end and when
  /// that node has left the tree. The position moves all the same, so the other direction comes back.
  std::optional<controls::NodeHandle> Go(Direction direction);
  /// Forgets every entry, as when the tree is filled anew.
  void Clear();

  /// Back needs an older entry than the one shown, Forward a newer one, and either needs three entries at least.
  bool CanGoBack() const;
  bool CanGoForward() const;

  /// False while a walk replays its node, so that the replayed click is not recorded again.
  bool Recording() const { return recording_; }
  void SetRecording(bool recording) { recording_ = recording; }

  int Count() const { return int(entries_.size()); }
  /// The entry shown, from 1 (the newest); 0 while empty.
  int Position() const { return position_; }
  /// The node of an entry from 1, empty when it is gone or out of range.
  controls::NodeHandle At(int position) const;

 Q_SIGNALS:
  /// The entries, the position or what Back and Forward can do changed.
  void Changed();

 private:
  std::vector<controls::NodeHandle> entries_;
  int position_ = 0;
  bool recording_ = true;
};

}  // namespace navigation
