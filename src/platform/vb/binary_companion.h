#pragma once
/// The binary file beside a designer file (.frx .ctx .pgx .dsx .dox) that holds the values too long or too binary for
/// the text: long strings, lists, pictures. It has no index; a property's `"Main.frx":01A4` gives an offset, and the
/// property decides the layout there. Every read checks its bounds. Companions are only read, and saved untouched.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/vb/codepage.h"

namespace vb {

class BinaryCompanion {
 public:
  BinaryCompanion(QByteArray bytes, QString file_name, Codepage codepage = {});
  /// A missing or unreadable file is a vb::Error naming it.
  static BinaryCompanion Read(const QString& path, const Codepage& codepage);

  const QByteArray& Bytes() const { return bytes_; }

  // Each read below throws BadFileFormat, naming the file and the offset, when the data there does not fit the file.

  /// A `$` value: u32 length, then the text.
  QString LongString(quint32 offset) const;
  /// A TextBox's Text without `$`: u8 length and text, or 0xFF, u16 length and text.
  QString ShortText(quint32 offset) const;
  /// `List` and `ItemData`: u16 count; unless 0, a u16 to skip, then per item a u16 length and the text.
  QStringList List(quint32 offset) const;
  /// `PropertyPages`: u32 count; per page a u16 length (counting the NUL), the name and a NUL.
  QStringList PropertyPages(quint32 offset) const;
  /// A picture or icon: the image file's bytes (empty when none is set). Works with and without the GUID that
  /// pictures of other libraries put first.
  QByteArray Picture(quint32 offset) const;
  /// `OleObjectBlob`: the data after its 24-byte header.
  QByteArray OleObjectBlob(quint32 offset) const;

 private:
  class Reader;

  QByteArray bytes_;
  QString file_name_;
  Codepage codepage_;
};

}  // namespace vb
