#include "codetools/insertion.h"

#include <gtest/gtest.h>

#include "codetools/code_commands.h"
#include "codetools/compile_numbers.h"
#include "library/library_fixture.h"
#include "module_fixture.h"
#include "platform/controls/prompts.h"

namespace {

QStringList Lines(std::initializer_list<const char*> lines) {
  QStringList out;
  for (const char* line : lines) out << QString::fromUtf8(line);
  return out;
}

class InsertionTest : public ::testing::Test {
 protected:
  InsertionTest()
      : environment_{settings_, prompts_, {}, QDateTime(QDate(2024, 3, 5), QTime(9, 8, 7))},
        command_{fixture_.Vbe(), environment_, record_, {}} {
    prompts_.OnUnexpected([](const controls::Asked& asked) { ADD_FAILURE() << asked.text.toStdString(); });
  }
  ide::CodePane& Show(ide::CodeModule& module, int line) {
    ide::CodePane* pane = fixture_.Vbe().CodePaneOf(&module);
    pane->Show();
    pane->SetSelection(line, 1, line, 1);
    return *pane;
  }

  core::Settings settings_;
  controls::ScriptedPrompts prompts_;
  test::ModuleFixture fixture_;
  codetools::InsertEnvironment environment_;
  codetools::UndoRecord record_;
  codetools::InsertCommand command_;
};

TEST(AddToRecent, KeepsTenNewestFirstAndNoTwice) {
  std::array<core::SnipRef, core::kSnipSlotCount> recent{};
  for (int i = 1; i <= 11; ++i) codetools::AddToRecent(recent, QStringLiteral("s%1").arg(i), i);
  EXPECT_EQ(recent[0], (core::SnipRef{11, QStringLiteral("s11")}));
  EXPECT_EQ(recent[9], (core::SnipRef{2, QStringLiteral("s2")}));
  codetools::AddToRecent(recent, QStringLiteral("s5"), 5);
  EXPECT_EQ(recent[0].id, 11);
}

TEST_F(InsertionTest, SnipGoesInFrontOfTheCursorLineAndUndoTakesItOut) {
  ide::CodeModule& module = fixture_.AddModule(Lines({"Sub A()", "    x = 1", "End Sub"}));
  Show(module, 2);
  environment_.variables.push_back({1, {}, QStringLiteral("AUTO"), 0, QStringLiteral("[%%OUTPUT%%]")});
  environment_.variables.push_back({2, {}, QStringLiteral("AUTO"), 0, QStringLiteral("[%%PROCTYPE%%]")});
  // The snip's header is its declaration, without the CR of its line break.
  ASSERT_TRUE(codetools::InsertSnip(command_, &module,
                                    QStringLiteral("' [%%PROCTYPE%%] [%%OUTPUT%%]\r\n"
                                                   "Function Twice(n As Long) As Long\r\n"),
                                    QStringLiteral("Twice")));
  EXPECT_EQ(module.AllLines(), Lines({"Sub A()", "' Function Twice As Long", "Function Twice(n As Long) As Long",
                                      "    x = 1", "End Sub"}));
  codetools::UndoInsertCommand(command_);
  EXPECT_EQ(module.AllLines(), Lines({"Sub A()", "    x = 1", "End Sub"}));
}

TEST_F(InsertionTest, PackageGoesAheadOfTheFirstProcedureEachSnipFollowedByAnEmptyLine) {
  library::test::LibraryDatabase database;
  const qint64 lib = database.AddLibrary(QStringLiteral("L"));
  const qint64 cat = database.AddCategory(lib, QStringLiteral("C"));
  const qint64 package = database.AddPackage(QStringLiteral("P"));
  database.Pack(package, database.AddSnip(cat, lib, QStringLiteral("one"), QStringLiteral("Sub One()\r\nEnd Sub")));
  database.Pack(package, database.AddSnip(cat, lib, QStringLiteral("two"), QStringLiteral("Sub Two()\r\nEnd Sub\r\n")));
  const library::LibraryStore store = database.Store();
  ide::CodeModule& module = fixture_.AddModule(Lines({"Option Explicit", "Sub A()", "End Sub"}));
  ASSERT_TRUE(codetools::InsertPackage(command_, &module, store, package));
  EXPECT_EQ(module.AllLines(),
            Lines({"Option Explicit", "Sub One()", "End Sub", "", "Sub Two()", "End Sub", "", "Sub A()", "End Sub"}));
  EXPECT_FALSE(codetools::InsertPackage(command_, &module, store, database.AddPackage(QStringLiteral("Empty"))));
}

TEST_F(InsertionTest, FileCodeLeavesItsHeaderAndAttributesOut) {
  ide::CodeModule& module = fixture_.AddModule(Lines({"Option Explicit"}));
  Show(module, 1);
  ASSERT_TRUE(codetools::InsertFromFile(command_, test::FixturePath(QStringLiteral("codetools/Oddities.bas"))));
  EXPECT_FALSE(module.AllLines().join(u'\n').contains(QStringLiteral("Attribute")));
  EXPECT_EQ(module.AllLines().filter(QStringLiteral("Public Function Total")).size(), 1);
  EXPECT_EQ(module.AllLines().front(), QStringLiteral("Option Explicit"));
}

TEST_F(InsertionTest, UndoOfNumbersKeepsTheUsersOwnNumbers) {
  const QStringList code = Lines({"Sub A()", "    x = 1", "777  y = 2", "    GoTo 777", "End Sub"});
  ide::CodeModule& module = fixture_.AddModule(code);
  Show(module, 2);
  codetools::SelectedNode node{tree::NodeKind::Component, {}};
  node.target.component = module.Parent();
  prompts_.Queue(QStringLiteral("Yes"));
  const codetools::FormatResult result = codetools::RunLineOperation(
      command_, codetools::FormatOperation::InsertLineNumbers, codetools::Origin::MainWindow, node);
  EXPECT_EQ(result.modules_changed, 1);
  EXPECT_EQ(module.AllLines()[1], QStringLiteral("10       x = 1"));
  EXPECT_EQ(record_.Kind(), codetools::InsertKind::LineNumbers);
  codetools::UndoInsertCommand(command_);
  EXPECT_EQ(module.AllLines(), code);
}

TEST_F(InsertionTest, TheCompiledFileOffersToTakeOutTheNumbersAddedForIt) {
  const QStringList code = Lines({"Sub A()", "    x = 1", "End Sub"});
  ide::CodeModule& module = fixture_.AddModule(code);
  codetools::SelectedNode node{tree::NodeKind::Component, {}};
  node.target.component = module.Parent();
  const auto number = [&] {
    prompts_.Queue(QStringLiteral("Yes"));
    codetools::RunLineOperation(command_, codetools::FormatOperation::InsertLineNumbers, codetools::Origin::MainWindow,
                                node);
    ASSERT_NE(module.AllLines(), code);
  };
  number();
  const QString build = QStringLiteral("/p/Shop.exe");
  int build_reads = 0;
  const auto build_file = [&] {
    ++build_reads;
    return build;
  };
  EXPECT_TRUE(codetools::EndsNumberedCompile(build, build_file, true, record_));
  EXPECT_FALSE(codetools::EndsNumberedCompile(QStringLiteral("/p/Shop.vbp"), build_file, true, record_));
  // With no numbers waiting, the project file is not read for the build file's name.
  build_reads = 0;
  EXPECT_FALSE(codetools::EndsNumberedCompile(build, build_file, false, record_));
  EXPECT_FALSE(codetools::EndsNumberedCompile(build, build_file, true, codetools::UndoRecord()));
  EXPECT_EQ(build_reads, 0);

  prompts_.Queue(QStringLiteral("No"));
  codetools::OfferNumberRemoval(prompts_, record_);
  EXPECT_NE(module.AllLines(), code);
  EXPECT_TRUE(record_.IsEmpty()) << "a No forgets the numbers: a later compile does not ask about them again";

  module.ReplaceLines(1, module.CountOfLines(), code);
  number();
  prompts_.Queue(QStringLiteral("Yes"));
  codetools::OfferNumberRemoval(prompts_, record_);
  EXPECT_EQ(module.AllLines(), code);
  EXPECT_TRUE(record_.IsEmpty());
}

TEST_F(InsertionTest, FromTheCodeWindowTheActivePaneIsTheTarget) {
  ide::CodeModule& node_module = fixture_.AddModule(Lines({"Sub A()", "", "End Sub"}));
  ide::CodeModule& active = fixture_.AddModule(Lines({"Sub B()", "", "", "End Sub"}));
  Show(active, 2);
  codetools::SelectedNode node{tree::NodeKind::Component, {}};
  node.target.component = node_module.Parent();
  prompts_.Queue({QStringLiteral("Yes"), QStringLiteral("Yes")});
  codetools::RunLineOperation(command_, codetools::FormatOperation::RemoveBlanks, codetools::Origin::CodeWindow, node);
  EXPECT_EQ(active.AllLines(), Lines({"Sub B()", "End Sub"}));
  EXPECT_EQ(node_module.CountOfLines(), 3);
  codetools::RunLineOperation(command_, codetools::FormatOperation::RemoveBlanks, codetools::Origin::MainWindow, node);
  EXPECT_EQ(node_module.AllLines(), Lines({"Sub A()", "End Sub"}));
}

TEST_F(InsertionTest, FromTheMainWindowTheNodesOwnProjectIsTheTarget) {
  ide::CodeModule& mine = fixture_.AddModule(Lines({"Sub A()", "", "End Sub"}));
  ide::Project* other = fixture_.Vbe().NewProject(ide::ProjectType::Exe);
  ide::Component* theirs = other->AddComponent(ide::ComponentType::StdModule);
  theirs->GetCodeModule()->InsertLines(1, QStringLiteral("Sub B()\r\n\r\nEnd Sub"));
  fixture_.Vbe().SetActiveProject(other);
  codetools::SelectedNode node{tree::NodeKind::Project, {}};
  node.target.project = &fixture_.Project();
  prompts_.Queue(QStringLiteral("Yes"));
  codetools::RunLineOperation(command_, codetools::FormatOperation::RemoveBlanks, codetools::Origin::MainWindow, node);
  EXPECT_EQ(mine.AllLines(), Lines({"Sub A()", "End Sub"}));
  EXPECT_EQ(theirs->GetCodeModule()->CountOfLines(), 3);
  prompts_.Queue(QStringLiteral("Yes"));
  codetools::RunLineOperation(command_, codetools::FormatOperation::RemoveBlanks, codetools::Origin::CodeWindow, node);
  EXPECT_EQ(theirs->GetCodeModule()->CountOfLines(), 2);
}

TEST_F(InsertionTest, RemoveProcedureTakesTheOneAtTheCursor) {
  ide::CodeModule& module = fixture_.AddModule(Lines({"Sub A()", "End Sub", "Sub B()", "  x", "End Sub"}));
  Show(module, 4);
  const auto removed =
      codetools::RemoveProcedureCommand(fixture_.Vbe(), prompts_, codetools::Origin::CodeWindow, std::nullopt);
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->name, QStringLiteral("B"));
  EXPECT_EQ(module.AllLines(), Lines({"Sub A()", "End Sub"}));
}

TEST_F(InsertionTest, CodeForTheLibrary) {
  ide::CodeModule& module =
      fixture_.AddModule(Lines({"Private m As Long", "Sub A()", "  x = 1", "End Sub", "Sub q()", "End Sub"}));
  ide::CodePane& pane = Show(module, 3);
  EXPECT_EQ(codetools::SelectionForLibrary(fixture_.Vbe()), QStringLiteral("Sub A()\r\n  x = 1\r\nEnd Sub"));
  pane.SetSelection(5, 1, 6, 1);
  EXPECT_EQ(codetools::SelectionForLibrary(fixture_.Vbe()), QStringLiteral("Sub q()\r\nEnd Sub"));
  pane.SetSelection(6, 1, 6, 1);  // a one-letter name is found like any other
  EXPECT_EQ(codetools::ProcedureCode(fixture_.Vbe()), QStringLiteral("Sub q()\r\nEnd Sub"));
  pane.SetSelection(1, 1, 1, 1);
  EXPECT_EQ(codetools::ProcedureCode(fixture_.Vbe()),
            QStringLiteral("Private m As Long\r\nSub A()\r\n  x = 1\r\nEnd Sub"));
}

}  // namespace
