#include "toolbar/customizer.h"

#include <gtest/gtest.h>

#include "band_fixture.h"

namespace toolbar::test {
namespace {

constexpr ToolId S = kSeparator;

/// The band at the top, customised, with the customiser open beside it.
class CustomizerTest : public BandFixture {
 protected:
  void SetUp() override {
    BandFixture::SetUp();
    band_->SetToolbarPosition(Edge::Top);
    band_->resize(700, 320);
    band_->SetLayout({0, 1, S, 2});
    QTest::mouseClick(Button(0), Qt::LeftButton);  // outside customise mode a click runs the tool
    ran_.clear();
    band_->ShowCustomizer();
    dialog_ = band_->OpenCustomizer();
    ASSERT_TRUE(dialog_);
    // Below the band, as a user would put it, so that nothing of the band is covered.
    band_->move(0, 0);
    dialog_->move(0, 400);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_));
  }

  QListWidgetItem* Entry(const QString& category, ToolId tool) {
    const auto found = dialog_->CategoryList().findItems(category, Qt::MatchExactly);
    dialog_->CategoryList().setCurrentItem(found.front());
    for (int i = 0; i < dialog_->Commands().count(); ++i) {
      if (dialog_->Commands().item(i)->data(Customizer::kToolRole).toInt() == tool) return dialog_->Commands().item(i);
    }
    return nullptr;
  }
  /// Drags an entry of the commands list to a point of the band.
  void DragEntry(QListWidgetItem* item, QPoint to) {
    CommandList& list = dialog_->Commands();
    list.scrollToItem(item);
    Drag(list.viewport(), list.visualItemRect(item).center(), band_.get(), to);
  }
  /// Where along the top band a slot's marker goes: in front of the button at that place.
  QPoint InFrontOf(ToolId tool) const { return Button(tool)->geometry().topLeft() + QPoint(3, 10); }

  QPointer<Customizer> dialog_;
};

TEST_F(CustomizerTest, OpensWithTheCountsAndTheFirstCategory) {
  EXPECT_TRUE(band_->Customizing());
  EXPECT_EQ(dialog_->windowTitle(), "Orvane Plexwork+ / Customize Toolbar");
  EXPECT_EQ(dialog_->Quantity().text(), "3 Buttons, 1 Seperators");
  // 700 wide: (700 - 3 * 27 - 5 - 12) / 27 = 22.
  EXPECT_EQ(dialog_->Room().text(), "Room for 22 more buttons");
  EXPECT_FALSE(dialog_->RestorePrevious().isEnabled());
  EXPECT_EQ(dialog_->CategoryList().currentRow(), 0);
  EXPECT_EQ(dialog_->Commands().count(), 18);
  EXPECT_EQ(dialog_->Commands().item(0)->text(), "  View Code");
  EXPECT_TRUE(dialog_->Description().text().isEmpty());
  if (const QString folder = qEnvironmentVariable("PLEXWORK_SHOTS"); !folder.isEmpty()) {
    dialog_->grab().save(folder + QStringLiteral("/customizer.png"));
  }

  QTest::mouseClick(dialog_->Commands().viewport(), Qt::LeftButton, {},
                    dialog_->Commands().visualItemRect(dialog_->Commands().item(1)).center());
  EXPECT_EQ(dialog_->Description().text(), "Does what tool 1 does");
  QListWidgetItem* separator = Entry("Tools", S);
  ASSERT_TRUE(separator);
  dialog_->Commands().setCurrentItem(separator);
  EXPECT_EQ(dialog_->Description().text(), "Toolbar Seperator");

  // Clicks run nothing while customising, and every button can be taken.
  ASSERT_TRUE(Button(0)->isEnabled());
  QTest::mouseClick(Button(0), Qt::LeftButton);
  EXPECT_TRUE(ran_.empty());
  band_->ShowCustomizer();
  EXPECT_EQ(band_->OpenCustomizer(), dialog_.data()) << "a second one does not open";
  // The layout and the band's visibility stay put meanwhile.
  const QList<QAction*> popup = band_->PopupMenu().actions();
  EXPECT_FALSE(popup[0]->isEnabled());  // T&oolbars
  EXPECT_FALSE(popup[1]->isEnabled());  // &Visible
  EXPECT_FALSE(popup[9]->isEnabled());  // &Customize...
  EXPECT_TRUE(popup[4]->isEnabled());   // Align &Top
}

