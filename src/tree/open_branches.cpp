#include "tree/open_branches.h"

#include <QRegularExpression>

#include "tree/node_key.h"

namespace tree {

using controls::NodeHandle;

namespace {

QString Address(const QObject* object) { return QString::number(quintptr(object), 16); }

QString Segment(const NodeHandle& node) {
  const NodeKind kind = KindOf(node);
  const NodeTarget target = TargetOf(node);
  QString what;
  switch (kind) {
    case NodeKind::Project:
      what = Address(target.project);
      break;
    case NodeKind::Component:
      what = Address(target.component);
      break;
    case NodeKind::CodePane:
      what = Address(target.pane);
      break;
    case NodeKind::Window:
      what = Address(target.window);
      break;
    case NodeKind::Reference:
    case NodeKind::Addin:
      what = target.name;
      break;
    default: {
      // Folders keep their caption while their count changes: "Controls (3)" and "Controls (4)" are one folder.
      static const QRegularExpression kCount(QStringLiteral(R"( \(\d+\)$)"));
      what = node.Text();
      what.remove(kCount);
    }
  }
  return QString::number(int(kind)) + QLatin1Char('|') + what;
}

/// A closed branch may hold open ones that were opened before it closed: the walk goes through every built node.
void Collect(const NodeHandle& node, OpenBranches& open) {
  if (node.Selected()) open.selected = NodeIdentity(node);
  if (node.Expanded()) open.expanded.insert(NodeIdentity(node));
  for (NodeHandle child = node.Child(); child; child = child.Next()) Collect(child, open);
}

void AddAncestors(const QString& identity, OpenBranches& open) {
  for (qsizetype end = identity.indexOf(QLatin1Char('/')); end >= 0 && end + 1 < identity.size();
       end = identity.indexOf(QLatin1Char('/'), end + 1)) {
    open.on_path.insert(identity.left(end + 1));
  }
}

void Reopen(controls::TreeModel& nodes, const NodeHandle& node, const OpenBranches& open) {
  const QString identity = NodeIdentity(node);
  if (!open.selected.isEmpty() && identity == open.selected) nodes.SetSelectedItem(node);
  const bool was_open = open.expanded.contains(identity);
  if (!was_open && !open.on_path.contains(identity)) return;
  if (was_open && !node.Expanded() && node.Children() > 0) node.SetExpanded(true);
  for (const NodeHandle& child : nodes.ChildrenOf(node)) {
    if (child) Reopen(nodes, child, open);
  }
}

void List(const NodeHandle& node, int depth, QStringList& lines) {
  lines << QString::number(depth) + QLatin1Char('\t') + node.Key() + QLatin1Char('\t') + node.Text() +
               QLatin1Char('\t') + node.Tag();
  for (NodeHandle child = node.Child(); child; child = child.Next()) List(child, depth + 1, lines);
}

}  // namespace

QString NodeIdentity(const NodeHandle& node) {
  QString identity;
  for (NodeHandle at = node; at; at = at.Parent()) identity.prepend(Segment(at) + QLatin1Char('/'));
  return identity;
}

OpenBranches RememberOpenBranches(const controls::TreeModel& nodes, const NodeHandle& scope) {
  OpenBranches open;
  if (scope) {
    Collect(scope, open);
  } else {
    for (const NodeHandle& top : nodes.TopNodes()) Collect(top, open);
  }
  if (open.selected.isEmpty() && nodes.SelectedItem()) open.selected = NodeIdentity(nodes.SelectedItem());
  for (const QString& identity : open.expanded) AddAncestors(identity, open);
  AddAncestors(open.selected, open);
  return open;
}

void ReopenBranches(controls::TreeModel& nodes, const OpenBranches& open, const NodeHandle& scope) {
  if (scope) {
    Reopen(nodes, scope, open);
    return;
  }
  for (const NodeHandle& top : nodes.TopNodes()) Reopen(nodes, top, open);
}

QStringList ListBranch(const NodeHandle& node) {
  QStringList lines;
  if (node) List(node, 0, lines);
  return lines;
}

}  // namespace tree
