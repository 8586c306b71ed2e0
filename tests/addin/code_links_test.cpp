// What a favourite or a task of the main tree leads to: the pane and procedure a named piece of code comes up in,
// a favourite's tag read as code or a task's number, and a task's number read from the store.
#include "addin/code_links.h"

#include <gtest/gtest.h>

#include "platform/controls/tree_model.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "support/fixtures.h"
#include "tasks/task_node_kinds.h"
#include "tasks/tasks_fixture.h"

namespace addin {
namespace {

using vb::ProcKind;

TEST(CodeLinks, NamedCodeComesUpInItsComponentsPaneAtAProcedureOrTheTop) {
  ide::Vbe vbe;
  ide::Project* project = vbe.NewProject(ide::ProjectType::Exe);
  ide::Component* module = project->AddComponent(ide::ComponentType::StdModule);
  ::test::ScratchDir dir;
  const QString notes = dir.Path(QStringLiteral("notes.txt"));
  ::test::WriteFile(notes, "read me\r\n");
  ide::Component* document = project->AddFromFile(notes);
  ASSERT_NE(module->GetCodeModule(), nullptr);
  ASSERT_EQ(document->GetCodeModule(), nullptr);
  ide::CodePane* pane = vbe.CodePaneOf(module->GetCodeModule());
  ASSERT_NE(pane, nullptr);
  const QString p = project->Name();
  const QString m = module->Name();
  const QString none = tasks::kNone;
  const struct Case {
    CodeName code;
    std::optional<CodeShow> expected;
  } cases[] = {
      {{p, m, QStringLiteral("Total"), ProcKind::Get}, CodeShow{pane, false, QStringLiteral("Total"), ProcKind::Get}},
      // A procedure the module lacks is still asked for: showing it leaves the view and puts the cursor at the top.
      {{p, m, QStringLiteral("Gone"), ProcKind::Proc}, CodeShow{pane, false, QStringLiteral("Gone"), ProcKind::Proc}},
      {{p, m, none, ProcKind::Get}, CodeShow{pane, true, {}, ProcKind::Proc}},
      {{p, none, none, ProcKind::Proc}, std::nullopt},
      {{p, document->Name(), none, ProcKind::Proc}, std::nullopt},
      {{p, QStringLiteral("NoSuchModule"), none, ProcKind::Proc}, std::nullopt},
      {{QStringLiteral("NoSuchProject"), m, none, ProcKind::Proc}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShowFor(vbe, c.code), c.expected)
        << c.code.project.toStdString() << " " << c.code.component.toStdString() << " " << c.code.member.toStdString();
  }
}

TEST(CodeLinks, AFavouritesTagNamesCodeWithTheNodesAccessorOrATasksNumber) {
  const struct Case {
    const char* tag;
    ProcKind accessor;
    FavoriteLink expected;
  } cases[] = {
      {"Till%modMain@OpenDrawer", ProcKind::Proc, {std::nullopt, {"Till", "modMain", "OpenDrawer", ProcKind::Proc}}},
      {"Till%CTillSession@Quantity",
       ProcKind::Let,
       {std::nullopt, {"Till", "CTillSession", "Quantity", ProcKind::Let}}},
      // A component's tag has no "%": it is read as a task's number, whatever it holds.
      {"Component5", ProcKind::Proc, {QStringLiteral("Component5"), {}}},
      {"42", ProcKind::Get, {QStringLiteral("42"), {}}},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkOfFavorite(QString::fromUtf8(c.tag), c.accessor), c.expected) << c.tag;
}

TEST(CodeLinks, ATaskAndItsDetailLinesStandForTheTasksNumber) {
  controls::TreeModel nodes;
  const controls::NodeHandle task = nodes.AddTop(QStringLiteral("task"), QStringLiteral("Fix the total"));
  task.SetKind(int(tasks::TaskNodeKind::Task));
  task.SetTag(QStringLiteral("17"));
  const controls::NodeHandle detail =
      nodes.Add(task, controls::Relationship::Child, QStringLiteral("detail"), QStringLiteral("Prio: 1"));
  detail.SetKind(int(tasks::TaskNodeKind::Detail));
  detail.SetTag(QStringLiteral("P"));
  const controls::NodeHandle orphan = nodes.AddTop(QStringLiteral("orphan"), QStringLiteral("Prio: 1"));
  orphan.SetKind(int(tasks::TaskNodeKind::Detail));
  orphan.SetTag(QStringLiteral("P"));
  EXPECT_EQ(TaskNumberOf(task), "17");
  EXPECT_EQ(TaskNumberOf(detail), "17");
  EXPECT_EQ(TaskNumberOf(orphan), "");
}

TEST(CodeLinks, ATasksNumberLeadsToItsCodeAndANumberOfNoTaskIsTold) {
  tasks::test::TasksDatabase database;
  tasks::TaskStore store = database.Store();
  tasks::TaskRecord task = tasks::test::MakeTask(1, QStringLiteral("Total Property Get"));
  task.component = QStringLiteral("Cart");
  task.procedure = QStringLiteral("Total");
  const qint64 id = store.Add(task);
  EXPECT_EQ(CodeOfTaskNumber(store, QString::number(id)),
            (CodeName{QStringLiteral("Shop"), QStringLiteral("Cart"), QStringLiteral("Total"), ProcKind::Get}));
  for (const QString& text : {QString::number(id + 1), QStringLiteral("Component5"), QString()}) {
    EXPECT_EQ(CodeOfTaskNumber(store, text), std::nullopt) << text.toStdString();
  }
  EXPECT_EQ(TaskNotFoundText(QStringLiteral("Component5")), "Can't find taskid - Component5");
  EXPECT_EQ(kLocateTaskTitle, "Locate Task");
}

}  // namespace
}  // namespace addin
