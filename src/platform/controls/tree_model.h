#pragma once
/// The nodes of a tree as the old tree-view control kept them: unique keys, text, tag, pictures, bold and colours,
/// plus a kind and a payload that the add-in gives meaning to. Nodes are reached by key in constant time and held by
/// NodeHandle, which turns empty when its node leaves the tree. The model serves any number of views; TreeView is
/// the one that the program shows.

#include <QAbstractItemModel>
#include <QColor>
#include <QHash>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/key_table.h"

namespace controls {

class ImageList;
class TreeModel;

namespace detail {
struct Node;
}  // namespace detail

/// Where a new node goes, relative to another; the values are the old control's.
enum class Relationship : int {
  First = 0,     // first among the relative's siblings
  Last = 1,      // last among the relative's siblings
  Next = 2,      // right after the relative
  Previous = 3,  // right before the relative
  Child = 4,     // last child of the relative
};

/// A node held from outside the tree. Like a pointer, a const handle still changes its node.
/// It never dangles: once its node is removed it is empty, and it never comes to
/// stand for another node. Reading or changing an empty handle throws vb::Error 424 (object required).
class NodeHandle {
 public:
  NodeHandle() = default;

  bool IsEmpty() const { return Live() == nullptr; }
  explicit operator bool() const { return !IsEmpty(); }
  /// Handles are equal when they stand for the same node; all empty handles are equal.
  friend bool operator==(const NodeHandle& a, const NodeHandle& b) { return a.Live() == b.Live(); }

  QString Key() const;
  QString Text() const;
  void SetText(const QString& text) const;
  QString Tag() const;
  void SetTag(const QString& tag) const;
  int Image() const;
  void SetImage(int image) const;
  /// The picture while expanded; 0 shows Image then too.
  int ExpandedImage() const;
  void SetExpandedImage(int image) const;
  bool Bold() const;
  void SetBold(bool bold) const;
  /// Invalid colours leave the view's own.
  QColor ForeColor() const;
  void SetForeColor(const QColor& colour) const;
  QColor BackColor() const;
  void SetBackColor(const QColor& colour) const;
  /// What the node stands for, in the add-in's own numbers and value.
  int Kind() const;
  void SetKind(int kind) const;
  QVariant Payload() const;
  void SetPayload(const QVariant& payload) const;

  /// Empty for a node at the top level.
  NodeHandle Parent() const;
  /// The number of direct children.
  int Children() const;
  NodeHandle Child() const;
  NodeHandle FirstSibling() const;
  NodeHandle LastSibling() const;
  NodeHandle Next() const;
  NodeHandle Previous() const;
  /// The depth below the top level, which is 0.
  int Level() const;

  bool Expanded() const;
  /// Raises the model's NodeExpanded or NodeCollapsed before it returns, when the state changes.
  void SetExpanded(bool expanded) const;
  bool Selected() const;
  /// Selecting from code raises no click.
  void SetSelected(bool selected) const;
  /// Expands every ancestor (raising their events) and scrolls the views to the node.
  void EnsureVisible() const;

  TreeModel* Model() const;

 private:
  friend class TreeModel;
  explicit NodeHandle(const std::shared_ptr<detail::Node>& node) : node_(node), raw_(node.get()) {}
  detail::Node& Get() const;
  /// The node while it is in the tree, else null.
  detail::Node* Live() const;
  /// True for a handle that once stood for a node, even when that node is gone.
  bool WasSet() const;

  std::weak_ptr<detail::Node> node_;
  /// The node while `node_` has not expired: read without taking a reference, as every call on a handle asks for it.
  detail::Node* raw_ = nullptr;
};

class TreeModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  /// Roles beyond Qt's for views and tests.
  enum Role { KeyRole = Qt::UserRole + 1, TagRole, KindRole, PayloadRole };

  explicit TreeModel(QObject* parent = nullptr);
  ~TreeModel() override;

