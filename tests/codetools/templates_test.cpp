#include "codetools/templates.h"

#include <gtest/gtest.h>

#include "codetools/code_commands.h"
#include "codetools/smart_variables.h"
#include "module_fixture.h"
#include "platform/controls/prompts.h"

namespace {

QStringList Lines(std::initializer_list<const char*> lines) {
  QStringList out;
  for (const char* line : lines) out << QString::fromUtf8(line);
  return out;
}

class TemplatesTest : public ::testing::Test {
 protected:
  TemplatesTest() : environment_{settings_, prompts_, {}, QDateTime(QDate(2024, 3, 5), QTime(9, 8, 7))} {
    settings_.error_handler.message = QStringLiteral("MsgBox \"[%%PROCNAME%%] of [%%PROCPAR%%]\"");
    prompts_.OnUnexpected([](const controls::Asked& asked) { ADD_FAILURE() << asked.text.toStdString(); });
  }
  codetools::CodeTemplate Handler() const { return {library::TemplateKind::Handler, -1, {}}; }
  codetools::CodeTemplate Header(const char* body) const {
    return {library::TemplateKind::Header, 3, QString::fromUtf8(body)};
  }
  std::vector<codetools::WrittenLine> Insert(ide::CodeModule& module, const char* name,
                                             const codetools::CodeTemplate& code) {
    codetools::SelectedNode node;
    node.target.component = module.Parent();
    node.target.member = QString::fromUtf8(name);
    const auto target = codetools::ProcedureOfNode(node);
    EXPECT_TRUE(target.has_value()) << name;
    if (!target) return {};
    return codetools::InsertTemplate(module, {target->procedure}, code, environment_);
  }

  core::Settings settings_;
  controls::ScriptedPrompts prompts_;
  codetools::InsertEnvironment environment_;
  test::ModuleFixture fixture_;
};

TEST_F(TemplatesTest, BuiltInHandlerGoesIntoTheBodyWithTheRightExit) {
  ide::CodeModule& module = fixture_.AddModule(Lines({
      "Option Explicit",
      "' Says what Foo does,",
      "' at length.",
      "Private Sub Foo(p As PropertyBag, _",
      "                q As Long)",
      "    p.WriteProperty \"a\", 1",
      "End Sub",
  }));
  Insert(module, "Foo", Handler());
  const QString component = module.Parent()->Name();
  EXPECT_EQ(module.AllLines(), Lines({
                                   "Option Explicit",
                                   "' Says what Foo does,",
                                   "' at length.",
                                   "Private Sub Foo(p As PropertyBag, _",
                                   "                q As Long)",
                                   " On Error GoTo FooErr",
                                   "    p.WriteProperty \"a\", 1",
                                   "FooExit:",
                                   " 'TODO - Insert cleanup code here",
                                   " Exit Sub",
                                   "FooErr:",
                                   (" MsgBox \"Foo of " + component.toStdString() + "\"").c_str(),
                                   " Resume FooExit",
                                   "End Sub",
                               }));
}

TEST_F(TemplatesTest, AlternativeHeadersShareOneHandler) {
  ide::CodeModule& module = fixture_.AddModule(Lines({
      "#If Win64 Then",
      "Function Twin(ByVal p As LongPtr) As Long",
      "#Else",
      "Function Twin(ByVal p As Long) As Long",
      "#End If",
      "    Twin = 1",
      "End Function",
  }));
  settings_.error_handler.exit_flag = false;
  Insert(module, "Twin", Handler());
  EXPECT_EQ(module.AllLines(), Lines({"#If Win64 Then", "Function Twin(ByVal p As LongPtr) As Long", "#Else",
                                      "Function Twin(ByVal p As Long) As Long", "#End If", " On Error GoTo TwinErr",
                                      "    Twin = 1", "TwinErr:", " MsgBox \"Twin of Module1\"", "End Function"}));
}

TEST_F(TemplatesTest, HeaderGoesAboveItsOwnProcedureOrAfterTheDeclaration) {
  const QStringList code = Lines({"Sub A()", "    x = 1", "End Sub", "Function B(ByVal s As String, _",
                                  "           ByVal n As Long) As Long", "    B = 1", "End Function"});
  ide::CodeModule& module = fixture_.AddModule(code);
  settings_.options.Set(core::Option::InsertHeaderAfterDeclaration, false);
  Insert(module, "B",
         Header("' [%%PROCNAME%%] by [%%NAME%%] on [%%DATE%%]\r\n' In: [%%INPUT%%]\r\n' Out: [%%OUTPUT%%]"));
  // Without variables nothing is replaced: the rows decide.
  EXPECT_EQ(module.AllLines()[3], QStringLiteral("' [%%PROCNAME%%] by [%%NAME%%] on [%%DATE%%]"));
  EXPECT_EQ(module.AllLines()[2], QStringLiteral("End Sub"));

  ide::CodeModule& other = fixture_.AddModule(code);
  for (const char* tag : {"[%%PROCNAME%%]", "[%%NAME%%]", "[%%DATE%%]", "[%%INPUT%%]", "[%%OUTPUT%%]"}) {
    environment_.variables.push_back({0, {}, QStringLiteral("AUTO"), 0, QString::fromUtf8(tag)});
  }
  settings_.programmers_name = QStringLiteral("Ann");
  settings_.options.Set(core::Option::InsertHeaderAfterDeclaration, true);
  Insert(other, "B",
         Header("' [%%PROCNAME%%] by [%%NAME%%] on [%%DATE%%]\r\n' In: [%%INPUT%%]\r\n' Out: [%%OUTPUT%%]"));
  EXPECT_EQ(other.AllLines().mid(3, 7),
            Lines({"Function B(ByVal s As String, _", "           ByVal n As Long) As Long", "' B by Ann on 03-05-2024",
                   // the continued line's own blanks stay with its parameter
                   "' In: ByVal s As String - ", "' In:            ByVal n As Long", "' Out: B As Long", "    B = 1"}));
}

TEST_F(TemplatesTest, ASecondHandlerIsAskedForAndShortProceduresAreLeftAlone) {
  ide::CodeModule& module = fixture_.AddModule(
      Lines({"Sub A()", "    On Error GoTo Oops", "    x = 1", "Oops:", "End Sub", "Sub B()", "End Sub"}));
  const QStringList before = module.AllLines();
  prompts_.Queue(QStringLiteral("No"));
  EXPECT_TRUE(Insert(module, "A", Handler()).empty());
  EXPECT_TRUE(Insert(module, "B", Handler()).empty());
  EXPECT_EQ(module.AllLines(), before);
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].text, QStringLiteral("The A procedure already has an error handler. Continue?"));
}

