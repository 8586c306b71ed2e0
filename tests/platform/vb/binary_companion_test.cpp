#include "platform/vb/binary_companion.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "platform/vb/error.h"
#include "platform/vb/module_file.h"
#include "support/fixtures.h"

namespace {

// The companion offset that a property of a control on the shop's main form points at.
quint32 OffsetOf(const vb::ModuleFile& form, const QString& control, const QString& key) {
  const vb::DesignerValue value = form.GetDesigner()->Find(control)->FindProperty(key)->Value();
  EXPECT_EQ(value.kind, vb::DesignerValue::Kind::FrxReference) << key.toStdString();
  EXPECT_EQ(value.text, "Main.frx");
  return value.offset;
}

QByteArray U16(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}
QByteArray U32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

TEST(BinaryCompanion, ReadsWhatTheFormPointsAt) {
  const vb::ModuleFile form = vb::ModuleFile::Read(test::FixturePath("vb/shop/ui/Main.frm"), {});
  const vb::BinaryCompanion frx = vb::BinaryCompanion::Read(test::FixturePath("vb/shop/ui/Main.frx"), {});
  EXPECT_EQ(frx.Picture(OffsetOf(form, "frmMain", "Icon")), QByteArray("\x00\x00\x01\x00ICON", 8));
  EXPECT_EQ(frx.ShortText(OffsetOf(form, "txtNote", "Text")), QString::fromUtf8("Note: café"));
  EXPECT_EQ(frx.ShortText(OffsetOf(form, "txtLog", "Text")), QString(300, 'x'));
  EXPECT_EQ(frx.List(OffsetOf(form, "lstItems", "List")), (QStringList{"Bread", "Milk", QString::fromUtf8("Crème")}));
  EXPECT_EQ(frx.List(OffsetOf(form, "lstItems", "ItemData")), (QStringList{"10", "20", "300"}));
  const QString caption = frx.LongString(OffsetOf(form, "lblTotal", "Caption"));
  EXPECT_EQ(caption.size(), 4 * 46);
  EXPECT_TRUE(caption.startsWith("Total due, tax included"));

  const vb::BinaryCompanion ctx = vb::BinaryCompanion::Read(test::FixturePath("vb/shop/ctl/Dial.ctx"), {});
  EXPECT_EQ(ctx.PropertyPages(0), (QStringList{"StandardColor", "StandardFont"}));
}

TEST(BinaryCompanion, ReadsPicturesOfOtherLibrariesAndObjectBlobs) {
  const QByteArray image = "GIF89a..";
  const QByteArray picture =
      U32(16 + 4 + 4 + image.size()) + QByteArray(16, '\x11') + QByteArray("lt\0\0", 4) + U32(image.size()) + image;
  const QByteArray blob = QByteArray("LB\0\0", 4) + U32(3) + QByteArray(16, '\0') + "abc";
  const vb::BinaryCompanion file(U32(0) + picture + blob, "Other.frx");
  EXPECT_EQ(file.Picture(0), QByteArray());
  EXPECT_EQ(file.Picture(4), image);
  EXPECT_EQ(file.OleObjectBlob(quint32(4 + picture.size())), "abc");
}

TEST(BinaryCompanion, DamagedDataIsAnErrorNamingFileAndOffsetNeverAHugeAllocation) {
  struct Case {
    const char* what;
    QByteArray bytes;
    quint32 offset;
    std::function<void(const vb::BinaryCompanion&, quint32)> read;
  };
  const auto list = [](const vb::BinaryCompanion& f, quint32 at) { f.List(at); };
  const auto pages = [](const vb::BinaryCompanion& f, quint32 at) { f.PropertyPages(at); };
  const auto long_string = [](const vb::BinaryCompanion& f, quint32 at) { f.LongString(at); };
  const auto text = [](const vb::BinaryCompanion& f, quint32 at) { f.ShortText(at); };
  const auto picture = [](const vb::BinaryCompanion& f, quint32 at) { f.Picture(at); };
  const auto blob = [](const vb::BinaryCompanion& f, quint32 at) { f.OleObjectBlob(at); };
  const Case cases[] = {
      {"offset past the end", "abc", 0x1000, long_string},
      {"huge string length", U32(0xFFFFFFFF) + "abc", 0, long_string},
      {"huge list count", U16(0xFFFF) + U16(0) + U16(1) + "a", 0, list},
      {"list item past the end", U16(2) + U16(0) + U16(1) + "a" + U16(500), 0, list},
      {"huge page count", U32(0x7FFFFFFF) + U16(2) + "a", 0, pages},
      {"page without a name", U32(1) + U16(0), 0, pages},
      {"long text cut short", "\xFF\x10", 0, text},
      {"picture larger than the file", U32(0x10000) + "lt\0\0", 0, picture},
      {"not a picture", U32(8) + "xxxxxxxx", 0, picture},
      {"blob cut short", QByteArray("LB\0\0", 4) + U32(0xFFFFFF) + QByteArray(16, '\0'), 0, blob},
      {"not a blob", QByteArray(30, 'z'), 0, blob},
  };
  for (const auto& [what, bytes, offset, read] : cases) {
    const vb::BinaryCompanion file(bytes, "Main.frx");
    try {
      read(file, offset);
      ADD_FAILURE() << what;
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Number(), vb::ErrorNumber::BadFileFormat) << what;
      EXPECT_TRUE(error.Description().startsWith("Main.frx, offset ")) << error.what();
    }
  }
}

}  // namespace
