#include "toolbar/band_geometry.h"

#include <gtest/gtest.h>

#include "toolbar/command_mask.h"

namespace toolbar {
namespace {

constexpr ToolId S = kSeparator;
const Layout kFour{0, 1, S, 2};

TEST(BandGeometry, PlacesButtonsAndSeparatorsAlongEachEdge) {
  const BandPlacement top = PlaceBand(kFour, Edge::Top, QSize(300, 200));
  EXPECT_EQ(top.buttons, (std::vector<QPoint>{{5, 4}, {32, 4}, {63, 4}}));
  EXPECT_EQ(top.separators, std::vector<int>{59});
  EXPECT_EQ(PlaceBand(kFour, Edge::Bottom, QSize(300, 200)).buttons.front(), QPoint(5, 172));
  EXPECT_EQ(PlaceBand(kFour, Edge::Left, QSize(300, 200)).buttons.back(), QPoint(4, 63));
  EXPECT_EQ(PlaceBand(kFour, Edge::Right, QSize(300, 200)).buttons.back(), QPoint(272, 63));
  EXPECT_EQ(PlaceBand({S, S}, Edge::Top, QSize(300, 200)).separators, (std::vector<int>{5, 9}));
  EXPECT_TRUE(PlaceBand({S, S}, Edge::Top, QSize(300, 200)).buttons.empty());
}

TEST(BandGeometry, TheTreeTakesTheRest) {
  EXPECT_EQ(TreeRect(Edge::Top, QSize(300, 200), true), QRect(1, 34, 298, 165));
  EXPECT_EQ(TreeRect(Edge::Bottom, QSize(300, 200), true), QRect(1, 1, 298, 165));
  EXPECT_EQ(TreeRect(Edge::Left, QSize(300, 200), true), QRect(34, 1, 266, 198));
  EXPECT_EQ(TreeRect(Edge::Right, QSize(300, 200), true), QRect(1, 1, 266, 198));
  EXPECT_EQ(TreeRect(Edge::Left, QSize(300, 200), false), QRect(1, 1, 298, 198));
  EXPECT_FALSE(TreeRect(Edge::Left, QSize(98, 200), true)) << "narrower than 65";
  EXPECT_FALSE(TreeRect(Edge::Top, QSize(300, 82), true)) << "lower than 48";
  EXPECT_TRUE(TreeRect(Edge::Top, QSize(300, 83), true));
}

TEST(BandGeometry, TheFrameClosesOnlyShortOfTheEnd) {
  const auto lines = [](const Layout& layout, Edge edge, QSize size) {
    return BandLines(PlaceBand(layout, edge, size), edge, size);
  };
  // Six frame lines, two closing ones, and a pair for the separator.
  EXPECT_EQ(lines(kFour, Edge::Top, QSize(300, 200)).size(), 10u);
  // The last of four buttons starts at 86 and closes the band up to 114: a window 110 wide is filled, 200 is not.
  EXPECT_EQ(lines({0, 1, 2, 3}, Edge::Top, QSize(110, 200)).size(), 6u);
  EXPECT_EQ(lines({0, 1, 2, 3}, Edge::Top, QSize(200, 200)).size(), 8u);
  // A separator within three pixels of the far edge gets no line.
  EXPECT_EQ(lines({0, S}, Edge::Top, QSize(35, 200)).size(), 8u);
  EXPECT_EQ(lines({0, S}, Edge::Top, QSize(36, 200)).size(), 10u);
  const auto bottom = lines(kFour, Edge::Bottom, QSize(300, 200));
  EXPECT_EQ(bottom.front().line, QLine(1, 168, 299, 168));
  EXPECT_EQ(bottom[2].line, QLine(1, 198, 299, 198));
  const auto right = lines(kFour, Edge::Right, QSize(300, 200));
  EXPECT_EQ(right.front().line, QLine(268, 2, 268, 198));
}

TEST(BandGeometry, DropZoneIsDeeperThanTheBand) {
  const QSize size(300, 200);
  EXPECT_FALSE(InDropZone(Edge::Top, size, {4, 10}));
  EXPECT_FALSE(InDropZone(Edge::Top, size, {296, 10}));
  EXPECT_TRUE(InDropZone(Edge::Top, size, {5, 38}));
  EXPECT_FALSE(InDropZone(Edge::Top, size, {5, 39}));
  EXPECT_TRUE(InDropZone(Edge::Bottom, size, {150, 162}));
  EXPECT_FALSE(InDropZone(Edge::Bottom, size, {150, 161}));
  EXPECT_TRUE(InDropZone(Edge::Left, size, {38, 100}));
  EXPECT_TRUE(InDropZone(Edge::Right, size, {262, 100}));
  EXPECT_FALSE(InDropZone(Edge::Right, size, {262, 196}));
}

TEST(BandGeometry, PointsFallIntoSlots) {
  const BandPlacement placement = PlaceBand(kFour, Edge::Top, QSize(300, 200));
  struct Case {
    int along;
    std::optional<DropTarget> expected;
  };
  const Case cases[] = {
      {40, DropTarget{1, 30}}, {50, DropTarget{2, 57}}, {59, DropTarget{2, 57}}, {61, DropTarget{3, 61}},
      {31, std::nullopt},      {8, DropTarget{0, 3}},   {2, DropTarget{0, 3}},   {200, DropTarget{4, 88}},
  };
  for (const auto& [along, expected] : cases) EXPECT_EQ(DropTargetAt(kFour, placement, along), expected) << along;
  // An empty band still takes a drop, in front of nothing.
  EXPECT_EQ(DropTargetAt({}, PlaceBand({}, Edge::Top, QSize(300, 200)), 100), (DropTarget{0, 3}));

  EXPECT_EQ(SeparatorAt(kFour, placement, 59), 2);
  EXPECT_EQ(SeparatorAt(kFour, placement, 60), 2);
  EXPECT_EQ(SeparatorAt(kFour, placement, 61), -1);
  EXPECT_EQ(SeparatorAt(kFour, placement, 58), -1);
}

TEST(BandGeometry, MarkerStandsAcrossTheBand) {
  const auto top = MarkerLines(Edge::Top, QSize(300, 200), 30);
  ASSERT_EQ(top.size(), 4u);
  EXPECT_EQ(top[0], QLine(30, 3, 30, 29));
  EXPECT_EQ(top[2], QLine(29, 3, 33, 3));
  EXPECT_EQ(MarkerLines(Edge::Right, QSize(300, 200), 30)[0], QLine(271, 30, 297, 30));
}

TEST(RoomLeft, CountsFivePixelsASeparatorAndKeepsTwelveSpare) {
  const Layout default_layout{0, 1, 2, S, 3, 4, 5, S, 6, 7, 8, 9, S, 88, 99, 26, S, 100, 58, 29, 103, 102, 73};
  EXPECT_EQ(RoomLeft(default_layout, 600), 2);
  EXPECT_EQ(RoomLeft(default_layout, 572), 1);
  EXPECT_EQ(RoomLeft(default_layout, 0), -21);
  EXPECT_EQ(RoomLeft({}, 39), 1);
}

TEST(CommandMasks, EachMaskEnablesItsTools) {
  EXPECT_EQ(MaskTools()[0], 0);
  EXPECT_EQ(MaskTools()[36], 101);
  struct Case {
    MaskName mask;
    std::vector<ToolId> enabled;
  };
  const Case cases[] = {
      {MaskName::Project, {12, 13, 14, 22, 24, 25, 26, 68, 69, 70, 71, 72, 94, 95, 96, 97}},
      {MaskName::ProjectFile, {12, 13, 14}},
      {MaskName::Member, {0, 1, 6, 24, 25, 26, 91}},
      {MaskName::Reference, {14}},
      {MaskName::HandlerFolder, {92}},
      {MaskName::None, {}},
  };
  for (const auto& [mask, enabled] : cases) {
    for (ToolId tool : MaskTools()) {
      const bool expected = std::find(enabled.begin(), enabled.end(), tool) != enabled.end();
      EXPECT_EQ(MaskEnables(mask, tool), expected) << MaskText(mask).toStdString() << " tool " << tool;
    }
  }
  EXPECT_EQ(MaskEnables(MaskName::Favorite, 6), false);
  EXPECT_EQ(MaskEnables(MaskName::Favorite, 69), true);
  EXPECT_EQ(MaskEnables(MaskName::Code, 23), false);
  EXPECT_EQ(MaskEnables(MaskName::Code, 44), true);
  EXPECT_EQ(MaskEnables(MaskName::CodePane, 99), false);
  EXPECT_FALSE(MaskEnables(MaskName::None, 2)) << "Refresh Treeview is no masked command";
  for (MaskName mask : {MaskName::Project, MaskName::Code, MaskName::None}) EXPECT_EQ(MaskText(mask).size(), 37);
}

}  // namespace
}  // namespace toolbar
