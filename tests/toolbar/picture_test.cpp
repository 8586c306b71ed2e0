// The band as a person sees it: every edge, in a narrow and a wide window, at one and two device pixels a pixel.
// With PLEXWORK_SHOTS set the pictures are kept in that folder to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QToolButton>

#include "band_fixture.h"

namespace toolbar::test {
namespace {

class PictureTest : public BandFixture {
 protected:
  QImage Render(qreal ratio) {
    QPixmap pixmap(band_->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(band_->palette().color(QPalette::Window));
    band_->render(&pixmap);
    return pixmap.toImage();
  }
  /// Whether a button's square shows more than the window's plain colour: its picture was drawn.
  static bool ShowsPicture(const QImage& image, QRect rect, qreal ratio) {
    const QRect inner(QPoint(int((rect.left() + 4) * ratio), int((rect.top() + 4) * ratio)),
                      QSize(int(16 * ratio), int(16 * ratio)));
    const QRgb background = image.pixel(inner.topLeft() - QPoint(int(3 * ratio), int(3 * ratio)));
    int differing = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
      for (int x = inner.left(); x <= inner.right(); ++x) differing += image.pixel(x, y) != background;
    }
    return differing > inner.width() * inner.height() / 10;
  }
  void Keep(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("PLEXWORK_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    image.save(folder + u'/' + name + QStringLiteral(".png"));
  }
};

TEST_F(PictureTest, EveryEdgeInANarrowAndAWideWindow) {
  band_->SetAvailability([](ToolId tool) { return tool != 99; });
  band_->ApplyCommandMask(MaskName::Member);                  // some of the default layout's buttons disabled
  settings_.options.Set(core::Option::UseIntelliSync, true);  // and one toggle down
  const char* names[] = {"", "top", "bottom", "left", "right"};
  for (const QSize size : {QSize(260, 260), QSize(900, 640)}) {
    band_->resize(size);
    for (int e = 1; e <= 4; ++e) {
      const Edge edge = static_cast<Edge>(e);
      band_->SetToolbarPosition(edge);
      band_->SyncToggleButtons();
      const QRect window(QPoint(0, 0), size);
      const QRect tree = tree_->geometry();
      std::vector<QRect> seen;
      // A band too short for its buttons offers the rest from the button at its end.
      const bool overflowing = band_->MoreButton()->isVisible();
      if (overflowing) seen.push_back(band_->MoreButton()->geometry());
      for (controls::SoftButton* button : band_->Buttons()) {
        const QRect rect = button->geometry();
        if (!button->isVisible()) {
          EXPECT_TRUE(overflowing) << names[e] << " " << button->ItemData() << " is hidden on a band that fits";
          continue;
        }
        EXPECT_FALSE(rect.intersects(tree)) << names[e] << " " << button->ItemData() << " lies over the tree";
        for (const QRect& other : seen) EXPECT_FALSE(rect.intersects(other)) << names[e] << " buttons overlap";
        seen.push_back(rect);
      }
      // The default layout fits the wide window along every edge, and then no button is cut off.
      const bool fits = IsHorizontal(edge) ? size.width() >= 540 : size.height() >= 540;
      if (fits) {
        for (const QRect& rect : seen) EXPECT_TRUE(window.contains(rect)) << names[e] << " a button is cut off";
      }
      for (const qreal ratio : {1.0, 2.0}) {
        const QImage image = Render(ratio);
        for (controls::SoftButton* button : band_->Buttons()) {
          if (!button->isVisible() || !window.contains(button->geometry())) continue;
          EXPECT_TRUE(ShowsPicture(image, button->geometry(), ratio))
              << names[e] << " tool " << button->ItemData() << " at " << ratio << " is blank";
        }
        if (e == 1 && size.width() > 600) Keep(image.copy(0, 0, int(600 * ratio), int(40 * ratio)), "strip");
        Keep(image, QStringLiteral("band-%1-%2x%3-%4")
                        .arg(QLatin1String(names[e]))
                        .arg(size.width())
                        .arg(size.height())
                        .arg(int(ratio * 100)));
      }
    }
  }
}

TEST_F(PictureTest, DisabledAndPressedButtonsLookDifferent) {
  band_->SetToolbarPosition(Edge::Top);
  band_->SetAvailability([](ToolId) { return true; });
  settings_.options.Set(core::Option::UseIntelliSync, true);
  band_->ApplyCommandMask(MaskName::None);
  band_->SyncToggleButtons();
  ASSERT_TRUE(Button(58)->Value());
  // Copy Code, which the mask decides (View Code follows its component instead).
  ASSERT_FALSE(Button(26)->isEnabled());
  const auto look = [](controls::SoftButton* button) { return button->grab().toImage(); };
  const QImage pressed = look(Button(58));
  const QImage disabled = look(Button(26));
  band_->ApplyCommandMask(MaskName::Code);
  settings_.options.Set(core::Option::UseIntelliSync, false);
  band_->SyncToggleButtons();
  EXPECT_NE(look(Button(58)), pressed);
  EXPECT_NE(look(Button(26)), disabled);
}

}  // namespace
}  // namespace toolbar::test
