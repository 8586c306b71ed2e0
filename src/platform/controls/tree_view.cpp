#include "platform/controls/tree_view.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <ranges>
#include <utility>

namespace controls {

int SideScrollToShow(int left, int right, int view_width, int current) {
  // Its beginning in view with all of it, or half the view's width of it, in sight: it can be read where it is, and
  // the roots keep their texts.
  const int shown = current + view_width - left;
  if (left >= current && (right <= current + view_width || 2 * shown >= view_width)) return current;
  // Out at the left, or longer than the view: its beginning at the left edge; else its end at the right edge.
  if (left < current) return std::max(0, left);
  return std::max(0, std::min(left, right - view_width));
}

TreeView::TreeView(QWidget* parent) : QTreeView(parent), model_(new TreeModel(this)) {
  setModel(model_);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);  // nodes are dragged here, as text that the add-in supplies
  setAcceptDrops(true);
  setDropIndicatorShown(false);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  setIconSize(QSize(16, 16));
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);  // a long text scrolls as far as it is read

  connect(model_, &TreeModel::ExpansionChanged, this, &TreeView::ShowExpansion);
  connect(model_, &TreeModel::SelectionChanged, this, &TreeView::ShowSelection);
  connect(model_, &TreeModel::ScrollRequested, this, [this](const NodeHandle& node) {
    // Expanding everything scrolls once, at its end: each scroll would lay out the whole open tree.
    if (!model_->Updating() && !expanding_all_) scrollTo(model_->IndexOf(node));
  });
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    if (!reset_in_update_) scroll_before_reset_ = verticalScrollBar()->value();
  });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    if (model_->Updating()) {
      reset_in_update_ = true;
    } else {
      RestoreAfterReset();
    }
  });
  // Many branches opened in one update are laid out once, not one by one.
  connect(model_, &TreeModel::UpdateEnding, this, [this](int expansions) {
    if (expansions > 64 || reset_in_update_) scheduleDelayedItemsLayout();
  });
  connect(model_, &TreeModel::UpdateEnded, this, [this] {
    if (std::exchange(reset_in_update_, false)) RestoreAfterReset();
  });
  // Children added below a node that the model holds expanded are shown so, even when it had none before.
  connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& branch, int first, int last) {
    const NodeHandle node = model_->NodeOf(branch);
    if (node && node.Expanded() && !isExpanded(branch)) ShowExpansion(node, true);
    if (RowsShow(branch)) MeasureRows(branch, first, last);
  });
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
            if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::FontRole)) return;
            if (first.isValid() && RowsShow(first.parent())) MeasureRows(first.parent(), first.row(), last.row());
          });
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    MeasureRows(index, 0, model_->rowCount(index) - 1);
    OnViewExpanded(index, true);
  });
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { OnViewExpanded(index, false); });
  // The view moves its current row by itself at times (the selected node was removed, the view took the focus);
  // the model follows without a click.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    if (!showing_ && !model_->Updating()) model_->SetSelectedItem(model_->NodeOf(current));
  });
}

NodeHandle TreeView::HitTest(const QPoint& point) const { return model_->NodeOf(indexAt(point)); }

int TreeView::VisibleCount() const {
  const int row_height = model_->rowCount() > 0 ? std::max(1, rowHeight(model_->index(0, 0))) : 0;
  const int height = row_height > 0 ? row_height : std::max(1, fontMetrics().height());
  return viewport()->height() / height;
}

void TreeView::SetLabelEdit(bool enabled) { model_->SetLabelEditing(enabled); }

void TreeView::EditLabel(const NodeHandle& node) {
  const QModelIndex index = model_->IndexOf(node);
  if (!index.isValid() || !model_->LabelEditing()) return;
  setCurrentIndex(index);
  editing_ = index;
  edit(index);
}

