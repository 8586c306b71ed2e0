#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

#include "toolbar/tool_band.h"

// The band's side of customising: buttons pressed, dragged along the band or off it, tools and separators dropped
// from the customiser's list, and the marker that shows where a drop will land.

namespace toolbar {

using core::Option;

std::optional<ToolId> DraggedTool(const QMimeData* data) {
  if (!data || !data->hasFormat(QString::fromLatin1(kToolMimeFormat))) return std::nullopt;
  bool ok = false;
  const int id = QString::fromLatin1(data->data(QString::fromLatin1(kToolMimeFormat))).trimmed().toInt(&ok);
  if (!ok || !(IsBandTool(id) || id == kSeparator)) return std::nullopt;
  return id;
}

void ToolBand::ButtonPressed(int, Qt::MouseButton button, QPoint point) {
  press_point_ = button == Qt::LeftButton ? std::optional<QPoint>(point) : std::nullopt;
}

void ToolBand::ButtonMoved(int index, Qt::MouseButtons mouse, QPoint point) {
  for (controls::SoftButton* other : buttons_) {
    if (other->Index() != index && other->Hovered()) other->DropHover();
  }
  if (!customizing_ || !(mouse & Qt::LeftButton) || !press_point_) return;
  const QPoint moved = point - *press_point_;
  if (std::abs(moved.x()) <= 1 && std::abs(moved.y()) <= 1) return;
  if (index < 0 || index >= int(buttons_.size())) return;
  DragButton(buttons_[std::size_t(index)]);
}

void ToolBand::DragButton(controls::SoftButton* button) {
  press_point_.reset();
  drop_target_.reset();
  dragged_ = button;
  button->StartDrag();
  const QPointer<controls::SoftButton> dragged = dragged_;
  dragged_.clear();
  EraseMarker();
  // Replaced by the drop while its drag ran: it goes now, after its own event.
  if (dragged && std::find(buttons_.begin(), buttons_.end(), dragged.data()) == buttons_.end()) {
    dragged->deleteLater();
  }
}

int PositionOfButton(const Layout& layout, int index) {
  int k = 0;
  for (int i = 0; i < int(layout.size()); ++i) {
    if (layout[std::size_t(i)] == kSeparator) continue;
    if (k++ == index) return i;
  }
  return -1;
}

std::optional<DropTarget> ToolBand::TargetAt(QPoint point) const {
  if (!settings_.options[Option::DisplayToolbar] || !InDropZone(layouts_.edge, size(), point)) return std::nullopt;
  return DropTargetAt(layouts_.current, placement_, AlongOf(layouts_.edge, point));
}

void ToolBand::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* mime = event->mimeData();
  if ((customizing_ && controls::SoftButtonMime::SourceOf(mime)) || DraggedTool(mime)) {
    event->acceptProposedAction();
    dragMoveEvent(event);
    return;
  }
  event->ignore();
}

void ToolBand::dragMoveEvent(QDragMoveEvent* event) {
  const QPoint point = event->position().toPoint();
  const QMimeData* mime = event->mimeData();
  if (controls::SoftButton* source = controls::SoftButtonMime::SourceOf(mime)) {
    // A button dropped anywhere on the window leaves the band or moves along it.
    event->acceptProposedAction();
    if (!InDropZone(layouts_.edge, size(), point)) {
      EraseMarker();
      drop_target_.reset();
      return;
    }
    const auto target = TargetAt(point);
    if (!target) return;  // between two buttons: the marker stays
    const int own = PositionOfButton(layouts_.current, source->Index());
    drop_target_ = target;
    SetMarker(target->slot == own || target->slot == own + 1 ? std::nullopt : std::optional<int>(target->marker));
    return;
  }
  if (DraggedTool(mime)) {
    const auto target = TargetAt(point);
    if (target) {
      drop_target_ = target;
      SetMarker(target->marker);
      event->acceptProposedAction();
    } else {
      if (!InDropZone(layouts_.edge, size(), point)) EraseMarker();
      event->ignore();
    }
    return;
  }
  event->ignore();
}

void ToolBand::dragLeaveEvent(QDragLeaveEvent* event) {
  EraseMarker();
  event->accept();
}

