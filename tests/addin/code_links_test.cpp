// What a favourite or a task of the main tree leads to: the pane and procedure a named piece of code comes up in,
// a favourite's tag read as code or a task's number, and a task's number read from the store; then favourites
// clicked in the main window's document.
#include "addin/code_links.h"

#include <gtest/gtest.h>

#include "commands/favorites_file.h"
#include "doc_fixture.h"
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
    tasks::TaskCode code;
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
    EXPECT_EQ(ShowFor(vbe, c.code), c.expected) << c.code.project.toStdString() << " " << c.code.component.toStdString()
                                                << " " << c.code.procedure.toStdString();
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
            (tasks::TaskCode{QStringLiteral("Shop"), QStringLiteral("Cart"), QStringLiteral("Total"), ProcKind::Get}));
  for (const QString& text : {QString::number(id + 1), QStringLiteral("Component5"), QString()}) {
    EXPECT_EQ(CodeOfTaskNumber(store, text), std::nullopt) << text.toStdString();
  }
  EXPECT_EQ(TaskNotFoundText(QStringLiteral("Component5")), "Can't find taskid - Component5");
  EXPECT_EQ(kLocateTaskTitle, "Locate Task");
}

// The favourites as the document shows and clicks them, from files of each form the program has written.
class DocCodeLinks : public ::test::DocFixture {};

TEST_F(DocCodeLinks, AFavouriteLeadsToTheCodeOfItsMember) {
  const controls::NodeHandle drawer = Member(QStringLiteral("OpenDrawer"));
  ASSERT_TRUE(drawer);
  // Made by dropping the method on its project's Favorites folder.
  ide::Project& till = vbe_.ProjectNamed(QStringLiteral("Till"));
  const controls::NodeHandle project = Doc().Tree().Builder().ProjectNode(&till);
  const controls::NodeHandle favorites = Doc().Tree().Nodes().Find(tree::keys::Favorites(project.Key()));
  ASSERT_TRUE(favorites);
  Doc().Drag().Start(drawer);
  ASSERT_TRUE(Doc().Drag().Drop(favorites));
  Doc().Drag().End();
  favorites.SetExpanded(false);
  favorites.SetExpanded(true);
  controls::NodeHandle entry;
  for (controls::NodeHandle child = favorites.Child(); child; child = child.Next()) {
    if (tree::KindOf(child) == tree::NodeKind::FavoriteEntry) entry = child;
  }
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry.Tag(), "Till%modMain@OpenDrawer");
  Doc().Clicks().Click(entry);
  ide::CodeModule* module = till.ComponentNamed(QStringLiteral("modMain")).GetCodeModule();
  ide::CodePane* pane = vbe_.CodePaneOf(module);
  const int line = tree::CodeLocator::GetProcLine(*module, QStringLiteral("OpenDrawer"), vb::ProcKind::Proc);
  EXPECT_EQ(pane->GetSelection().start_line, line + 2);

  // A file in the code-tag form opens, and so does one that the program wrote before with project ";" component.
  const QString path = commands::FavoritesPath(till);
  test::WriteFile(path, (commands::FavoritesHeader(QStringLiteral("Till")) +
                         QStringLiteral("\r\n6@&Till%modMain@OpenDrawer#^OpenDrawer\r\n"
                                        "6@&Till;modMain%OpenDrawer#^Old OpenDrawer\r\n"
                                        "6@&Till%modMain@NoSuchProcedure#^NoSuchProcedure\r\n"
                                        "5@&Component5#^frmMain - frmMain.frm\r\n"))
                            .toLocal8Bit());
  favorites.SetExpanded(false);
  favorites.SetExpanded(true);
  const auto entry_named = [&](const QString& text) {
    for (controls::NodeHandle child = favorites.Child(); child; child = child.Next()) {
      if (child.Text() == text) return child;
    }
    return controls::NodeHandle();
  };
  for (const QString& text : {QStringLiteral("OpenDrawer"), QStringLiteral("Old OpenDrawer")}) {
    pane->SetSelection(1, 1, 1, 1);
    ASSERT_TRUE(entry_named(text)) << text.toStdString();
    Doc().Clicks().Click(entry_named(text));
    EXPECT_EQ(pane->GetSelection().start_line, line + 2) << text.toStdString();
  }
  // A favourite of a property's accessor leads to that accessor: the file names it in the favourite's text.
  ide::Component& session = till.ComponentNamed(QStringLiteral("CTillSession"));
  Doc().Clicks().Click(Doc().Tree().Builder().ComponentNode(&session));
  ide::CodePane* session_pane = vbe_.CodePaneOf(session.GetCodeModule());
  ASSERT_NE(session_pane, nullptr);
  test::WriteFile(path,
                  (commands::FavoritesHeader(QStringLiteral("Till")) +
                   QStringLiteral("\r\n18@&Till%CTillSession@Quantity#^Quantity - Public Property Let  (ByVal "
                                  "Value As Double)\r\n"
                                  "18@&Till%CTillSession@Quantity#^Quantity - Public Property Get  () As Double\r\n"))
                      .toLocal8Bit());
  favorites.SetExpanded(false);
  favorites.SetExpanded(true);
  for (const auto& [prefix, accessor] :
       {std::pair{QStringLiteral("Quantity - Public Property Let"), vb::ProcKind::Let},
        std::pair{QStringLiteral("Quantity - Public Property Get"), vb::ProcKind::Get}}) {
    controls::NodeHandle favourite;
    for (controls::NodeHandle child = favorites.Child(); child; child = child.Next()) {
      if (child.Text().startsWith(prefix)) favourite = child;
    }
    ASSERT_TRUE(favourite) << prefix.toStdString();
    Doc().Clicks().Click(favourite);
    const int accessor_line =
        tree::CodeLocator::GetProcLine(*session.GetCodeModule(), QStringLiteral("Quantity"), accessor);
    EXPECT_EQ(
        session_pane->GetSelection().start_line,
        tree::CodeLocator::CursorLine(*session.GetCodeModule(), QStringLiteral("Quantity"), accessor, accessor_line))
        << prefix.toStdString();
    EXPECT_GT(session_pane->GetSelection().start_line, accessor_line) << prefix.toStdString();
  }
  test::WriteFile(path, (commands::FavoritesHeader(QStringLiteral("Till")) +
                         QStringLiteral("\r\n6@&Till%modMain@NoSuchProcedure#^NoSuchProcedure\r\n"
                                        "5@&Component5#^frmMain - frmMain.frm\r\n"))
                            .toLocal8Bit());
  favorites.SetExpanded(false);
  favorites.SetExpanded(true);

  // A procedure that is gone leaves the view and puts the cursor at the top.
  pane->SetSelection(line + 2, 1, line + 2, 1);
  const int top = pane->TopLine();
  Doc().Clicks().Click(entry_named(QStringLiteral("NoSuchProcedure")));
  EXPECT_EQ(pane->GetSelection().start_line, 1);
  EXPECT_EQ(pane->TopLine(), top);
  // A component's tag has no "%": it is looked up as a task's number, and said to be none.
  prompts_.Queue(QStringLiteral("OK"));
  Doc().Clicks().Click(entry_named(QStringLiteral("frmMain - frmMain.frm")));
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_EQ(prompts_.Record().back().text, "Can't find taskid - Component5");
  EXPECT_EQ(prompts_.Record().back().title, "Locate Task");
}

}  // namespace
}  // namespace addin
