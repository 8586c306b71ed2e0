#include <gtest/gtest.h>

#include "tasks/task_changes.h"
#include "tasks/task_editor.h"
#include "tasks_fixture.h"

namespace tasks {
namespace {

using test::MakeTask;
using test::TasksDatabase;

TEST(TaskChanges, TheEditorsValuesMakeTheRecordColouredForTheirProgrammer) {
  TaskEditorValues values;
  values.name = QStringLiteral("Fix");
  values.description = QStringLiteral("one\r\ntwo");
  values.project = QStringLiteral("Shop");
  values.component = QStringLiteral("Cart");
  values.procedure = QStringLiteral("Total");
  values.programmer = QStringLiteral("Ann");
  values.group = QStringLiteral("Core");
  values.start_date = QStringLiteral("12-13-2026");
  values.due_date = QStringLiteral("12-24-2026");
  values.active = false;
  values.prio = 2;
  TaskRecord expected;
  expected.name = values.name;
  expected.description = values.description;
  expected.project = values.project;
  expected.component = values.component;
  expected.procedure = values.procedure;
  expected.programmer = values.programmer;
  expected.group = values.group;
  expected.start_date = values.start_date;
  expected.due_date = values.due_date;
  expected.status = false;
  expected.prio = 2;
  expected.color = 0xFF00;
  EXPECT_EQ(RecordOf(values, QStringLiteral("Ann"), 0xFF00), expected);
  expected.color = kGroupTaskColor;
  EXPECT_EQ(RecordOf(values, QStringLiteral("Bob"), 0xFF00), expected);
}

TEST(TaskChanges, EachActionChangesTheStoreOrSaysWhyNot) {
  TasksDatabase database;
  TaskStore store = database.Store();
  const TaskRecord task = MakeTask(-1, QStringLiteral("A"));

  const TaskOutcome unsaved = ApplyTask(store, TaskAction::Add, 0, true, task, -1);
  EXPECT_FALSE(unsaved.done);
  EXPECT_EQ(unsaved.message, u"Error adding task to Shop\r\nMake sure the project is saved");
  EXPECT_EQ(unsaved.icon, controls::Icon::Exclamation);
  EXPECT_EQ(unsaved.title, u"Add New Task");
  EXPECT_EQ(ApplyTask(store, TaskAction::Add, 0, true, std::nullopt, 4), TaskOutcome{});
  EXPECT_EQ(store.Count(), 0);

  EXPECT_TRUE(ApplyTask(store, TaskAction::Add, 0, true, task, 4).done);
  ASSERT_EQ(store.Count(), 1);
  const TaskRecord added = store.All().front();
  EXPECT_EQ(added.proj_id, 4);
  const qint64 id = added.id;

  TaskRecord renamed = task;
  renamed.name = QStringLiteral("B");
  EXPECT_TRUE(ApplyTask(store, TaskAction::Edit, id, true, renamed, -1).done);
  EXPECT_EQ(store.Find(id)->name, u"B");
  EXPECT_FALSE(ApplyTask(store, TaskAction::Edit, id, true, std::nullopt, -1).done);
  EXPECT_TRUE(ApplyTask(store, TaskAction::SetStatus, id, false, std::nullopt, -1).done);
  EXPECT_FALSE(store.Find(id)->status);

  for (const TaskAction action : {TaskAction::Edit, TaskAction::Delete, TaskAction::SetStatus}) {
    const TaskOutcome missing = ApplyTask(store, action, id + 7, false, renamed, -1);
    EXPECT_FALSE(missing.done);
    EXPECT_EQ(missing.message, QStringLiteral("Error in database - cannot find taskid - ") + QString::number(id + 7));
  }
  EXPECT_EQ(store.Count(), 1);
  EXPECT_TRUE(ApplyTask(store, TaskAction::Delete, id, false, std::nullopt, -1).done);
  EXPECT_EQ(store.Count(), 0);
}

TEST(TaskChanges, TheNodeOfANewTaskTakesItsProgrammersColourOrRedForNobody) {
  struct Case {
    const char* programmer;
    qint64 expected;
  };
  const Case cases[] = {{"Ann", 0xFF00}, {"", kGroupTaskColor}, {"x", kGroupTaskColor}, {"Bob", -1}, {"ann", -1}};
  for (const auto& [programmer, expected] : cases) {
    EXPECT_EQ(NewTaskNodeColor(QString::fromUtf8(programmer), QStringLiteral("Ann"), 0xFF00), expected) << programmer;
  }
}

}  // namespace
}  // namespace tasks
