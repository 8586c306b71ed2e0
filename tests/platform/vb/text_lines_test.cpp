#include "platform/vb/text_lines.h"

#include <gtest/gtest.h>

#include "platform/vb/error.h"

namespace {

using vb::LineEnding;

TEST(TextLines, SplitKeepsEveryEndingAndJoinGivesTheBytesBack) {
  struct Case {
    QByteArray bytes;
    std::vector<vb::TextLine> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {{"a", LineEnding::CrLf}, {"b", LineEnding::CrLf}}},
      {"a\nb", {{"a", LineEnding::Lf}, {"b", LineEnding::None}}},
      {"a\rb\r\n\n", {{"a", LineEnding::Cr}, {"b", LineEnding::CrLf}, {"", LineEnding::Lf}}},
      {"\r\n\r\n", {{"", LineEnding::CrLf}, {"", LineEnding::CrLf}}},
      {"\n\r", {{"", LineEnding::Lf}, {"", LineEnding::Cr}}},
      {QByteArray("x\xE9\x00y", 4), {{QByteArray("x\xE9\x00y", 4), LineEnding::None}}},
  };
  for (const auto& [bytes, lines] : cases) {
    EXPECT_EQ(vb::SplitLines(bytes), lines) << bytes.toStdString();
    EXPECT_EQ(vb::JoinLines(vb::SplitLines(bytes)), bytes);
  }
}

TEST(TextLines, DominantEndingIsTheCommonestAndCrLfWhenThereIsNone) {
  EXPECT_EQ(vb::DominantEnding(vb::SplitLines("a\nb\nc\r\n")), LineEnding::Lf);
  EXPECT_EQ(vb::DominantEnding(vb::SplitLines("a\r\nb\nc\r\n")), LineEnding::CrLf);
  EXPECT_EQ(vb::DominantEnding(vb::SplitLines("one line")), LineEnding::CrLf);
  EXPECT_EQ(vb::DominantEnding({}), LineEnding::CrLf);
}

TEST(LineWriter, NewLinesTakeTheDominantEndingAndAMissingLastNewlineStaysMissing) {
  const auto original = vb::SplitLines("a\nb");
  vb::LineWriter writer(vb::Codepage(), LineEnding::Lf, /*final_newline=*/false, "m.bas");
  writer.Keep(original[0]);
  writer.Keep(original[1]);  // no ending of its own: it is not last any more
  writer.Write(u"c");
  EXPECT_EQ(writer.Finish(), QByteArray("a\nb\nc"));

  vb::LineWriter with_newline(vb::Codepage(), LineEnding::CrLf, /*final_newline=*/true, "m.bas");
  with_newline.Keep(original[1]);
  EXPECT_EQ(with_newline.Finish(), QByteArray("b\r\n"));
}

TEST(LineWriter, AnUnencodableCharacterNamesFileAndLine) {
  vb::LineWriter writer(vb::Codepage(), LineEnding::CrLf, true, "Till.bas");
  writer.Write(u"ok");
  try {
    writer.Write(QString::fromUtf8("x = \"\u041f\""));
    FAIL() << "no error";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), vb::ErrorNumber::CannotEncode);
    EXPECT_TRUE(error.Description().contains("Till.bas")) << error.what();
    EXPECT_TRUE(error.Description().contains("line 2")) << error.what();
  }
}

}  // namespace
