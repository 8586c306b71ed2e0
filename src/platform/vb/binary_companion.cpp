#include "platform/vb/binary_companion.h"

#include <QDir>

#include "platform/vb/error.h"
#include "platform/vb/file_io.h"

namespace vb {

// Reads little-endian values forward from an offset, refusing to step past the end.
class BinaryCompanion::Reader {
 public:
  Reader(const BinaryCompanion& file, quint32 offset) : file_(file), start_(offset), position_(offset) {
    if (qint64(offset) > file_.bytes_.size()) Fail(QStringLiteral("the offset is past the end of the file"));
  }

  qint64 Remaining() const { return file_.bytes_.size() - position_; }

  QByteArray Take(qint64 count) {
    if (count < 0 || count > Remaining()) Fail(QStringLiteral("the value runs past the end of the file"));
    QByteArray taken = file_.bytes_.mid(position_, count);
    position_ += count;
    return taken;
  }
  quint32 U8() { return quint32(static_cast<unsigned char>(Take(1)[0])); }
  quint32 U16() {
    const QByteArray b = Take(2);
    return quint32(static_cast<unsigned char>(b[0])) | quint32(static_cast<unsigned char>(b[1])) << 8;
  }
  quint32 U32() {
    const QByteArray b = Take(4);
    quint32 value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | quint32(static_cast<unsigned char>(b[i]));
    return value;
  }
  QString Text(qint64 length) { return file_.codepage_.Decode(Take(length)); }
  // A count of items that each take at least `item_size` bytes cannot exceed what is left; checked before anything
  // is reserved, so a damaged count costs nothing.
  void CheckCount(qint64 count, qint64 item_size) {
    if (count * item_size > Remaining()) Fail(QStringLiteral("a count of %1 does not fit the file").arg(count));
  }
  bool LooksAt(QByteArrayView bytes) const { return file_.bytes_.mid(position_, bytes.size()) == bytes; }

  [[noreturn]] void Fail(const QString& what) const {
    throw Error(
        ErrorNumber::BadFileFormat,
        QStringLiteral("%1, offset %2: %3").arg(file_.file_name_).arg(start_, 4, 16, QLatin1Char('0')).arg(what));
  }

 private:
  const BinaryCompanion& file_;
  quint32 start_;
  qint64 position_;
};

BinaryCompanion::BinaryCompanion(QByteArray bytes, QString file_name, Codepage codepage)
    : bytes_(std::move(bytes)), file_name_(std::move(file_name)), codepage_(std::move(codepage)) {}

BinaryCompanion BinaryCompanion::Read(const QString& path, const Codepage& codepage) {
  return BinaryCompanion(ReadFileBytes(path).bytes, QDir::toNativeSeparators(path), codepage);
}

QString BinaryCompanion::LongString(quint32 offset) const {
  Reader reader(*this, offset);
  const quint32 length = reader.U32();
  return reader.Text(length);
}

QString BinaryCompanion::ShortText(quint32 offset) const {
  Reader reader(*this, offset);
  quint32 length = reader.U8();
  if (length == 0xFF) length = reader.U16();
  return reader.Text(length);
}

QStringList BinaryCompanion::List(quint32 offset) const {
  Reader reader(*this, offset);
  const quint32 count = reader.U16();
  QStringList items;
  if (count == 0) return items;
  reader.U16();
  reader.CheckCount(count, 2);
  items.reserve(count);
  for (quint32 i = 0; i < count; ++i) items << reader.Text(reader.U16());
  return items;
}

QStringList BinaryCompanion::PropertyPages(quint32 offset) const {
  Reader reader(*this, offset);
  const quint32 count = reader.U32();
  reader.CheckCount(count, 3);
  QStringList pages;
  pages.reserve(count);
  for (quint32 i = 0; i < count; ++i) {
    const quint32 length = reader.U16();
    if (length == 0) reader.Fail(QStringLiteral("a property page without a name"));
    QString name = reader.Text(length - 1);
    reader.Take(1);  // the NUL
    pages << name;
  }
  return pages;
}

QByteArray BinaryCompanion::Picture(quint32 offset) const {
  Reader reader(*this, offset);
  const quint32 size = reader.U32();
  if (size == 0) return {};
  const qint64 end_limit = reader.Remaining();
  if (qint64(size) > end_limit) reader.Fail(QStringLiteral("the picture runs past the end of the file"));
  constexpr QByteArrayView kMark("lt\0\0", 4);
  if (!reader.LooksAt(kMark)) reader.Take(16);  // the class GUID of another library's picture
  if (!reader.LooksAt(kMark)) reader.Fail(QStringLiteral("not a picture"));
  reader.Take(kMark.size());
  return reader.Take(reader.U32());
}

QByteArray BinaryCompanion::OleObjectBlob(quint32 offset) const {
  Reader reader(*this, offset);
  const QByteArray header = reader.Take(24);
  if (!header.startsWith("LB")) reader.Fail(QStringLiteral("not an object blob"));
  quint32 size = 0;
  for (int i = 7; i >= 4; --i) size = size << 8 | quint32(static_cast<unsigned char>(header[i]));
  return reader.Take(size);
}

}  // namespace vb