void TreeView::FinishLabelEdit() {
  if (!editing_.isValid()) return;
  QWidget* editor = indexWidget(editing_);
  editing_ = QPersistentModelIndex();
  if (editor == nullptr) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

namespace {

/// While it lives, the user's input waits, so that a long command is not entered again from within, and Escape
/// asks the command to stop.
class EscapeWatch : public QObject {
 public:
  EscapeWatch() { qApp->installEventFilter(this); }
  ~EscapeWatch() override { qApp->removeEventFilter(this); }
  EscapeWatch(const EscapeWatch&) = delete;
  EscapeWatch& operator=(const EscapeWatch&) = delete;
  bool Stopped() const { return stopped_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) stopped_ = true;
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        return true;
      default:
        return false;
    }
  }

 private:
  bool stopped_ = false;
};

}  // namespace

bool TreeView::ExpandAll(const NodeHandle& node) {
  std::vector<NodeHandle> pending = node ? std::vector<NodeHandle>{node} : model_->TopNodes();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  EscapeWatch watch;
  expanding_all_ = true;
  QElapsedTimer since_tick;
  since_tick.start();
  int done = 0;
  bool stopped = false;
  {
    // One update for the whole walk: the branches built below new nodes are told to the views once, at its end,
    // whole, and the view lays itself out once rather than at every branch.
    TreeModel::Update update(*model_);
    while (!pending.empty()) {
      NodeHandle next = pending.back();
      pending.pop_back();
      if (!next || next.Children() == 0) continue;
      next.SetExpanded(true);
      ++done;
      // A handler may fill the branch as it opens; its new children are walked as well.
      if (next) {
        for (const NodeHandle& child : model_->ChildrenOf(next)) pending.push_back(child);
      }
      if (since_tick.elapsed() >= expand_all_tick_) {
        Q_EMIT ExpandAllProgress(done, done + int(pending.size()));
        QCoreApplication::processEvents();
        if (watch.Stopped()) {
          stopped = true;
          break;
        }
        since_tick.restart();
      }
    }
  }
  expanding_all_ = false;
  QApplication::restoreOverrideCursor();
  Q_EMIT ExpandAllProgress(done, 0);
  if (node) scrollTo(model_->IndexOf(node), PositionAtTop);
  return !stopped;
}

void TreeView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QScrollBar* across = horizontalScrollBar();
  const int before = across->value();
  // The view alone would scroll a column wider than itself back to its left edge, leaving a deep node's text out of
  // sight at the right.
  QTreeView::scrollTo(index, hint);
  if (clicking_) {
    // The user clicked a node that was in sight: the tree does not move sideways under the pointer.
    across->setValue(before);
    return;
  }
  if (!index.isValid() || index.column() != 0 || across->maximum() == 0) return;
  const QRect cell = visualRect(index);
  if (cell.isEmpty()) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const int text_left = cell.left() + header()->offset();
  const int left = std::max(0, text_left - indentation());
  const int right = text_left + itemDelegate()->sizeHint(option, index).width();
  across->setValue(SideScrollToShow(left, right, viewport()->width(), before));
}

void TreeView::SetFitColumnToTexts(bool fit) {
  fit_texts_ = fit;
  if (!fit) return;
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::Fixed);
  widest_ = 0;
  MeasureRows({}, 0, model_->rowCount() - 1);
}

void TreeView::MeasureRows(const QModelIndex& parent, int first, int last) {
  if (!fit_texts_ || first > last) return;
  if (widest_char_ == 0) {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (char16_t c = 0x20; c < 0x100; ++c) widest_char_ = std::max(widest_char_, metrics.horizontalAdvance(QChar(c)));
  }
  int depth = rootIsDecorated() ? 1 : 0;
  for (QModelIndex at = parent; at.isValid(); at = at.parent()) ++depth;
  const int left = indentation() * depth;
  // Room for the picture and the margins around it and the text, generously: a row is measured exactly only when
  // it might be the widest.
  const int room =
      left + iconSize().width() + 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 16;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  int widest = widest_;
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = model_->index(row, 0, parent);
    const QString text = model_->data(index, Qt::DisplayRole).toString();
    const bool latin1 = std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x100; });
    if (latin1 && room + int(text.size()) * widest_char_ <= widest) continue;
    widest = std::max(widest, left + itemDelegate()->sizeHint(option, index).width());
  }
  if (widest > widest_) {
    widest_ = widest;
    header()->resizeSection(0, widest_);
  }
}

