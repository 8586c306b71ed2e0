#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "platform/controls/prompts.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "support/fixtures.h"
#include "tasks/task_dates.h"
#include "tasks/task_editor.h"

namespace tasks {
namespace {

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    vbe_.Open(dir_.CopyFolder(::test::SamplePath(QString())) + QStringLiteral("/Shop.vbg"));
    prompts_.OnUnexpected(
        [](const controls::Asked& asked) { ADD_FAILURE() << "unexpected question: " << asked.text.toStdString(); });
  }
  TaskEditorValues Stored() const {
    TaskEditorValues values;
    values.name = QStringLiteral("Round the totals");
    values.description = QStringLiteral("first\r\nsecond");
    values.project = QStringLiteral("Till");
    values.component = QStringLiteral("frmMain");
    values.procedure = QStringLiteral("Form_Load");
    values.programmer = QStringLiteral(" ");
    values.group = QStringLiteral("Core");
    values.start_date = QStringLiteral("12-13-2026");
    values.due_date = QStringLiteral("12-24-2026");
    values.active = false;
    values.prio = 4;
    return values;
  }

  ::test::ScratchDir dir_;
  ide::Vbe vbe_;
  controls::ScriptedPrompts prompts_;
};

TEST_F(EditorTest, ANewTaskStartsTodayInTheActiveProjectWithNoComponent) {
  vbe_.SetActiveProject(vbe_.FindProject(QStringLiteral("Till")));
  TaskEditor editor(vbe_, prompts_);
  editor.SetupNew();
  EXPECT_EQ(editor.ProjectBox().currentText(), u"Till");
  EXPECT_EQ(editor.ComponentBox().currentText(), kNone);
  EXPECT_TRUE(editor.ComponentBox().isEnabled());
  EXPECT_EQ(editor.ProcedureBox().currentText(), kNone);
  EXPECT_FALSE(editor.ProcedureBox().isEnabled());
  EXPECT_TRUE(editor.ConfirmButton().isEnabled());
  EXPECT_EQ(editor.ConfirmButton().text(), u"&Add Task");
  EXPECT_EQ(editor.DueDateBox().text(), TodayText());
  EXPECT_EQ(editor.StartDateLabel().text(), QStringLiteral("Start Date - ") + TodayText());
  EXPECT_EQ(editor.PriorityBox().text(), u"0");
  EXPECT_TRUE(editor.ActiveBox().isChecked());
  EXPECT_EQ(editor.windowTitle(), u"Orvane Plexwork+ / Enter a New Task");
}

TEST_F(EditorTest, WithoutAnActiveProjectTheAssociationIsChosenFromTheLists) {
  vbe_.SetActiveProject(nullptr);
  TaskEditor editor(vbe_, prompts_);
  editor.SetupNew();
  EXPECT_TRUE(editor.ProjectBox().currentText().isEmpty());
  EXPECT_FALSE(editor.ConfirmButton().isEnabled());
  editor.ProjectBox().setCurrentIndex(editor.ProjectBox().findText(QStringLiteral("Till")));
  editor.ProjectChosen();
  EXPECT_TRUE(editor.ComponentBox().isEnabled());
  EXPECT_GT(editor.ComponentBox().findText(QStringLiteral("modMain")), 0);
  editor.ComponentBox().setCurrentIndex(editor.ComponentBox().findText(QStringLiteral("modMain")));
  editor.ComponentChosen();
  ASSERT_TRUE(editor.ProcedureBox().isEnabled());
  EXPECT_GT(editor.ProcedureBox().count(), 1);
  editor.ProcedureBox().setCurrentIndex(1);
  const QString procedure = editor.ProcedureBox().currentText();
  editor.ProcedureChosen();
  EXPECT_TRUE(editor.ConfirmButton().isEnabled());

  // Another project drops the component and procedure of the first; "< None >" is a whole association.
  editor.ProjectBox().setCurrentIndex(editor.ProjectBox().findText(QStringLiteral("ShopCore")));
  editor.ProjectChosen();
  EXPECT_EQ(editor.ComponentBox().currentText(), kNone);
  EXPECT_EQ(editor.ProcedureBox().currentText(), kNone);
  EXPECT_EQ(editor.ProcedureBox().findText(procedure), -1);
  EXPECT_FALSE(editor.ProcedureBox().isEnabled());
  EXPECT_TRUE(editor.ConfirmButton().isEnabled());
  editor.ConfirmButton().click();
  EXPECT_EQ(editor.Values().project, u"ShopCore");
  EXPECT_EQ(editor.Values().component, kNone);
}

TEST_F(EditorTest, APickedProjectAloneDoesNotEnableTheButton) {
  vbe_.SetActiveProject(nullptr);
  TaskEditor editor(vbe_, prompts_);
  editor.SetupNew();
  editor.ProjectBox().setCurrentIndex(editor.ProjectBox().findText(QStringLiteral("Till")));
  editor.ProjectChosen();
  EXPECT_FALSE(editor.ConfirmButton().isEnabled()) << "nothing was chosen in the component box yet";
  editor.ComponentBox().setCurrentIndex(0);
  editor.ComponentChosen();
  EXPECT_TRUE(editor.ConfirmButton().isEnabled());
}

