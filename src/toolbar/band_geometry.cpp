#include "toolbar/band_geometry.h"

#include <cmath>

namespace toolbar {

bool IsHorizontal(Edge edge) { return edge == Edge::Top || edge == Edge::Bottom; }

BandPlacement PlaceBand(const Layout& layout, Edge edge, QSize window) {
  BandPlacement placement;
  const int w = window.width();
  const int h = window.height();
  int pos = band::kFirst;
  for (ToolId id : layout) {
    placement.entry_starts.push_back(pos);
    if (id == kSeparator) {
      placement.separators.push_back(pos);
      pos += band::kSeparatorAdvance;
      continue;
    }
    QPoint corner;
    switch (edge) {
      case Edge::Top:
        corner = {pos, band::kButtonInset};
        break;
      case Edge::Bottom:
        corner = {pos, h - band::kButtonInset - band::kButtonSize + 1};
        break;
      case Edge::Left:
        corner = {band::kButtonInset, pos};
        break;
      case Edge::Right:
        corner = {w - band::kButtonInset - band::kButtonSize + 1, pos};
        break;
    }
    placement.buttons.push_back(corner);
    pos += band::kButtonAdvance;
  }
  return placement;
}

std::optional<QRect> TreeRect(Edge edge, QSize window, bool band_shown) {
  const int w = window.width();
  const int h = window.height();
  QRect rect(1, 1, w - 2, h - 2);
  if (band_shown) {
    switch (edge) {
      case Edge::Top:
        rect = QRect(1, band::kDepth, w - 2, h - band::kDepth - 1);
        break;
      case Edge::Bottom:
        rect = QRect(1, 1, w - 2, h - band::kDepth - 1);
        break;
      case Edge::Left:
        rect = QRect(band::kDepth, 1, w - band::kDepth, h - 2);
        break;
      case Edge::Right:
        rect = QRect(1, 1, w - band::kDepth, h - 2);
        break;
    }
  }
  if (rect.width() < band::kMinTreeWidth || rect.height() < band::kMinTreeHeight) return std::nullopt;
  return rect;
}

std::vector<EtchedLine> BandLines(const BandPlacement& placement, Edge edge, QSize window) {
  std::vector<EtchedLine> lines;
  const int w = window.width();
  const int h = window.height();
  const auto add = [&lines](int x1, int y1, int x2, int y2, bool shadow) {
    lines.push_back({QLine(x1, y1, x2, y2), shadow});
  };
  // The far end is closed only when the last button stops short of it; a full band closes itself.
  bool close_end = false;
  if (!placement.buttons.empty()) {
    const QPoint last = placement.buttons.back();
    close_end = IsHorizontal(edge) ? last.x() + 28 < w : last.y() + 28 < h - 2;
  }
  if (IsHorizontal(edge)) {
    const int t = edge == Edge::Top ? 0 : h - 2 - 30;
    const int b = t + 30;
    const int r = w;
    add(1, t, r - 1, t, true);
    add(2, t + 1, r - 2, t + 1, false);
    add(1, b, r - 1, b, true);
    add(1, b + 1, r, b + 1, false);
    add(1, t + 1, 1, b, true);
    add(2, t + 2, 2, b, false);
    if (close_end) {
      add(r - 2, t + 1, r - 2, b, true);
      add(r - 1, t, r - 1, b + 1, false);
    }
  } else {
    const int t = 1;
    const int b = h - 2;
    const int l = edge == Edge::Left ? 0 : w - 32;
    const int r = l + 32;
    add(l, t + 1, l, b, true);
    add(l + 1, t + 2, l + 1, b, false);
    add(r - 2, t + 1, r - 2, b, true);
    add(r - 1, t, r - 1, b + 1, false);
    add(l, t, r - 1, t, true);
    add(l + 1, t + 1, r - 2, t + 1, false);
    if (close_end) {
      add(l, b, r - 1, b, true);
      add(l, b + 1, r, b + 1, false);
    }
  }
  const int far = IsHorizontal(edge) ? w : h;
  for (int s : placement.separators) {
    if (s + 3 >= far) continue;
    switch (edge) {
      case Edge::Top:
        add(s, 2, s, 30, true);
        add(s + 1, 2, s + 1, 30, false);
        break;
      case Edge::Bottom:
        add(s, h - 30, s, h - 2, true);
        add(s + 1, h - 30, s + 1, h - 2, false);
        break;
      case Edge::Left:
        add(2, s, 30, s, true);
        add(2, s + 1, 30, s + 1, false);
        break;
      case Edge::Right:
        add(w - 30, s, w - 2, s, true);
        add(w - 30, s + 1, w - 2, s + 1, false);
        break;
    }
  }
  return lines;
}

bool InDropZone(Edge edge, QSize window, QPoint p) {
  const int w = window.width();
  const int h = window.height();
  switch (edge) {
    case Edge::Top:
      return p.y() < band::kZoneDepth && p.x() > 4 && p.x() < w - 4;
    case Edge::Bottom:
      return p.y() > h - band::kZoneDepth && p.x() > 4 && p.x() < w - 4;
    case Edge::Left:
      return p.x() < band::kZoneDepth && p.y() > 4 && p.y() < h - 4;
    case Edge::Right:
      return p.x() > w - band::kZoneDepth && p.y() > 4 && p.y() < h - 4;
  }
  return false;
}

int AlongOf(Edge edge, QPoint point) { return IsHorizontal(edge) ? point.x() : point.y(); }

std::optional<DropTarget> DropTargetAt(const Layout& layout, const BandPlacement& placement, int along) {
  const int count = int(layout.size());
  if (count == 0) return DropTarget{0, band::kFirst - 2};
  // The regions: a button covers its own 25 pixels; a separator covers the gap in front of it and itself.
  int c = band::kFirst;
  int width = 0;
  int hit = -1;
  std::vector<std::pair<int, int>> regions;
  for (int i = 0; i < count; ++i) {
    if (layout[std::size_t(i)] == kSeparator) {
      c += width;
      width = 6;
    } else {
      c = placement.entry_starts[std::size_t(i)];
      width = band::kButtonSize;
    }
    regions.emplace_back(c, width);
    if (hit < 0 && c <= along && along <= c + width) hit = i;
  }
  bool behind_last = false;
  if (hit < 0) {
    if (along < band::kFirst) {
      hit = 0;
    } else if (along > regions.back().first + regions.back().second) {
      hit = count - 1;
      behind_last = true;
    } else {
      return std::nullopt;
    }
  }
  const auto [start, w] = regions[std::size_t(hit)];
  const bool separator = layout[std::size_t(hit)] == kSeparator;
  const int mid = start + w / 2;
  if (along > mid || behind_last) return DropTarget{behind_last ? count : hit + 1, start + w - (separator ? 2 : 0)};
  return DropTarget{hit, separator ? start : start - 2};
}

std::vector<QLine> MarkerLines(Edge edge, QSize window, int p) {
  int a = 3;
  int b = 29;
  if (edge == Edge::Bottom) {
    a = window.height() - 29;
    b = window.height() - 3;
  } else if (edge == Edge::Right) {
    a = window.width() - 29;
    b = window.width() - 3;
  }
  if (IsHorizontal(edge)) {
    return {QLine(p, a, p, b), QLine(p + 1, a, p + 1, b), QLine(p - 1, a, p + 3, a), QLine(p - 1, b, p + 3, b)};
  }
  return {QLine(a, p, b, p), QLine(a, p + 1, b, p + 1), QLine(a, p - 1, a, p + 3), QLine(b, p - 1, b, p + 3)};
}

int SeparatorAt(const Layout& layout, const BandPlacement& placement, int along) {
  for (int i = 0; i < int(layout.size()); ++i) {
    if (layout[std::size_t(i)] != kSeparator) continue;
    const int s = placement.entry_starts[std::size_t(i)];
    if (s - 1 < along && along < s + 2) return i;
  }
  return -1;
}

int RoomLeft(const Layout& layout, int available) {
  const int used = ButtonCount(layout) * 27 + SeparatorCount(layout) * 5;
  return int(std::floor(double(available - used - 12) / 27.0));
}

}  // namespace toolbar
