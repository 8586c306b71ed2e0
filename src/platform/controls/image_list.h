#pragma once
/// The numbered pictures that trees and buttons show, as the old image-list control held them: 1-based, a fixed
/// size for all, the program's own set first and images added later after it. Icons stay scalable, so they are drawn
/// sharp at any device pixel ratio.

#include <QIcon>
#include <QPalette>
#include <QSize>
#include <QString>
#include <vector>

namespace controls {

class ImageList {
 public:
  /// Sixteen pixels square unless a caller wants its images wider (24 × 16 for a picture with a badge beside it).
  explicit ImageList(QSize size = QSize(16, 16));

  QSize Size() const { return size_; }
  /// How many numbers are taken; the highest number is Count().
  int Count() const { return int(icons_.size()); }

  /// Puts an icon at a number, growing the list with empty places when needed. Number 0 and below are refused.
  void Set(int index, const QIcon& icon);
  /// The desktop theme's icon of that name; when the theme has none, the SVG file given as fallback (a resource
  /// path such as ":/icons/member.svg"). Returns false when neither gives a picture, and leaves the place empty.
  bool SetFromTheme(int index, const QString& theme_name, const QString& fallback_svg = {});
  /// Adds an icon after the last number and returns its number.
  int Add(const QIcon& icon);

  /// The icon at a number; an empty icon for 0, for a number out of range and for an empty place.
  QIcon Icon(int index) const;
  /// The picture at the list's size for a screen of that pixel ratio.
  QPixmap Pixmap(int index, qreal device_pixel_ratio = 1.0) const;

 private:
  QSize size_;
  std::vector<QIcon> icons_;
};

/// Makes sure QIcon::fromTheme finds the icons that the menus and views name: the desktop's icon folders are
/// searched even where the platform names none (off screen, in tests and the test driver), and the named theme is
/// used, in its dark variant while the application's palette is dark, whatever set the palette (the desktop's theme
/// or the program). The variant follows when the palette changes later. The program calls it once at start.
void UseIconTheme(const QString& theme_name = QStringLiteral("breeze"));

/// The theme's variant for a palette: "NAME-dark" when the window colour is dark and that variant is installed.
QString IconThemeFor(const QString& theme_name, const QPalette& palette);

/// An icon drawn as a base picture with a small one over its lower right corner, scaled together at any size.
QIcon WithBadge(const QIcon& base, const QIcon& badge);

}  // namespace controls
