#include "navigation/node_history.h"

namespace navigation {

void NodeHistory::Record(const controls::NodeHandle& node) {
  if (!recording_ || !node) return;
  if (entries_.empty()) position_ = 1;
  entries_.insert(entries_.begin(), node);
  if (int(entries_.size()) > kCapacity) entries_.pop_back();
  Q_EMIT Changed();
}

std::optional<controls::NodeHandle> NodeHistory::Go(Direction direction) {
  position_ += direction == Direction::Back ? 1 : -1;
  Q_EMIT Changed();
  const controls::NodeHandle node = At(position_);
  if (!node) return std::nullopt;
  return node;
}

void NodeHistory::Clear() {
  const bool had = !entries_.empty();
  entries_.clear();
  position_ = 0;
  recording_ = true;
  if (had) Q_EMIT Changed();
}

bool NodeHistory::CanGoBack() const { return Count() > 2 && position_ < Count(); }

bool NodeHistory::CanGoForward() const { return Count() > 2 && position_ > 1; }

controls::NodeHandle NodeHistory::At(int position) const {
  if (position < 1 || position > Count()) return {};
  return entries_[std::size_t(position - 1)];
}

}  // namespace navigation
