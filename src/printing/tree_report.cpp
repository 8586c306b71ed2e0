#include "printing/tree_report.h"

#include <ranges>

#include "tree/node_key.h"

namespace printing {

using controls::NodeHandle;

QString TreeBranchText(const controls::TreeModel& nodes, const NodeHandle& node) {
  QString text;
  struct Step {
    NodeHandle node;
    int level;
  };
  std::vector<Step> stack;
  const std::vector<NodeHandle> top = nodes.ChildrenOf(node);
  for (const auto& root : std::ranges::reverse_view(top)) stack.push_back({root, 0});
  while (!stack.empty()) {
    const Step step = stack.back();
    stack.pop_back();
    if (tree::KindOf(step.node) == tree::NodeKind::Placeholder) continue;
    text += QString(step.level, u'\t') + step.node.Text() + u'\n';
    const std::vector<NodeHandle> children = nodes.ChildrenOf(step.node);
    for (const auto& child : std::ranges::reverse_view(children)) stack.push_back({child, step.level + 1});
  }
  return text;
}

std::optional<QString> TreeReportText(const controls::TreeModel& nodes, int depth, const core::OptionFlags& options) {
  const NodeHandle selected = nodes.SelectedItem();
  switch (ReportDepth(depth)) {
    case ReportDepth::All: {
      struct Root {
        const QString& key;
        core::Option option;
      };
      const Root roots[] = {
          {tree::keys::kAddins, core::Option::Addins}, {tree::keys::kCodePanes, core::Option::CodePanes},
          {tree::keys::kTasks, core::Option::Tasks},   {tree::keys::kProjects, core::Option::Projects},
          {tree::keys::kIde, core::Option::VbIde},     {tree::keys::kWindows, core::Option::Windows},
      };
      QString text;
      for (const Root& root : roots) {
        if (!options[root.option]) continue;
        if (const NodeHandle node = nodes.Find(root.key)) text += TreeBranchText(nodes, node) + u'\n';
      }
      return text;
    }
    case ReportDepth::Main: {
      NodeHandle top = selected;
      if (!top) {
        top = nodes.Find(options[core::Option::Projects] ? tree::keys::kProjects : tree::keys::kCodePanes);
      }
      while (top && top.Parent()) top = top.Parent();
      return top ? TreeBranchText(nodes, top) : QString();
    }
    case ReportDepth::Current:
      if (!selected) return std::nullopt;
      return TreeBranchText(nodes, selected);
  }
  return std::nullopt;
}

}  // namespace printing