  /// Adds a node placed against a relative. With no relative it goes to the top level (first or last of it).
  /// A key that is not empty must be new to the tree (error 35602); an empty key is allowed for any number of nodes.
  NodeHandle Add(const NodeHandle& relative, Relationship relationship, const QString& key, const QString& text,
                 int image = 0, int expanded_image = 0);
  /// The same with the relative given by key; an empty relative key means the top level. An unknown relative key
  /// is error 35601.
  NodeHandle Add(const QString& relative_key, Relationship relationship, const QString& key, const QString& text,
                 int image = 0, int expanded_image = 0);
  /// A new last child that stands in for a branch not built yet. Views show the parent as one that opens but never
  /// show the stand-in as a row, so that taking it away as the branch is built costs them nothing, however much of
  /// the tree they hold open. To everything but the views it is a node like any other. Error 424 without a parent.
  NodeHandle AddStandIn(const NodeHandle& parent, const QString& key, const QString& text, int image = 0);
  /// A new last node at the top level.
  NodeHandle AddTop(const QString& key, const QString& text, int image = 0) {
    return Add(NodeHandle(), Relationship::Last, key, text, image);
  }

  /// The node of a key, or an empty handle.
  NodeHandle Find(const QString& key) const;
  /// The node of a key; error 35601 when there is none.
  NodeHandle At(const QString& key) const;
  /// Removes a node and everything below it. Error 424 for an empty handle.
  void Remove(const NodeHandle& handle);
  /// Error 35601 when no node has the key.
  void Remove(const QString& key);
  void Clear();
  /// Every node in the tree, at any depth.
  int Count() const { return count_; }
  /// The first node at the top level, or empty.
  NodeHandle FirstTop() const;
  std::vector<NodeHandle> TopNodes() const;
  /// The node's children in order.
  std::vector<NodeHandle> ChildrenOf(const NodeHandle& handle) const;

  /// Many changes at once. Views hear of a node removed from one that was already there as it happens, and of a
  /// node added below one among the rows they know as it happens, each with all that it holds by then. The nodes
  /// added after a parent's last known row, with all they hold, are told in one run a parent when the outermost
  /// update ends; so are changed texts and pictures, expansion, selection and scrolling. So a branch built in an
  /// update costs the views one run of rows, not a signal a row, nor the whole tree.
  /// `whole`: the update changes most of the tree (closing every branch), and the views hear of it as one reset
  /// when the outermost update ends, and of nothing between; expansion, selection and scroll position survive.
  void BeginUpdate(bool whole = false);
  void EndUpdate();
  bool Updating() const { return update_depth_ > 0; }
  /// Holds an update for its lifetime, so that an error cannot leave the tree frozen.
  class Update {
   public:
    explicit Update(TreeModel& model, bool whole = false) : model_(model) { model_.BeginUpdate(whole); }
    ~Update() { model_.EndUpdate(); }
    Update(const Update&) = delete;
    Update& operator=(const Update&) = delete;

   private:
    TreeModel& model_;
  };

  NodeHandle SelectedItem() const;
  /// Selects from code: no click. An empty handle clears the selection.
  void SetSelectedItem(const NodeHandle& handle);
  /// The node shown as the target of a drag, or empty.
  NodeHandle DropHighlight() const;
  void SetDropHighlight(const NodeHandle& handle);

  void SetImageList(const ImageList* images);
  const ImageList* Images() const { return images_; }
  /// Whether views may edit labels; the edit asks BeforeLabelEdit of the view and AfterLabelEdit here.
  void SetLabelEditing(bool enabled) { label_editing_ = enabled; }
  bool LabelEditing() const { return label_editing_; }
  /// The text a label edit starts with, when it is not the label itself (a label that shows a count beside the
  /// name edits the bare name).
  void SetEditText(std::function<QString(const NodeHandle&)> edit_text) { edit_text_ = std::move(edit_text); }