TEST_F(TemplatesTest, UndoTakesOutOnlyWhatWasWritten) {
  const QStringList code = Lines({"Sub Load()", "    On Error GoTo ErrLoadX", "    x = 1", "ErrLoadX:", "End Sub"});
  ide::CodeModule& module = fixture_.AddModule(code);
  settings_.error_handler.option = 1;
  prompts_.Queue(QStringLiteral("Yes"));
  codetools::UndoRecord record;
  record.Begin(codetools::InsertKind::Handler);
  record.Add(module, Insert(module, "Load", Handler()));
  EXPECT_EQ(module.CountOfLines(), 12);
  // The user edits a line of the handler and adds one of his own above it.
  module.InsertLines(1, QStringLiteral("' mine"));
  const int todo = int(module.AllLines().indexOf(QStringLiteral(" 'TODO - Insert cleanup code here"))) + 1;
  module.ReplaceLine(todo, QStringLiteral(" Close #1"));
  const codetools::UndoResult result = codetools::UndoInsert(record);
  EXPECT_EQ(result.lines_kept, 1);
  QStringList expected = code;
  expected.prepend(QStringLiteral("' mine"));
  expected.insert(5, QStringLiteral(" Close #1"));
  EXPECT_EQ(module.AllLines(), expected);
  EXPECT_TRUE(record.IsEmpty());
}

TEST_F(TemplatesTest, ComponentScopeReportsReadOnlyModulesAndDoesTheOthers) {
  ide::CodeModule& writable = fixture_.AddModule(Lines({"Sub A()", "    x = 1", "End Sub"}));
  ide::CodeModule& locked = fixture_.AddModule(Lines({"Sub B()", "    x = 1", "End Sub"}));
  locked.SetReadOnly(true);
  codetools::UndoRecord record;
  codetools::InsertCommand command{fixture_.Vbe(), environment_, record, {}};
  codetools::SelectedNode node{tree::NodeKind::Project, {}};
  node.target.project = &fixture_.Project();
  prompts_.Queue({QStringLiteral("Yes"), QStringLiteral("OK")});
  codetools::InsertTemplateCommand(command, Handler(), codetools::Origin::MainWindow, node);
  EXPECT_EQ(writable.CountOfLines(), 10);
  EXPECT_EQ(locked.CountOfLines(), 3);
  ASSERT_EQ(prompts_.Record().size(), 2u);
  EXPECT_EQ(prompts_.Record()[0].title, QStringLiteral("Formatter / Project Scope"));
  EXPECT_TRUE(prompts_.Record()[1].text.contains(locked.Parent()->Name()));
  codetools::UndoInsert(record);
  EXPECT_EQ(writable.CountOfLines(), 3);
}

