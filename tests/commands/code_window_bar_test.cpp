#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "commands/commands_fixture.h"
#include "commands/popup_rules.h"
#include "platform/ide/command_bars.h"
#include "toolbar/tool_pictures.h"

namespace commands_test {
namespace {

using commands::BarCommand;
using core::Tool;

int CountControls(const ide::CommandBar& bar, bool visible_only) {
  int count = 0;
  for (int i = 0; i < bar.Count(); ++i) {
    const ide::CommandBarControl* control = bar.Control(i);
    if (!visible_only || control->Visible()) ++count;
    if (control->Controls()) count += CountControls(*control->Controls(), visible_only);
  }
  return count;
}

class CodeWindowBarTest : public SampleCommands {
 protected:
  ide::CommandBar& CodeWindow() { return vbe_.GetCommandBars().Item(QStringLiteral("Code Window")); }
  ide::CommandBar& Controls() { return vbe_.GetCommandBars().Item(QStringLiteral("Controls")); }
  void SetOption51(bool on) { connect_->GetSettings().options.Set(core::Option::UseCodeWindowMenus, on); }
};

TEST_F(CodeWindowBarTest, OffAtStartBuildsNothing) {
  const int code = CountControls(CodeWindow(), false);
  const int designer = CountControls(Controls(), false);
  SetOption51(false);
  connect_->layout_suspended = true;
  commands_->ApplyCodeWindowMenus();
  connect_->layout_suspended = false;
  EXPECT_EQ(CountControls(CodeWindow(), false), code);
  EXPECT_EQ(CountControls(Controls(), false), designer);
  EXPECT_FALSE(commands_->CodeBar().Built());
}

TEST_F(CodeWindowBarTest, SwitchingOffAndOnShowsTheSameEntriesAndEachClickRunsOnce) {
  const int code_before = CountControls(CodeWindow(), false);
  const int designer_before = CountControls(Controls(), false);
  SetOption51(true);
  commands_->ApplyCodeWindowMenus();
  const int built = CountControls(CodeWindow(), false);
  EXPECT_EQ(built - code_before, 5 + 20 + 9 + 1 + 3 + 2 + 3 + 1);  // popups, snips, inserts, undo, ...
  EXPECT_EQ(CountControls(Controls(), false), designer_before + 1);

  SetOption51(false);
  commands_->ApplyCodeWindowMenus();
  EXPECT_EQ(CountControls(CodeWindow(), true), code_before);
  EXPECT_FALSE(commands_->CodeBar().Find(QLatin1String(commands::kControlArrayTag))->Visible());

  for (int round = 0; round < 2; ++round) {
    SetOption51(true);
    commands_->ApplyCodeWindowMenus();
  }
  EXPECT_EQ(CountControls(CodeWindow(), false), built);
  EXPECT_EQ(CountControls(Controls(), false), designer_before + 1);

  int runs = 0;
  bool from_code_window = false;
  commands_->Table()
      .RowsOf(commands::OwnerOf(Tool::SortComponent))
      .Connect(Tool::SortComponent, [&](const commands::ToolCall& call) {
        ++runs;
        from_code_window = call.from_code_window && commands_->Dispatcher().FromCodeWindow();
      });
  commands_->FillCodeMenus();
  ide::CommandBarControl* sort = commands_->CodeBar().Find(QStringLiteral("SortMe"));
  ASSERT_NE(sort, nullptr);
  sort->Execute();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(from_code_window);

  // Switched off, a click runs nothing.
  SetOption51(false);
  commands_->ApplyCodeWindowMenus();
  sort->SetVisible(true);
  sort->Execute();
  EXPECT_EQ(runs, 1);
}

TEST_F(CodeWindowBarTest, BuildingLeavesTheClipboardAlone) {
  QGuiApplication::clipboard()->setText(QStringLiteral("the user's text"));
  SetOption51(true);
  commands_->ApplyCodeWindowMenus();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's text"));
  EXPECT_EQ(commands_->CodeBar().Find(QStringLiteral("ZQInsert2"))->FaceIcon(),
            toolbar::ToolIconName(int(Tool::InsertHandler)));
}

TEST_F(CodeWindowBarTest, EntriesWithoutTheirCommandAreGreyed) {
  SetOption51(true);
  commands_->ApplyCodeWindowMenus();
  EXPECT_FALSE(commands_->CodeBar().Find(QStringLiteral("UndoInsert"))->Enabled());
  int undos = 0;
  commands_->ConnectBarCommand(BarCommand::UndoInsert, [&] { ++undos; });
  ide::CommandBarControl* undo = commands_->CodeBar().Find(QStringLiteral("UndoInsert"));
  EXPECT_TRUE(undo->Enabled());
  undo->Execute();
  EXPECT_EQ(undos, 1);
}

TEST_F(CodeWindowBarTest, SnippetMenusListTheFavouritesInOrderAndSayWhenEmpty) {
  SetOption51(true);
  commands_->ApplyCodeWindowMenus();
  std::vector<core::SnipRef> inserted;
  commands_->SetSnipInserter([&](const core::SnipRef& snip) { inserted.push_back(snip); });

  // Empty: one greyed "[Empty]" in the menu and on the bar.
  commands_->FillCodeMenus();
  EXPECT_EQ(commands_->Menus().VisibleCaptions(commands::Menu::FavoriteSnips), QStringList{"[Empty]"});
  EXPECT_FALSE(commands_->Menus().Action(commands::Menu::FavoriteSnips, 0)->isEnabled());
  EXPECT_EQ(commands_->CodeBar().Find(QStringLiteral("ZQSnipsF1"))->Caption(), QStringLiteral("[Empty]"));
  EXPECT_FALSE(commands_->CodeBar().Find(QStringLiteral("ZQSnipsF1"))->Enabled());
  EXPECT_FALSE(commands_->CodeBar().Find(QStringLiteral("ZQSnipsF2"))->Visible());

  // Used slots come first, by title, whatever slots they were in.
  auto& favorites = connect_->GetSettings().favorite_snips;
  favorites = {};
  favorites[2] = {7, QStringLiteral("Zeta")};
  favorites[5] = {8, QStringLiteral("alpha")};
  favorites[9] = {9, QStringLiteral("Mid")};
  commands_->FillCodeMenus();
  EXPECT_EQ(commands_->Menus().VisibleCaptions(commands::Menu::FavoriteSnips),
            (QStringList{"&0 alpha", "&1 Mid", "&2 Zeta"}));
  EXPECT_EQ(commands_->CodeBar().Find(QStringLiteral("ZQSnipsF3"))->Caption(), QStringLiteral("&2 Zeta"));
  EXPECT_FALSE(commands_->CodeBar().Find(QStringLiteral("ZQSnipsF4"))->Visible());
  commands_->Menus().Action(commands::Menu::FavoriteSnips, 0)->trigger();
  commands_->CodeBar().Find(QStringLiteral("ZQSnipsF3"))->Execute();
  ASSERT_EQ(inserted.size(), 2u);
  EXPECT_EQ(inserted[0].title, QStringLiteral("alpha"));
  EXPECT_EQ(inserted[1].title, QStringLiteral("Zeta"));
}

}  // namespace
}  // namespace commands_test
