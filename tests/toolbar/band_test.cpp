#include <gtest/gtest.h>

#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

#include "band_fixture.h"
#include "core/settings_store.h"
#include "support/fixtures.h"

namespace toolbar::test {
namespace {

constexpr ToolId S = kSeparator;

class BandTest : public BandFixture {};

TEST_F(BandTest, ButtonsStandAlongEachEdgeBesideTheTree) {
  EXPECT_EQ(band_->CurrentEdge(), Edge::Left);
  EXPECT_EQ(band_->Buttons().size(), 19u);
  EXPECT_EQ(Button(0)->pos(), QPoint(4, 5));
  EXPECT_EQ(tree_->geometry(), QRect(34, 1, 420 - 34, 320 - 2));
  EXPECT_EQ(Button(0)->toolTip(), "Tool 0");
  EXPECT_EQ(Button(0)->Description(), "Does what tool 0 does");
  struct Case {
    Edge edge;
    QPoint first;
    QRect tree;
  };
  const Case cases[] = {
      {Edge::Top, {5, 4}, {1, 34, 418, 285}},
      {Edge::Bottom, {5, 292}, {1, 1, 418, 285}},
      {Edge::Right, {392, 5}, {1, 1, 386, 318}},
      {Edge::Left, {4, 5}, {34, 1, 386, 318}},
  };
  for (const auto& [edge, first, tree] : cases) {
    band_->SetToolbarPosition(edge);
    EXPECT_EQ(Button(0)->pos(), first);
    EXPECT_EQ(tree_->geometry(), tree);
    EXPECT_EQ(settings_.toolbar.position, edge) << "the edge is kept for the next start";
  }
}

TEST_F(BandTest, AShortBandOffersTheButtonsItCannotShow) {
  // 320 pixels hold all 19 buttons of the left edge only in part.
  band_->SetAvailability([](ToolId) { return true; });
  band_->UpdateEnabledStates();
  ASSERT_NE(band_->MoreButton(), nullptr);
  EXPECT_TRUE(band_->MoreButton()->isVisible());
  const int length = band_->height();
  std::vector<ToolId> hidden;
  for (controls::SoftButton* button : band_->Buttons()) {
    if (button->isVisible()) {
      EXPECT_LE(button->geometry().bottom(), band_->MoreButton()->geometry().top()) << "no button runs under it";
    } else {
      hidden.push_back(button->ItemData());
    }
  }
  ASSERT_FALSE(hidden.empty());
  EXPECT_LE(band_->MoreButton()->geometry().bottom(), length);
  // Its menu lists the hidden ones, and runs them.
  QMenu* menu = band_->MoreButton()->menu();
  ASSERT_NE(menu, nullptr);
  Q_EMIT menu->aboutToShow();
  ASSERT_EQ(menu->actions().size(), qsizetype(hidden.size()));
  EXPECT_EQ(menu->actions().front()->text(), FakeTool(hidden.front()).caption);
  // An entry is enabled as its button is; an enabled one runs its tool.
  std::size_t runs = hidden.size();
  for (std::size_t k = 0; k < hidden.size(); ++k) {
    EXPECT_EQ(menu->actions()[qsizetype(k)]->isEnabled(), Button(hidden[k])->isEnabled());
    if (runs == hidden.size() && Button(hidden[k])->isEnabled() && !IsBandOwnTool(hidden[k])) runs = k;
  }
  ASSERT_LT(runs, hidden.size());
  menu->actions()[qsizetype(runs)]->trigger();
  EXPECT_EQ(ran_, std::vector<ToolId>{hidden[runs]});

  // A band long enough for all of them needs no such button.
  band_->SetToolbarPosition(Edge::Top);
  band_->resize(900, 320);
  EXPECT_FALSE(band_->MoreButton()->isVisible());
  for (controls::SoftButton* button : band_->Buttons()) EXPECT_TRUE(button->isVisible());
}

TEST_F(BandTest, TheOptionsDialogMovesTheBandAndKeepsItsLayout) {
  band_->SetLayout({0, 1});
  core::Settings applied = settings_;  // the dialog's copy, taken before the next edit
  band_->SetLayout({0, 1, 2});
  applied.toolbar.position = Edge::Bottom;
  settings_ = applied;
  band_->SettingsChanged();
  EXPECT_EQ(band_->CurrentEdge(), Edge::Bottom);
  EXPECT_EQ(Button(0)->pos(), QPoint(5, 320 - 28));
  EXPECT_EQ(settings_.toolbar.custom_items, (std::vector<int>{0, 1, 2}));

  // A hidden band keeps its edge; the alignment commands do nothing then.
  settings_.options.Set(core::Option::DisplayToolbar, false);
  band_->SettingsChanged();
  band_->SetToolbarPosition(Edge::Top);
  EXPECT_EQ(band_->CurrentEdge(), Edge::Bottom);
  // Rebuilding keeps the layout; mode 0 loads the default without choosing it.
  band_->ResetToolbar(95);
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, 1, 2}));
  band_->ResetToolbar(0);
  EXPECT_EQ(band_->CurrentLayout(), *FixedLayoutOf(0));
  EXPECT_EQ(band_->Layouts().number, -1);
}

