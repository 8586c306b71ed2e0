#include "platform/vb/codepage.h"

#include <gtest/gtest.h>

namespace {

QByteArray AllBytes() {
  QByteArray bytes;
  for (int i = 0; i < 256; ++i) bytes.append(char(i));
  return bytes;
}

TEST(Codepage, BuiltInPagesRoundTripEveryByte) {
  for (const int number : {1252, 1251}) {
    const auto page = vb::Codepage::FromNumber(number);
    ASSERT_TRUE(page) << number;
    const QString text = page->Decode(AllBytes());
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(page->Encode(text), AllBytes()) << number;
  }
}

TEST(Codepage, DecodesTheHighHalfOfEachPage) {
  const vb::Codepage western;
  EXPECT_EQ(western.Number(), 1252);
  EXPECT_EQ(western.Decode("\x80\x93\xE9\x9F"), QString::fromUtf8("€“éŸ"));
  const auto cyrillic = vb::Codepage::FromNumber(1251);
  EXPECT_EQ(cyrillic->Decode("\xCF\xF0\xE8\xE2\xE5\xF2\xA8\xB9"), QString::fromUtf8("ПриветЁ№"));
}

TEST(Codepage, EncodeRefusesWhatThePageCannotHoldInsteadOfWritingAQuestionMark) {
  const vb::Codepage western;
  const QString text = QString::fromUtf8("Tot\u00e4l \u041f x");
  EXPECT_FALSE(western.Encode(text));
  EXPECT_EQ(western.FirstUnencodable(text), 6);
  EXPECT_EQ(western.FirstUnencodable(u"plain"), std::nullopt);
  const auto cyrillic = vb::Codepage::FromNumber(1251);
  EXPECT_EQ(cyrillic->Encode(QString::fromUtf8("\u041f")), QByteArray("\xCF"));
  EXPECT_EQ(cyrillic->FirstUnencodable(QString::fromUtf8("a\u00e9")), 1);
  // A character outside the basic plane is one character, reported at its first half.
  EXPECT_EQ(western.FirstUnencodable(QString::fromUtf8("ab\U0001F600")), 2);
}

TEST(Codepage, FindsPagesByNameOrNumber) {
  for (const char* name : {"windows-1251", "cp1251", "CP-1251", "1251"}) {
    const auto page = vb::Codepage::FromName(QString::fromLatin1(name));
    ASSERT_TRUE(page) << name;
    EXPECT_EQ(page->Number(), 1251) << name;
  }
  EXPECT_FALSE(vb::Codepage::FromName(u"no-such-page"));
  EXPECT_FALSE(vb::Codepage::FromNumber(4));
  EXPECT_EQ(vb::Codepage::FromName(u"windows-1252"), vb::Codepage());
}

TEST(Codepage, PagesKnownOnlyToQtStillRefuseToSubstitute) {
  const auto latin1 = vb::Codepage::FromName(u"ISO-8859-1");
  ASSERT_TRUE(latin1);
  EXPECT_EQ(latin1->Decode("\xE9"), QString::fromUtf8("é"));
  EXPECT_EQ(latin1->Encode(QString::fromUtf8("é")), QByteArray("\xE9"));
  EXPECT_FALSE(latin1->Encode(QString::fromUtf8("\u20AC")));
}

}  // namespace
