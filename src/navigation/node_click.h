#pragma once
/// What a click on a node of the main tree does: it hands the node, by its kind, to the handling of its family (code
/// members and folders, event procedures, designers and controls, files, windows and projects) and records the
/// node in the history when the click ended normally. A double click repeats the click with the component brought
/// forward (option 83) but does nothing twice; a click by the arrow keys goes to code but writes and starts nothing.

#include <QObject>
#include <functional>
#include <memory>
#include <unordered_map>

#include "navigation/click_context.h"
#include "navigation/node_history.h"
#include "platform/controls/tree_view.h"

namespace navigation {

class EventProcedures;
class DesignerNavigation;
class FileNavigation;

class NodeClick : public QObject {
  Q_OBJECT
 public:
  NodeClick(ClickServices services, NodeHistory& history, QObject* parent = nullptr);
  ~NodeClick() override;

  /// Listens to the tree view's clicks and double clicks.
  void Connect(controls::TreeView& view);

  /// The click on a node, as the tree view reports it.
  void Click(const controls::NodeHandle& node, controls::ClickSource source = controls::ClickSource::Mouse);
  /// A double click: with option 83, the click again with the component brought forward.
  void DoubleClick(const controls::NodeHandle& node);
  /// The handling of the nodes of a kind that a layer above adds to the tree (its tasks, its favourites).
  void SetKindHandler(int kind, std::function<ClickEnd(const controls::NodeHandle&)> handler) {
    kind_handlers_[kind] = std::move(handler);
  }
  /// Walks the history one entry and clicks the node there without recording it again; a node that has left the
  /// tree selects nothing.
  void GoHistory(NodeHistory::Direction direction);

  /// The node whose click last ended normally; empty before the first and once it left the tree.
  controls::NodeHandle SelectedNode() const { return context_.selected_node; }
  ClickContext& Context() { return context_; }

 private:
  ClickEnd Dispatch(const controls::NodeHandle& node);
  ClickEnd Member(const controls::NodeHandle& node);
  ClickEnd Block(const controls::NodeHandle& node);
  ClickEnd MemberFolder(const controls::NodeHandle& node);
  ClickEnd CodePane(const controls::NodeHandle& node);
  /// A member whose code is gone leaves the tree; its parent is selected.
  ClickEnd Gone(const controls::NodeHandle& node);

  ClickContext context_;
  NodeHistory& history_;
  std::unique_ptr<EventProcedures> events_;
  std::unique_ptr<DesignerNavigation> designers_;
  std::unique_ptr<FileNavigation> files_;
  std::unordered_map<int, std::function<ClickEnd(const controls::NodeHandle&)>> kind_handlers_;
};

}  // namespace navigation