void TreeView::SelectByUser(const NodeHandle& node, ClickSource source) {
  if (!node) return;
  model_->SetSelectedItem(node);
  if (!node) return;
  scrollTo(model_->IndexOf(node));
  Q_EMIT NodeClick(node, source);
}

void TreeView::ShowExpansion(const NodeHandle& node, bool expanded) {
  if (model_->Updating() || !node) return;
  const QModelIndex index = model_->IndexOf(node);
  if (isExpanded(index) == expanded) return;
  showing_ = true;
  setExpanded(index, expanded);
  showing_ = false;
}

void TreeView::ShowSelection(const NodeHandle& node) {
  if (model_->Updating()) return;
  // The view would open a hidden node's parents by itself on the way, behind the model's back, and a branch that
  // the model then builds could take the node away while the view still holds it. The model opens them first.
  const NodeHandle shown = restoring_ ? node : OpenParentsOf(node);
  if (shown != node && shown != model_->SelectedItem()) {
    // The node's successor is selected in its place; the model tells the view again.
    model_->SetSelectedItem(shown);
    return;
  }
  showing_ = true;
  if (shown) {
    selectionModel()->setCurrentIndex(model_->IndexOf(shown), QItemSelectionModel::ClearAndSelect);
  } else {
    selectionModel()->clear();
  }
  showing_ = false;
}

NodeHandle TreeView::OpenParentsOf(const NodeHandle& node) {
  std::vector<NodeHandle> closed;
  for (NodeHandle parent = node ? node.Parent() : NodeHandle(); parent; parent = parent.Parent()) {
    if (!parent.Expanded()) closed.push_back(parent);
  }
  if (closed.empty()) return node;
  const QString key = node.Key();
  for (auto& parent : std::ranges::reverse_view(closed)) {
    if (parent) parent.SetExpanded(true);
  }
  // Building a branch may have put a new node in the old one's place.
  if (node) return node;
  return key.isEmpty() ? NodeHandle() : model_->Find(key);
}

void TreeView::RestoreAfterReset() {
  // The texts are measured again as the rows show.
  if (fit_texts_) {
    widest_ = 0;
    MeasureRows({}, 0, model_->rowCount() - 1);
    header()->resizeSection(0, widest_);
  }
  showing_ = true;
  for (const NodeHandle& node : model_->ExpandedNodes()) {
    const QModelIndex index = model_->IndexOf(node);
    if (isExpanded(index)) {
      // Opened while the update ran, so measured against the width that the reset has just forgotten.
      MeasureRows(index, 0, model_->rowCount(index) - 1);
    } else {
      setExpanded(index, true);  // measured as it opens
    }
  }
  showing_ = false;
  // Within the reset no branch may be built: the selection is shown as the model holds it.
  restoring_ = true;
  ShowSelection(model_->SelectedItem());
  restoring_ = false;
  executeDelayedItemsLayout();
  verticalScrollBar()->setValue(scroll_before_reset_);
}

void TreeView::OnViewExpanded(const QModelIndex& index, bool expanded) {
  if (showing_) return;
  NodeHandle node = model_->NodeOf(index);
  if (node) node.SetExpanded(expanded);
}

bool TreeView::OnExpandSign(const QModelIndex& index, const QPoint& point) const {
  if (!index.isValid() || !model_->hasChildren(index)) return false;
  const QRect item = visualRect(index);
  return point.x() < item.left() && point.x() >= item.left() - indentation();
}

