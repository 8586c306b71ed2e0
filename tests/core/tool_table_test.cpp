#include "core/tool_table.h"

#include <gtest/gtest.h>

#include <set>

namespace core {
namespace {

TEST(ToolTable, NumbersWithoutARowGiveTheUnknownRecord) {
  for (int id : {104, 200, 255, -1, 106, 32767}) {
    const ToolInfo info = GetToolInfo(id);
    EXPECT_EQ(info.description, "Unknown") << id;
    EXPECT_TRUE(info.caption.isEmpty()) << id;
    EXPECT_EQ(info.id, -1) << id;
    EXPECT_FALSE(info.is_toggle) << id;
    EXPECT_EQ(info.linked_option, -1) << id;
  }
}

TEST(ToolTable, RowsCarryTheirOwnNumberAndAreUnique) {
  std::set<int> ids;
  std::set<QString> captions;
  for (const ToolInfo& info : ToolRows()) {
    EXPECT_EQ(GetToolInfo(info.id).id, info.id);
    EXPECT_FALSE(info.caption.isEmpty()) << info.id;
    ids.insert(info.id);
    captions.insert(info.caption);
  }
  EXPECT_EQ(ids.size(), 105u);
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), 105);
  EXPECT_FALSE(ids.contains(104));
}

TEST(ToolTable, TellingRows) {
  struct Case {
    Tool tool;
    const char* caption;
    bool toggle;
    int option;
  };
  const Case cases[] = {
      {Tool::AlignToolbarRight, "Align Toolbar - Right", true, -1},
      {Tool::HideToolbar, "Hide Toolbar", false, 27},
      {Tool::PrintTaggedOnly, "Print Tagged Only", true, kLinkedPrintTaggedOnly},
      {Tool::JumpToControl, "Jump To Control", true, 62},
      {Tool::SyncEvents, "Sync Events", true, 10},
      {Tool::DisplayValues, "Display Values", true, 5},
      {Tool::InsertSnippet, "Insert Snipped...", false, -1},
      {Tool::AddinManager, "Addin Manger...", false, -1},
      {Tool::Dockable, "Dockable", true, -1},
  };
  for (const auto& [tool, caption, toggle, option] : cases) {
    const ToolInfo info = GetToolInfo(tool);
    EXPECT_EQ(info.caption, caption);
    EXPECT_EQ(info.is_toggle, toggle) << caption;
    EXPECT_EQ(info.linked_option, option) << caption;
  }
  EXPECT_EQ(GetToolDescription(int(Tool::SaveAs)), "");
  EXPECT_EQ(GetToolDescription(int(Tool::Options)), "Displays the Orvane Plexwork+ Options Dialog.");
}

TEST(ToolTable, SixteenTogglesAndTheirIcons) {
  int toggles = 0;
  for (const ToolInfo& info : ToolRows()) {
    toggles += info.is_toggle ? 1 : 0;
    EXPECT_EQ(info.icon_id, info.id == 105 ? 373 : info.id + 103);
  }
  EXPECT_EQ(toggles, 16);
}

TEST(ToolTable, CommandsAreTheRowsAndClearingTags) {
  EXPECT_TRUE(IsCommand(0));
  EXPECT_TRUE(IsCommand(105));
  EXPECT_TRUE(IsCommand(200));
  EXPECT_FALSE(IsCommand(104));
  EXPECT_FALSE(IsCommand(255));
  EXPECT_FALSE(IsCommand(-2));
}

TEST(ToolTable, PositionInALayoutCountsSeparators) {
  const std::vector<int> layout{0, kToolSeparator, 6, 2, 6, kToolSeparator};
  EXPECT_EQ(GetToolsID(layout, kToolSeparator), 1);
  EXPECT_EQ(GetToolsID(layout, 6), 2);
  EXPECT_EQ(GetToolsID(layout, 99), -1);
  EXPECT_EQ(GetToolsID({}, 0), -1);
}

}  // namespace
}  // namespace core
