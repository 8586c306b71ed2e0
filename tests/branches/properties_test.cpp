#include "branches/properties.h"

#include <gtest/gtest.h>

#include "module_fixture.h"

namespace {

using branches::PropertyCategory;

ide::ControlProperty Stored(const char* name, const char* raw, const char* value, int indices = 0) {
  return {QString::fromUtf8(name), QString::fromUtf8(value), QString::fromUtf8(raw), indices};
}

TEST(CategoryOf, TestsInTheirOrder) {
  const std::pair<const char*, PropertyCategory> cases[] = {
      {"DrawStyle", PropertyCategory::Appearance}, {"AutoRedraw", PropertyCategory::Behavior},
      {"TabIndex", PropertyCategory::Behavior},    {"DataField", PropertyCategory::Data},
      {"LinkTopic", PropertyCategory::Dde},        {"ScaleMode", PropertyCategory::Scale},
      {"MousePointer", PropertyCategory::Misc},    {"BackColor", PropertyCategory::Appearance},
      {"FontBold", PropertyCategory::Font},        {"OLEDropMode", PropertyCategory::Behavior},
      {"Visible", PropertyCategory::Behavior},     {"ItemData", PropertyCategory::List},
      {"Left", PropertyCategory::Position},        {"Caption", PropertyCategory::Text},
      {"caption", PropertyCategory::Text},         {"Picture", PropertyCategory::Appearance},
      {"Index", PropertyCategory::Misc},
  };
  for (const auto& [name, category] : cases) EXPECT_EQ(branches::CategoryOf(name), category) << name;
  EXPECT_EQ(branches::CategoryCaption(PropertyCategory::Dde), "DDE");
  EXPECT_EQ(branches::CategoryCaption(PropertyCategory::Text), "Text");
}

TEST(PropertyValueText, ShowsValuesByTheirKind) {
  const std::pair<ide::ControlProperty, const char*> cases[] = {
      {Stored("Caption", R"("Say ""hi""")", R"(Say "hi")"), R"(Say "hi")"},
      {Stored("Visible", "0   'False", "0"), "False"},
      {Stored("Enabled", "-1  'True", "-1"), "True"},
      {Stored("BorderStyle", "3  'Fixed Dialog", "3"), "3"},
      {Stored("Picture", R"("frmMain.frx":0000)", R"(frmMain.frx)"), "Custom Object"},
      {Stored("Visible", "", "True"), "True"},  // a default of the class
      {Stored("Left", "1200", "1200"), "1200"},
      {Stored("Text", "", ""), ""},
  };
  for (const auto& [property, text] : cases) {
    EXPECT_EQ(branches::PropertyValueText(property, true), QString::fromUtf8(text)) << property.raw.toStdString();
    EXPECT_EQ(branches::PropertyValueText(property, false), "?");
  }
}

TEST(PaintOf, OnlyColourValuesArePainted) {
  const auto red = branches::PaintOf(Stored("BackColor", "&H000000FF&", "255"));
  ASSERT_TRUE(red);
  EXPECT_EQ(red->back, 0xFF);
  EXPECT_EQ(red->fore, 0xFFFF00);
  EXPECT_FALSE(red->IsSystemColor());
  const auto system = branches::PaintOf(Stored("ForeColor", "&H80000012&", "-2147483630"));
  ASSERT_TRUE(system);
  EXPECT_TRUE(system->IsSystemColor());
  EXPECT_EQ(system->back, 0x80000012LL);
  EXPECT_EQ(system->fore, 0xFFFFED);
  const auto negative = branches::PaintOf(Stored("FillColor", "-2147483633", "-2147483633"));
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->back, 0x8000000FLL);
  // A caption that speaks of colours, UseMaskColor, a colour of -1 and a value that is no number are not painted.
  EXPECT_FALSE(branches::PaintOf(Stored("Caption", R"("Color 12")", "Color 12")));
  EXPECT_FALSE(branches::PaintOf(Stored("UseMaskColor", "-1  'True", "-1")));
  EXPECT_FALSE(branches::PaintOf(Stored("MaskColor", "-1", "-1")));
  EXPECT_FALSE(branches::PaintOf(Stored("BackColor", R"("red")", "red")));
  // A default of the class is painted from its value.
  ASSERT_TRUE(branches::PaintOf(Stored("BackColor", "", "-2147483633")));
}

std::vector<ide::ControlProperty> LabelProperties() {
  return {Stored("Name", "Label1", "Label1"), Stored("Caption", R"("Color Name")", "Color Name"),
          Stored("BackColor", "&H000000FF&", "255"), Stored("List", R"("a")", "a", 1),
          Stored("AutoSize", "-1  'True", "-1")};
}

QStringList Lines(const branches::PropertyBranch& branch) {
  QStringList lines;
  for (const branches::PropertyNode& node : branch.nodes) {
    lines << node.node.parent_key + u'|' + node.node.key + u'|' + node.node.text + u'|' + node.node.tag +
                 (node.paint ? QStringLiteral("|painted") : QString());
  }
  return lines;
}

TEST(PropertyBranchNodes, InTheCollectionsOrderWithoutOptions) {
  const branches::PropertyBranch branch =
      branches::PropertyBranchNodes("K", "P;C", LabelProperties(), {false, false, false, false, false, true}, 7);
  EXPECT_EQ(branch.next_number, 12);
  EXPECT_EQ(Lines(branch), (QStringList{
                               "K|KPP7|Name - ?|Name",
                               "K|KPP8|Caption - ?|Caption",
                               "K|KPP9|BackColor - ?|BackColor|painted",
                               "K|KPP10|List - ?|List",
                               "KPP10|KPP10PLEX|Expander|",
                               "K|KPP11|AutoSize - ?|AutoSize",
                           }));
  EXPECT_EQ(branch.nodes[4].node.image, branches::Image::Project);
}

TEST(PropertyBranchNodes, SortedIntoCategoryFoldersWithTheirCounts) {
  branches::PropertyBranchOptions options{true, true, true, false, false, false};
  const branches::PropertyBranch branch = branches::PropertyBranchNodes("K", "P;C", LabelProperties(), options, 0);
  EXPECT_EQ(Lines(branch), (QStringList{
                               "K|KPCAT1|Appearance (2)|P;C",
                               "K|KPCAT6|List (1)|P;C",
                               "K|KPCAT10|Text (2)|P;C",
                               "KPCAT1|KPP4|AutoSize - True|AutoSize",
                               "KPCAT1|KPP2|BackColor - 255|BackColor",
                               "KPCAT10|KPP1|Caption - Color Name|Caption",
                               "KPCAT6|KPP3|List - a|List",
                               "KPP3|KPP3PLEX|Expander|",
                               "KPCAT10|KPP0|Name - Label1|Name",
                           }));
  EXPECT_EQ(branch.nodes[7].node.image, branches::Image::Property);  // a sorted branch's placeholder
  options.empty_folders = true;
  options.folder_icons = true;
  const branches::PropertyBranch all = branches::PropertyBranchNodes("K", "P;C", {}, options, 0);
  ASSERT_EQ(all.nodes.size(), 10u);
  EXPECT_EQ(all.nodes[3].node.text, "DDE (0)");
  EXPECT_EQ(all.nodes[3].node.image, branches::Image::ClosedFolder);
  EXPECT_EQ(all.nodes[3].node.expanded_image, branches::Image::OpenFolder);
}

}  // namespace
