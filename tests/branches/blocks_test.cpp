#include "branches/blocks.h"

#include <gtest/gtest.h>

#include "module_fixture.h"

namespace {

using branches::BlockKind;
using branches::Image;

QStringList Texts(const branches::Block& block) {
  QStringList texts;
  for (const branches::BlockLine& line : block.lines) texts << line.node.text;
  return texts;
}

TEST(ScanBlocks, EveryBlockAndEveryLineInsideItOnce) {
  const test::Module module = test::Oddities();
  const std::vector<branches::Block> enums = branches::ScanBlocks(module.Code(), BlockKind::Enum, "C1");
  ASSERT_EQ(enums.size(), 2u);
  EXPECT_EQ(enums[0].node.text, "Colors ' the palette (4)");
  EXPECT_EQ(enums[0].node.key, "MNC1ENUM0");
  EXPECT_EQ(enums[0].node.parent_key, "C1");
  EXPECT_EQ(enums[0].node.image, Image::Enum);
  EXPECT_EQ(enums[0].node.tag, QString::number(enums[0].line));
  // Comments and blank lines inside count, and the End is not a line of the block.
  EXPECT_EQ(Texts(enums[0]), (QStringList{"Red = 1", "' a comment inside", "", "Green"}));
  EXPECT_EQ(enums[0].lines[0].node.key, "MNC11ENUT0");
  EXPECT_EQ(enums[0].lines[3].node.key, "MNC11ENUT3");
  EXPECT_EQ(enums[0].lines[0].node.parent_key, "MNC1ENUM0");
  EXPECT_EQ(enums[0].lines[0].node.image, Image::EnumMember);
  EXPECT_EQ(enums[0].lines[0].line, enums[0].line + 1);
  EXPECT_EQ(enums[0].lines[0].node.tag, QString::number(enums[0].line + 1));

  // An empty Private block: its own key number, its lines numbered one higher, and no lines.
  EXPECT_EQ(enums[1].node.text, "Empty_ (0)");
  EXPECT_EQ(enums[1].node.key, "MNC1ENUM1");
  EXPECT_EQ(enums[1].node.image, Image::PrivateEnum);
  EXPECT_TRUE(enums[1].lines.empty());

  // Fields named like keywords are fields, not blocks.
  const std::vector<branches::Block> types = branches::ScanBlocks(module.Code(), BlockKind::Type, "C1cMem6");
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types[0].node.text, "Rec (3)");
  EXPECT_EQ(types[0].node.key, "MTC1cMem6TYPE0");
  EXPECT_EQ(types[0].node.image, Image::PrivateType);
  EXPECT_EQ(Texts(types[0]), (QStringList{"Type As Long", "sub As Long", "Name As String * 8"}));
  EXPECT_EQ(types[0].lines[2].node.key, "MTC1cMem61TYPM2");
  EXPECT_EQ(types[0].lines[2].node.image, Image::PrivateVariable);
}

TEST(ScanBlocks, ABlockWithoutItsEndStopsBeforeTheNextStatement) {
  const test::Module module(
      {"Public Type Open", "    A As Long", "Private Const X = 1", "Public Sub Main()", "End Sub"});
  const std::vector<branches::Block> types = branches::ScanBlocks(module.Code(), BlockKind::Type, "C2");
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types[0].node.image, Image::ObjectBrowser);
  EXPECT_EQ(Texts(types[0]), QStringList{"A As Long"});
}

TEST(ScanBlocks, AModuleWithoutBlocksGivesNone) {
  const test::Module module({"Option Explicit", "Private Sub Enum_Click()", "End Sub"});
  EXPECT_TRUE(branches::ScanBlocks(module.Code(), BlockKind::Enum, "C3").empty());
  EXPECT_TRUE(branches::ScanBlocks(module.Code(), BlockKind::Type, "C3").empty());
}

}  // namespace