void TreeView::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  Q_EMIT MouseDown(event->button(), event->modifiers(), point);
  pressed_ = {};
  dragging_ = false;
  swallow_release_ = false;
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  const QModelIndex index = indexAt(point);
  NodeHandle node = model_->NodeOf(index);
  if (!node) return;
  if (OnExpandSign(index, point)) {
    node.SetExpanded(!node.Expanded());
    return;
  }
  pressed_ = node;
  press_point_ = point;
}

void TreeView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  Q_EMIT MouseMove(event->buttons(), event->modifiers(), point);
  if (event->buttons() == Qt::NoButton) {
    QTreeView::mouseMoveEvent(event);  // hover
    return;
  }
  if (pressed_ && (event->buttons() & Qt::LeftButton) && !dragging_ &&
      (point - press_point_).manhattanLength() >= QApplication::startDragDistance()) {
    dragging_ = true;
    StartDrag(pressed_);
  }
}

std::unique_ptr<QMimeData> TreeView::DragData(const NodeHandle& node) const {
  const QString text = drag_text_ ? drag_text_(node) : QString();
  auto mime = std::make_unique<QMimeData>();
  if (!text.isEmpty()) mime->setText(text);
  const bool more = drag_data_ && drag_data_(node, *mime);
  if (text.isEmpty() && !more) return nullptr;
  return mime;
}

void TreeView::StartDrag(NodeHandle node) {  // NOLINT(performance-unnecessary-value-param): see the header
  std::unique_ptr<QMimeData> mime = DragData(node);
  if (!mime) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(mime.release());
  const QModelIndex index = model_->IndexOf(node);
  const auto icon = qvariant_cast<QIcon>(model_->data(index, Qt::DecorationRole));
  if (!icon.isNull()) drag->setPixmap(icon.pixmap(iconSize(), devicePixelRatioF()));
  const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
  // The drag took the release of the button.
  pressed_ = {};
  Q_EMIT DragCompleted(node, action);
}

void TreeView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    Q_EMIT ContextMenuRequested(HitTest(point), viewport()->mapToGlobal(point));
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  const NodeHandle pressed = pressed_;
  const bool clicked = !swallow_release_ && !dragging_ && pressed && HitTest(point) == pressed;
  pressed_ = {};
  dragging_ = false;
  swallow_release_ = false;
  if (!clicked) return;
  const QScopedValueRollback<bool> pointer(clicking_, true);
  SelectByUser(pressed, ClickSource::Mouse);
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() != Qt::LeftButton) return;
  swallow_release_ = true;
  const QModelIndex index = indexAt(point);
  NodeHandle node = model_->NodeOf(index);
  if (!node) return;
  if (OnExpandSign(index, point)) {
    node.SetExpanded(!node.Expanded());
    return;
  }
  if (expandsOnDoubleClick() && node.Children() > 0) node.SetExpanded(!node.Expanded());
  if (node) Q_EMIT DoubleClick(node);
}

