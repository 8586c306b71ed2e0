#include "platform/typelib/byte_view.h"

#include "platform/vb/error.h"

namespace typelib {

void ByteView::Fail(const QString& what) const {
  throw vb::Error(vb::ErrorNumber::BadFileFormat,
                  QStringLiteral("%1 is not a valid type library: %2").arg(origin_, what));
}

void ByteView::Require(qint64 offset, qint64 length, const char* what) const {
  if (!Contains(offset, length)) {
    Fail(QStringLiteral("%1 at %2 (%3 bytes) lies outside the file").arg(QLatin1String(what)).arg(offset).arg(length));
  }
}

const char* ByteView::Data(qint64 offset, qint64 length) const {
  Require(offset, length, "data");
  return bytes_.constData() + offset;
}

std::uint16_t ByteView::U16(qint64 offset) const {
  const auto* data = reinterpret_cast<const unsigned char*>(Data(offset, 2));
  return std::uint16_t(data[0] | (data[1] << 8));
}

std::uint32_t ByteView::U32(qint64 offset) const {
  const auto* data = reinterpret_cast<const unsigned char*>(Data(offset, 4));
  return std::uint32_t(data[0]) | (std::uint32_t(data[1]) << 8) | (std::uint32_t(data[2]) << 16) |
         (std::uint32_t(data[3]) << 24);
}

}  // namespace typelib
