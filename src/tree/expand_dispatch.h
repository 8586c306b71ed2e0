#pragma once
/// Builds a node's branch when it is opened, by the node's kind: a table from kind to builder. This layer fills the
/// rows for the branches it builds; the layers above add theirs. After the build it scrolls the new children into
/// view and, for a component, opens its sub-branches at once, as the options ask.

#include <functional>
#include <unordered_map>
#include <vector>

#include "core/settings.h"
#include "platform/controls/tree_model.h"
#include "tree/node_key.h"

namespace tree {

class TreeBuilder;

class ExpandDispatch {
 public:
  using Builder = std::function<void(const controls::NodeHandle&)>;

  /// Fills the rows of this layer's builders.
  ExpandDispatch(TreeBuilder& builder, const core::Settings& settings);

  /// Sets or replaces the builder of a kind.
  void Register(NodeKind kind, Builder builder) { builders_[kind] = std::move(builder); }
  bool Handles(NodeKind kind) const { return builders_.contains(kind); }
  /// Runs after every build, whatever the kind, with the node that opened (the tasks mark the code that has tasks).
  void AddBuiltHook(Builder hook) { built_hooks_.push_back(std::move(hook)); }
  /// The handler of the tree's expand event. Any error in a builder ends it quietly.
  void Expand(const controls::NodeHandle& node);

  /// While set, expanding builds nothing and scrolls nothing.
  void SetSuppressExpand(bool suppress) { suppress_expand_ = suppress; }
  /// While set, expanding builds but does not scroll.
  void SetSuppressAutoScroll(bool suppress) { suppress_auto_scroll_ = suppress; }
  /// How many rows the view shows at once, for the scroll after a build.
  void SetVisibleCount(std::function<int()> visible_count) { visible_count_ = std::move(visible_count); }
  /// Scrolls a node into view.
  void SetEnsureVisible(std::function<void(const controls::NodeHandle&)> ensure_visible) {
    ensure_visible_ = std::move(ensure_visible);
  }

 private:
  void AutoScroll(const controls::NodeHandle& node);
  void AutoExpandChildren(const controls::NodeHandle& node);

  const core::Settings& settings_;
  std::unordered_map<NodeKind, Builder> builders_;
  std::vector<Builder> built_hooks_;
  std::function<int()> visible_count_;
  std::function<void(const controls::NodeHandle&)> ensure_visible_;
  bool suppress_expand_ = false;
  bool suppress_auto_scroll_ = false;
};

}  // namespace tree