TEST_F(BandTest, AlignButtonsShowTheEdgeAndStayDownWhenPressedAgain) {
  band_->ChooseLayout(6);  // Miscellaneous holds the four alignment buttons
  ASSERT_TRUE(Button(16));
  EXPECT_TRUE(Button(18)->Value()) << "the left edge's button is down";
  EXPECT_FALSE(Button(16)->Value());
  QTest::mouseClick(Button(16), Qt::LeftButton);
  EXPECT_EQ(band_->CurrentEdge(), Edge::Top);
  EXPECT_TRUE(Button(16)->Value());
  EXPECT_FALSE(Button(18)->Value());
  QTest::mouseClick(Button(16), Qt::LeftButton);
  EXPECT_EQ(band_->CurrentEdge(), Edge::Top);
  EXPECT_TRUE(Button(16)->Value()) << "the current edge's button does not pop up";
  EXPECT_TRUE(ran_.empty()) << "the band runs its own tools";
}

TEST_F(BandTest, TogglesShowTheirStateAfterEveryRebuild) {
  bool docked = true;
  band_->SetDockedState([&docked] { return docked; });
  settings_.options.Set(core::Option::UseIntelliSync, true);
  settings_.print_options.Set(core::PrintOption::PrintTaggedOnly, true);
  band_->ChooseLayout(8);  // Tools: 105 Print Tagged Only
  EXPECT_TRUE(Button(105)->Value());
  band_->ChooseLayout(4);  // Main: 30 Dockable
  EXPECT_TRUE(Button(30)->Value()) << "Dockable shows the window's state, rebuilt or not";
  band_->ResetToolbar(2);
  EXPECT_TRUE(Button(30)->Value());
  docked = false;
  band_->SyncToggleButtons();
  EXPECT_FALSE(Button(30)->Value());
  band_->ChooseLayout(0);
  EXPECT_TRUE(Button(58)->Value());
  EXPECT_FALSE(Button(29)->Value());
  // A command that flips an option: the button follows what the command did, not the click.
  band_->SetRunTool([this](ToolId tool) {
    if (tool == 29) settings_.options.Set(core::Option::JumpToControlInsteadOfCodeWindow, true);
  });
  band_->SetAvailability([](ToolId) { return true; });
  band_->ApplyCommandMask(MaskName::None);
  QTest::mouseClick(Button(29), Qt::LeftButton);
  EXPECT_TRUE(Button(29)->Value());
}