  NodeHandle NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const NodeHandle& node) const;
  /// Every node that is expanded, in the order they opened, for views that have to show them so again.
  std::vector<NodeHandle> ExpandedNodes() const;

  // QAbstractItemModel
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 Q_SIGNALS:
  /// Raised inside SetExpanded, after the state changed and before the setter returns.
  void NodeExpanded(controls::NodeHandle node);
  void NodeCollapsed(controls::NodeHandle node);
  /// A label edit ends: the handler may change the text or cancel; the node keeps its old text when cancelled.
  void AfterLabelEdit(controls::NodeHandle node, QString* new_text, bool* cancel);

  /// For views: show these states. Sent after the handlers of the public signals have run.
  void ExpansionChanged(controls::NodeHandle node, bool expanded);
  void SelectionChanged(controls::NodeHandle node);
  void ScrollRequested(controls::NodeHandle node);
  /// The outermost update is ending; this many expansions that it put off follow, then UpdateEnded.
  void UpdateEnding(int expansions);
  void UpdateEnded();

 private:
  friend class NodeHandle;
  using NodePtr = std::shared_ptr<detail::Node>;

  detail::Node* Root() const { return root_.get(); }
  NodeHandle HandleOf(detail::Node* node) const;
  NodeHandle AddNode(const NodeHandle& relative, Relationship relationship, const QString& key, const QString& text,
                     int image, int expanded_image, bool unseen);
  /// The rows that views see below a node, once they have heard of every one.
  static int SeenRows(const detail::Node* parent);
  /// The rows that views know below a node now: the seen ones less those gathered in an update.
  static int ShownRows(const detail::Node* parent);
  /// Tells the views of the rows gathered in the update that ends, one run a parent.
  void AnnouncePending();
  /// Whether views are told now of a change among a parent's children: always, but during an update only for a
  /// parent that they already know.
  bool Announces(const detail::Node* parent) const;
  /// Invalid for the root and for a node that views do not see.
  QModelIndex IndexOfNode(detail::Node* node) const;
  int RowOf(detail::Node* node) const;
  /// Makes the row cache of a parent's children true again.
  void ValidateRows(detail::Node* parent) const;
  void Link(detail::Node* node, detail::Node* parent, detail::Node* before);
  void Unlink(detail::Node* node);
  void Changed(detail::Node* node, const QList<int>& roles = {});
  void SetExpanded(detail::Node* node, bool expanded);
  void LinkExpanded(detail::Node* node);
  void UnlinkExpanded(detail::Node* node);
  void EnsureVisible(detail::Node* node);
  /// Lets go of a node and everything below it, freeing them at once unless the update has to keep them.
  void Release(detail::Node* top);
  /// Lets go of every node; the top level is left to the caller.
  void ReleaseAll();
  /// Takes a node out of the key table, the expanded list and the count.
  void Forget(detail::Node* node);
  /// Ends what a bulk update put off: the keys of the nodes that left, and the nodes themselves.
  void Bury();

  NodePtr root_;
  /// Every node but the root holds itself until it leaves the tree; handles watch that hold.
  int count_ = 0;
  detail::KeyTable keys_;
  /// Nodes that left while the views wait for a reset, and nodes made and removed in the same bulk update. The keys
  /// of the first stay in the table, marked by the node as gone, until the update ends: then the table loses them one
  /// by one, or is built again from the tree when most have gone. Any other node leaves the table and memory at once.
  std::vector<NodePtr> graveyard_;
  qsizetype buried_keys_ = 0;
  detail::Node* first_expanded_ = nullptr;
  detail::Node* last_expanded_ = nullptr;
  int expanded_count_ = 0;
  std::weak_ptr<detail::Node> selected_;
  std::weak_ptr<detail::Node> drop_highlight_;
  const ImageList* images_ = nullptr;
  bool label_editing_ = false;
  std::function<QString(const NodeHandle&)> edit_text_;
  int update_depth_ = 0;
  /// Put off while an update runs.
  std::vector<detail::Node*> born_;
  std::vector<std::weak_ptr<detail::Node>> pending_parents_;
  std::vector<std::weak_ptr<detail::Node>> later_expansions_;
  std::vector<std::weak_ptr<detail::Node>> later_changes_;
  std::weak_ptr<detail::Node> later_scroll_;
  bool later_selection_ = false;
  bool resetting_ = false;
};

}  // namespace controls

Q_DECLARE_METATYPE(controls::NodeHandle)
