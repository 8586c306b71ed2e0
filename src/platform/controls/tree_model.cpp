#include "platform/controls/tree_model.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <ranges>
#include <utility>

#include "platform/controls/image_list.h"
#include "platform/controls/tree_node.h"
#include "platform/vb/error.h"

namespace controls {

using detail::Node;

namespace {

[[noreturn]] void ThrowRemoved() {
  throw vb::Error(vb::ErrorNumber::ObjectRequired, QStringLiteral("The node is no longer in the tree"));
}

}  // namespace

// ---- NodeHandle

Node* NodeHandle::Live() const {
  // The tree lives on one thread, so a handle that has not expired cannot lose its node while it is read. A node
  // that left during a bulk update is still in memory, but no longer holds itself.
  if (node_.expired()) return nullptr;
  return raw_->self ? raw_ : nullptr;  // the node holds itself; the handle only watches
}

Node& NodeHandle::Get() const {
  Node* node = Live();
  if (!node) ThrowRemoved();
  return *node;
}

bool NodeHandle::WasSet() const {
  const std::weak_ptr<Node> never;
  return node_.owner_before(never) || never.owner_before(node_);
}

QString NodeHandle::Key() const { return Get().key; }
QString NodeHandle::Text() const { return Get().text; }
QString NodeHandle::Tag() const { return Get().tag; }
int NodeHandle::Image() const { return Get().image; }
int NodeHandle::ExpandedImage() const { return Get().expanded_image; }
bool NodeHandle::Bold() const { return Get().bold; }
QColor NodeHandle::ForeColor() const {
  const Node& node = Get();
  return node.has_fore ? QColor::fromRgba(node.fore) : QColor();
}

QColor NodeHandle::BackColor() const {
  const Node& node = Get();
  return node.has_back ? QColor::fromRgba(node.back) : QColor();
}
int NodeHandle::Kind() const { return Get().kind; }
QVariant NodeHandle::Payload() const { return Get().payload; }
TreeModel* NodeHandle::Model() const { return IsEmpty() ? nullptr : Get().model; }

void NodeHandle::SetText(const QString& text) const {
  Node& node = Get();
  node.text = text;
  node.model->Changed(&node, {Qt::DisplayRole, Qt::EditRole});
}

void NodeHandle::SetTag(const QString& tag) const {
  Node& node = Get();
  node.tag = tag;
  node.model->Changed(&node, {TreeModel::TagRole});
}

void NodeHandle::SetImage(int image) const {
  Node& node = Get();
  node.image = image;
  node.model->Changed(&node, {Qt::DecorationRole});
}

void NodeHandle::SetExpandedImage(int image) const {
  Node& node = Get();
  node.expanded_image = image;
  node.model->Changed(&node, {Qt::DecorationRole});
}

void NodeHandle::SetBold(bool bold) const {
  Node& node = Get();
  node.bold = bold;
  node.model->Changed(&node, {Qt::FontRole});
}

void NodeHandle::SetForeColor(const QColor& colour) const {
  Node& node = Get();
  node.has_fore = colour.isValid();
  node.fore = colour.rgba();
  node.model->Changed(&node, {Qt::ForegroundRole});
}

void NodeHandle::SetBackColor(const QColor& colour) const {
  Node& node = Get();
  node.has_back = colour.isValid();
  node.back = colour.rgba();
  node.model->Changed(&node, {Qt::BackgroundRole});
}

void NodeHandle::SetKind(int kind) const { Get().kind = kind; }

void NodeHandle::SetPayload(const QVariant& payload) const { Get().payload = payload; }

NodeHandle NodeHandle::Parent() const {
  Node& node = Get();
  return node.model->HandleOf(node.parent);
}

int NodeHandle::Children() const { return Get().child_count; }

NodeHandle NodeHandle::Child() const {
  Node& node = Get();
  return node.model->HandleOf(node.first_child);
}

NodeHandle NodeHandle::FirstSibling() const {
  Node& node = Get();
  return node.model->HandleOf(node.parent->first_child);
}

NodeHandle NodeHandle::LastSibling() const {
  Node& node = Get();
  return node.model->HandleOf(node.parent->last_child);
}

NodeHandle NodeHandle::Next() const {
  Node& node = Get();
  return node.model->HandleOf(node.next);
}

NodeHandle NodeHandle::Previous() const {
  Node& node = Get();
  return node.model->HandleOf(node.previous);
}

int NodeHandle::Level() const {
  int level = 0;
  for (const Node* node = Get().parent; node && node->parent; node = node->parent) ++level;
  return level;
}

bool NodeHandle::Expanded() const { return Get().expanded; }

void NodeHandle::SetExpanded(bool expanded) const {
  Node& node = Get();
  node.model->SetExpanded(&node, expanded);
}

bool NodeHandle::Selected() const {
  Node& node = Get();
  return node.model->SelectedItem().Live() == &node;
}

void NodeHandle::SetSelected(bool selected) const {
  Node& node = Get();
  if (selected) {
    node.model->SetSelectedItem(*this);
  } else if (Selected()) {
    node.model->SetSelectedItem({});
  }
}

void NodeHandle::EnsureVisible() const {
  Node& node = Get();
  node.model->EnsureVisible(&node);
}

// ---- TreeModel

TreeModel::TreeModel(QObject* parent) : QAbstractItemModel(parent), root_(std::make_shared<Node>()) {
  root_->model = this;
}

TreeModel::~TreeModel() {
  keys_.Clear();  // all keys go; no need to take them out one by one
  ReleaseAll();
}

bool TreeModel::Announces(const Node* parent) const { return !Updating() || (!resetting_ && !parent->born); }

NodeHandle TreeModel::HandleOf(Node* node) const {
  if (!node || node == root_.get()) return {};
  return NodeHandle(node->self);
}

NodeHandle TreeModel::Add(const NodeHandle& relative, Relationship relationship, const QString& key,
                          const QString& text, int image, int expanded_image) {
  return AddNode(relative, relationship, key, text, image, expanded_image, false);
}

NodeHandle TreeModel::AddStandIn(const NodeHandle& parent, const QString& key, const QString& text, int image) {
  if (!parent) throw vb::Error(vb::ErrorNumber::ObjectRequired, QStringLiteral("A stand-in needs a parent node"));
  return AddNode(parent, Relationship::Child, key, text, image, 0, true);
}

NodeHandle TreeModel::AddNode(const NodeHandle& relative, Relationship relationship, const QString& key,
                              const QString& text, int image, int expanded_image, bool unseen) {
  if (relative.IsEmpty() && relative.WasSet()) {
    throw vb::Error(vb::ErrorNumber::ElementNotFound, QStringLiteral("The relative node is no longer in the tree"));
  }
  if (relative && relative.Model() != this) {
    throw vb::Error(vb::ErrorNumber::InvalidProcedureCall, QStringLiteral("The relative node is in another tree"));
  }
  Node* parent = Root();
  Node* before = nullptr;
  if (!relative) {
    if (relationship == Relationship::First) before = parent->first_child;
  } else {
    Node* other = &relative.Get();
    switch (relationship) {
      case Relationship::Child:
        parent = other;
        break;
      case Relationship::First:
        parent = other->parent;
        before = parent->first_child;
        break;
      case Relationship::Last:
        parent = other->parent;
        break;
      case Relationship::Next:
        parent = other->parent;
        before = other->next;
        break;
      case Relationship::Previous:
        parent = other->parent;
        before = other;
        break;
    }
  }
  auto node = std::make_shared<Node>();
  node->model = this;
  node->key = key;
  node->text = text;
  node->image = image;
  node->expanded_image = expanded_image;
  node->unseen = unseen || parent->unseen;
  if (!key.isEmpty()) {
    // One look into the table both tests the key and keeps its place.
    Node*& keyed = keys_.Place(node.get());
    if (keyed != node.get()) {
      if (keyed->self) {
        throw vb::Error(vb::ErrorNumber::KeyNotUnique, QStringLiteral("Key is not unique in collection: ") + key);
      }
      // The entry of a node gone in this reset looks at that node's key; the new node's entry replaces it.
      node->key_hash = keyed->key_hash;
      keyed = node.get();
    }
  }
  // Only a node that is kept: a refused key frees it.
  if (Updating()) {
    node->born = true;
    born_.push_back(node.get());
  }
  node->self = node;
  ++count_;
  Link(node.get(), parent, before);
  return NodeHandle(node);
}

NodeHandle TreeModel::Add(const QString& relative_key, Relationship relationship, const QString& key,
                          const QString& text, int image, int expanded_image) {
  return Add(relative_key.isEmpty() ? NodeHandle() : At(relative_key), relationship, key, text, image, expanded_image);
}

int TreeModel::SeenRows(const Node* parent) { return parent->child_count - parent->unseen_count; }

int TreeModel::ShownRows(const Node* parent) { return SeenRows(parent) - parent->pending_rows; }

void TreeModel::Link(Node* node, Node* parent, Node* before) {
  bool signal = !node->unseen && Announces(parent);
  if (signal) {
    Node* next_seen = before;
    while (next_seen && next_seen->unseen) next_seen = next_seen->next;
    const int row = next_seen ? RowOf(next_seen) : SeenRows(parent);
    if (Updating() && row >= ShownRows(parent)) {
      // After the rows that views know: gathered, and told in one run when the update ends.
      if (parent->pending_rows++ == 0) pending_parents_.push_back(parent == root_.get() ? root_ : parent->self);
      signal = false;
    } else {
      beginInsertRows(IndexOfNode(parent), row, row);
    }
  }
  node->parent = parent;
  node->next = before;
  node->previous = before ? before->previous : parent->last_child;
  if (node->previous) {
    node->previous->next = node;
  } else {
    parent->first_child = node;
  }
  if (before) {
    before->previous = node;
  } else {
    parent->last_child = node;
  }
  ++parent->child_count;
  if (node->unseen) {
    ++parent->unseen_count;  // the rows stay as they were
  } else if (parent->rows_valid && !before) {
    node->row = int(parent->rows.size());
    parent->rows.push_back(node);
  } else {
    parent->rows_valid = false;
  }
  if (signal) endInsertRows();
}

void TreeModel::Unlink(Node* node) {
  Node* parent = node->parent;
  if (node->unseen) {
    --parent->unseen_count;
  } else if (parent->rows_valid && !parent->rows.empty() && parent->rows.back() == node) {
    parent->rows.pop_back();
  } else {
    parent->rows_valid = false;
  }
  if (node->previous) {
    node->previous->next = node->next;
  } else {
    parent->first_child = node->next;
  }
  if (node->next) {
    node->next->previous = node->previous;
  } else {
    parent->last_child = node->previous;
  }
  --parent->child_count;
  node->parent = node->previous = node->next = nullptr;
}

NodeHandle TreeModel::Find(const QString& key) const {
  if (key.isEmpty()) return {};
  Node* found = keys_.Find(key);
  return found ? HandleOf(found) : NodeHandle();  // empty for a node gone in this reset
}

NodeHandle TreeModel::At(const QString& key) const {
  NodeHandle node = Find(key);
  if (!node) throw vb::Error(vb::ErrorNumber::ElementNotFound, QStringLiteral("Element not found: ") + key);
  return node;
}

void TreeModel::Remove(const QString& key) { Remove(At(key)); }

void TreeModel::Remove(const NodeHandle& handle) {
  Node* top = &handle.Get();
  if (top->model != this) {
    throw vb::Error(vb::ErrorNumber::InvalidProcedureCall, QStringLiteral("The node is in another tree"));
  }
  bool signal = !top->unseen && Announces(top->parent);
  if (signal) {
    const int row = RowOf(top);
    if (row >= ShownRows(top->parent)) {
      --top->parent->pending_rows;  // views never heard of it
      signal = false;
    } else {
      beginRemoveRows(IndexOfNode(top->parent), row, row);
    }
  }
  Unlink(top);
  Release(top);
  if (signal) {
    endRemoveRows();
    // A view moves its current row off a removed one by itself; the model's selection is shown again at the end.
    if (Updating()) later_selection_ = true;
  }
}

void TreeModel::Forget(Node* node) {
  if (!node->key.isEmpty()) {
    if (resetting_) {
      ++buried_keys_;
    } else {
      keys_.Erase(node);
    }
  }
  if (node->expanded) UnlinkExpanded(node);
  --count_;
}

void TreeModel::Bury() {
  if (graveyard_.empty()) return;
  const qsizetype live_keys = keys_.Size() - buried_keys_;
  if (buried_keys_ > live_keys) {
    // Most keys have gone: walking what is left is cheaper than taking each gone key out.
    keys_.Clear();
    keys_.Reserve(std::max<qsizetype>(live_keys, 0));
    std::vector<Node*> pending;
    for (Node* top = root_->first_child; top; top = top->next) pending.push_back(top);
    while (!pending.empty()) {
      Node* node = pending.back();
      pending.pop_back();
      for (Node* child = node->first_child; child; child = child->next) pending.push_back(child);
      if (!node->key.isEmpty()) keys_.Place(node);
    }
  } else if (buried_keys_ > 0) {
    // A key given to a new node in the same update stays: only an entry that holds the gone node goes.
    for (const NodePtr& node : graveyard_) {
      if (!node->key.isEmpty()) keys_.Erase(node.get());
    }
  }
  buried_keys_ = 0;
  graveyard_.clear();
}

void TreeModel::Release(Node* top) {
  std::vector<Node*> pending{top};
  while (!pending.empty()) {
    Node* node = pending.back();
    pending.pop_back();
    for (Node* child = node->first_child; child; child = child->next) pending.push_back(child);
    Forget(node);
    NodePtr self = std::move(node->self);
    // While the views wait for a reset, and while the update that made a node lists it, the node waits for the
    // update's end. Any other goes now, its children after it: views ask nothing of rows they were told are going.
    if (resetting_ || node->born) graveyard_.push_back(std::move(self));
  }
}

void TreeModel::ReleaseAll() {
  for (Node* top = root_->first_child; top;) {
    Node* next = top->next;  // read before the node goes
    Release(top);
    top = next;
  }
}

void TreeModel::Clear() {
  if (!resetting_) beginResetModel();
  keys_.Clear();  // before the nodes, so that they need not take their keys out one by one
  ReleaseAll();
  graveyard_.clear();
  born_.clear();
  buried_keys_ = 0;
  first_expanded_ = last_expanded_ = nullptr;
  expanded_count_ = 0;
  root_->first_child = root_->last_child = nullptr;
  root_->child_count = 0;
  root_->unseen_count = 0;
  root_->rows.clear();
  root_->rows_valid = true;
  root_->pending_rows = 0;
  pending_parents_.clear();
  if (!resetting_) endResetModel();
  if (Updating()) later_selection_ = true;
}

NodeHandle TreeModel::FirstTop() const { return HandleOf(root_->first_child); }

std::vector<NodeHandle> TreeModel::TopNodes() const {
  std::vector<NodeHandle> nodes;
  for (Node* node = root_->first_child; node; node = node->next) nodes.push_back(HandleOf(node));
  return nodes;
}

std::vector<NodeHandle> TreeModel::ChildrenOf(const NodeHandle& handle) const {
  std::vector<NodeHandle> nodes;
  for (Node* node = handle.Get().first_child; node; node = node->next) nodes.push_back(HandleOf(node));
  return nodes;
}

void TreeModel::BeginUpdate(bool whole) {
  if (update_depth_++ == 0 && whole) {
    beginResetModel();
    resetting_ = true;
  }
}

void TreeModel::EndUpdate() {
  if (update_depth_ == 0) return;
  if (--update_depth_ > 0) return;
  AnnouncePending();
  for (Node* node : born_) node->born = false;
  born_.clear();
  Bury();
  if (std::exchange(resetting_, false)) endResetModel();
  // What the views were not told while the update ran, told now that the tree is whole again. A handler may start
  // another update; it gathers its own.
  const auto expansions = std::exchange(later_expansions_, {});
  const auto changes = std::exchange(later_changes_, {});
  const auto scroll = std::exchange(later_scroll_, {});
  const bool selection = std::exchange(later_selection_, false);
  Q_EMIT UpdateEnding(int(expansions.size()));
  for (const auto& weak : changes) {
    if (const NodePtr node = weak.lock(); node && node->self) Changed(node.get(), {});
  }
  for (const auto& weak : expansions) {
    const NodePtr node = weak.lock();
    if (node && node->self) Q_EMIT ExpansionChanged(HandleOf(node.get()), node->expanded);
  }
  if (selection) Q_EMIT SelectionChanged(SelectedItem());
  if (const NodePtr node = scroll.lock(); node && node->self) Q_EMIT ScrollRequested(HandleOf(node.get()));
  Q_EMIT UpdateEnded();
}

NodeHandle TreeModel::SelectedItem() const {
  const auto node = selected_.lock();
  return node && node->self ? NodeHandle(node) : NodeHandle();
}

void TreeModel::SetSelectedItem(const NodeHandle& handle) {
  if (handle && handle.Model() != this) return;
  if (SelectedItem() == handle) return;
  selected_ = handle.node_;
  if (Updating()) later_selection_ = true;
  Q_EMIT SelectionChanged(handle);
}

NodeHandle TreeModel::DropHighlight() const {
  const auto node = drop_highlight_.lock();
  return node && node->self ? NodeHandle(node) : NodeHandle();
}

void TreeModel::SetDropHighlight(const NodeHandle& handle) {
  const NodeHandle old = DropHighlight();
  if (old == handle) return;
  drop_highlight_ = handle.node_;
  const QList<int> roles{Qt::BackgroundRole, Qt::ForegroundRole};
  if (old) Changed(&old.Get(), roles);
  if (handle) Changed(&handle.Get(), roles);
}

void TreeModel::SetImageList(const ImageList* images) {
  images_ = images;
  if (!Updating() && root_->child_count > 0) {
    Q_EMIT layoutAboutToBeChanged();
    Q_EMIT layoutChanged();
  }
}

NodeHandle TreeModel::NodeOf(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != this) return {};
  return HandleOf(static_cast<Node*>(index.internalPointer()));
}

