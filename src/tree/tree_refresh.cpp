#include "tree/tree_refresh.h"

#include <algorithm>

#include "tree/node_key.h"
#include "tree/open_branches.h"
#include "tree/tree_builder.h"

namespace tree {

using core::Option;

using controls::NodeHandle;

TreeRefresh::TreeRefresh(TreeBuilder& builder, QObject* parent) : QObject(parent), builder_(builder) {
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &TreeRefresh::Flush);
}

namespace {

/// What the selected node or the nearest of its ancestors stands for.
NodeTarget SelectedTarget(const controls::TreeModel& nodes) {
  NodeTarget found;
  for (NodeHandle node = nodes.SelectedItem(); node; node = node.Parent()) {
    const NodeTarget target = TargetOf(node);
    if (!found.component) found.component = target.component;
    if (!found.project) found.project = target.project;
    if (found.project) break;
  }
  return found;
}

}  // namespace

void TreeRefresh::RefreshTree(RefreshScope scope) {
  controls::TreeModel& nodes = builder_.Nodes();
  const NodeTarget selected = SelectedTarget(nodes);
  switch (scope) {
    case RefreshScope::Whole: {
      const OpenBranches open = RememberOpenBranches(nodes);
      // One update for the rebuild and the reopening: the views take the reopened tree once, whole.
      controls::TreeModel::Update update(nodes);
      builder_.FillTree();
      ReopenBranches(nodes, open);
      return;
    }
    case RefreshScope::SelectedComponent:
      if (selected.component) RefreshComponent(selected.component);
      return;
    case RefreshScope::SelectedProject:
      if (selected.project) RefreshProject(selected.project);
      return;
    case RefreshScope::CodePanes:
      RefreshCodePanes();
      return;
  }
}

void TreeRefresh::RefreshProject(ide::Project* project) {
  const NodeHandle node = builder_.ProjectNode(project);
  if (!node) return;
  controls::TreeModel& nodes = builder_.Nodes();
  const OpenBranches open = RememberOpenBranches(nodes, node);
  controls::TreeModel::Update update(nodes);
  builder_.RebuildProject(node);
  ReopenBranches(nodes, open, node);
}

void TreeRefresh::RefreshComponent(ide::Component* component) {
  const NodeHandle node = builder_.ComponentNode(component);
  if (!node) return;
  node.SetText(texts::Component(*component, !builder_.Settings().options[Option::UseComponentFolders]));
  node.SetTag(tags::Component(*component));
  const bool built = node.Children() > 1 || (node.Children() == 1 && KindOf(node.Child()) != NodeKind::Placeholder);
  if (!built) return;
  controls::TreeModel& nodes = builder_.Nodes();
  const OpenBranches open = RememberOpenBranches(nodes, node);
  controls::TreeModel::Update update(nodes);
  builder_.GetComponentMembers(node);
  ReopenBranches(nodes, open, node);
}

void TreeRefresh::RefreshCodePanes() {
  controls::TreeModel& nodes = builder_.Nodes();
  const NodeHandle root = nodes.Find(keys::kCodePanes);
  if (!root) return;
  ++code_panes_rebuilds_;
  const OpenBranches open = RememberOpenBranches(nodes, root);
  controls::TreeModel::Update update(nodes);
  builder_.FillCodePanes();
  ReopenBranches(nodes, open, root);
}

void TreeRefresh::Schedule(ide::Project* project) {
  if (std::find(projects_.begin(), projects_.end(), project) == projects_.end()) projects_.emplace_back(project);
  timer_.start();
}

void TreeRefresh::Schedule(ide::Component* component) {
  if (std::find(components_.begin(), components_.end(), component) == components_.end()) {
    components_.emplace_back(component);
  }
  timer_.start();
}

void TreeRefresh::ScheduleFiles(ide::Project* project) {
  if (std::find(written_.begin(), written_.end(), project) == written_.end()) written_.emplace_back(project);
  timer_.start();
}

void TreeRefresh::ScheduleCodePanes() {
  code_panes_ = true;
  timer_.start();
}

void TreeRefresh::Flush() {
  timer_.stop();
  const auto projects = std::exchange(projects_, {});
  const auto components = std::exchange(components_, {});
  const bool code_panes = std::exchange(code_panes_, false);
  const auto written = std::exchange(written_, {});
  for (const QPointer<ide::Project>& project : projects) {
    if (project) RefreshProject(project);
  }
  // A component of a project that was just rebuilt has a new node already.
  for (const QPointer<ide::Component>& component : components) {
    if (component && std::find(projects.begin(), projects.end(), component->Collection()) == projects.end()) {
      RefreshComponent(component);
    }
  }
  for (const QPointer<ide::Project>& project : written) {
    if (!project || std::find(projects.begin(), projects.end(), project) != projects.end()) continue;
    if (const NodeHandle node = builder_.ProjectNode(project)) builder_.RefreshProjectFiles(node);
  }
  if (code_panes) RefreshCodePanes();
}

}  // namespace tree