TEST_F(EditorTest, AnUpdateKeepsItsAssociationAndGivesBackWhatWasTyped) {
  TaskEditor editor(vbe_, prompts_);
  editor.SetupUpdate(Stored());
  EXPECT_EQ(editor.ConfirmButton().text(), u"&Update Task");
  EXPECT_EQ(editor.StartDateLabel().text(), u"Start Date - 12-13-2026");
  EXPECT_FALSE(editor.ProjectBox().isEnabled());
  EXPECT_FALSE(editor.ComponentBox().isEnabled());
  EXPECT_FALSE(editor.ProcedureBox().isEnabled());
  EXPECT_TRUE(editor.ProgrammerBox().text().isEmpty()) << "a single blank is nobody";
  EXPECT_EQ(editor.DescriptionBox().toPlainText(), u"first\nsecond");
  EXPECT_FALSE(editor.ActiveBox().isChecked());

  // Emptying the due date disables the button only while it is empty.
  editor.DueDateBox().clear();
  EXPECT_FALSE(editor.ConfirmButton().isEnabled());
  QTest::keyClicks(&editor.DueDateBox(), QStringLiteral("12-31-2026"));
  EXPECT_TRUE(editor.ConfirmButton().isEnabled());

  editor.ConfirmButton().click();
  ASSERT_TRUE(editor.Saved());
  TaskEditorValues expected = Stored();
  expected.programmer.clear();
  expected.due_date = QStringLiteral("12-31-2026");
  EXPECT_EQ(editor.Values(), expected) << "the description keeps its line breaks";
}

TEST_F(EditorTest, ThePriorityTakesDigitsAndBackspace) {
  TaskEditor editor(vbe_, prompts_);
  editor.SetupUpdate(Stored());
  editor.PriorityBox().clear();
  QTest::keyClicks(&editor.PriorityBox(), QStringLiteral("a1-b2"));
  EXPECT_EQ(editor.PriorityBox().text(), u"12");
  QTest::keyClick(&editor.PriorityBox(), Qt::Key_Backspace);
  EXPECT_EQ(editor.PriorityBox().text(), u"1");

  const std::pair<const char*, qint64> cases[] = {{"", 0}, {"x", 0}, {"2.5", 2}, {"3.5", 4}, {" 7 ", 7}, {"-3", -3}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(PriorityOf(QString::fromLatin1(text)), expected) << text;
}

TEST_F(EditorTest, APastedPriorityIsTakenAndRoundedHalvesToEven) {
  TaskEditor editor(vbe_, prompts_);
  editor.SetupUpdate(Stored());
  QLineEdit& prio = editor.PriorityBox();
  prio.selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("2.5"));
  QTest::keyClick(&prio, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(prio.text(), u"2.5");
  editor.ConfirmButton().click();
  EXPECT_EQ(editor.Values().prio, 2);

  // A digit typed after a pasted negative value starts again from 0.
  prio.setText(QStringLiteral("-3"));
  prio.end(false);
  QTest::keyClicks(&prio, QStringLiteral("5"));
  EXPECT_EQ(PriorityOf(prio.text()), 5);
}

TEST_F(EditorTest, TheCalendarOpensOnTheDueDateAndOnlyAPickChangesIt) {
  TaskEditor editor(vbe_, prompts_);
  editor.SetupUpdate(Stored());
  std::optional<QDate> opened_on;
  std::optional<QDate> answer;
  editor.SetDatePicker([&](QWidget*, QPoint, const std::optional<QDate>& date) {
    opened_on = date;
    return answer;
  });
  editor.DueDateButton().click();
  EXPECT_EQ(opened_on, QDate(2026, 12, 24));
  EXPECT_EQ(editor.DueDateBox().text(), u"12-24-2026") << "dismissed: the due date stays as it was";
  answer = QDate(2027, 1, 5);
  editor.DueDateButton().click();
  EXPECT_EQ(editor.DueDateBox().text(), LocaleDateText(QDate(2027, 1, 5)));
  EXPECT_EQ(ReadTaskDate(editor.DueDateBox().text()), QDate(2027, 1, 5));
}

TEST_F(EditorTest, ALongStoredTitleIsToldOnceAndKeptWhole) {
  TaskEditorValues values = Stored();
  values.name = QString(90, u'x');
  prompts_.Queue(QStringLiteral("OK"));
  TaskEditor editor(vbe_, prompts_);
  editor.SetupUpdate(values);
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].text, u"The Title of a task can only be 80 characters long");
  EXPECT_EQ(editor.TitleBox().text().size(), 90);
}

TEST_F(EditorTest, CancelAndTheCloseBoxStoreNothing) {
  TaskEditor editor(vbe_, prompts_);
  editor.SetupUpdate(Stored());
  editor.show();
  editor.CancelButton().click();
  EXPECT_FALSE(editor.Saved());
  editor.show();
  editor.close();
  EXPECT_FALSE(editor.Saved());
}

}  // namespace
}  // namespace tasks
