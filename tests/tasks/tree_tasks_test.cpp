#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/window.h"
#include "tasks/task_dates.h"
#include "tasks/task_node_kinds.h"
#include "tasks/tasks_file.h"
#include "tree/node_lookup.h"
#include "workbench_fixture.h"

namespace tasks {
namespace {

using controls::NodeHandle;

class TreeTasksTest : public test::Workbench {
 protected:
  NodeHandle Open(const NodeHandle& node) {
    EXPECT_TRUE(node);
    if (node && !node.Expanded()) node.SetExpanded(true);
    return node;
  }
  NodeHandle Root() { return Open(Nodes().Find(tree::keys::kTasks)); }
  NodeHandle ProjectNode(const QString& name) { return tree::FindProjectNode(Nodes(), name); }
  NodeHandle Folder(const QString& name) { return Open(Nodes().Find(tree::keys::Tasks(ProjectNode(name).Key()))); }
  NodeHandle ComponentNode(const QString& project, const QString& component) {
    return Main().Tree().Builder().ComponentNode(vbe_.FindProject(project)->FindComponent(component));
  }
  /// The member node below the component's branch that stands for the member.
  NodeHandle MemberNode(const NodeHandle& component, const QString& member) {
    std::vector<NodeHandle> pending = Nodes().ChildrenOf(component);
    while (!pending.empty()) {
      const NodeHandle node = pending.back();
      pending.pop_back();
      if (tree::TargetOf(node).member == member) return node;
      if (!node.Expanded() && node.Children() > 0) node.SetExpanded(true);
      for (const NodeHandle& child : Nodes().ChildrenOf(node)) pending.push_back(child);
    }
    return {};
  }
  QStringList Texts(const NodeHandle& node) {
    QStringList texts;
    for (const NodeHandle& child : Nodes().ChildrenOf(node)) texts << child.Text();
    return texts;
  }
};

TEST_F(TreeTasksTest, AnEmptyTableSaysSo) {
  const NodeHandle root = Root();
  EXPECT_EQ(root.Text(), u"Global Tasks (0)");
  ASSERT_EQ(root.Children(), 1);
  EXPECT_EQ(root.Child().Key(), u"TXT");
  EXPECT_EQ(root.Child().Text(), u"No Tasks");
  EXPECT_EQ(connect_->GetSettings().task_count, 0);
}

TEST_F(TreeTasksTest, GlobalTasksGroupsByProjectWithOneCounterAcrossTheGroups) {
  Seed(QStringLiteral("Till"), QStringLiteral("t1"));
  Seed(QStringLiteral("ShopCore"), QStringLiteral("c1"), QStringLiteral("Bob"));
  Seed(QStringLiteral("Till"), QStringLiteral("t2"));
  const qint64 till = ProjId(QStringLiteral("Till"));
  const qint64 core = ProjId(QStringLiteral("ShopCore"));
  const NodeHandle root = Root();
  EXPECT_EQ(root.Text(), u"Global Tasks (3)");
  const QString first = QStringLiteral("ET") + QString::number(std::min(till, core));
  const QString second = QStringLiteral("ET") + QString::number(std::max(till, core));
  ASSERT_EQ(root.Children(), 2);
  EXPECT_EQ(root.Child().Key(), first);
  EXPECT_EQ(root.Child().Next().Key(), second);
  const NodeHandle till_group = Nodes().Find(QStringLiteral("ET") + QString::number(till));
  EXPECT_EQ(till_group.Text(), u"Till (2)");
  EXPECT_EQ(Texts(till_group), (QStringList{"t1", "t2"}));
  // The counter runs on from one group into the next.
  const NodeHandle last_task = Nodes().ChildrenOf(Nodes().Find(second)).back();
  EXPECT_EQ(last_task.Key(), u"TSK" + second + u"3");
  const NodeHandle task = till_group.Child();
  EXPECT_EQ(task.Kind(), int(TaskNodeKind::Task));
  ASSERT_EQ(task.Children(), 10);
  EXPECT_EQ(task.Child().Text(), u"Description - t1 - line one\r\nline two") << "as stored";
  EXPECT_EQ(Texts(task).at(8), u"Status      - Active");
  EXPECT_EQ(Texts(task).at(9), u"Priority    - 2");
  EXPECT_EQ(task.Child().Key(), task.Key() + u"A");
}

TEST_F(TreeTasksTest, AProjectFolderListsThisProgrammersTasksAndNobodys) {
  Seed(QStringLiteral("Till"), QStringLiteral("mine"));
  Seed(QStringLiteral("Till"), QStringLiteral("blank"), QStringLiteral(" "));
  Seed(QStringLiteral("Till"), QStringLiteral("Bob's"), QStringLiteral("Bob"));
  Seed(QStringLiteral("ShopKit"), QStringLiteral("kit"), QStringLiteral("Bob"));
  NodeHandle folder = Folder(QStringLiteral("Till"));
  EXPECT_EQ(folder.Text(), u"Tasks (2)");
  EXPECT_EQ(Texts(folder), (QStringList{"mine", "blank"}));
  EXPECT_TRUE(folder.Child().Key().startsWith(u"TSK" + folder.Key()));
  folder = Folder(QStringLiteral("ShopKit"));
  EXPECT_EQ(folder.Text(), u"Tasks (0)");
  EXPECT_EQ(folder.Children(), 0) << "tasks of others only: no marker either";
}

TEST_F(TreeTasksTest, OpenBranchesFollowEveryChangeInTheWindow) {
  const NodeHandle folder = Folder(QStringLiteral("Till"));
  const NodeHandle root = Root();
  const qint64 id = Seed(QStringLiteral("Till"), QStringLiteral("new"));
  Window().FillList();
  Window().RowOf(id)->setCheckState(0, Qt::Unchecked);  // a change through the window rebuilds them
  EXPECT_EQ(folder.Text(), u"Tasks (1)");
  EXPECT_EQ(root.Text(), u"Global Tasks (1)");
  EXPECT_EQ(Texts(folder.Child()).at(8), u"Status      - InActive");
}

TEST_F(TreeTasksTest, ActiveTasksColourTheirCodeWhenItOpens) {
  Seed(QStringLiteral("Till"), QStringLiteral("on main"));
  Seed(QStringLiteral("Till"), QStringLiteral("on the module"), QString(), QStringLiteral("modMain"), kNone);
  Seed(QStringLiteral("Till"), QStringLiteral("Bob's"), QStringLiteral("Bob"), QStringLiteral("frmMain"),
       QStringLiteral("cmdStock_Click"));
  Seed(QStringLiteral("Till"), QStringLiteral("off"), QStringLiteral("Ann"), QStringLiteral("frmMain"),
       QStringLiteral("MDIForm_Load"), false);
  const NodeHandle module = Open(ComponentNode(QStringLiteral("Till"), QStringLiteral("modMain")));
  EXPECT_EQ(module.ForeColor(), QColor(255, 0, 0)) << "a task of nobody's is red";
  const NodeHandle main = MemberNode(module, QStringLiteral("Main"));
  ASSERT_TRUE(main);
  EXPECT_EQ(main.ForeColor(), ScreenColor(0xFF0000));
  const NodeHandle form = Open(ComponentNode(QStringLiteral("Till"), QStringLiteral("frmMain")));
  const NodeHandle load = MemberNode(form, QStringLiteral("MDIForm_Load"));
  ASSERT_TRUE(load);
  EXPECT_FALSE(load.ForeColor().isValid()) << "an inactive task marks nothing";
  const NodeHandle stock = MemberNode(form, QStringLiteral("cmdStock_Click"));
  ASSERT_TRUE(stock);
  EXPECT_FALSE(stock.ForeColor().isValid()) << "another programmer's task marks nothing";
  EXPECT_EQ(Main().Tasks().FindProcedureTask(
                QStringLiteral("Main"),
                *vbe_.FindProject(QStringLiteral("Till"))->FindComponent(QStringLiteral("modMain"))->GetCodeModule()),
            0xFF0000);
}

TEST_F(TreeTasksTest, AddToTasksFilesTheTaskUnderTheProjectTheCodeBelongsTo) {
  vbe_.SetActiveProject(vbe_.FindProject(QStringLiteral("ShopKit")));
  const NodeHandle module = Open(ComponentNode(QStringLiteral("Till"), QStringLiteral("modMain")));
  const NodeHandle main = MemberNode(module, QStringLiteral("Main"));
  ASSERT_TRUE(main);
  const NodeHandle folder = Folder(QStringLiteral("Till"));
  Nodes().SetSelectedItem(main);
  ASSERT_TRUE(Main().Tasks().AddSelectedToTasks());
  const TaskRecord task = Store().All().at(0);
  EXPECT_EQ(task.project, u"Till");
  EXPECT_EQ(task.proj_id, ProjId(QStringLiteral("Till")));
  EXPECT_EQ(task.component, u"modMain");
  EXPECT_EQ(task.procedure, u"Main");
  EXPECT_EQ(task.name, u"Main");
  EXPECT_EQ(task.description, u"Till - modMain - Main\r\n");
  EXPECT_EQ(task.start_date, TodayText());
  EXPECT_EQ(task.prio, 0);
  EXPECT_EQ(folder.Text(), u"Tasks (1)");
  EXPECT_EQ(main.ForeColor(), ScreenColor(0xFF0000));
  EXPECT_EQ(ListedTitles(), QStringList{"Main"}) << "the window follows";

  // A project never saved is told, and nothing is added.
  ide::Project* fresh = vbe_.NewProject(ide::ProjectType::Exe);
  fresh->AddComponent(ide::ComponentType::StdModule);
  Main().Tree().FillTree();
  const NodeHandle fresh_node = tree::FindProjectNode(Nodes(), fresh->Name());
  ASSERT_TRUE(fresh_node);
  prompts_.Queue(QStringLiteral("OK"));
  EXPECT_FALSE(Main().Tasks().AddToTasks(TaskOrigin::TreeDrop, fresh_node));
  EXPECT_EQ(prompts_.Record().back().text, u"Project must be saved first");
  EXPECT_EQ(Store().Count(), 1);
}

TEST_F(TreeTasksTest, WithOption57TheEditorOpensPrefilled) {
  connect_->GetSettings().options.Set(core::Option::AutoShowTaskEditWindowAfterNodeDrop, true);
  const NodeHandle module = ComponentNode(QStringLiteral("Till"), QStringLiteral("frmMain"));
  TaskEditorValues shown;
  OnEditor([&shown](TaskEditor& editor) {
    shown.project = editor.ProjectBox().currentText();
    shown.component = editor.ComponentBox().currentText();
    shown.procedure = editor.ProcedureBox().currentText();
    return true;
  });
  ASSERT_TRUE(Main().Tasks().AddToTasks(TaskOrigin::WindowDrop, module));
  EXPECT_EQ(shown.project, u"Till");
  EXPECT_EQ(shown.component, u"frmMain");
  EXPECT_EQ(shown.procedure, kNone);
  EXPECT_EQ(Store().All().at(0).name, u"frmMain");
  EXPECT_FALSE(Main().Tasks().AddToTasks(TaskOrigin::WindowDrop, module)) << "cancelled: nothing stored";
  EXPECT_EQ(Store().Count(), 1);
}

TEST_F(TreeTasksTest, SavingThenImportingGivesTheSameTasks) {
  for (const char* locale : {"en_US", "de_DE"}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    Db().Execute(u"DELETE FROM Tasks");
    Seed(QStringLiteral("Till"), QStringLiteral("first"));
    const qint64 second =
        Seed(QStringLiteral("Till"), QStringLiteral("second"), QString(), QStringLiteral("frmMain"), kNone, false);
    Db().Execute(u"UPDATE Tasks SET Prio = 9, DueDate = ? WHERE TaskID = ?",
                 {LocaleDateText(QDate(2027, 3, 1)), second});
    const std::vector<TaskRecord> saved = Store().All();
    const NodeHandle folder = Folder(QStringLiteral("Till"));
    prompts_.Queue(QStringLiteral("OK"));
    Main().Tasks().SaveProjectTasks(folder);
    const QString path = TasksFilePath(vbe_.FindProject(QStringLiteral("Till"))->FileName(), QStringLiteral("Till"));
    EXPECT_EQ(prompts_.Record().back().text, QStringLiteral("Tasks saved as: ") + path);
    Db().Execute(u"DELETE FROM Tasks");
    ASSERT_TRUE(Main().Tasks().ImportTasksFile(folder, path)) << locale;
    const std::vector<TaskRecord> imported = Store().All();
    ASSERT_EQ(imported.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
      const TaskRecord& before = saved[i];
      const TaskRecord& after = imported[i];
      EXPECT_EQ(after.description, before.description) << locale;
      EXPECT_EQ(after.component, before.component);
      EXPECT_EQ(after.procedure, before.procedure);
      EXPECT_EQ(after.programmer, before.programmer);
      EXPECT_EQ(after.group, before.group);
      EXPECT_EQ(after.status, before.status);
      EXPECT_EQ(after.prio, before.prio) << "the priority that the file holds is kept";
      EXPECT_EQ(ReadTaskDate(after.start_date), ReadTaskDate(before.start_date)) << locale;
      EXPECT_EQ(ReadTaskDate(after.due_date), ReadTaskDate(before.due_date)) << locale;
      EXPECT_EQ(after.proj_id, before.proj_id);
    }
    EXPECT_EQ(folder.Text(), u"Tasks (2)");
  }
  QLocale::setDefault(QLocale::c());
}

TEST_F(TreeTasksTest, ADamagedOrForeignFileImportsNothingAndSaysWhy) {
  const NodeHandle folder = Folder(QStringLiteral("Till"));
  const QString path = dir_.Path(QStringLiteral("broken.vbt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "Orvane Plexwork 4.0 / Visual Basic Tasks - Till\r\n 1 \r\ntext\r\nTill\r\nmodMain\r\nMain\r\n\r\nAnn\r\n");
  file.close();
  prompts_.Queue(QStringLiteral("OK"));
  EXPECT_FALSE(Main().Tasks().ImportTasksFile(folder, path));
  EXPECT_TRUE(prompts_.Record().back().text.contains(u"line 2")) << prompts_.Record().back().text.toStdString();
  EXPECT_EQ(Store().Count(), 0);

  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Orvane Plexwork 4.0 / Visual Basic Tasks - ShopCore\r\n");
  file.close();
  prompts_.Queue(QStringLiteral("OK"));
  EXPECT_FALSE(Main().Tasks().ImportTasksFile(folder, path));
  EXPECT_TRUE(prompts_.Record().back().text.startsWith(u"This is not a valid Visual Basic Tasks 4.0 File"));

  prompts_.Queue(QStringLiteral("OK"));
  Main().Tasks().SaveProjectTasks(folder);
  EXPECT_EQ(prompts_.Record().back().text, u"There are no tasks assigned to the Tillproject");
}

TEST_F(TreeTasksTest, ImportTasksReadsTheTasksFileOfTheNameChosenAndNothingWhenThereIsNone) {
  Seed(QStringLiteral("Till"), QStringLiteral("first"));
  const NodeHandle folder = Folder(QStringLiteral("Till"));
  prompts_.Queue(QStringLiteral("OK"));
  Main().Tasks().SaveProjectTasks(folder);
  const QString path = TasksFilePath(vbe_.FindProject(QStringLiteral("Till"))->FileName(), QStringLiteral("Till"));
  Db().Execute(u"DELETE FROM Tasks");
  const qsizetype asked = prompts_.Record().size();
  prompts_.Queue(dir_.Path(QStringLiteral("nothing-here")));
  Main().Tasks().ImportTasks(folder);
  EXPECT_EQ(prompts_.Record().size(), asked + 1) << "only the file is asked for";
  EXPECT_EQ(Store().Count(), 0);
  prompts_.Queue(path.chopped(4));
  Main().Tasks().ImportTasks(folder);
  EXPECT_EQ(Store().Count(), 1) << "the name without .vbt opens the tasks file";
}

TEST_F(TreeTasksTest, ATaskOfAProcedureThatIsGoneOpensItsModuleOnTheFirstLine) {
  ide::CodeModule* module =
      vbe_.FindProject(QStringLiteral("Till"))->FindComponent(QStringLiteral("modMain"))->GetCodeModule();
  ASSERT_NE(module, nullptr);
  ASSERT_GT(module->CountOfLines(), 6);
  struct Case {
    const char* procedure;
    int line;
  };
  const Case cases[] = {{"NoLongerThere", 1}, {"< None >", 3}};
  for (const auto& [procedure, line] : cases) {
    ide::CodePane* pane = vbe_.CodePaneOf(module);
    pane->SetSelection(6, 1, 6, 1);
    const QString what = QString::fromLatin1(procedure) + QStringLiteral("~~title");
    Main().Tasks().LocateTask(QStringLiteral("Till~~modMain"), what);
    EXPECT_EQ(vbe_.CodePaneOf(module)->GetSelection().start_line, line) << procedure;
    EXPECT_TRUE(vbe_.CodePaneOf(module)->GetWindow()->Visible()) << procedure;
  }
}

TEST_F(TreeTasksTest, ADamagedFileImportsTheTasksBeforeTheDamageAndSaysWhereItStopped) {
  Seed(QStringLiteral("Till"), QStringLiteral("first"));
  Seed(QStringLiteral("Till"), QStringLiteral("second"));
  const NodeHandle folder = Folder(QStringLiteral("Till"));
  const std::vector<TaskRecord> saved = Store().OfProject(ProjId(QStringLiteral("Till")));
  QByteArray bytes = WriteTasksFile(QStringLiteral("Till"), saved);
  bytes.replace(bytes.lastIndexOf("Active"), 6, "Paused");  // the second task's status
  const QString path = dir_.Path(QStringLiteral("damaged.vbt"));
  ::test::WriteFile(path, bytes);
  Db().Execute(u"DELETE FROM Tasks");
  prompts_.Queue(QStringLiteral("OK"));
  EXPECT_TRUE(Main().Tasks().ImportTasksFile(folder, path));
  ASSERT_EQ(Store().Count(), 1);
  EXPECT_EQ(Store().All()[0].description, saved[0].description);
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_EQ(prompts_.Record().back().title, u"Import Tasks");
  EXPECT_TRUE(prompts_.Record().back().text.startsWith(u"1 task was imported from " + path))
      << prompts_.Record().back().text.toStdString();
  EXPECT_TRUE(prompts_.Record().back().text.contains(u"Paused"));
  EXPECT_EQ(folder.Text(), u"Tasks (1)");

  // Importing into a project never saved is refused under the saving command's title.
  ide::Project* fresh = vbe_.NewProject(ide::ProjectType::Exe);
  Main().Tree().FillTree();
  prompts_.Queue(QStringLiteral("OK"));
  Main().Tasks().ImportTasks(Open(tree::FindProjectNode(Nodes(), fresh->Name())));
  EXPECT_EQ(prompts_.Record().back().title, u"Save Project Tasks");
  EXPECT_EQ(prompts_.Record().back().text, u"You must save this project before you can create tasks for it");
}

}  // namespace
}  // namespace tasks
