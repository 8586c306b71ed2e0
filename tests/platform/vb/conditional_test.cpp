#include "platform/vb/conditional.h"

#include <gtest/gtest.h>

namespace {

TEST(EvaluateDirectiveExpression, FollowsTheCompilersRules) {
  vb::CompileConstants constants = vb::CompileConstants::BuiltIn();
  constants.Set(u"Trace", 2);
  const std::pair<const char*, std::optional<qint64>> cases[] = {
      {"True", -1},
      {"False", 0},
      {"Win32", -1},
      {"win16", 0},
      {"VBA7", 0},  // undefined is Empty
      {"TRACE", 2},
      {"Not TRACE", -3},
      {"TRACE = 2 And Win32", -1},
      {"TRACE > 1 Or False", -1},
      {"Not Win32 Or TRACE < 0", 0},
      {"1 + 2 * 3", 7},
      {"(1 + 2) * 3", 9},
      {"7 \\ 2", 3},
      {"7 Mod 4", 3},
      {"-TRACE", -2},
      {"&HFF = 255", -1},
      {"True Xor True", 0},
      {"False Imp False", -1},
      {"[TRACE] <> 0", -1},
      {"1 / 0", std::nullopt},
      {"9223372036854775807 + 1", std::nullopt},
      {"", std::nullopt},
      {"(1", std::nullopt},
      {"1 2", std::nullopt},
      {"\"text\"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(vb::EvaluateDirectiveExpression(QString::fromLatin1(text), constants), expected) << text;
  }
  // Absurd nesting gives no value rather than a crash.
  EXPECT_EQ(vb::EvaluateDirectiveExpression(QString(QString(100000, u'(') + "1" + QString(100000, u')')), constants),
            std::nullopt);
  EXPECT_EQ(vb::EvaluateDirectiveExpression(QString(QString(100000, u'-') + "1"), constants), std::nullopt);
  EXPECT_EQ(vb::EvaluateDirectiveExpression(QString("((((1))))"), constants), 1);
}

TEST(CompileConstants, ReadsTheProjectsValue) {
  const vb::CompileConstants constants = vb::CompileConstants::FromProject(u"TRACE = 1 : DEMO = -1 : broken : X = Y");
  EXPECT_EQ(constants.Value(u"trace"), 1);
  EXPECT_EQ(constants.Value(u"Demo"), -1);
  EXPECT_TRUE(constants.Contains(u"X"));  // Y is undefined, so 0
  EXPECT_EQ(constants.Value(u"X"), 0);
  EXPECT_FALSE(constants.Contains(u"broken"));
  EXPECT_EQ(constants.Value(u"Win32"), -1);
}

}  // namespace
