#pragma once
/// From a place in the code named by what it is (a project, a component, a member with its accessor, a control) to
/// the node of the main tree that shows it, and one thing done to that node: selected, coloured, made bold, or
/// closed. It searches where the branch builders put such a node under the current options (a member's folders, a
/// control array's elements) and matches whole names and indexes, never the start of a text; it builds the branches
/// on the way only when asked to.

#include <QColor>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/controls/tree_model.h"
#include "platform/ide/vbe.h"
#include "platform/vb/outline.h"
#include "tree/main_tree.h"

namespace navigation {

/// What is sought. A project alone names its node; a component alone its node (or its code pane's); a member the
/// member's node in that component's member branch; a control its node in the component's Controls branch.
struct NodePlace {
  /// Empty: the component's project.
  ide::Project* project = nullptr;
  ide::Component* component = nullptr;
  QString member;
  /// None: any of the member's accessors.
  std::optional<vb::ProcKind> accessor;
  const ide::Control* control = nullptr;
};

/// Where the member is sought: below its component's node, or below the node of the component's code pane.
enum class LocateUnder { Component, CodePane };

class NodeLocator {
 public:
  NodeLocator(ide::Vbe& vbe, tree::MainTree& tree) : vbe_(vbe), tree_(tree) {}

  /// The nodes that show the place: a project's, a component's or a code pane's node, every node of a member (one
  /// for each accessor shown, the accessor's own first when one is asked for), or the control's node. `expand`
  /// builds the branches that wait for their first opening on the way; without it only built branches are searched.
  std::vector<controls::NodeHandle> Find(const NodePlace& place, LocateUnder under, bool expand);

  /// Selects the member's or control's node and scrolls it into view; empty when it is not shown. A project or
  /// component alone selects nothing.
  controls::NodeHandle Select(const NodePlace& place, LocateUnder under, bool expand);
  /// Colours every node of the place (of a member, each accessor's); the number coloured.
  int Color(const NodePlace& place, LocateUnder under, const QColor& color);
  /// Colours the nodes of several members of one component in one walk of its branch, each member (named without
  /// regard to case, every accessor) in its own colour; the number coloured.
  int ColorMembers(ide::Component& component, LocateUnder under, const QHash<QString, QColor>& colours);
  /// Makes every node of a member or control bold; the number made bold.
  int Bold(const NodePlace& place, LocateUnder under);
  /// Closes the member's or control's node and gives it, for the caller to take away; empty when not shown.
  controls::NodeHandle Collapse(const NodePlace& place, LocateUnder under);

 private:
  controls::NodeHandle StartNode(const NodePlace& place, LocateUnder under, bool expand);
  std::vector<controls::NodeHandle> MemberNodes(const controls::NodeHandle& start, const NodePlace& place);
  /// Every member node of the branch below `start`, in its member-kind and handler-type folders.
  static void VisitMembers(const controls::NodeHandle& start,
                           const std::function<void(const controls::NodeHandle&)>& visit);
  controls::NodeHandle ControlNode(const controls::NodeHandle& component_node, const ide::Control& control,
                                   bool expand);
  /// Builds a branch that waits for its first opening, when allowed; false when it stays unbuilt.
  bool Built(const controls::NodeHandle& node, bool expand);

  ide::Vbe& vbe_;
  tree::MainTree& tree_;
};

}  // namespace navigation
