#include "platform/controls/colour_palette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <set>

#include "platform/controls/prompts.h"

namespace {

using controls::ColourPaletteDialog;
using controls::IsDarkShade;
using controls::PaletteColourName;

TEST(ColourPalette, NamesAndShadesOfTheFortyColours) {
  std::set<qint64> values;
  for (const controls::PaletteColour& colour : controls::PaletteColours()) values.insert(colour.value);
  EXPECT_EQ(values.size(), 40u);
  const struct {
    qint64 value;
    const char* name;
    bool dark;
  } cases[] = {
      {255, "Bright Red", false},
      {16777215, "White", false},
      {0, "Black", true},
      {8421504, "Dark Grey", true},
      {12632256, "Grey", false},
      {8388608, "Dark Blue", true},
      {12640511, "Pastel Orange", false},
      {1, "", false},
      {-1, "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PaletteColourName(c.value), QString::fromLatin1(c.name)) << c.value;
    EXPECT_EQ(IsDarkShade(c.value), c.dark) << c.value;
  }
  // Stored values keep red in the low byte.
  EXPECT_EQ(controls::ColourOfValue(8421631), QColor(255, 128, 128));
  EXPECT_EQ(controls::ValueOfColour(QColor(255, 224, 192)), 12640511);
}

class PaletteKeys : public ::testing::Test {
 protected:
  /// Shows the palette as the user sees it, so that the keys reach the swatch that has the focus.
  void Show(ColourPaletteDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  controls::ScriptedPrompts prompts_;
};

TEST_F(PaletteKeys, ArrowsMoveBetweenTheSwatchesAndEnterPicksTheFocusedOne) {
  ColourPaletteDialog dialog(prompts_, 8388608);  // Dark Blue, top of the third column
  Show(dialog);
  EXPECT_EQ(QApplication::focusWidget(), &dialog.Swatch(10));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);  // from the top it wraps to the bottom
  EXPECT_EQ(QApplication::focusWidget(), &dialog.Swatch(19));
  // The swatch the keys reached is marked, and no other.
  for (int position = 0; position < 40; ++position) {
    EXPECT_EQ(dialog.Swatch(position).property("current").toBool(), position == 19) << position;
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Picked(), 16777152);  // Pastel Cyan
}

TEST_F(PaletteKeys, EscapeAndTheRightButtonCloseWithoutAPick) {
  {
    ColourPaletteDialog dialog(prompts_, 12345);  // no palette colour: the first swatch has the focus
    Show(dialog);
    EXPECT_EQ(QApplication::focusWidget(), &dialog.Swatch(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.Picked());
    EXPECT_FALSE(dialog.isVisible());
  }
  ColourPaletteDialog dialog(prompts_, 0);
  Show(dialog);
  QTest::mouseClick(&dialog.Swatch(5), Qt::RightButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.Picked());
}

TEST_F(PaletteKeys, ReservedRedIsRefusedAndThePaletteStaysOpen) {
  ColourPaletteDialog dialog(prompts_, 0, /*reserve_red=*/true);
  Show(dialog);
  prompts_.Queue(QStringLiteral("OK"));
  QTest::mouseClick(&dialog.Swatch(2), Qt::LeftButton);
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].text, "Bright Red is reserved for group tasks");
  EXPECT_EQ(prompts_.Record()[0].title, "Tasks");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.Picked());
  QTest::mouseClick(&dialog.Swatch(0), Qt::LeftButton);
  EXPECT_EQ(dialog.Picked(), 128);
}

}  // namespace