TEST_F(BandTest, MasksAndMissingCommandsDisableButtons) {
  band_->SetAvailability([](ToolId tool) { return tool != 88; });
  band_->ApplyCommandMask(MaskName::None);
  EXPECT_FALSE(Button(26)->isEnabled()) << "masked off";
  EXPECT_FALSE(Button(6)->isEnabled());
  EXPECT_TRUE(Button(2)->isEnabled()) << "not among the masked commands";
  EXPECT_FALSE(Button(88)->isEnabled()) << "its command cannot run";
  band_->ApplyCommandMask(MaskName::Member);
  EXPECT_TRUE(Button(0)->isEnabled());
  EXPECT_TRUE(Button(26)->isEnabled());
  EXPECT_FALSE(Button(99)->isEnabled());

  QTest::mouseClick(Button(26), Qt::LeftButton);
  EXPECT_EQ(ran_, std::vector<ToolId>{26});
  QTest::mouseClick(Button(99), Qt::LeftButton);
  EXPECT_EQ(ran_, std::vector<ToolId>{26}) << "a disabled button runs nothing";

  band_->SetRunTool({});
  band_->ApplyCommandMask(MaskName::Member);
  EXPECT_FALSE(Button(26)->isEnabled()) << "no dispatcher: nothing but the band's own tools";
}

TEST_F(BandTest, AutoHideHidesAndReturns) {
  band_->SetToolbarPosition(Edge::Top);
  settings_.options.Set(core::Option::AutoHideToolbar, true);
  band_->ApplyToolbarVisibility();
  EXPECT_TRUE(band_->Collapsed());
  EXPECT_FALSE(Button(0)->isVisible());
  EXPECT_EQ(tree_->geometry(), QRect(1, 1, 418, 318));

  // The pointer is moved on the X server, which tells the window when it gets to it.
  QTest::mouseMove(band_.get(), QPoint(200, 0));
  EXPECT_TRUE(QTest::qWaitFor([this] { return !band_->Collapsed(); })) << "the mouse at the band's edge brings it back";
  EXPECT_TRUE(Button(0)->isVisible());
  EXPECT_EQ(tree_->geometry(), QRect(1, 34, 418, 285));

  QTest::mouseMove(tree_->viewport(), QPoint(100, 100));
  EXPECT_TRUE(QTest::qWaitFor([this] { return band_->Collapsed(); })) << "moving over the tree hides it again";

  // The tree's own first rows at the band's side bring it back too.
  QTest::mouseMove(tree_->viewport(), tree_->viewport()->mapFrom(band_.get(), QPoint(200, 2)));
  EXPECT_TRUE(QTest::qWaitFor([this] { return !band_->Collapsed(); }));

  settings_.options.Set(core::Option::DisplayToolbar, false);
  band_->ApplyToolbarVisibility();
  EXPECT_FALSE(Button(0)->isVisible());
  EXPECT_EQ(tree_->geometry(), QRect(1, 1, 418, 318));
  QTest::mouseMove(band_.get(), QPoint(200, 0));
  QTest::qWait(50);
  EXPECT_FALSE(Button(0)->isVisible()) << "a hidden band does not come back by itself";
}

TEST_F(BandTest, AnAutoHiddenBandAtTheBottomOrRightComesBackFromTheTreesFarSide) {
  settings_.options.Set(core::Option::AutoHideToolbar, true);
  QWidget& viewport = *tree_->viewport();
  for (const Edge edge : {Edge::Bottom, Edge::Right}) {
    band_->SetToolbarPosition(edge);
    band_->ApplyToolbarVisibility();
    ASSERT_TRUE(band_->Collapsed());
    // Measured once collapsed: the tree has grown over the band's place. Its last row or column, and the one before.
    const int w = viewport.width();
    const int h = viewport.height();
    const QPoint last = edge == Edge::Bottom ? QPoint(w / 2, h - 1) : QPoint(w - 1, h / 2);
    const QPoint before = edge == Edge::Bottom ? QPoint(w / 2, h - 2) : QPoint(w - 2, h / 2);
    QTest::mouseMove(&viewport, before);
    QTest::qWait(50);
    EXPECT_TRUE(band_->Collapsed()) << "not yet at the far side";
    QTest::mouseMove(&viewport, last);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !band_->Collapsed(); })) << int(edge);
    EXPECT_TRUE(Button(0)->isVisible());
    QTest::mouseMove(&viewport, QPoint(w / 3, h / 3));
    EXPECT_TRUE(QTest::qWaitFor([this] { return band_->Collapsed(); }));
  }
}