QModelIndex TreeModel::IndexOf(const NodeHandle& node) const {
  if (!node || node.Model() != this) return {};
  return IndexOfNode(&node.Get());
}

std::vector<NodeHandle> TreeModel::ExpandedNodes() const {
  std::vector<NodeHandle> nodes;
  nodes.reserve(std::size_t(expanded_count_));
  for (Node* node = first_expanded_; node; node = node->next_expanded) nodes.push_back(HandleOf(node));
  return nodes;
}

QModelIndex TreeModel::IndexOfNode(Node* node) const {
  if (!node || node == root_.get() || node->unseen) return {};
  const int row = RowOf(node);
  if (row >= ShownRows(node->parent)) return {};  // a row gathered in an update, not told yet
  return createIndex(row, 0, node);
}

void TreeModel::AnnouncePending() {
  for (const auto& weak : std::exchange(pending_parents_, {})) {
    const NodePtr parent = weak.lock();
    if (!parent || (parent != root_ && !parent->self) || parent->pending_rows == 0) continue;
    const int first = ShownRows(parent.get());
    beginInsertRows(IndexOfNode(parent.get()), first, first + parent->pending_rows - 1);
    parent->pending_rows = 0;
    endInsertRows();
  }
}

int TreeModel::RowOf(Node* node) const {
  if (!node->parent->rows_valid) ValidateRows(node->parent);
  return node->row;
}

