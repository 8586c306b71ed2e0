// The template picker: a kind's templates listed with their picture, taken by Enter or a click, none by Escape,
// Cancel or the close box.
#include "commands/template_picker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "support/fixtures.h"

namespace {

class TemplatePickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir dir(folder_.Path());
    for (const char* name : {"Zeta.bas", "Logging.bas", "Form.frm"}) {
      QFile file(dir.filePath(QLatin1String(name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }
  QIcon Icon() const {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    return QIcon(pixmap);
  }

  test::ScratchDir folder_;
};

TEST_F(TemplatePickerTest, ListsTheKindsTemplatesByNameWithTheirPicture) {
  commands::TemplatePicker picker(folder_.Path(), QStringLiteral("bas"), QStringLiteral("Module"), Icon());
  EXPECT_EQ(picker.windowTitle(), QStringLiteral("Select a Module"));
  ASSERT_EQ(picker.List().count(), 2);
  EXPECT_EQ(picker.List().item(0)->text(), QStringLiteral("Logging.bas"));
  EXPECT_EQ(picker.List().item(1)->text(), QStringLiteral("Zeta.bas"));
  EXPECT_FALSE(picker.List().item(0)->icon().isNull());
  EXPECT_EQ(picker.List().currentRow(), 0) << "Enter takes the first at once";
  EXPECT_TRUE(picker.AddButton().isEnabled());
}

TEST_F(TemplatePickerTest, EnterAndAClickTakeATemplateAndEscapeTakesNone) {
  {
    commands::TemplatePicker picker(folder_.Path(), QStringLiteral("bas"), QStringLiteral("Module"), Icon());
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    QTest::keyClick(&picker.List(), Qt::Key_Down);
    QTest::keyClick(&picker.List(), Qt::Key_Return);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.TemplateFile(), QStringLiteral("Zeta.bas"));
    EXPECT_EQ(picker.TemplatePath(), QDir(folder_.Path()).filePath(QStringLiteral("Zeta.bas")));
  }
  {
    commands::TemplatePicker picker(folder_.Path(), QStringLiteral("bas"), QStringLiteral("Module"), Icon());
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    const QRect first = picker.List().visualItemRect(picker.List().item(0));
    QTest::mouseClick(picker.List().viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(picker.TemplateFile(), QStringLiteral("Logging.bas"));
  }
  {
    commands::TemplatePicker picker(folder_.Path(), QStringLiteral("bas"), QStringLiteral("Module"), Icon());
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    QTest::keyClick(&picker.List(), Qt::Key_Escape);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_TRUE(picker.TemplateFile().isEmpty());
  }
  {
    // The close box takes nothing either: closing a window adds no component.
    commands::TemplatePicker picker(folder_.Path(), QStringLiteral("bas"), QStringLiteral("Module"), Icon());
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    picker.close();
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_TRUE(picker.TemplatePath().isEmpty());
  }
}

TEST_F(TemplatePickerTest, AFolderWithoutTemplatesOffersNothingToTake) {
  for (const QString& folder : {folder_.Path(QStringLiteral("missing")), QString()}) {
    commands::TemplatePicker picker(folder, QStringLiteral("ctl"), QStringLiteral("User Control"), Icon());
    EXPECT_EQ(picker.List().count(), 0);
    EXPECT_FALSE(picker.AddButton().isEnabled());
  }
}

}  // namespace
