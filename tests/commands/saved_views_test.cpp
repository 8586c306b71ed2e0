#include "commands/saved_views.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "commands/commands_fixture.h"
#include "core/settings_store.h"

namespace commands_test {
namespace {

using commands::Menu;
using core::Tool;

struct Slot {
  int slot;
  qint64 id;
  const char* name;
  const char* view;
};

commands::SavedViews ViewsIn(std::initializer_list<Slot> filled) {
  commands::SavedViews views;
  for (const Slot& s : filled) {
    views[std::size_t(s.slot)] = core::SavedView{s.id, QString::fromLatin1(s.name), QString::fromLatin1(s.view)};
  }
  return views;
}

TEST(SavedViews, PackingSortsByNameAndKeepsIds) {
  const commands::SavedViews packed = commands::PackViews(
      ViewsIn({{2, 3, "beta", "1"}, {5, 6, "Alpha", "2"}, {7, 8, "gamma", "3"}, {8, 9, "a@@b", "0101"}}));
  EXPECT_EQ(packed[0].name, "a@@b");
  EXPECT_EQ(packed[0].view, "0101");
  EXPECT_EQ(packed[1].name, "Alpha");
  EXPECT_EQ(packed[1].id, 6);
  EXPECT_EQ(packed[2].name, "beta");
  EXPECT_EQ(packed[3].name, "gamma");
  for (int slot = 4; slot < core::kSavedViewCount; ++slot) EXPECT_EQ(packed[std::size_t(slot)].id, -1);

  // Equal names keep both, ordered by their views.
  const commands::SavedViews same = commands::PackViews(ViewsIn({{0, 1, "x", "2"}, {1, 2, "x", "1"}}));
  EXPECT_EQ(same[0].view, "1");
  EXPECT_EQ(same[1].view, "2");
}

TEST(SavedViews, SavingTakesTheFirstFreeSlotWithANewId) {
  commands::SavedViews views = ViewsIn({{0, 4, "a", "1"}, {2, 1, "b", "1"}});
  EXPECT_EQ(commands::SaveView(views, "c", "01"), 1);
  EXPECT_EQ(views[1].id, 5);
  for (int i = 0; i < 7; ++i) commands::SaveView(views, "more", "1");
  EXPECT_EQ(commands::UsedViews(views), 10);
  EXPECT_EQ(commands::SaveView(views, "full", "1"), -1);
}

TEST_F(SampleCommands, AddingAViewAsksItsNameAndTheMenuListsIt) {
  prompts_.Queue(QStringLiteral("Mine"));
  commands_->RunTool(int(Tool::AddNewView));
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].title, QStringLiteral("Add View to Favorites"));
  commands_->FillViewMenu();
  EXPECT_EQ(commands_->Menus().Action(Menu::ViewFavorites, 0)->text(), QStringLiteral("&0 Mine"));
  EXPECT_TRUE(commands_->Menus().Action(Menu::ViewFavorites, 11)->isEnabled());
  EXPECT_EQ(connect_->GetSettings().saved_views[0].view, connect_->GetSettings().options.ToString());

  // Cancelling stores nothing.
  prompts_.Queue(QString());
  commands_->RunTool(int(Tool::AddNewView));
  EXPECT_EQ(commands::UsedViews(connect_->GetSettings().saved_views), 1);

  // The views survive a restart through the settings.
  connect_->SaveSettings();
  const core::Settings again = core::LoadSettings(*store_);
  EXPECT_EQ(again.saved_views[0].name, QStringLiteral("Mine"));
}

TEST_F(SampleCommands, NoViewsShowAGreyedEmptyItem) {
  commands_->FillViewMenu();
  EXPECT_EQ(commands_->Menus().VisibleCaptions(Menu::ViewFavorites), (QStringList{"[Empty]", "-", "&Delete View..."}));
  EXPECT_FALSE(commands_->Menus().Action(Menu::ViewFavorites, 0)->isEnabled());
  EXPECT_FALSE(commands_->Menus().Action(Menu::ViewFavorites, 11)->isEnabled());
}

TEST(SavedViews, TheDeleteDialogEmptiesTheTickedSlotsOnly) {
  commands::SavedViews views = ViewsIn({{0, 1, "b", "1"}, {1, 2, "a", "1"}});
  commands::DeleteViewsDialog dialog(views);
  EXPECT_FALSE(dialog.DeleteButton()->isEnabled());
  ASSERT_EQ(dialog.List()->count(), 2);
  EXPECT_EQ(dialog.List()->item(0)->text(), "a");
  dialog.List()->item(0)->setCheckState(Qt::Checked);
  EXPECT_TRUE(dialog.DeleteButton()->isEnabled());
  dialog.List()->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(dialog.DeleteButton()->isEnabled());
  dialog.List()->item(0)->setCheckState(Qt::Checked);
  dialog.DeleteButton()->click();
  EXPECT_EQ(views[1].id, -1);
  EXPECT_EQ(views[1].name, "a");
  EXPECT_EQ(views[0].id, 1);
}

}  // namespace
}  // namespace commands_test