void TreeModel::ValidateRows(Node* parent) const {
  if (parent->rows_valid) return;
  parent->rows.clear();
  parent->rows.reserve(std::size_t(SeenRows(parent)));
  int row = 0;
  for (Node* child = parent->first_child; child; child = child->next) {
    if (child->unseen) continue;
    child->row = row++;
    parent->rows.push_back(child);
  }
  parent->rows_valid = true;
}

void TreeModel::Changed(Node* node, const QList<int>& roles) {
  if (node->unseen) return;
  if (Updating()) {
    // Views read a new node whole, and after a reset everything.
    if (!node->born && !resetting_) later_changes_.push_back(node->self);
    return;
  }
  const QModelIndex index = IndexOfNode(node);
  Q_EMIT dataChanged(index, index, roles);
}

void TreeModel::SetExpanded(Node* node, bool expanded) {
  if (node->expanded == expanded) return;
  node->expanded = expanded;
  if (expanded) {
    LinkExpanded(node);
  } else {
    UnlinkExpanded(node);
  }
  if (node->expanded_image != 0) Changed(node, {Qt::DecorationRole});
  const NodeHandle handle = HandleOf(node);
  if (expanded) {
    Q_EMIT NodeExpanded(handle);
  } else {
    Q_EMIT NodeCollapsed(handle);
  }
  // A handler may have removed the node or turned it back.
  if (!handle) return;
  // A view that is reset shows every expanded node again by itself.
  if (Updating() && !resetting_) later_expansions_.push_back(node->self);
  Q_EMIT ExpansionChanged(handle, handle.Expanded());
}

