#include "branches/status_marks.h"

#include <QColor>
#include <QPainter>

namespace branches {
namespace {

constexpr int kBlack = 0;
constexpr int kRed = 0xFF;
constexpr int kDarkBlue = 0xC00000;
constexpr int kLightGrey = 0xC0C0C0;
constexpr int kWhite = 0xFFFFFF;

// x, y pairs, as the static tables hold them.
constexpr int kCheckMark[] = {7, 2, 7, 3, 6, 4, 6, 5, 5, 6, 5, 7, 5, 8, 5, 9, 4, 7, 4, 8, 4, 9, 3, 6, 3, 7, 3, 8, 2, 7};
constexpr int kLockBody[] = {8, 10, 8, 12, 10, 10, 10, 12, 11, 9, 11, 13, 12, 11, 13, 10, 13, 13, 14, 11};
constexpr int kOpenLock[] = {11, 10, 9, 8, 8, 7, 8, 6, 9, 4, 10, 8, 10, 7, 9, 7, 8, 5, 10, 4};
constexpr int kClosedLock[] = {11, 10, 9, 7, 10, 6, 11, 6, 13, 7, 9, 8, 10, 8, 10, 7, 12, 6, 13, 8};

void Outline(std::vector<MarkPixel>& pixels, int x1, int y1, int x2, int y2, int bgr) {
  for (int x = x1; x <= x2; ++x) {
    pixels.push_back({x, y1, bgr});
    pixels.push_back({x, y2, bgr});
  }
  for (int y = y1 + 1; y < y2; ++y) {
    pixels.push_back({x1, y, bgr});
    pixels.push_back({x2, y, bgr});
  }
}

template <std::size_t N>
void Points(std::vector<MarkPixel>& pixels, const int (&points)[N], int dx, int first_bgr, int rest_bgr,
            std::size_t first_count) {
  for (std::size_t i = 0; i < N / 2; ++i) {
    pixels.push_back({points[2 * i] + dx, points[2 * i + 1], i < first_count ? first_bgr : rest_bgr});
  }
}

}  // namespace

StatusMarkKind StatusMarkOf(int status_bits) {
  if (status_bits & 2) return StatusMarkKind::Check;
  if (status_bits & 4) return StatusMarkKind::ClosedLock;
  if (status_bits & (1 | 32 | 0x200)) return StatusMarkKind::OpenLock;
  return StatusMarkKind::None;
}

std::vector<MarkPixel> StatusMarkPixels(bool page, StatusMarkKind kind) {
  std::vector<MarkPixel> pixels;
  if (page) {
    Outline(pixels, 0, 5, 7, 13, kBlack);
    Outline(pixels, 5, 5, 7, 7, kBlack);
    pixels.push_back({6, 6, kLightGrey});
    pixels.push_back({7, 5, kWhite});
  }
  if (int(kind) > 1) {
    for (int y = 9; y <= 13; ++y) {
      for (int x = 0; x <= 6; ++x) pixels.push_back({x, y, kDarkBlue});
    }
    pixels.push_back({3, 11, kLightGrey});
    pixels.push_back({3, 12, kWhite});
    Points(pixels, kLockBody, -8, kBlack, kBlack, 0);
  }
  switch (kind) {
    case StatusMarkKind::Check:
      Points(pixels, kCheckMark, page ? 0 : -2, kRed, kRed, 0);
      break;
    case StatusMarkKind::OpenLock:
      Points(pixels, kOpenLock, -8, kDarkBlue, kBlack, 5);
      break;
    case StatusMarkKind::ClosedLock:
      Points(pixels, kClosedLock, -8, kDarkBlue, kBlack, 5);
      break;
    case StatusMarkKind::None:
      break;
  }
  return pixels;
}

QImage ComposeStatusImage(const QPixmap& base, int width, StatusMarkKind kind) {
  if (kind == StatusMarkKind::None) return {};
  QImage image(width, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.drawPixmap(QRect(0, 0, width, 16), base);
  }
  for (const MarkPixel& pixel : StatusMarkPixels(width > 16 && kind == StatusMarkKind::Check, kind)) {
    if (pixel.x < 0 || pixel.x >= width || pixel.y < 0 || pixel.y >= 16) continue;
    image.setPixelColor(pixel.x, pixel.y, QColor(pixel.bgr & 0xFF, (pixel.bgr >> 8) & 0xFF, (pixel.bgr >> 16) & 0xFF));
  }
  return image;
}

}  // namespace branches
