#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSplitter>
#include <QTest>
#include <QTreeWidget>

#include "codetools/enum_picker_dialog.h"
#include "codetools/enums.h"
#include "codetools/snip_keys.h"
#include "core/settings.h"
#include "library/library_fixture.h"
#include "module_fixture.h"
#include "platform/controls/prompts.h"

namespace {

QStringList Lines(std::initializer_list<const char*> lines) {
  QStringList out;
  for (const char* line : lines) out << QString::fromUtf8(line);
  return out;
}

class EnumsTest : public ::testing::Test {
 protected:
  EnumsTest() {
    fixture_.AddModule(Lines({"Private Sub A()", "End Sub"}));
    fixture_.AddModule(Lines({
        "Private Enum Colors",
        "    Red = 1",
        "    ' a comment is no member",
        "",
        "    Green = 2 ' End Enum in a comment ends nothing",
        "    Blue",
        "End Enum",
        "' Enum Fake",
        "Public Enum  Sizes",
        "End Enum",
    }));
  }
  test::ModuleFixture fixture_;
};

TEST_F(EnumsTest, ComponentsListTheirEnumsWithRealMembers) {
  const std::vector<codetools::ComponentEnums> enums = codetools::ProjectEnums(fixture_.Project());
  ASSERT_EQ(enums.size(), 1u);  // the module without enums is left out
  ASSERT_EQ(enums[0].enums.size(), 2u);
  EXPECT_EQ(enums[0].enums[0].name, QStringLiteral("Colors"));
  EXPECT_EQ(enums[0].enums[0].members, Lines({"Red", "Green", "Blue"}));
  EXPECT_EQ(enums[0].enums[1].name, QStringLiteral("Sizes"));
  EXPECT_TRUE(enums[0].enums[1].members.isEmpty());
}

TEST_F(EnumsTest, ThePickerIsChosenFromWithTheKeyboard) {
  codetools::EnumPickerDialog picker(fixture_.Vbe(), fixture_.Project());
  ASSERT_TRUE(picker.HasContent());
  picker.show();
  picker.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
  QTreeWidget* tree = picker.findChild<QTreeWidget*>();
  tree->setFocus();
  // Project, then the component, then its first enum.
  QTest::keyClick(tree, Qt::Key_Down);
  QTest::keyClick(tree, Qt::Key_Right);
  QTest::keyClick(tree, Qt::Key_Down);
  ASSERT_EQ(tree->currentItem()->text(0), QStringLiteral("Colors (3)"));
  QTest::keyClick(tree, Qt::Key_Return);
  const auto chosen = picker.Chosen();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, QStringLiteral("Colors"));
  EXPECT_EQ(chosen->members, Lines({"Blue", "Green", "Red"}));  // as the sorted list shows them
}

TEST_F(EnumsTest, ThePickerKeepsItsSizeAndTreeWidthInTheSettings) {
  core::Settings settings;
  settings.width2 = 9000;
  settings.height2 = 6000;
  settings.split_location_x2 = 200;
  codetools::EnumPickerDialog picker(fixture_.Vbe(), fixture_.Project());
  picker.KeepPlaceIn(settings);
  picker.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
  const double dpi_x = picker.logicalDpiX();
  EXPECT_EQ(picker.width(), codetools::TwipsToPixels(9000, dpi_x));
  EXPECT_EQ(picker.height(), codetools::TwipsToPixels(6000, picker.logicalDpiY()));
  EXPECT_EQ(picker.TreeWidth(), 200);

  // Dragging the splitter keeps the tree's new width.
  QSplitter* splitter = picker.findChild<QSplitter*>();
  QSplitterHandle* handle = splitter->handle(1);
  const QPoint from = handle->rect().center();
  const auto send = [handle](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, handle->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(handle, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, from + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, from + QPoint(40, 0), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(picker.TreeWidth(), 240);
  EXPECT_EQ(settings.split_location_x2, 240);

  // The close box accepts the enum chosen and keeps the window's size.
  QTreeWidget* tree = picker.findChild<QTreeWidget*>();
  tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(0));
  picker.resize(picker.width() + 30, picker.height());
  picker.close();
  EXPECT_EQ(picker.result(), QDialog::Accepted);
  ASSERT_TRUE(picker.Chosen());
  EXPECT_EQ(picker.Chosen()->name, QStringLiteral("Colors"));
  EXPECT_EQ(settings.width2, codetools::PixelsToTwips(picker.width(), dpi_x));
  EXPECT_NE(settings.width2, 9000);
}

TEST(SnipKeys, CodesAndInsertion) {
  EXPECT_EQ(codetools::HotkeyCode(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier), QStringLiteral("011K"));
  EXPECT_EQ(codetools::HotkeyCode(Qt::Key_K, Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier),
            QStringLiteral("111K"));
  EXPECT_EQ(codetools::HotkeyCode(Qt::Key_Space, Qt::ShiftModifier), QStringLiteral("001"));
  EXPECT_EQ(codetools::HotkeyCode(Qt::Key_Right, Qt::ControlModifier), QStringLiteral("010"));

  library::test::LibraryDatabase database;
  library::SnipRow snip;
  snip.name = QStringLiteral("Beep");
  snip.code = QStringLiteral("Beep");
  snip.hot_key = QStringLiteral("011K");
  database.Store().AddSnip(snip);
  const library::LibraryStore store = database.Store();
  test::ModuleFixture fixture;
  core::Settings settings;
  controls::ScriptedPrompts prompts;
  codetools::InsertEnvironment environment{settings, prompts, {}, QDateTime::currentDateTime()};
  codetools::UndoRecord record;
  codetools::InsertCommand command{fixture.Vbe(), environment, record, {}};
  std::array<core::SnipRef, core::kSnipSlotCount> recent{};
  // No active pane: nothing at all.
  EXPECT_FALSE(codetools::PressSnipKey(command, &store, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, recent));
  ide::CodeModule& module = fixture.AddModule(Lines({"Sub A()", "End Sub"}));
  ide::CodePane* pane = fixture.Vbe().CodePaneOf(&module);
  pane->Show();
  pane->SetSelection(2, 1, 2, 1);
  EXPECT_FALSE(codetools::PressSnipKey(command, &store, Qt::Key_K, Qt::NoModifier, recent));
  EXPECT_FALSE(codetools::PressSnipKey(command, &store, Qt::Key_K,
                                       Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier, recent));
  EXPECT_TRUE(codetools::PressSnipKey(command, &store, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, recent));
  EXPECT_EQ(module.AllLines(), Lines({"Sub A()", "Beep", "End Sub"}));
  EXPECT_EQ(recent[0].title, QStringLiteral("Beep"));
}

}  // namespace