void TreeModel::LinkExpanded(Node* node) {
  node->previous_expanded = last_expanded_;
  node->next_expanded = nullptr;
  (last_expanded_ ? last_expanded_->next_expanded : first_expanded_) = node;
  last_expanded_ = node;
  ++expanded_count_;
}

void TreeModel::UnlinkExpanded(Node* node) {
  (node->previous_expanded ? node->previous_expanded->next_expanded : first_expanded_) = node->next_expanded;
  (node->next_expanded ? node->next_expanded->previous_expanded : last_expanded_) = node->previous_expanded;
  node->previous_expanded = node->next_expanded = nullptr;
  --expanded_count_;
}

void TreeModel::EnsureVisible(Node* node) {
  std::vector<NodeHandle> ancestors;
  for (Node* parent = node->parent; parent && parent != root_.get(); parent = parent->parent) {
    ancestors.push_back(HandleOf(parent));
  }
  const NodeHandle handle = HandleOf(node);
  for (auto& ancestor : std::ranges::reverse_view(ancestors)) {
    if (ancestor) ancestor.SetExpanded(true);
  }
  if (!handle) return;
  if (Updating()) later_scroll_ = node->self;
  Q_EMIT ScrollRequested(handle);
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  Node* node = parent.isValid() ? static_cast<Node*>(parent.internalPointer()) : root_.get();
  if (row >= ShownRows(node)) return {};
  ValidateRows(node);
  return createIndex(row, column, node->rows[std::size_t(row)]);
}

