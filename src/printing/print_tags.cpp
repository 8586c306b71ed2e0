#include "printing/print_tags.h"

#include <QTimer>
#include <algorithm>

#include "branches/branch_kinds.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "tree/node_key.h"

namespace printing {

using controls::NodeHandle;

bool PrintTagTable::IsTagged(const QString& project, const QString& component, const QString& member) const {
  return std::any_of(rows_.begin(), rows_.end(), [&](const TagRow& row) {
    if (row.project != project) return false;
    if (row.component == kAllItems) return true;
    return row.component == component && (row.member == kAllItems || row.member == member);
  });
}

bool PrintTagTable::Contains(const TagRow& row) const {
  return std::find(rows_.begin(), rows_.end(), row) != rows_.end();
}

bool PrintTagTable::Add(const TagRow& row) {
  if (Contains(row)) return false;
  rows_.push_back(row);
  return true;
}

bool PrintTagTable::Remove(const TagRow& row) {
  const auto found = std::find(rows_.begin(), rows_.end(), row);
  if (found == rows_.end()) return false;
  rows_.erase(found);
  return true;
}

bool PrintTagTable::Toggle(const TagRow& row) {
  if (Remove(row)) return false;
  rows_.push_back(row);
  return true;
}

namespace {

bool IsFolder(const NodeHandle& node) {
  const tree::NodeKind kind = tree::KindOf(node);
  return kind == branches::TreeKind(branches::BranchKind::MemberFolder) ||
         kind == branches::TreeKind(branches::BranchKind::HandlerFolder);
}

}  // namespace

PrintTags::PrintTags(controls::TreeModel& nodes, QObject* parent) : QObject(parent), nodes_(nodes) {
  connect(&nodes_, &QAbstractItemModel::rowsInserted, this, &PrintTags::Schedule);
  connect(&nodes_, &QAbstractItemModel::modelReset, this, &PrintTags::Schedule);
}

std::optional<PrintTags::Item> PrintTags::MemberOf(const NodeHandle& node) const {
  if (!node) return std::nullopt;
  const tree::NodeTarget target = tree::TargetOf(node);
  if (!target.component || target.member.isEmpty() || !target.component->Collection()) return std::nullopt;
  return Item{target.component->Collection()->Name(), target.component->Name(), target.member};
}

std::optional<PrintTags::Item> PrintTags::ComponentOf(const NodeHandle& node) const {
  if (!node) return std::nullopt;
  const tree::NodeTarget target = tree::TargetOf(node);
  if (!target.component || !target.component->Collection()) return std::nullopt;
  return Item{target.component->Collection()->Name(), target.component->Name(), kAllItems};
}

std::optional<PrintTags::Item> PrintTags::ProjectOf(const NodeHandle& node) const {
  for (NodeHandle at = node; at; at = at.Parent()) {
    const tree::NodeTarget target = tree::TargetOf(at);
    ide::Project* project =
        target.project ? target.project.data() : (target.component ? target.component->Collection() : nullptr);
    if (project) return Item{project->Name(), kAllItems, kAllItems};
    if (tree::KindOf(at) == tree::NodeKind::Project) break;
  }
  return std::nullopt;
}

NodeHandle PrintTags::FolderOf(const NodeHandle& node) const {
  if (!node) return {};
  if (IsFolder(node)) return node;
  if (MemberOf(node) && IsFolder(node.Parent())) return node.Parent();
  return {};
}

std::vector<PrintTags::Item> PrintTags::MembersBelow(const NodeHandle& folder) const {
  std::vector<Item> members;
  std::vector<NodeHandle> stack = nodes_.ChildrenOf(folder);
  std::reverse(stack.begin(), stack.end());
  while (!stack.empty()) {
    const NodeHandle node = stack.back();
    stack.pop_back();
    if (const std::optional<Item> member = MemberOf(node)) {
      const bool seen = std::any_of(members.begin(), members.end(), [&](const Item& item) {
        return item.component == member->component && item.member == member->member;
      });
      if (!seen) members.push_back(*member);
      continue;
    }
    std::vector<NodeHandle> children = nodes_.ChildrenOf(node);
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
  return members;
}

bool PrintTags::CanTagMethod(const NodeHandle& node) const { return MemberOf(node).has_value(); }
bool PrintTags::CanTagFolder(const NodeHandle& node) const {
  const NodeHandle folder = FolderOf(node);
  return folder && !MembersBelow(folder).empty();
}
bool PrintTags::CanTagComponent(const NodeHandle& node) const { return ComponentOf(node).has_value(); }
bool PrintTags::CanTagProject(const NodeHandle& node) const { return ProjectOf(node).has_value(); }

bool PrintTags::ToggleMethod(const NodeHandle& node) {
  const std::optional<Item> member = MemberOf(node);
  if (!member) return false;
  table_.Toggle({member->project, member->component, member->member});
  Changed();
  return true;
}

bool PrintTags::ToggleFolder(const NodeHandle& node) {
  const NodeHandle folder = FolderOf(node);
  if (!folder) return false;
  const std::vector<Item> members = MembersBelow(folder);
  if (members.empty()) return false;
  std::erase_if(checked_folders_, [](const NodeHandle& checked) { return !checked; });
  const auto found = std::find(checked_folders_.begin(), checked_folders_.end(), folder);
  const bool checked = found != checked_folders_.end();
  for (const Item& item : members) {
    const TagRow row{item.project, item.component, item.member};
    if (checked) {
      table_.Remove(row);
    } else {
      table_.Add(row);
    }
  }
  if (checked) {
    checked_folders_.erase(found);
  } else {
    checked_folders_.push_back(folder);
  }
  Changed();
  return true;
}

bool PrintTags::ToggleComponent(const NodeHandle& node) {
  const std::optional<Item> component = ComponentOf(node);
  if (!component) return false;
  table_.Toggle({component->project, component->component, kAllItems});
  Changed();
  return true;
}

bool PrintTags::ToggleProject(const NodeHandle& node) {
  const std::optional<Item> project = ProjectOf(node);
  if (!project) return false;
  table_.Toggle({project->project, kAllItems, kAllItems});
  Changed();
  return true;
}

void PrintTags::ClearAll() {
  table_.Clear();
  checked_folders_.clear();
  Changed();
}

void PrintTags::FollowProjects(ide::Vbe& vbe) {
  connect(&vbe, &ide::Vbe::ProjectRemoved, this, [this] { ClearAll(); });
}

bool PrintTags::IsTagged(const NodeHandle& node) const {
  if (!node || table_.IsEmpty()) return false;
  if (const std::optional<Item> member = MemberOf(node)) {
    return table_.IsTagged(member->project, member->component, member->member);
  }
  if (IsFolder(node))
    return std::find(checked_folders_.begin(), checked_folders_.end(), node) != checked_folders_.end();
  const tree::NodeKind kind = tree::KindOf(node);
  if (kind == tree::NodeKind::Component) {
    const std::optional<Item> component = ComponentOf(node);
    return component && (table_.Contains({component->project, component->component, kAllItems}) ||
                         table_.Contains({component->project, kAllItems, kAllItems}));
  }
  if (kind == tree::NodeKind::Project) {
    const std::optional<Item> project = ProjectOf(node);
    return project && table_.Contains({project->project, kAllItems, kAllItems});
  }
  return false;
}

void PrintTags::Changed() { ShowTaggedNodes(); }

void PrintTags::Schedule() {
  if (scheduled_ || marking_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    scheduled_ = false;
    ShowTaggedNodes();
  });
}

void PrintTags::ShowTaggedNodes() {
  marking_ = true;
  // Nodes that left the tree took their marks with them.
  for (auto it = marks_.begin(); it != marks_.end();) {
    it = it->node ? std::next(it) : marks_.erase(it);
  }
  if (!table_.IsEmpty()) {
    std::vector<NodeHandle> stack = nodes_.TopNodes();
    while (!stack.empty()) {
      const NodeHandle node = stack.back();
      stack.pop_back();
      const bool tagged = !node.Key().isEmpty() && IsTagged(node);
      const auto mark = marks_.find(node.Key());
      const bool has_mark = mark != marks_.end() && mark->node == node;
      if (tagged && !has_mark) {
        marks_.insert(node.Key(), Mark{node, node.Bold()});
        node.SetBold(true);
      } else if (!tagged && has_mark) {
        node.SetBold(mark->own_bold);
        marks_.erase(mark);
      }
      const std::vector<NodeHandle> children = nodes_.ChildrenOf(node);
      stack.insert(stack.end(), children.begin(), children.end());
    }
  } else {
    for (const Mark& mark : marks_) mark.node.SetBold(mark.own_bold);
    marks_.clear();
  }
  marking_ = false;
}

}  // namespace printing