TEST_F(BandTest, TheLayoutSurvivesARestart) {
  band_->SetLayout({0, S, 5, 99});
  ::test::ScratchDir dir;
  {
    core::SettingsStore store(dir.Path());
    core::SaveSettings(settings_, store);
  }
  core::SettingsStore store(dir.Path());
  settings_ = core::LoadSettings(store);
  Open();
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, S, 5, 99}));
  EXPECT_EQ(band_->Buttons().size(), 3u);

  // A preset that was edited comes back as it was made.
  band_->ChooseLayout(3);
  band_->SetLayout(RemoveAt(band_->CurrentLayout(), 0));
  {
    core::SettingsStore again(dir.Path());
    core::SaveSettings(settings_, again);
  }
  settings_ = core::LoadSettings(store);
  Open();
  EXPECT_EQ(band_->CurrentLayout(), *FixedLayoutOf(3));
  EXPECT_EQ(settings_.toolbar.custom_items, (std::vector<int>{0, S, 5, 99})) << "the own layout is untouched";
}

TEST_F(BandTest, RightClickBesideTheButtonsOffersTheToolbarMenu) {
  QTest::mouseClick(band_.get(), Qt::RightButton, {}, QPoint(16, 300));
  EXPECT_TRUE(band_->PopupMenu().isVisible());
  const QList<QAction*> actions = band_->PopupMenu().actions();
  QStringList texts;
  for (QAction* action : actions) texts << action->text();
  EXPECT_EQ(texts, (QStringList{"T&oolbars", "&Visible", "&Auto Hide", "", "Align &Top", "Align &Bottom", "Align &Left",
                                "Align &Right", "", "&Customize..."}));
  EXPECT_TRUE(actions[6]->isChecked());
  EXPECT_TRUE(actions[9]->isEnabled());
  band_->PopupMenu().hide();
  band_->ChooseLayout(2);
  EXPECT_FALSE(actions[9]->isEnabled()) << "a preset is not customised";
}

TEST_F(BandTest, ViewCodeAndViewObjectFollowTheirComponentNotTheMask) {
  bool code = true;
  bool designer = false;
  band_->SetAvailability([&](ToolId tool) { return tool == 0 ? code : tool == 1 ? designer : true; });
  struct Case {
    MaskName mask;
    bool code, designer;
  };
  // None disables both by the mask, Member enables both: neither mask decides them.
  const Case cases[] = {{MaskName::None, true, false},
                        {MaskName::Member, true, false},
                        {MaskName::Member, false, true},
                        {MaskName::None, false, true},
                        {MaskName::Member, false, false}};
  for (const auto& [mask, with_code, with_designer] : cases) {
    code = with_code;
    designer = with_designer;
    band_->ApplyCommandMask(mask);
    EXPECT_EQ(Button(0)->isEnabled(), with_code) << int(mask);
    EXPECT_EQ(Button(1)->isEnabled(), with_designer) << int(mask);
  }
  // Without a rule of their own, the mask decides as for any other command.
  band_->SetAvailability({});
  band_->ApplyCommandMask(MaskName::None);
  EXPECT_FALSE(Button(0)->isEnabled());
  band_->ApplyCommandMask(MaskName::Member);
  EXPECT_TRUE(Button(1)->isEnabled());
}

TEST_F(BandTest, WhileTheWindowIsMadeAResizeMovesOnlyTheTree) {
  band_->SetToolbarPosition(Edge::Right);
  const QPoint placed = Button(0)->pos();
  bool suspended = true;
  band_->SetLayoutSuspended([&suspended] { return suspended; });
  band_->resize(520, 320);
  QCoreApplication::processEvents();
  EXPECT_EQ(tree_->geometry(), *TreeRect(Edge::Right, QSize(520, 320), true)) << "the tree follows at once";
  EXPECT_EQ(Button(0)->pos(), placed) << "the buttons wait";
  suspended = false;
  band_->Relayout();
  EXPECT_EQ(Button(0)->pos(), QPoint(520 - 28, 5));

  // A rebuild places and shows its new buttons at once, made hidden as they are.
  suspended = true;
  band_->SetLayout({0, 1, 2});
  suspended = false;
  for (const controls::SoftButton* button : band_->Buttons()) EXPECT_TRUE(button->isVisible());
}

}  // namespace
}  // namespace toolbar::test
