#include "toolbar/layouts.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "core/tool_table.h"
#include "toolbar/catalogue.h"
#include "toolbar/tool_pictures.h"

namespace toolbar {
namespace {

constexpr ToolId S = kSeparator;

core::ToolbarSettings Stored(std::vector<int> items, bool valid, int number, int edge = 3) {
  core::ToolbarSettings settings;
  settings.custom_items = std::move(items);
  settings.custom_valid = valid;
  settings.layout_number = number;
  settings.position = static_cast<Edge>(edge);
  return settings;
}

TEST(FixedLayouts, HoldEveryPresetWithItsCaption) {
  ASSERT_EQ(FixedLayouts().size(), 10u);
  const int bounds[] = {22, 11, 6, 17, 23, 19, 18, 12, 23, 18};
  for (int n = 0; n < 10; ++n) {
    const auto layout = FixedLayoutOf(n);
    ASSERT_TRUE(layout);
    EXPECT_EQ(int(layout->size()) - 1, bounds[n]) << n;
    for (ToolId id : *layout) EXPECT_TRUE(IsBandTool(id) || id == S) << n << " " << id;
  }
  EXPECT_EQ(ButtonCount(*FixedLayoutOf(0)), 19);
  EXPECT_EQ(SeparatorCount(*FixedLayoutOf(0)), 4);
  EXPECT_FALSE(FixedLayoutOf(10));
  EXPECT_FALSE(FixedLayoutOf(-2));
  EXPECT_EQ(LayoutCaption(-1), "C&ustom");
  EXPECT_EQ(LayoutCaption(3), "&Insert");
  EXPECT_EQ(LayoutCaption(9), "&Views");
}

TEST(ToolbarLayouts, LoadFromSettingsRepairsWhatCannotBeUsed) {
  // First start: nothing stored, the left edge and the user's own layout, which is the default.
  core::ToolbarSettings first;
  ToolbarLayouts layouts = LayoutsFromSettings(first);
  EXPECT_EQ(layouts.edge, Edge::Left);
  EXPECT_EQ(layouts.number, -1);
  EXPECT_EQ(layouts.current, *FixedLayoutOf(0));
  EXPECT_EQ(layouts.custom, FixedLayoutOf(0));

  // An unreadable own layout is replaced while it is the chosen one, and kept out of the way while a preset is.
  layouts = LayoutsFromSettings(Stored({}, false, -1));
  EXPECT_EQ(layouts.current, *FixedLayoutOf(0));
  layouts = LayoutsFromSettings(Stored({}, false, 4));
  EXPECT_EQ(layouts.current, *FixedLayoutOf(4));
  EXPECT_FALSE(layouts.custom);

  // Tools that no longer exist are dropped; the rest stays in its order.
  layouts = LayoutsFromSettings(Stored({0, 104, 2, S, 300, 5, 106}, true, -1));
  EXPECT_EQ(layouts.current, (Layout{0, 2, S, 5}));
  EXPECT_EQ(layouts.custom, (Layout{0, 2, S, 5}));

  // A number that names no layout gives the default, and an edge outside the four the left one.
  layouts = LayoutsFromSettings(Stored({1}, true, 12, 7));
  EXPECT_EQ(layouts.number, 0);
  EXPECT_EQ(layouts.current, *FixedLayoutOf(0));
  EXPECT_EQ(layouts.edge, Edge::Left);
}

TEST(ToolbarLayouts, OnlyTheOwnLayoutFollowsEdits) {
  ToolbarLayouts layouts = LayoutsFromSettings(Stored({0, 1}, true, 3, 1));
  EXPECT_EQ(layouts.current, *FixedLayoutOf(3));
  layouts.current = RemoveAt(layouts.current, 0);
  layouts.SaveLayout();
  EXPECT_EQ(layouts.custom, (Layout{0, 1})) << "an edited preset is not stored";

  core::ToolbarSettings stored;
  StoreLayouts(layouts, stored);
  EXPECT_EQ(LayoutsFromSettings(stored).current, *FixedLayoutOf(3)) << "the preset comes back unchanged";

  layouts.number = -1;
  ASSERT_TRUE(layouts.LoadLayout(-1));
  layouts.current = InsertAt(layouts.current, 2, 7);
  layouts.SaveLayout();
  StoreLayouts(layouts, stored);
  EXPECT_EQ(LayoutsFromSettings(stored).current, (Layout{0, 1, 7}));

  // A layout of one entry survives; choosing the own layout when there is none leaves the band empty.
  layouts.current = {42};
  layouts.SaveLayout();
  StoreLayouts(layouts, stored);
  EXPECT_EQ(LayoutsFromSettings(stored).current, (Layout{42}));
  layouts.custom.reset();
  layouts.LoadLayout(-1);
  EXPECT_TRUE(layouts.current.empty());
  EXPECT_FALSE(layouts.LoadLayout(10));
  EXPECT_FALSE(layouts.LoadLayout(-2));
  EXPECT_TRUE(layouts.current.empty());
}

TEST(LayoutEdits, MoveInsertAndRemove) {
  const Layout base{0, 1, S, 2};
  struct Case {
    int from;
    int slot;
    Layout expected;
  };
  const Case moves[] = {
      {3, 0, {2, 0, 1, S}},  // the last button to the front
      {0, 4, {1, S, 2, 0}},  // the first behind the last
      {0, 1, base},          // just behind itself: no change
      {0, 0, base},          // in front of itself
      {2, 0, {S, 0, 1, 2}},  // a separator goes to the marked slot; the tools keep their order
      {2, 4, {0, 1, 2, S}}, {2, 1, {0, S, 1, 2}},
  };
  for (const auto& [from, slot, expected] : moves) EXPECT_EQ(MoveToSlot(base, from, slot), expected) << from << slot;

  EXPECT_EQ(InsertAt(base, 0, 9), (Layout{9, 0, 1, S, 2}));
  EXPECT_EQ(InsertAt(base, 4, 9), (Layout{0, 1, S, 2, 9}));
  EXPECT_EQ(InsertAt(base, 99, 9), (Layout{0, 1, S, 2, 9}));
  EXPECT_EQ(InsertAt({}, 0, 9), (Layout{9}));
  EXPECT_EQ(RemoveAt({5}, 0), Layout{});
  EXPECT_EQ(RemoveAt(base, 2), (Layout{0, 1, 2}));

  EXPECT_EQ(InsertSeparatorBefore(base, 1), (Layout{0, S, 1, S, 2}));
  EXPECT_EQ(InsertSeparatorBefore(base, 0), base) << "not in front of the first";
  EXPECT_EQ(InsertSeparatorBefore(base, 3), base) << "not after a separator";

  EXPECT_EQ(PositionOf(base, S), 2);
  EXPECT_EQ(PositionOf({4, 5, 4}, 4), 0);
  EXPECT_EQ(PositionOf(base, 7), -1);
}

TEST(Catalogue, OffersEveryToolAndTheSeparatorInTenCategories) {
  ASSERT_EQ(Categories().size(), 10u);
  const int counts[] = {18, 11, 11, 11, 14, 6, 10, 6, 15, 8};
  std::vector<int> seen(256, 0);
  int total = 0;
  for (std::size_t i = 0; i < Categories().size(); ++i) {
    const Category& category = Categories()[i];
    EXPECT_EQ(int(category.entries.size()), counts[i]) << category.caption;
    EXPECT_EQ(CategoryEntries(category.item_data).data(), category.entries.data());
    for (const CatalogueEntry& entry : category.entries) {
      ++seen[std::size_t(entry.tool)];
      // A caption of its own is kept only where it says something else than the tool's caption does.
      if (entry.caption && entry.tool != S) {
        EXPECT_NE(entry.Text(), u' ' + core::GetToolInfo(entry.tool).caption) << entry.caption;
      }
    }
    total += int(category.entries.size());
  }
  EXPECT_EQ(total, 110);
  for (int id = 0; id < 106; ++id) EXPECT_EQ(seen[std::size_t(id)] > 0, IsBandTool(id)) << id;
  EXPECT_EQ(seen[S], 1);
  EXPECT_EQ(QString::fromLatin1(Categories()[5].caption), "Favorites");
  EXPECT_EQ(Categories()[5].item_data, 7);
  const auto help = CategoryEntries(8);
  EXPECT_EQ(help.front().Text(), " Orvane Plexwork+ Help Topics...");
  EXPECT_EQ(help.back().tool, 80);
  EXPECT_EQ(CategoryEntries(3).front().Text(), "  Add To Tasks");
  // An entry without a caption of its own reads its tool's caption after a blank.
  EXPECT_EQ(CategoryEntries(4).front().Text(), " Auto Indent");
  EXPECT_EQ(CategoryEntries(1)[3].Text(), " Go Back in History");
  EXPECT_EQ(CategoryEntries(1)[8].Text(), " Print Projects");
  EXPECT_EQ(CategoryEntries(9).back().tool, S);
  EXPECT_TRUE(CategoryEntries(11).empty());
}

TEST(ToolPictures, EveryToolHasAPictureOfItsOwn) {
  ASSERT_EQ(ToolPictureTable().size(), 105u);
  QStringList seen;
  for (const ToolPicture& picture : ToolPictureTable()) {
    EXPECT_TRUE(IsBandTool(picture.tool));
    const QString name = QString::fromLatin1(picture.theme) + u'+' + QString::fromLatin1(picture.badge);
    EXPECT_FALSE(seen.contains(name)) << picture.tool << " looks like another tool";
    seen << name;
    EXPECT_FALSE(ToolIcon(picture.tool).isNull()) << picture.tool;
    EXPECT_FALSE(ToolIcon(picture.tool).pixmap(16, 16).isNull()) << picture.tool << " " << picture.theme;
  }
  // Side by side on a preset, two buttons never show the same picture.
  for (const FixedLayout& fixed : FixedLayouts()) {
    for (std::size_t i = 1; i < fixed.entries.size(); ++i) {
      const ToolId left = fixed.entries[i - 1];
      const ToolId right = fixed.entries[i];
      if (left == S || right == S) continue;
      EXPECT_NE(ToolIcon(left).pixmap(16, 16).toImage(), ToolIcon(right).pixmap(16, 16).toImage())
          << fixed.caption << ": " << left << " and " << right;
    }
  }
  EXPECT_TRUE(ToolIcon(104).isNull());
  // All of them on one sheet, at twice the size, for a person to look at.
  if (const QString folder = qEnvironmentVariable("PLEXWORK_SHOTS"); !folder.isEmpty()) {
    QImage sheet(15 * 40, 7 * 40, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int n = 0;
    for (const ToolPicture& picture : ToolPictureTable()) {
      const QRect cell((n % 15) * 40, (n / 15) * 40, 40, 40);
      ToolIcon(picture.tool).paint(&painter, cell.adjusted(4, 2, -4, -6));
      painter.drawText(cell.adjusted(0, 30, 0, 0), Qt::AlignCenter, QString::number(picture.tool));
      ++n;
    }
    painter.end();
    sheet.save(folder + QStringLiteral("/pictures.png"));
  }
  EXPECT_FALSE(SeparatorIcon().pixmap(16, 16).isNull());
}

}  // namespace
}  // namespace toolbar