void ToolBand::dropEvent(QDropEvent* event) {
  const QPoint point = event->position().toPoint();
  const QMimeData* mime = event->mimeData();
  const auto target = TargetAt(point);
  const auto slot_target = target ? target : drop_target_;
  EraseMarker();
  if (controls::SoftButton* source = controls::SoftButtonMime::SourceOf(mime); source && customizing_) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
    const int own = PositionOfButton(layouts_.current, source->Index());
    if (own < 0) return;
    if (!InDropZone(layouts_.edge, size(), point)) {
      SetLayout(RemoveAt(layouts_.current, own));
      return;
    }
    if (!slot_target) return;
    if (slot_target->slot == own) {
      // Dropped back on its own first half: a separator goes in front of it, unless the drop was at its very start.
      const int start = AlongOf(layouts_.edge, source->pos());
      if (AlongOf(layouts_.edge, point) >= start + 5) {
        Layout changed = InsertSeparatorBefore(layouts_.current, own);
        if (changed != layouts_.current) SetLayout(std::move(changed));
      }
      return;
    }
    Layout moved = MoveToSlot(layouts_.current, own, slot_target->slot);
    if (moved != layouts_.current) SetLayout(std::move(moved));
    return;
  }
  if (const auto tool = DraggedTool(mime)) {
    if (!slot_target || !InDropZone(layouts_.edge, size(), point)) {
      event->ignore();
      return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    SetLayout(InsertAt(layouts_.current, slot_target->slot, *tool));
    return;
  }
  event->ignore();
}

void ToolBand::mousePressEvent(QMouseEvent* event) {
  grabbed_separator_ = -1;
  separator_dragging_ = false;
  drop_target_.reset();
  const QPoint point = event->position().toPoint();
  if (event->button() != Qt::LeftButton || !customizing_ || !BandShown()) return;
  if (!InDropZone(layouts_.edge, size(), point)) return;
  grabbed_separator_ = SeparatorAt(layouts_.current, placement_, AlongOf(layouts_.edge, point));
}

void ToolBand::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  for (controls::SoftButton* button : buttons_) {
    if (button->Hovered()) button->DropHover();
  }
  FollowMouse(point, false);
  if (!customizing_) return;
  if (event->buttons() & Qt::LeftButton) {
    if (grabbed_separator_ < 0) return;
    separator_dragging_ = true;
    const auto target = TargetAt(point);
    if (!InDropZone(layouts_.edge, size(), point)) {
      EraseMarker();
      drop_target_.reset();
    } else if (target) {
      const bool stays = target->slot == grabbed_separator_ || target->slot == grabbed_separator_ + 1;
      drop_target_ = stays ? std::nullopt : target;
      SetMarker(stays ? std::nullopt : std::optional<int>(target->marker));
    }
    return;
  }
  if (event->buttons() == Qt::NoButton) {
    const bool over_separator = BandShown() && InDropZone(layouts_.edge, size(), point) &&
                                SeparatorAt(layouts_.current, placement_, AlongOf(layouts_.edge, point)) >= 0;
    if (over_separator) {
      setCursor(IsHorizontal(layouts_.edge) ? Qt::SplitHCursor : Qt::SplitVCursor);
    } else {
      unsetCursor();
    }
  }
}

void ToolBand::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    if (settings_.options[Option::DisplayToolbar]) {
      SyncMenus();
      popup_.popup(mapToGlobal(point));
    }
    return;
  }
  const int grabbed = grabbed_separator_;
  const bool dragged = separator_dragging_;
  const auto target = drop_target_;
  grabbed_separator_ = -1;
  separator_dragging_ = false;
  drop_target_.reset();
  EraseMarker();
  if (grabbed < 0 || !dragged || !customizing_) return;
  if (central_ && central_->geometry().contains(point)) {
    // A separator let go over the tree leaves the layout.
    SetLayout(RemoveAt(layouts_.current, grabbed));
    return;
  }
  if (!target || !InDropZone(layouts_.edge, size(), point)) return;
  Layout moved = MoveToSlot(layouts_.current, grabbed, target->slot);
  if (moved != layouts_.current) SetLayout(std::move(moved));
}

}  // namespace toolbar