void TreeView::keyPressEvent(QKeyEvent* event) {
  NodeHandle node = model_->SelectedItem();
  const auto move = [&](QAbstractItemView::CursorAction action) {
    const QModelIndex target = moveCursor(action, event->modifiers());
    const NodeHandle next = model_->NodeOf(target);
    if (next && next != node) SelectByUser(next, ClickSource::Keyboard);
  };
  switch (event->key()) {
    case Qt::Key_Up:
      move(MoveUp);
      break;
    case Qt::Key_Down:
      move(MoveDown);
      break;
    case Qt::Key_PageUp:
      move(MovePageUp);
      break;
    case Qt::Key_PageDown:
      move(MovePageDown);
      break;
    case Qt::Key_Home:
      move(MoveHome);
      break;
    case Qt::Key_End:
      move(MoveEnd);
      break;
    case Qt::Key_Right:
      if (!node) {
        move(MoveDown);
      } else if (node.Children() > 0 && !node.Expanded()) {
        node.SetExpanded(true);
      } else if (node.Expanded() && model_->IndexOf(node.Child()).isValid()) {  // no row: a stand-in
        SelectByUser(node.Child(), ClickSource::Keyboard);
      }
      break;
    case Qt::Key_Left:
      if (!node) break;
      if (node.Expanded() && node.Children() > 0) {
        node.SetExpanded(false);
      } else if (node.Parent()) {
        SelectByUser(node.Parent(), ClickSource::Keyboard);
      }
      break;
    case Qt::Key_Plus:
      if (node && node.Children() > 0) node.SetExpanded(true);
      break;
    case Qt::Key_Minus:
      if (node) node.SetExpanded(false);
      break;
    case Qt::Key_Asterisk:
      if (node) ExpandAll(node);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (node) {
        scrollTo(model_->IndexOf(node));
        Q_EMIT NodeClick(node, ClickSource::Mouse);
      }
      break;
    case Qt::Key_F2:
      if (node && model_->LabelEditing()) {
        bool cancel = false;
        Q_EMIT BeforeLabelEdit(node, &cancel);
        if (!cancel && node) {
          editing_ = model_->IndexOf(node);
          edit(editing_);
        }
      }
      break;
    case Qt::Key_Menu:
      AskForMenu(node);
      break;
    case Qt::Key_F10:
      if (event->modifiers() & Qt::ShiftModifier) {
        AskForMenu(node);
        break;
      }
      QTreeView::keyPressEvent(event);
      return;
    default: {
      // Typing a name jumps to it, as moving with the arrows does.
      QTreeView::keyPressEvent(event);
      const NodeHandle now = model_->NodeOf(currentIndex());
      if (now && now != node) {
        model_->SetSelectedItem(now);
        Q_EMIT NodeClick(now, ClickSource::Keyboard);
      }
      return;
    }
  }
  event->accept();
}

void TreeView::AskForMenu(const NodeHandle& node) {
  // The menu opens over the node, as it would under the pointer.
  const QRect rect = node ? visualRect(model_->IndexOf(node)) : QRect();
  Q_EMIT ContextMenuRequested(node, viewport()->mapToGlobal(rect.isValid() ? rect.center() : QPoint(0, 0)));
}

void TreeView::contextMenuEvent(QContextMenuEvent* event) {
  // The right button's release and the keys already asked for it.
  event->accept();
}

bool TreeView::Takes(const QMimeData* mime) const {
  if (!mime) return false;
  if (mime->hasText()) return true;
  for (const QString& format : drop_formats_) {
    if (mime->hasFormat(format)) return true;
  }
  return false;
}

void TreeView::dragEnterEvent(QDragEnterEvent* event) {
  if (Takes(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void TreeView::dragMoveEvent(QDragMoveEvent* event) {
  if (!Takes(event->mimeData())) {
    event->ignore();
    return;
  }
  const QPoint point = event->position().toPoint();
  // Near the top or the bottom the view scrolls a line a move, so that a target out of sight can be reached.
  const int margin = std::max(4, fontMetrics().height() / 2);
  if (point.y() < margin) {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  } else if (point.y() >= viewport()->height() - margin) {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
  bool accept = true;
  Q_EMIT DragOver(HitTest(point), event->mimeData()->text(), point, &accept);
  if (accept) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void TreeView::dragLeaveEvent(QDragLeaveEvent* event) {
  event->accept();
  Q_EMIT DragLeft();
}

void TreeView::dropEvent(QDropEvent* event) {
  if (!Takes(event->mimeData())) {
    event->ignore();
    return;
  }
  const QPoint point = event->position().toPoint();
  event->acceptProposedAction();
  Q_EMIT TextDropped(HitTest(point), event->mimeData()->text(), point, event->dropAction());
}

}  // namespace controls
