#include <gtest/gtest.h>

#include <QLocale>

#include "platform/db/error.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "support/fixtures.h"
#include "tasks/task_dates.h"
#include "tasks/task_store.h"
#include "tasks_fixture.h"

namespace tasks {
namespace {

using test::MakeTask;
using test::TasksDatabase;

TEST(TaskStore, KeepsEveryFieldAndTheLineBreaksOfADescription) {
  TasksDatabase database;
  TaskStore store = database.Store();
  TaskRecord task = MakeTask(4, QStringLiteral("Fix totals"), QStringLiteral("Ann"));
  task.status = false;
  task.color = 0xFF0000;
  const qint64 id = store.Add(task);
  task.id = id;
  EXPECT_EQ(store.Find(id), task);

  TaskRecord bare = MakeTask(4, QStringLiteral("No text"));
  bare.description.reset();
  const qint64 bare_id = store.Add(bare);
  ASSERT_TRUE(store.Find(bare_id));
  EXPECT_FALSE(store.Find(bare_id)->description) << "a row without a description reads as none, not as text";
  EXPECT_EQ(store.Count(), 2);
}

TEST(TaskStore, AnEditKeepsTheProjectRowAndActsOnlyOnRowsThatExist) {
  TasksDatabase database;
  TaskStore store = database.Store();
  const qint64 id = store.Add(MakeTask(4, QStringLiteral("A")));
  TaskRecord changed = MakeTask(9, QStringLiteral("B"));
  changed.project = QStringLiteral("Other");
  ASSERT_TRUE(store.Update(id, changed));
  EXPECT_EQ(store.Find(id)->proj_id, 4);
  EXPECT_EQ(store.Find(id)->project, u"Other");
  EXPECT_EQ(store.Find(id)->name, u"B");

  EXPECT_FALSE(store.Update(id + 100, changed));
  EXPECT_FALSE(store.SetStatus(id + 100, false));
  EXPECT_FALSE(store.Delete(id + 100));
  EXPECT_EQ(store.Count(), 1);

  const TaskRecord before = *store.Find(id);
  ASSERT_TRUE(store.SetStatus(id, true));
  EXPECT_EQ(*store.Find(id), before) << "setting the status it already has changes nothing else";
  ASSERT_TRUE(store.SetStatus(id, false));
  EXPECT_FALSE(store.Find(id)->status);
  EXPECT_EQ(store.Find(id)->color, before.color);
  ASSERT_TRUE(store.Delete(id));
  EXPECT_EQ(store.Count(), 0);
}

TEST(TaskStore, IdsBeyondSixteenBitsWork) {
  TasksDatabase database;
  database.Db().Execute(u"INSERT INTO sqlite_sequence (name, seq) VALUES ('Tasks', 40000)");
  TaskStore store = database.Store();
  const qint64 id = store.Add(MakeTask(1, QStringLiteral("Big")));
  EXPECT_GT(id, 32767);
  EXPECT_TRUE(store.SetStatus(id, false));
  EXPECT_TRUE(store.Delete(id));
}

TEST(TaskStore, AddingManyIsWholeOrNothing) {
  TasksDatabase database;
  TaskStore store = database.Store();
  store.Add(MakeTask(1, QStringLiteral("kept")));
  // A trigger that refuses the third row makes the second half of the batch fail.
  database.Db().Execute(
      u"CREATE TRIGGER refuse BEFORE INSERT ON Tasks WHEN NEW.Name = 'bad' BEGIN SELECT RAISE(ABORT, 'no'); END");
  std::vector<TaskRecord> batch = {MakeTask(1, QStringLiteral("one")), MakeTask(1, QStringLiteral("two")),
                                   MakeTask(1, QStringLiteral("bad"))};
  EXPECT_THROW(store.AddAll(batch), db::Error);
  EXPECT_EQ(store.Count(), 1);
  batch.pop_back();
  EXPECT_EQ(store.AddAll(batch).size(), 2u);
  EXPECT_EQ(store.Count(), 3);
}

TEST(TaskStore, ProjectsAreListedTogetherAndByTheirRow) {
  TasksDatabase database;
  TaskStore store = database.Store();
  store.Add(MakeTask(4, QStringLiteral("a")));
  store.Add(MakeTask(1, QStringLiteral("b")));
  store.Add(MakeTask(4, QStringLiteral("c")));
  QStringList order;
  for (const TaskRecord& task : store.AllByProject()) order << task.name;
  EXPECT_EQ(order, (QStringList{"b", "a", "c"}));
  EXPECT_EQ(store.OfProject(4).size(), 2u);
  EXPECT_TRUE(store.OfProject(7).empty());
}

TEST(TaskColor, OnlyAnExactMatchIsTheProgrammersOwn) {
  struct Case {
    const char* programmer;
    const char* name;
    qint64 expected;
  };
  const Case cases[] = {
      {"Ann", "Ann", 0xFF0000}, {"ann", "Ann", 255}, {"", " ", 255}, {" ", " ", 0xFF0000}, {"Ann ", "Ann", 255}};
  for (const auto& [programmer, name, expected] : cases) {
    EXPECT_EQ(TaskColor(QString::fromUtf8(programmer), QString::fromUtf8(name), 0xFF0000), expected) << programmer;
  }
  EXPECT_TRUE(OfProgrammerOrNobody(QString(), QStringLiteral("Ann")));
  EXPECT_TRUE(OfProgrammerOrNobody(QStringLiteral(" "), QStringLiteral("Ann")));
  EXPECT_FALSE(OfProgrammerOrNobody(QStringLiteral("Bob"), QStringLiteral("Ann")));
}

TEST(TaskCode, TheTitleNamesTheAccessorAndTheLocationTextsGiveTheSameCode) {
  const std::pair<const char*, vb::ProcKind> cases[] = {
      {"Total", vb::ProcKind::Proc},
      {"Total Property Get", vb::ProcKind::Get},
      {"Total Property Let", vb::ProcKind::Let},
      {"Property Set Total", vb::ProcKind::Set},
      {"Total property get", vb::ProcKind::Proc},
  };
  for (const auto& [title, accessor] : cases) {
    TaskRecord task;
    task.project = QStringLiteral("Shop");
    task.component = QStringLiteral("Cart");
    task.procedure = QStringLiteral("Total");
    task.name = QString::fromUtf8(title);
    const TaskCode code = CodeOfTask(task);
    EXPECT_EQ(code, (TaskCode{"Shop", "Cart", "Total", accessor})) << title;
    const auto [where, what] = TaskLocation(task);
    EXPECT_EQ(CodeOfLocation(where, what), code) << title;
  }
  // A component or a procedure of none stays "< None >"; texts without "~~" name their first part only.
  TaskRecord bare;
  bare.project = QStringLiteral("Shop");
  const auto [where, what] = TaskLocation(bare);
  EXPECT_EQ(CodeOfLocation(where, what), (TaskCode{"Shop", kNone, kNone, vb::ProcKind::Proc}));
  EXPECT_EQ(CodeOfLocation(QStringLiteral("Shop"), QStringLiteral("Total")), (TaskCode{"Shop", "", "Total"}));
}

TEST(LookupProjectId, ReadsTheProjectsStoredIdWithoutMakingARow) {
  TasksDatabase database;
  ::test::ScratchDir dir;
  const QString group = dir.CopyFolder(::test::SamplePath(QString())) + QStringLiteral("/Shop.vbg");
  ide::Vbe vbe;
  vbe.Open(group);
  TaskStore store = database.Store();
  EXPECT_EQ(LookupProjectId(store, vbe, QStringLiteral("Nowhere")), -1);
  EXPECT_EQ(LookupProjectId(store, vbe, QStringLiteral("Till")), -1) << "no Id kept yet";

  const qint64 made = core::GetProjID(database.Master(), vbe, QStringLiteral("Till"));
  ASSERT_GT(made, 0);
  EXPECT_EQ(LookupProjectId(store, vbe, QStringLiteral("Till")), made);

  vbe.FindProject(QStringLiteral("ShopKit"))
      ->WriteProperty(QStringLiteral("Kelmora"), QStringLiteral("Id"), QStringLiteral("777x"));
  EXPECT_EQ(LookupProjectId(store, vbe, QStringLiteral("ShopKit")), 777) << "an Id that no row has matches no task";
  ide::Project* fresh = vbe.NewProject(ide::ProjectType::Exe);
  EXPECT_EQ(LookupProjectId(store, vbe, fresh->Name()), -1) << "a project never saved";
}

TEST(TaskDates, TheFixedFormIsMonthFirstInEveryLocale) {
  const QDate date(2026, 7, 4);
  EXPECT_EQ(SystemDateText(date), u"07-04-2026");
  for (const char* name : {"en_US", "de_DE", "en_GB", "fr_FR", "ja_JP"}) {
    const QLocale locale{QString::fromLatin1(name)};
    EXPECT_EQ(ReadTaskDate(QStringLiteral("07-04-2026"), locale), date) << name;
    const QString picked = LocaleDateText(date, locale);
    EXPECT_TRUE(picked.contains(u"2026")) << name << " " << picked.toStdString();
    EXPECT_EQ(ReadTaskDate(picked, locale), date) << name << " " << picked.toStdString();
  }
  EXPECT_EQ(LocaleDateText(date, QLocale(QStringLiteral("de_DE"))), u"04.07.2026");
  EXPECT_FALSE(ReadTaskDate(QStringLiteral("13-40-2026")));
  EXPECT_FALSE(ReadTaskDate(QStringLiteral("tomorrow")));
  EXPECT_FALSE(ReadTaskDate(QString()));
  EXPECT_EQ(ReadTaskDate(QStringLiteral(" 12-24-2026 ")), QDate(2026, 12, 24));
}

}  // namespace
}  // namespace tasks
