#pragma once
/// Checked little-endian reads from a file's bytes: every read outside the bytes is a vb::Error that names the file,
/// so the readers of binary formats never touch memory they were not given.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace typelib {

class ByteView {
 public:
  ByteView(const QByteArray& bytes, QString origin) : bytes_(bytes), origin_(std::move(origin)) {}

  qint64 Size() const { return bytes_.size(); }
  const QString& Origin() const { return origin_; }
  bool Contains(qint64 offset, qint64 length) const {
    return offset >= 0 && length >= 0 && offset <= Size() && length <= Size() - offset;
  }
  void Require(qint64 offset, qint64 length, const char* what) const;

  std::uint8_t U8(qint64 offset) const { return std::uint8_t(Data(offset, 1)[0]); }
  std::uint16_t U16(qint64 offset) const;
  std::int16_t I16(qint64 offset) const { return std::int16_t(U16(offset)); }
  std::uint32_t U32(qint64 offset) const;
  std::int32_t I32(qint64 offset) const { return std::int32_t(U32(offset)); }
  std::uint64_t U64(qint64 offset) const { return U32(offset) | (std::uint64_t(U32(offset + 4)) << 32); }
  QByteArray Bytes(qint64 offset, qint64 length) const { return QByteArray(Data(offset, length), length); }

  /// A damaged file: the description says what was wrong.
  [[noreturn]] void Fail(const QString& what) const;

 private:
  const char* Data(qint64 offset, qint64 length) const;

  const QByteArray& bytes_;
  QString origin_;
};

}  // namespace typelib
