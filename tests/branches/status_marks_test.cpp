#include "branches/status_marks.h"

#include <gtest/gtest.h>

#include <QColor>

#include "module_fixture.h"

namespace {

using branches::MarkPixel;
using branches::StatusMarkKind;

TEST(StatusMarkOf, TheFirstRuleThatHolds) {
  const std::pair<int, StatusMarkKind> cases[] = {
      {0, StatusMarkKind::None},           {8, StatusMarkKind::None},     {16, StatusMarkKind::None},
      {64, StatusMarkKind::None},          {2, StatusMarkKind::Check},    {2 | 4, StatusMarkKind::Check},
      {4 | 1, StatusMarkKind::ClosedLock}, {1, StatusMarkKind::OpenLock}, {32, StatusMarkKind::OpenLock},
      {0x200, StatusMarkKind::OpenLock},
  };
  for (const auto& [bits, kind] : cases) EXPECT_EQ(branches::StatusMarkOf(bits), kind) << bits;
}

std::vector<std::pair<int, int>> Where(const std::vector<MarkPixel>& pixels, int bgr) {
  std::vector<std::pair<int, int>> where;
  for (const MarkPixel& pixel : pixels) {
    if (pixel.bgr == bgr) where.emplace_back(pixel.x, pixel.y);
  }
  return where;
}

TEST(StatusMarkPixels, DrawTheMarksWhereTheyBelong) {
  const std::vector<std::pair<int, int>> check = {{5, 2}, {5, 3}, {4, 4}, {4, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9},
                                                  {2, 7}, {2, 8}, {2, 9}, {1, 6}, {1, 7}, {1, 8}, {0, 7}};
  EXPECT_EQ(Where(branches::StatusMarkPixels(false, StatusMarkKind::Check), 0xFF), check);
  std::vector<std::pair<int, int>> moved;
  for (const auto& [x, y] : check) moved.emplace_back(x + 2, y);
  const std::vector<MarkPixel> paged = branches::StatusMarkPixels(true, StatusMarkKind::Check);
  EXPECT_EQ(Where(paged, 0xFF), moved);
  EXPECT_EQ(paged.front(), (MarkPixel{0, 5, 0}));  // the sheet comes first

  const std::vector<MarkPixel> open = branches::StatusMarkPixels(false, StatusMarkKind::OpenLock);
  const std::vector<MarkPixel> tail(open.end() - 20, open.end());
  const std::vector<MarkPixel> expected = {
      // the lock body, then the shackle: five dark blue and five black points
      {0, 10, 0},       {0, 12, 0}, {2, 10, 0}, {2, 12, 0},        {3, 9, 0},        {3, 13, 0},       {4, 11, 0},
      {5, 10, 0},       {5, 13, 0}, {6, 11, 0}, {3, 10, 0xC00000}, {1, 8, 0xC00000}, {0, 7, 0xC00000}, {0, 6, 0xC00000},
      {1, 4, 0xC00000}, {2, 8, 0},  {2, 7, 0},  {1, 7, 0},         {0, 5, 0},        {2, 4, 0},
  };
  EXPECT_EQ(tail, expected);
  const std::vector<MarkPixel> closed = branches::StatusMarkPixels(false, StatusMarkKind::ClosedLock);
  EXPECT_EQ(closed.back(), (MarkPixel{5, 8, 0}));
  EXPECT_TRUE(branches::StatusMarkPixels(false, StatusMarkKind::None).empty());
}

TEST(ComposeStatusImage, PaintsTheMarkOverThePicture) {
  QPixmap base(16, 16);
  base.fill(Qt::green);
  EXPECT_TRUE(branches::ComposeStatusImage(base, 16, StatusMarkKind::None).isNull());
  const QImage checked = branches::ComposeStatusImage(base, 24, StatusMarkKind::Check);
  ASSERT_EQ(checked.size(), QSize(24, 16));
  EXPECT_EQ(checked.pixelColor(7, 2), QColor(Qt::red));     // the check mark, moved right beside the sheet
  EXPECT_EQ(checked.pixelColor(0, 5), QColor(Qt::black));   // the sheet
  EXPECT_EQ(checked.pixelColor(20, 2), QColor(Qt::green));  // the picture itself
  const QImage locked = branches::ComposeStatusImage(base, 16, StatusMarkKind::ClosedLock);
  EXPECT_EQ(locked.pixelColor(1, 9), QColor(0, 0, 0xC0));  // the padlock's body, dark blue
}

}  // namespace