TEST_F(CustomizerTest, ToolsAreDraggedOntoTheBandMovedAndDraggedOff) {
  // From the list onto the band, in front of tool 1.
  DragEntry(Entry("Add", 35), InFrontOf(1));
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, 35, 1, S, 2}));
  EXPECT_EQ(dialog_->Quantity().text(), "4 Buttons, 1 Seperators");
  EXPECT_TRUE(dialog_->RestorePrevious().isEnabled());
  EXPECT_FALSE(band_->MarkerPosition()) << "the marker goes with the drop";

  // A tool that is on the band already is refused.
  DragEntry(Entry("Project", 0), InFrontOf(2));
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, 35, 1, S, 2}));
  EXPECT_EQ(dialog_->Description().text(), "This tool is already on the toolbar");

  // Along the band: tool 2 to the front.
  Drag(Button(2), QPoint(12, 12), band_.get(), QPoint(6, 15));
  EXPECT_EQ(band_->CurrentLayout(), (Layout{2, 0, 35, 1, S}));
  // Dropped on its own first half, away from its start: a separator in front of it.
  Drag(Button(1), QPoint(12, 12), band_.get(), Button(1)->geometry().topLeft() + QPoint(8, 10));
  EXPECT_EQ(band_->CurrentLayout(), (Layout{2, 0, 35, S, 1, S}));

  // Off the band onto the tree, and onto the customiser's list.
  Drag(Button(35), QPoint(12, 12), tree_->viewport(), QPoint(100, 100));
  EXPECT_EQ(band_->CurrentLayout(), (Layout{2, 0, S, 1, S}));
  Drag(Button(0), QPoint(12, 12), dialog_->Commands().viewport(), QPoint(40, 40));
  EXPECT_EQ(band_->CurrentLayout(), (Layout{2, S, 1, S}));
  EXPECT_EQ(dialog_->Quantity().text(), "2 Buttons, 2 Seperators");
  EXPECT_EQ(settings_.toolbar.custom_items, (std::vector<int>{2, S, 1, S})) << "the own layout follows at once";

  // Restore Previous brings back the layout the customiser opened with, again and again.
  QTest::mouseClick(&dialog_->RestorePrevious(), Qt::LeftButton);
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, 1, S, 2}));
  QTest::mouseClick(&dialog_->RestoreDefault(), Qt::LeftButton);
  EXPECT_EQ(band_->CurrentLayout(), *FixedLayoutOf(0));
  EXPECT_EQ(dialog_->Commands().count(), 0) << "the commands list is emptied";
  EXPECT_TRUE(dialog_->RestorePrevious().isEnabled());
  QTest::mouseClick(&dialog_->RestorePrevious(), Qt::LeftButton);
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, 1, S, 2}));
}

TEST_F(CustomizerTest, SeparatorsAreAddedMovedAndDraggedOff) {
  // The separator entry can be dragged again and again.
  DragEntry(Entry("Tools", S), InFrontOf(1));
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, S, 1, S, 2}));
  DragEntry(Entry("Tools", S), band_->geometry().topLeft() + QPoint(300, 15));
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, S, 1, S, 2, S}));

  // A separator grabbed on the band moves to the marked slot; the tools keep their order.
  const BandPlacement placement = PlaceBand(band_->CurrentLayout(), Edge::Top, band_->size());
  const int first_separator = placement.entry_starts[1];
  QTest::mousePress(band_.get(), Qt::LeftButton, {}, QPoint(first_separator, 15));
  QTest::mouseMove(band_.get(), QPoint(first_separator + 10, 15));
  QTest::mouseMove(band_.get(), QPoint(Button(2)->x() + 20, 15));
  EXPECT_TRUE(band_->MarkerPosition());
  QTest::mouseRelease(band_.get(), Qt::LeftButton, {}, QPoint(Button(2)->x() + 20, 15));
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, 1, S, 2, S, S}));
  EXPECT_FALSE(band_->MarkerPosition());

  // Let go over the tree, it leaves the layout, whatever it passed on the way.
  const int separator = PlaceBand(band_->CurrentLayout(), Edge::Top, band_->size()).entry_starts[2];
  QTest::mousePress(band_.get(), Qt::LeftButton, {}, QPoint(separator, 15));
  QTest::mouseMove(band_.get(), QPoint(separator, 120));
  QTest::mouseRelease(band_.get(), Qt::LeftButton, {}, QPoint(separator, 120));
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, 1, 2, S, S}));

  // Resting over a separator, the pointer tells that it can be moved.
  QTest::mouseMove(band_.get(), QPoint(PlaceBand(band_->CurrentLayout(), Edge::Top, band_->size()).separators[0], 15));
  // The pointer is moved on the X server, which tells the window when it gets to it.
  EXPECT_TRUE(QTest::qWaitFor([this] { return band_->cursor().shape() == Qt::SplitHCursor; }));
  QTest::mouseMove(band_.get(), QPoint(Button(0)->x() + 30, 31));
  EXPECT_TRUE(QTest::qWaitFor([this] { return band_->cursor().shape() == Qt::ArrowCursor; }));

  // A press beside a separator moves nothing.
  QTest::mousePress(band_.get(), Qt::LeftButton, {}, QPoint(Button(2)->x() + 26, 15));
  QTest::mouseMove(band_.get(), QPoint(8, 15));
  QTest::mouseRelease(band_.get(), Qt::LeftButton, {}, QPoint(8, 15));
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, 1, 2, S, S}));
}