TEST_F(TemplatesTest, TheFoldersBelowAProjectOrAComponentHaveItsScope) {
  ide::CodeModule& module = fixture_.AddModule(Lines({"Sub A()", "", "    x = 1", "", "End Sub"}));
  const struct {
    tree::NodeKind kind;
    const char* title;
  } cases[] = {
      {tree::NodeKind::References, "Formatter / Project Scope"},
      {tree::NodeKind::Files, "Formatter / Project Scope"},
      {tree::NodeKind::ComponentFolder, "Formatter / Project Scope"},
      {tree::NodeKind::ProjectProperties, "Formatter / Project Scope"},
      {tree::NodeKind::Favorites, "Formatter / Project Scope"},
      {tree::NodeKind::Controls, "Formatter / Component Scope"},
      {tree::NodeKind::ComponentProcedures, "Formatter / Component Scope"},
  };
  for (const auto& [kind, title] : cases) {
    codetools::UndoRecord record;
    codetools::InsertCommand command{fixture_.Vbe(), environment_, record, {}};
    codetools::SelectedNode node{kind, {}};
    node.target.project = &fixture_.Project();
    node.target.component = module.Parent();
    // Declined: the question is all that happens.
    prompts_.Queue(QStringLiteral("No"));
    codetools::RunLineOperation(command, codetools::FormatOperation::RemoveBlanks, codetools::Origin::MainWindow, node);
    ASSERT_EQ(prompts_.Record().size(), 1u) << title;
    EXPECT_EQ(prompts_.Record()[0].title, QString::fromLatin1(title)) << int(kind);
    EXPECT_EQ(module.CountOfLines(), 5);
    prompts_.ClearRecord();
  }
  // From the code window's bar too: a References folder asks for the active project.
  codetools::UndoRecord record;
  codetools::InsertCommand command{fixture_.Vbe(), environment_, record, {}};
  codetools::SelectedNode folder{tree::NodeKind::References, {}};
  folder.target.project = &fixture_.Project();
  prompts_.Queue(QStringLiteral("Yes"));
  codetools::RunLineOperation(command, codetools::FormatOperation::RemoveBlanks, codetools::Origin::CodeWindow, folder);
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].title, QStringLiteral("Formatter / Project Scope"));
  EXPECT_EQ(module.AllLines(), Lines({"Sub A()", "    x = 1", "End Sub"}));
}

TEST_F(TemplatesTest, UndoInsertAfterAutoIndentGivesTheOldIndentBack) {
  const QStringList code = Lines({"Sub A()", "x = 1", "If x Then", "y = 2", "End If", "End Sub"});
  ide::CodeModule& module = fixture_.AddModule(code);
  ide::CodeModule& other = fixture_.AddModule(Lines({"Sub B()", "    x = 1", "End Sub"}));
  codetools::UndoRecord record;
  codetools::InsertCommand command{fixture_.Vbe(), environment_, record, {}};
  // An earlier insertion elsewhere is not what Undo Insert takes back after the indent.
  record.Begin(codetools::InsertKind::Plain);
  record.Add(other, {});
  codetools::SelectedNode node{tree::NodeKind::Component, {}};
  node.target.component = module.Parent();
  prompts_.Queue(QStringLiteral("Yes"));
  codetools::RunLineOperation(command, codetools::FormatOperation::AutoIndent, codetools::Origin::MainWindow, node);
  ASSERT_NE(module.AllLines(), code);
  codetools::UndoInsertCommand(command);
  EXPECT_EQ(module.AllLines(), code);
  EXPECT_EQ(other.AllLines(), Lines({"Sub B()", "    x = 1", "End Sub"}));
}

