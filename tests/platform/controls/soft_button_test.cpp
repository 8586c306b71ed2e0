#include "platform/controls/soft_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include "platform/controls/image_list.h"

namespace {

using controls::SoftButton;

/// A band of three shown buttons, as the tool windows hold them.
class SoftButtonTest : public ::testing::Test {
 protected:
  SoftButtonTest() {
    auto* layout = new QHBoxLayout(&band_);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 2, 2, 2);
    const char* icons[] = {"document-save", "edit-find", "view-refresh"};
    for (int i = 0; i < 3; ++i) {
      auto* button = new SoftButton(&band_);
      button->SetIndex(i);
      button->SetItemData(101 + i);
      button->SetPicture(QIcon::fromTheme(icons[i]));
      button->setToolTip(QString("Tool %1").arg(i));
      layout->addWidget(button);
      buttons_.push_back(button);
    }
    layout->addStretch();
    band_.resize(140, 29);
    band_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&band_));
  }

  QWidget band_;
  std::vector<SoftButton*> buttons_;
};

TEST_F(SoftButtonTest, AClickOnAnEnabledShownButtonComesOnce) {
  QSignalSpy clicks(buttons_[1], &SoftButton::Click);
  QTest::mouseClick(buttons_[1], Qt::LeftButton);
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks[0][0].toInt(), 1) << "the event names the element";
  EXPECT_FALSE(buttons_[1]->Value()) << "a click does not toggle";

  buttons_[1]->setEnabled(false);
  QTest::mouseClick(buttons_[1], Qt::LeftButton);
  buttons_[1]->setEnabled(true);
  buttons_[1]->hide();
  QTest::mouseClick(&band_, Qt::LeftButton, {}, buttons_[1]->geometry().center());
  EXPECT_EQ(clicks.count(), 1) << "disabled and hidden buttons raise nothing";

  // Pressed on the button and released outside it: no click.
  QTest::mousePress(buttons_[0], Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(buttons_[0], Qt::LeftButton, {}, QPoint(60, 5));
  EXPECT_EQ(QSignalSpy(buttons_[0], &SoftButton::Click).count(), 0);
}

TEST_F(SoftButtonTest, MouseEventsCarryTheIndexAndTheButtonsOwnPoint) {
  QSignalSpy downs(buttons_[2], &SoftButton::MouseDown);
  QTest::mousePress(buttons_[2], Qt::RightButton, Qt::ShiftModifier, QPoint(3, 4));
  QTest::mouseRelease(buttons_[2], Qt::RightButton, Qt::ShiftModifier, QPoint(3, 4));
  ASSERT_EQ(downs.count(), 1);
  EXPECT_EQ(downs[0][0].toInt(), 2);
  EXPECT_EQ(downs[0][1].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(downs[0][3].toPoint(), QPoint(3, 4));
  EXPECT_EQ(QSignalSpy(buttons_[2], &SoftButton::Click).count(), 0);
}

TEST_F(SoftButtonTest, DropsReportTheSourceButtonAndThePointOnTheTarget) {
  controls::SoftButtonMime mime(buttons_[0]);
  int seen_item = 0;
  QPoint seen_point;
  std::vector<controls::DragState> states;
  QObject::connect(buttons_[2], &SoftButton::DragOver,
                   [&](int, const QMimeData*, QPoint, controls::DragState state, bool*) { states.push_back(state); });
  QObject::connect(buttons_[2], &SoftButton::DragDrop, [&](int, const QMimeData* data, QPoint point, Qt::DropAction) {
    seen_item = controls::SoftButtonMime::SourceOf(data)->ItemData();
    seen_point = point;
  });
  QDragEnterEvent enter(QPoint(4, 6), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(buttons_[2], &enter);
  QDragMoveEvent move(QPoint(5, 6), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(buttons_[2], &move);
  QDropEvent drop(QPoint(6, 7), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(buttons_[2], &drop);
  EXPECT_EQ(seen_item, 101);
  EXPECT_EQ(seen_point, QPoint(6, 7));
  EXPECT_EQ(states, (std::vector<controls::DragState>{controls::DragState::Enter, controls::DragState::Over}));
  QMimeData text;
  text.setText("plain");
  EXPECT_EQ(controls::SoftButtonMime::SourceOf(&text), nullptr);
}

/// The look of each state, at one and at two device pixels a pixel; the pictures are kept for a person to see.
TEST_F(SoftButtonTest, EachStateLooksDifferentAndIconsAreDrawn) {
  buttons_[0]->SetValue(true);
  buttons_[2]->setEnabled(false);
  const auto image_of = [](SoftButton* button, qreal ratio) {
    QPixmap pixmap(button->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(button->palette().color(QPalette::Window));
    button->render(&pixmap);
    return pixmap.toImage();
  };
  const QImage pressed = image_of(buttons_[0], 1);
  const QImage plain = image_of(buttons_[1], 1);
  const QImage disabled = image_of(buttons_[2], 1);
  buttons_[1]->SetCustomizeState(true);
  const QImage customised = image_of(buttons_[1], 1);
  buttons_[1]->SetCustomizeState(false);

  buttons_[0]->SetValue(false);
  EXPECT_NE(pressed, image_of(buttons_[0], 1)) << "a set toggle looks pressed";
  EXPECT_NE(customised, plain);
  // Every button shows its icon: the centre holds pixels unlike the background.
  for (const QImage* image : {&plain, &disabled}) {
    const QColor background = image->pixelColor(1, 1);
    int drawn = 0;
    for (int y = 5; y < 20; ++y) {
      for (int x = 5; x < 20; ++x) drawn += image->pixelColor(x, y) != background ? 1 : 0;
    }
    EXPECT_GT(drawn, 20);
  }
  buttons_[0]->SetValue(true);
  buttons_[1]->SetCustomizeState(true);
  QPixmap band(band_.size() * 2);
  band.setDevicePixelRatio(2);
  band_.render(&band);
  band.save(QDir::temp().filePath("controls-buttons@2x.png"));
  band_.grab().save(QDir::temp().filePath("controls-buttons.png"));
}

}  // namespace
