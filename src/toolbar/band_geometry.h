#pragma once
/// Where the band puts its buttons, separators, frame and insertion marker along one edge of its window, where the
/// tree goes beside it, and where a point over the band falls between the entries of the layout. All in pixels of
/// the window's inner area, from its top left corner.

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

#include "toolbar/layouts.h"

namespace toolbar {

namespace band {
inline constexpr int kFirst = 5;             // along position of the first entry
inline constexpr int kButtonAdvance = 27;    // a button and the gap after it
inline constexpr int kSeparatorAdvance = 4;  // a separator
inline constexpr int kButtonSize = 25;
inline constexpr int kButtonInset = 4;  // from the window's edge across the band
inline constexpr int kDepth = 34;       // kept free of the tree
inline constexpr int kZoneDepth = 39;   // takes drops
inline constexpr int kMinTreeWidth = 65;
inline constexpr int kMinTreeHeight = 48;
}  // namespace band

bool IsHorizontal(Edge edge);

struct BandPlacement {
  /// The top left corner of each button, in the order of the layout's tools.
  std::vector<QPoint> buttons;
  /// The along position at which each separator starts, in band order.
  std::vector<int> separators;
  /// The along position where each entry starts; one per entry of the layout.
  std::vector<int> entry_starts;
};

/// The buttons and separators of a layout along the edge of a window of that size.
BandPlacement PlaceBand(const Layout& layout, Edge edge, QSize window);

/// The tree's rectangle beside a shown band, or filling the window less a pixel when the band is not shown; none
/// when the window is too small to lay out, and the tree then stays where it was.
std::optional<QRect> TreeRect(Edge edge, QSize window, bool band_shown);

/// A line of the etched frame or of a separator: the dark line, or the light one beside it.
struct EtchedLine {
  QLine line;
  bool shadow = true;
};
/// The frame around the band, closed at its far end only when the last button ends short of it, and the etched pair
/// of each separator that starts more than three pixels short of the window's far edge.
std::vector<EtchedLine> BandLines(const BandPlacement& placement, Edge edge, QSize window);

/// Whether a point lies where the band takes drops: deeper than the band itself, short of the window's ends.
bool InDropZone(Edge edge, QSize window, QPoint point);
/// The coordinate along the band.
int AlongOf(Edge edge, QPoint point);

/// Where a dragged item would go: the slot and the along position of the marker that shows it.
struct DropTarget {
  int slot = 0;
  int marker = 0;
  friend bool operator==(const DropTarget&, const DropTarget&) = default;
};
/// The slot for an along position: in front of an entry when the point lies on its first half, behind it on its
/// second, behind the last entry past the end, in front of the first before the start; none in the gap between two
/// buttons. An empty layout takes every point, at slot 0.
std::optional<DropTarget> DropTargetAt(const Layout& layout, const BandPlacement& placement, int along);

/// The I-shaped insertion marker across the band at an along position.
std::vector<QLine> MarkerLines(Edge edge, QSize window, int along);

/// The separator whose etched line lies under an along position, as an index into the layout; -1 for none.
int SeparatorAt(const Layout& layout, const BandPlacement& placement, int along);

/// How many more buttons the customiser lets the user add along a band of `available` pixels: it counts five
/// pixels a separator and keeps twelve spare. Zero or less when the band is full.
int RoomLeft(const Layout& layout, int available);

}  // namespace toolbar