QModelIndex TreeModel::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  return IndexOfNode(static_cast<Node*>(child.internalPointer())->parent);
}

int TreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) return 0;
  const Node* node = parent.isValid() ? static_cast<Node*>(parent.internalPointer()) : root_.get();
  return ShownRows(node);
}

int TreeModel::columnCount(const QModelIndex&) const { return 1; }

bool TreeModel::hasChildren(const QModelIndex& parent) const {
  if (parent.column() > 0) return false;
  // A stand-in makes its parent one that opens, though no row of it shows.
  const Node* node = parent.isValid() ? static_cast<Node*>(parent.internalPointer()) : root_.get();
  return node->child_count > 0;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const Node* node = static_cast<Node*>(index.internalPointer());
  const bool drop_target = DropHighlight().Live() == node;
  switch (role) {
    case Qt::DisplayRole:
      return node->text;
    case Qt::EditRole:
      return edit_text_ ? edit_text_(HandleOf(const_cast<Node*>(node))) : node->text;
    case Qt::DecorationRole: {
      if (!images_) return {};
      const int image = node->expanded && node->expanded_image != 0 ? node->expanded_image : node->image;
      const QIcon icon = images_->Icon(image);
      return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case Qt::FontRole: {
      if (!node->bold) return {};
      QFont font = QGuiApplication::font();
      font.setBold(true);
      return font;
    }
    case Qt::ForegroundRole:
      if (drop_target) return QGuiApplication::palette().highlightedText();
      return node->has_fore ? QVariant(QColor::fromRgba(node->fore)) : QVariant();
    case Qt::BackgroundRole:
      if (drop_target) return QGuiApplication::palette().highlight();
      return node->has_back ? QVariant(QColor::fromRgba(node->back)) : QVariant();
    case KeyRole:
      return node->key;
    case TagRole:
      return node->tag;
    case KindRole:
      return node->kind;
    case PayloadRole:
      return node->payload;
    default:
      return {};
  }
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !label_editing_) return false;
  Node* node = static_cast<Node*>(index.internalPointer());
  const NodeHandle handle = HandleOf(node);
  QString text = value.toString();
  bool cancel = false;
  Q_EMIT AfterLabelEdit(handle, &text, &cancel);
  if (cancel || !handle) return false;
  node->text = text;
  Changed(node, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (label_editing_) flags |= Qt::ItemIsEditable;
  return flags;
}

}  // namespace controls
