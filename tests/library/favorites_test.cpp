#include "library/editing/favorites.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/controls/prompts.h"

namespace library {
namespace {

using Slots = std::array<core::SnipRef, core::kSnipSlotCount>;

/// Slots as the database hands them out before any favourite: placeholders that are no favourites.
Slots Fresh() {
  Slots favorites;
  for (std::size_t i = 0; i < favorites.size(); ++i) favorites[i] = {0, QStringLiteral("zzz%1").arg(i)};
  return favorites;
}

TEST(Favorites, ANewOneTakesAFreeSlotBeforeDroppingAnother) {
  Slots favorites = Fresh();
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(AddFavorite(favorites, {i, QStringLiteral("s%1").arg(i)}));
  EXPECT_EQ(favorites.front().id, 10);
  EXPECT_EQ(favorites.back().id, 1);
  // The same name is not added twice, whatever its id.
  EXPECT_FALSE(AddFavorite(favorites, {99, QStringLiteral("s4")}));

  // A slot freed in the middle is used up first: nobody is dropped.
  favorites[4] = {};
  EXPECT_TRUE(AddFavorite(favorites, {11, QStringLiteral("s11")}));
  std::vector<qint64> ids;
  for (const auto& slot : favorites) ids.push_back(slot.id);
  EXPECT_EQ(ids, (std::vector<qint64>{11, 10, 9, 8, 7, 5, 4, 3, 2, 1}));
  // Full: the oldest goes.
  EXPECT_TRUE(AddFavorite(favorites, {12, QStringLiteral("s12")}));
  EXPECT_EQ(favorites.back().id, 2);
}

TEST(Favorites, TheDialogDeletesOneOrAll) {
  Slots favorites = Fresh();
  AddFavorite(favorites, {1, QStringLiteral("One")});
  AddFavorite(favorites, {2, QStringLiteral("Two")});
  controls::ScriptedPrompts prompts;
  FavoritesDialog dialog(favorites, prompts);
  ASSERT_EQ(dialog.List().count(), 10);
  dialog.List().setCurrentRow(5);
  EXPECT_FALSE(dialog.DeleteButton().isEnabled());
  dialog.List().setCurrentRow(1);
  EXPECT_TRUE(dialog.DeleteButton().isEnabled());
  dialog.DeleteButton().click();
  EXPECT_FALSE(IsFavorite(favorites[1]));
  EXPECT_EQ(favorites[0].title, "Two");
  EXPECT_EQ(dialog.List().count(), 10);

  prompts.Queue(QStringLiteral("No"));
  dialog.ClearButton().click();
  EXPECT_TRUE(IsFavorite(favorites[0]));
  prompts.Queue(QStringLiteral("Yes"));
  dialog.ClearButton().click();
  EXPECT_TRUE(std::none_of(favorites.begin(), favorites.end(), IsFavorite));
  EXPECT_EQ(dialog.List().count(), 0);
}

TEST(Favorites, EnterClosesTheDialogAndClearsNothing) {
  Slots favorites = Fresh();
  AddFavorite(favorites, {1, QStringLiteral("One")});
  controls::ScriptedPrompts prompts;
  FavoritesDialog dialog(favorites, prompts);
  dialog.show();
  dialog.List().setFocus();
  QTest::keyClick(&dialog.List(), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(prompts.Record().empty()) << "Clear All was pressed";
  EXPECT_TRUE(IsFavorite(favorites[0]));
}

}  // namespace
}  // namespace library

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "library/editing/colours_dialog.h"

namespace library {
namespace {

TEST(ColoursDialog, OnlyOkHandsPickedColoursBackAndRestoreShowsTheDefaults) {
  const std::array<qint64, 6> start{0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666};
  controls::ScriptedPrompts prompts;
  ColoursDialog dialog(start, prompts);
  EXPECT_FALSE(dialog.OkButton().isEnabled());
  EXPECT_FALSE(dialog.RestoreButton().isEnabled());
  // A colour outside the palette shows no name.
  EXPECT_EQ(dialog.Row(1).text(), "");
  prompts.Queue(QStringLiteral("Dark Blue"));  // stored with blue in the high byte
  dialog.PickColour(1);
  EXPECT_EQ(dialog.Colours()[1], 0x800000);
  EXPECT_EQ(dialog.Row(1).text(), "Dark Blue");
  // A dark shade is labelled in white, a light one in black.
  EXPECT_EQ(dialog.Row(1).palette().color(QPalette::Text), QColor(Qt::white));
  for (std::size_t i = 0; i < 6; ++i) {
    if (i != 1) {
      EXPECT_EQ(dialog.Colours()[i], start[i]);
    }
  }
  EXPECT_TRUE(dialog.OkButton().isEnabled());
  dialog.RestoreDefaults();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(dialog.Colours()[std::size_t(i)], core::DefaultColor(i + 1));
  EXPECT_EQ(dialog.Row(5).text(), "Bright Red");
  EXPECT_EQ(dialog.Row(5).palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_FALSE(dialog.RestoreButton().isEnabled());
  // Closing the palette without a pick changes nothing.
  prompts.Queue(QStringLiteral("Cancel"));
  dialog.PickColour(0);
  EXPECT_EQ(dialog.Colours()[0], core::DefaultColor(1));
}

TEST(ColoursDialog, TheKeyboardReachesThePaletteAndPicksFromIt) {
  const std::array<qint64, 6> start{0, 0x800000, 0x800080, 0x8000, 0x808000, 0xFF};
  controls::DialogPrompts prompts(QStringLiteral("Colours"), nullptr);
  ColoursDialog dialog(start, prompts);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // The palette opens modally on the row's button; the keys then walk it: Black, then one step right is Dark Red.
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* palette = QApplication::activeModalWidget();
    seen = palette && palette->objectName() == u"ColorPal";
    if (!seen) {
      if (palette) palette->close();  // never leave a modal loop waiting
      return;
    }
    QTest::keyClick(palette->focusWidget(), Qt::Key_Right);
    QTest::keyClick(palette->focusWidget(), Qt::Key_Return);
  });
  dialog.ChooseButton(0).setFocus();
  QTest::keyClick(&dialog.ChooseButton(0), Qt::Key_Space);
  EXPECT_TRUE(seen);
  EXPECT_EQ(dialog.Colours()[0], 128);
  EXPECT_EQ(dialog.Row(0).text(), "Dark Red");
  // Escape closes the dialog itself without handing anything back.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace library