TEST_F(CustomizerTest, EnterPutsTheChosenToolBehindTheLast) {
  QListWidgetItem* item = Entry("Add", 34);
  dialog_->Commands().setCurrentItem(item);
  dialog_->Commands().setFocus();
  QTest::keyClick(&dialog_->Commands(), Qt::Key_Return);
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, 1, S, 2, 34}));
  EXPECT_TRUE(dialog_->RestorePrevious().isEnabled());
  QTest::keyClick(&dialog_->Commands(), Qt::Key_Return);
  EXPECT_EQ(band_->CurrentLayout(), (Layout{0, 1, S, 2, 34})) << "not twice";
  EXPECT_EQ(dialog_->Description().text(), "This tool is already on the toolbar");
}

TEST_F(CustomizerTest, AnEmptyBandStillTakesADrop) {
  for (ToolId tool : {2, 1, 0}) Drag(Button(tool), QPoint(12, 12), tree_->viewport(), QPoint(80, 80));
  ASSERT_EQ(band_->CurrentLayout(), (Layout{S}));
  band_->SetLayout({});
  EXPECT_TRUE(band_->Buttons().empty());
  DragEntry(Entry("Add", 32), QPoint(200, 15));
  EXPECT_EQ(band_->CurrentLayout(), (Layout{32}));
}

TEST_F(CustomizerTest, AFullBandRefusesMore) {
  band_->resize(200, 320);
  ASSERT_LE(dialog_->RoomLeft(), 3);
  Layout full = band_->CurrentLayout();
  for (ToolId tool : {40, 41, 42, 43}) full.push_back(tool);
  band_->SetLayout(full);
  ASSERT_LT(dialog_->RoomLeft(), 0);
  EXPECT_EQ(dialog_->Room().text(), "Room for 0 more buttons");
  prompts_.Queue("OK");
  DragEntry(Entry("Tools", S), QPoint(100, 15));
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].title, "Customize Toolbar");
  EXPECT_EQ(prompts_.Record()[0].text,
            "The Toolbar is currently full\r\nRemove buttons by dragging them off the toolbar");
  EXPECT_EQ(band_->CurrentLayout(), full);
}

TEST_F(CustomizerTest, ClosingEndsCustomiseModeAndAnAutoHiddenBandIsShownMeanwhile) {
  dialog_->close();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(dialog_);
  EXPECT_FALSE(band_->Customizing());
  band_->ApplyCommandMask(MaskName::None);
  EXPECT_FALSE(Button(0)->isEnabled()) << "the mask applies again";

  settings_.options.Set(core::Option::AutoHideToolbar, true);
  band_->ApplyToolbarVisibility();
  ASSERT_TRUE(band_->Collapsed());
  band_->ShowCustomizer();
  ASSERT_TRUE(band_->OpenCustomizer());
  EXPECT_FALSE(band_->Collapsed()) << "the band is edited where it can be seen";
  QTest::mouseMove(tree_->viewport(), QPoint(100, 100));
  QTest::qWait(50);
  EXPECT_FALSE(band_->Collapsed()) << "and does not hide while customising";
  EXPECT_TRUE(Button(0)->isEnabled());
}

}  // namespace
}  // namespace toolbar::test
