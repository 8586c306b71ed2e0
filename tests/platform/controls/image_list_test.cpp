#include "platform/controls/image_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>

namespace {

TEST(ImageList, NumbersFromOneAndAddsAfterTheLast) {
  controls::ImageList images;
  EXPECT_TRUE(images.SetFromTheme(1, "folder"));
  EXPECT_FALSE(images.SetFromTheme(3, "no-such-icon-anywhere"));
  EXPECT_EQ(images.Count(), 3);
  EXPECT_FALSE(images.Icon(1).isNull());
  EXPECT_TRUE(images.Icon(2).isNull()) << "a gap stays empty";
  EXPECT_TRUE(images.Icon(0).isNull());
  EXPECT_TRUE(images.Icon(99).isNull());
  images.Set(147, QIcon::fromTheme("edit-copy"));
  EXPECT_EQ(images.Add(QIcon::fromTheme("edit-paste")), 148);
  images.Set(0, QIcon::fromTheme("edit-cut"));
  EXPECT_EQ(images.Count(), 148);
}

TEST(ImageList, PicturesAreSharpAtTwiceThePixels) {
  controls::ImageList images;
  ASSERT_TRUE(images.SetFromTheme(1, "document-save"));
  const QPixmap normal = images.Pixmap(1, 1.0);
  const QPixmap doubled = images.Pixmap(1, 2.0);
  EXPECT_EQ(normal.size(), QSize(16, 16));
  EXPECT_EQ(doubled.size(), QSize(32, 32));
  EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(16, 16));
  // Drawn anew from the scalable source, not the small picture blown up.
  const QImage blown = normal.toImage().scaled(32, 32).convertToFormat(QImage::Format_ARGB32);
  EXPECT_NE(doubled.toImage().convertToFormat(QImage::Format_ARGB32), blown);
}

TEST(ImageList, AWideListKeepsSquareIconsAtTheLeftAndBadgesScale) {
  controls::ImageList images(QSize(24, 16));
  const QIcon badged = controls::WithBadge(QIcon::fromTheme("code-class"), QIcon::fromTheme("emblem-locked"));
  images.Set(1, badged);
  const QImage picture = images.Pixmap(1, 2.0).toImage();
  EXPECT_EQ(picture.size(), QSize(48, 32));
  int right_column_drawn = 0;
  for (int y = 0; y < picture.height(); ++y) right_column_drawn += qAlpha(picture.pixel(47, y)) > 0 ? 1 : 0;
  EXPECT_EQ(right_column_drawn, 0) << "the square icon does not stretch across the wide cell";
  int drawn = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
  }
  EXPECT_GT(drawn, 50);
}

/// The mean lightness of the drawn pixels of a picture.
int DrawnLightness(const QImage& image) {
  long long sum = 0;
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      if (colour.alpha() < 128) continue;
      sum += colour.lightness();
      ++count;
    }
  }
  return count == 0 ? -1 : int(sum / count);
}

TEST(IconTheme, FollowsTheApplicationPaletteAndRedrawsIconsMadeBefore) {
  const QPalette light = QApplication::palette();
  ASSERT_GE(light.color(QPalette::Window).lightness(), 128) << "the tests start from a light palette";
  ASSERT_EQ(QIcon::themeName(), "breeze");
  // Made under the light palette, as the tree's pictures are at start.
  const QIcon icon = QIcon::fromTheme("code-class");
  ASSERT_FALSE(icon.isNull());
  const int on_light = DrawnLightness(icon.pixmap(32, 32).toImage());

  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  QApplication::setPalette(dark);
  EXPECT_EQ(QIcon::themeName(), "breeze-dark");
  const int on_dark = DrawnLightness(icon.pixmap(32, 32).toImage());
  EXPECT_GT(on_dark, on_light + 40) << "the same icon is drawn light on the dark palette";

  QApplication::setPalette(light);
  EXPECT_EQ(QIcon::themeName(), "breeze");
  EXPECT_EQ(DrawnLightness(icon.pixmap(32, 32).toImage()), on_light);
}

TEST(IconTheme, AVariantIsTakenOnlyWhenInstalled) {
  QPalette dark;
  dark.setColor(QPalette::Window, Qt::black);
  EXPECT_EQ(controls::IconThemeFor("breeze", dark), "breeze-dark");
  EXPECT_EQ(controls::IconThemeFor("no-such-theme", dark), "no-such-theme");
  QPalette light;
  light.setColor(QPalette::Window, Qt::white);
  EXPECT_EQ(controls::IconThemeFor("breeze", light), "breeze");
}

}  // namespace