TEST_F(TemplatesTest, FromTheCodeWindowTheActivePaneIsTheComponent) {
  ide::CodeModule& node_module = fixture_.AddModule(Lines({"Sub A()", "    x = 1", "End Sub"}));
  ide::CodeModule& active = fixture_.AddModule(Lines({"Sub B()", "    x = 1", "End Sub"}));
  fixture_.Vbe().CodePaneOf(&active)->Show();
  codetools::UndoRecord record;
  codetools::InsertCommand command{fixture_.Vbe(), environment_, record, {}};
  codetools::SelectedNode node{tree::NodeKind::Component, {}};
  node.target.component = node_module.Parent();
  prompts_.Queue(QStringLiteral("Yes"));
  codetools::InsertTemplateCommand(command, Header("' [%%PROCNAME%%]"), codetools::Origin::CodeWindow, node);
  EXPECT_EQ(active.CountOfLines(), 4);
  EXPECT_EQ(node_module.CountOfLines(), 3);
  prompts_.Queue(QStringLiteral("Yes"));
  codetools::InsertTemplateCommand(command, Header("' [%%PROCNAME%%]"), codetools::Origin::MainWindow, node);
  EXPECT_EQ(node_module.CountOfLines(), 4);
  EXPECT_EQ(active.CountOfLines(), 4);
}

TEST_F(TemplatesTest, AMissingTemplateRowIsToldAndNothingGoesIn) {
  settings_.default_header = 42;
  prompts_.Queue(QStringLiteral("OK"));
  EXPECT_FALSE(codetools::DefaultTemplate(library::TemplateKind::Header, settings_, nullptr, prompts_));
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].text, QStringLiteral("Error in database - can't find header id [42]"));
  settings_.default_handler = -1;
  EXPECT_TRUE(
      codetools::DefaultTemplate(library::TemplateKind::Handler, settings_, nullptr, prompts_)->IsBuiltInHandler());
}

TEST(SmartVariables, EachTokenOnItsOwn) {
  const std::vector<library::VariableRow> rows = {
      {1, {}, QStringLiteral("AUTO"), 0, QStringLiteral("[%%PROCTYPE%%]")},
      {2, {}, QStringLiteral("AUTO"), 0, QStringLiteral("[%%HELPID%%]")},
      {3, {}, QStringLiteral("Kim [%%CO%%]"), 0, QStringLiteral("[%%WHO%%]")},
      {4, {}, QStringLiteral("Acme"), 0, QStringLiteral("[%%CO%%]")},
      {5, {}, QStringLiteral("AUTO"), 0, QStringLiteral("[%%ODD%%]")},
      {6, {}, QStringLiteral("x[%%SELF%%]"), 0, QStringLiteral("[%%SELF%%]")},
  };
  codetools::SmartContext context;
  context.procedure = QStringLiteral("Ghost");  // no such member: its kind comes from the declaration
  context.procedure_type = QStringLiteral("Function");
  EXPECT_EQ(codetools::ApplySmartVariables(
                QStringLiteral("[%%PROCTYPE%%] [%%HELPID%%] [%%WHO%%] [%%ODD%%] [%%NONE%%] [%%SELF%%]"), rows, context),
            QStringLiteral("Function 0 Kim Acme Unknown [%%NONE%%] x[%%SELF%%]"));
}

TEST(SmartVariables, ParametersAndResultComeFromTheParentheses) {
  EXPECT_EQ(
      codetools::DeclaredParameters(QStringLiteral("Function a(x() As Long, Optional s As String = \"(,)\") As Long")),
      Lines({"x() As Long", "Optional s As String = \"(,)\""}));
  EXPECT_EQ(codetools::DeclaredReturnType(QStringLiteral("Function a() As Long ' note")), QStringLiteral("Long"));
  EXPECT_EQ(codetools::DeclaredReturnType(QStringLiteral("Sub a(b As Long)")), QString());
  EXPECT_TRUE(codetools::DeclaredParameters(QStringLiteral("Sub a()")).isEmpty());
  // A declaration joined from continued lines keeps the blanks of the line that went on.
  EXPECT_EQ(codetools::DeclaredParameters(QStringLiteral("Sub a(ByVal x As Long,     ByVal y As Long)")),
            Lines({"ByVal x As Long", "    ByVal y As Long"}));
  EXPECT_EQ(codetools::FirstLine(QStringLiteral("Function f() As Long\r\n  f = 1")),
            QStringLiteral("Function f() As Long"));
}

}  // namespace
