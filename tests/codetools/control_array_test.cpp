#include "codetools/control_array.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include "codetools/control_array_dialog.h"
#include "module_fixture.h"
#include "platform/controls/prompts.h"
#include "platform/ide/designer.h"

namespace {

using codetools::GridCell;

TEST(GridSteps, FollowsTheRowAndColumnTests) {
  struct Case {
    codetools::GridSpec grid;
    std::vector<GridCell> cells;
  };
  const Case cases[] = {
      {{1, 1, 1, false}, {{2, 1}}},  // the defaults: straight below the control
      {{5, 3, 2, true}, {{1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}},
      {{5, 3, 2, false}, {{2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(codetools::GridSteps(c.grid), c.cells);
  EXPECT_TRUE(codetools::GridSteps({0, 1, 1, false}).empty());
}

class ControlArrayTest : public ::testing::Test {
 protected:
  ControlArrayTest() : form_(fixture_.AddFile(QStringLiteral("vb/shop/ui/Main.frm"))) {
    // The form's companion travels with it.
    test::WriteFile(QFileInfo(form_.FileName()).dir().filePath(QStringLiteral("Main.frx")),
                    test::ReadFile(test::FixturePath(QStringLiteral("vb/shop/ui/Main.frx"))));
  }
  ide::Designer& Designer() { return *form_.GetDesigner(); }

  test::ModuleFixture fixture_;
  ide::Component& form_;
};

TEST_F(ControlArrayTest, CopiesTakeFreeIndexesAndAreInTheSavedForm) {
  ide::Control& pay = Designer().ControlNamed(QStringLiteral("cmdPay"));
  ASSERT_EQ(pay.Index(), 0);  // element 1 exists already
  const codetools::ArrayResult result = codetools::CreateControlArray(Designer(), pay, {2, 1, 1, false}, 60, 60, true);
  EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
  EXPECT_EQ(result.created, 2);
  std::vector<int> indexes;
  for (const auto& control : Designer().Controls()) {
    if (control->Name() == QStringLiteral("cmdPay")) {
      indexes.push_back(control->Index().value_or(-1));
      EXPECT_EQ(control->Container()->Name(), QStringLiteral("picPad"));
    }
  }
  std::sort(indexes.begin(), indexes.end());
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Designer().SelectedControls().size(), 2u);
  const QString saved = QString::fromLatin1(form_.Serialize());
  EXPECT_EQ(saved.count(QStringLiteral("Begin VB.CommandButton cmdPay")), 4);
  // Each copy is saved visible.
  const qsizetype copy = saved.indexOf(QStringLiteral("Index           =   3"));
  ASSERT_GE(copy, 0);
  const QString block = saved.mid(copy, saved.indexOf(QStringLiteral("End"), copy) - copy);
  EXPECT_TRUE(block.contains(QRegularExpression(QStringLiteral(R"(\bVisible\s+=\s+-1\s+'True)"))))
      << block.toStdString();
}

TEST_F(ControlArrayTest, ALoneControlBecomesElementZero) {
  ide::Control& note = Designer().ControlNamed(QStringLiteral("txtNote"));
  ASSERT_FALSE(note.Index());
  Designer().Select(&note);
  codetools::ControlArrayDialog dialog(&form_);
  ASSERT_TRUE(dialog.Problem().isEmpty());
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // Three copies in a row of four, typed from the keyboard.
  QTest::keyClick(&dialog, Qt::Key_Q, Qt::AltModifier);
  QSpinBox* quantity = qobject_cast<QSpinBox*>(QApplication::focusWidget());
  ASSERT_TRUE(quantity);
  quantity->selectAll();
  QTest::keyClicks(quantity, QStringLiteral("3"));
  QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
  QSpinBox* columns = qobject_cast<QSpinBox*>(QApplication::focusWidget());
  ASSERT_TRUE(columns && columns != quantity);
  columns->selectAll();
  QTest::keyClicks(columns, QStringLiteral("4"));
  QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
  QTest::qWait(300);  // a mnemonic clicks after a moment
  const auto shapes = dialog.PreviewShapes();
  ASSERT_EQ(shapes.copies.size(), 3u);
  EXPECT_GT(shapes.copies[0].left(), shapes.control.left());
  EXPECT_EQ(shapes.copies[0].top(), shapes.control.top());
  const codetools::ArrayResult result = dialog.Create();
  EXPECT_EQ(result.created, 3);
  EXPECT_EQ(note.Index(), 0);
  EXPECT_EQ(Designer().ControlNamed(QStringLiteral("txtNote")).Name(), QStringLiteral("txtNote"));
}

TEST(ControlArrayDialog, SaysWhyWithoutAControl) {
  test::ModuleFixture fixture;
  ide::Component* module = fixture.Project().AddComponent(ide::ComponentType::StdModule);
  EXPECT_EQ(codetools::ControlArrayDialog(module).Problem(), QStringLiteral("This component does not have a designer"));
  EXPECT_EQ(codetools::ControlArrayDialog(nullptr).Problem(), QStringLiteral("There is no component selected"));

  // The wizard tells why, then opens all the same; its Add only closes it.
  controls::ScriptedPrompts prompts;
  prompts.Queue({QStringLiteral("OK"), QStringLiteral("Add Control Array")});
  const std::size_t components = fixture.Project().Components().size();
  codetools::RunControlArrayWizard(module, prompts, nullptr);
  ASSERT_EQ(prompts.Record().size(), 2u);
  EXPECT_EQ(prompts.Record()[0].text, QStringLiteral("This component does not have a designer"));
  EXPECT_EQ(prompts.Record()[0].title, QStringLiteral("Create Control Array"));
  EXPECT_EQ(prompts.Record()[1].kind, controls::QuestionKind::Dialog);
  EXPECT_TRUE(prompts.Record()[1].answered);
  EXPECT_EQ(fixture.Project().Components().size(), components);
}

}  // namespace
