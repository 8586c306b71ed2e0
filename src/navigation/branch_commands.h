#pragma once
/// What closing a node does, and the commands that open and close whole branches. A branch that can be built again
/// is freed when it is closed: all its children but the first go, so that it still shows as one to open and is
/// built anew from the projects as they are when it is next opened.

#include <functional>

#include "core/settings.h"
#include "tree/main_tree.h"

namespace navigation {

class BranchCommands {
 public:
  BranchCommands(tree::MainTree& tree, const core::Settings& settings);

  /// Listens to the tree's closing nodes.
  void Connect();
  /// What closes a project's code and designer windows when its node closes with option 56; until one is set,
  /// closing the node closes no window.
  void SetCloseProjectWindows(std::function<void(const controls::NodeHandle& project_node)> close) {
    close_project_windows_ = std::move(close);
  }

  /// The handler of a node that closed: the selection inside it moves to it, and a branch that is built when opened
  /// is freed. A project's node closes its code and designer windows with option 56.
  void Collapsed(const controls::NodeHandle& node);
  /// Whether closing the node frees its branch.
  static bool Frees(const controls::NodeHandle& node);

  /// Closes every open node but the first at the top.
  void CollapseAll();
  /// Opens the node one level, without scrolling; or closes it and every open branch below it.
  void Expand(const controls::NodeHandle& node, bool expand);

 private:
  tree::MainTree& tree_;
  const core::Settings& settings_;
  std::function<void(const controls::NodeHandle&)> close_project_windows_;
  /// Collapse All closes nodes inside one update of the tree, and its closings are the user's.
  bool collapsing_all_ = false;
};

}  // namespace navigation
