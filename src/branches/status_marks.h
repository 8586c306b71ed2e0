#pragma once
/// The source-control mark over a project's or component's picture: a red check mark, an open or a closed padlock
/// painted over the left edge of the node's image, chosen from the status bits that the object model reports.

#include <QImage>
#include <QPixmap>
#include <vector>

namespace branches {

enum class StatusMarkKind : int { None = 0, Check = 1, OpenLock = 2, ClosedLock = 3 };

/// The first rule that holds: bit 2 a check mark, bit 4 a closed padlock, bits 1, 32 or 512 an open padlock.
StatusMarkKind StatusMarkOf(int status_bits);

/// One pixel of a mark; the colour is stored as blue, green, red from the high byte down (&HFF is red).
struct MarkPixel {
  int x = 0;
  int y = 0;
  int bgr = 0;
  friend bool operator==(const MarkPixel&, const MarkPixel&) = default;
};
/// The pixels of a mark in the order they are painted (later ones over earlier ones). `page` draws the sheet of
/// paper behind the check mark that wide images have room for.
std::vector<MarkPixel> StatusMarkPixels(bool page, StatusMarkKind kind);

/// The node's picture with the mark over it, `width` (16, or 24 for wide images) by 16 pixels; a null image for
/// kind None, when the node keeps its own picture.
QImage ComposeStatusImage(const QPixmap& base, int width, StatusMarkKind kind);

}  // namespace branches
