#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "codetools/insertion.h"
#include "codetools/procedure_dialog.h"
#include "codetools/procedure_wizard.h"
#include "codetools/select_case.h"
#include "codetools/select_case_dialog.h"
#include "module_fixture.h"
#include "platform/controls/prompts.h"

namespace {

QStringList Lines(std::initializer_list<const char*> lines) {
  QStringList out;
  for (const char* line : lines) out << QString::fromUtf8(line);
  return out;
}

QStringList Block(const codetools::SelectCaseSpec& spec) {
  const codetools::SelectCaseBuild build = codetools::BuildSelectCase(spec);
  EXPECT_TRUE(build.error.isEmpty()) << build.error.toStdString();
  return build.text.split(QStringLiteral("\r\n"));
}

TEST(SelectCase, TheDefaultsGiveFourteenLines) {
  const QStringList lines = Block({});
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines[0], QStringLiteral(" Select Case Temp"));
  EXPECT_EQ(lines[1], QStringLiteral("  Case 1"));
  EXPECT_EQ(lines[2], QStringLiteral("   "));
  EXPECT_EQ(lines[11], QStringLiteral("  Case Else"));
  EXPECT_EQ(lines[13], QStringLiteral(" End Select"));
}

TEST(SelectCase, KindsGiveTheirValues) {
  struct Case {
    codetools::CaseKind kind;
    const char* start;
    const char* quantity;
    const char* step;
    QStringList values;
    int first;
    QStringList cases;
  };
  using K = codetools::CaseKind;
  const Case cases[] = {
      {K::Integer, "3", "4", "-1", {}, 0, Lines({"3", "2", "1", "0"})},
      {K::Integer, "2.5", "2", "0", {}, 0, Lines({"2", "2"})},  // half to even; a step of 0 repeats
      {K::Integer, "3.5", "2", "1", {}, 0, Lines({"3", "4"})},  // the step comes off before rounding: round(2.5)
      {K::Integer, "4.5", "2", "1", {}, 0, Lines({"5", "6"})},  // round(3.5)
      {K::StringNumbers, "10", "3", "2", {}, 0, Lines({"\"2\"", "\"4\"", "\"6\""})},
      {K::StringLetters, "A", "3", "1", {}, 0, Lines({"\"B\"", "\"C\"", "\"D\""})},
      {K::StringLiteral, "x", "2", "1", {}, 0, Lines({"\"x\"", "\"x\""})},
      {K::Literal, "x", "0", "1", {}, 0, Lines({"x"})},
      {K::Enum, "", "5", "1", Lines({"Blue", "Green", "Red"}), 0, Lines({"Blue", "Green", "Red", "?", "?"})},
      {K::Enum, "", "3", "1", Lines({"Blue", "Green", "Red"}), 1, Lines({"Green", "Red"})},
  };
  for (const Case& c : cases) {
    codetools::SelectCaseSpec spec;
    spec.kind = c.kind;
    spec.start = QString::fromUtf8(c.start);
    spec.quantity = QString::fromUtf8(c.quantity);
    spec.step = QString::fromUtf8(c.step);
    spec.values = c.values;
    spec.first_value = c.first;
    spec.single_line = true;
    spec.use_else = false;
    spec.indent_case = false;
    QStringList expected;
    for (const QString& value : c.cases) expected << QStringLiteral(" Case ") + value + QStringLiteral(": ");
    const QStringList lines = Block(spec);
    EXPECT_EQ(lines.mid(1, lines.size() - 2), expected) << c.start;
  }
}

TEST(SelectCase, ABadBuildGivesNoText) {
  codetools::SelectCaseSpec spec;
  spec.kind = codetools::CaseKind::Integer;
  spec.start = QStringLiteral("32766");
  const codetools::SelectCaseBuild overflow = codetools::BuildSelectCase(spec);
  EXPECT_TRUE(overflow.text.isEmpty());
  EXPECT_FALSE(overflow.error.isEmpty());
  spec.kind = codetools::CaseKind::StringLetters;
  spec.start.clear();
  EXPECT_TRUE(codetools::BuildSelectCase(spec).text.isEmpty());
  EXPECT_EQ(codetools::ClipboardValues(QStringLiteral("a\r\nb\r\n")), Lines({"a", "b"}));
  EXPECT_EQ(codetools::ClipboardValues(QStringLiteral("abc")), Lines({"abc"}));
}

TEST(SelectCaseDialog, WorksFromTheKeyboardWithItsPreview) {
  codetools::SelectCaseDialog dialog(
      [] {
        return std::optional<codetools::EnumInfo>({QStringLiteral("Colors"), Lines({"Blue", "Green"})});
      },
      [] { return QString(); });
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QLineEdit* variable = dialog.findChild<QLineEdit*>();
  ASSERT_TRUE(variable);
  variable->setFocus();
  variable->selectAll();
  QTest::keyClicks(variable, QStringLiteral("Shade"));
  EXPECT_TRUE(dialog.PreviewText().startsWith(QStringLiteral(" Select Case Shade")));
  // The kind box by its mnemonic, then Enum by the arrow keys: the picker's members become the values.
  QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), dialog.KindBox());
  QTest::keyClick(dialog.KindBox(), Qt::Key_Down);
  EXPECT_TRUE(dialog.PreviewText().contains(QStringLiteral("Case Blue")));
  EXPECT_TRUE(dialog.PreviewText().contains(QStringLiteral("Case Green")));
  QTest::keyClick(&dialog, Qt::Key_I, Qt::AltModifier);
  for (int i = 0; i < 50 && dialog.isVisible(); ++i) QTest::qWait(20);  // a mnemonic clicks after a moment
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.Block().endsWith(QStringLiteral(" End Select")));
}

TEST(ProcedureWizard, BuildsEachKind) {
  codetools::ProcedureSpec function;
  function.type = codetools::ProcedureType::Function;
  function.is_static = true;
  function.name = QStringLiteral("Total");
  function.parameters = QStringLiteral("x As Long");
  function.return_type = QStringLiteral("Long");
  EXPECT_EQ(codetools::BuildProcedure(function).text,
            QStringLiteral("Private Static Function Total(x As Long) As Long\r\n\r\nEnd Function"));
  codetools::ProcedureSpec property;
  property.type = codetools::ProcedureType::Property;
  property.scope = codetools::ProcedureScope::Public;
  property.name = QStringLiteral("Caption");
  const codetools::BuiltProcedure built = codetools::BuildProcedure(property);
  EXPECT_EQ(built.declarations, Lines({"Public Property Get Caption() As String",
                                       "Public Property Let Caption(ByVal NewPropValue As String)"}));
  codetools::ProcedureSpec event;
  event.type = codetools::ProcedureType::Event;
  event.name = QStringLiteral("Changed");
  event.parameters = QStringLiteral("ByVal Value As Long, Optional Items() As String");
  const codetools::BuiltProcedure raised = codetools::BuildProcedure(event);
  EXPECT_EQ(raised.event_declaration,
            QStringLiteral("Public Event Changed(ByVal Value As Long, Optional Items() As String)"));
  EXPECT_TRUE(raised.text.contains(QStringLiteral(" RaiseEvent Changed(Value, Items)\r\n")));
  EXPECT_EQ(raised.placement_name, QStringLiteral("UserControl_Changed"));
  codetools::ProcedureSpec empty;
  EXPECT_FALSE(codetools::CanBuild(empty));
  codetools::ProcedureSpec boxes;
  boxes.get = false;
  boxes.let = false;
  codetools::FixPropertyBoxes(boxes, 1);
  EXPECT_TRUE(boxes.set);
}

TEST(ProcedureWizard, AStandardModuleRefusesFriendAndEventsOnly) {
  using codetools::ProcedureScope;
  using codetools::ProcedureType;
  using ide::ComponentType;
  struct Case {
    ProcedureScope scope;
    ProcedureType type;
    ComponentType module;
    bool refused;
  };
  const Case cases[] = {
      {ProcedureScope::Friend, ProcedureType::Sub, ComponentType::StdModule, true},
      {ProcedureScope::Friend, ProcedureType::Property, ComponentType::StdModule, true},
      {ProcedureScope::Public, ProcedureType::Event, ComponentType::StdModule, true},
      {ProcedureScope::Public, ProcedureType::Function, ComponentType::StdModule, false},
      {ProcedureScope::Friend, ProcedureType::Sub, ComponentType::ClassModule, false},
      {ProcedureScope::Friend, ProcedureType::Sub, ComponentType::VBForm, false},
      {ProcedureScope::Public, ProcedureType::Event, ComponentType::UserControl, false},
  };
  for (const Case& c : cases) {
    codetools::ProcedureSpec spec;
    spec.scope = c.scope;
    spec.type = c.type;
    EXPECT_EQ(!codetools::RefusalFor(spec, c.module).isEmpty(), c.refused)
        << int(c.scope) << ' ' << int(c.type) << ' ' << int(c.module);
  }
}

TEST(ProcedureDialog, WorksFromTheKeyboardWithItsPreview) {
  controls::ScriptedPrompts prompts;
  prompts.Queue(QStringLiteral("OK"));
  codetools::ProcedureDialog dialog(prompts);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Total"));
  QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);  // Function
  QTest::qWait(300);
  EXPECT_EQ(dialog.Spec().type, codetools::ProcedureType::Function);
  QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);  // Preview
  for (int i = 0; i < 50 && prompts.Record().empty(); ++i) QTest::qWait(20);
  ASSERT_EQ(prompts.Record().size(), 1u);
  EXPECT_EQ(prompts.Record()[0].title, QStringLiteral("Preview Procedure"));
  EXPECT_EQ(prompts.Record()[0].text, QStringLiteral("Private Function Total() As Boolean\r\n\r\nEnd Function"));
  QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
  for (int i = 0; i < 50 && dialog.isVisible(); ++i) QTest::qWait(20);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ProcedureWizard, PlacesByNameOutsideDeclarationsAndIfBlocks) {
  test::ModuleFixture fixture;
  core::Settings settings;
  controls::ScriptedPrompts prompts;
  codetools::InsertEnvironment environment{settings, prompts, {}, QDateTime::currentDateTime()};
  codetools::UndoRecord record;
  codetools::InsertCommand command{fixture.Vbe(), environment, record, {}};
  ide::CodeModule& module = fixture.AddModule(Lines({
      "Public Enum Shade",
      "    Light",
      "End Enum",
      "Private Const K = 1, _",
      "    L = 2",
      "' About Alpha.",
      "Sub Alpha()",
      "End Sub",
      "#If DEBUG Then",
      "Sub Beta()",
      "End Sub",
      "Sub Delta()",
      "End Sub",
      "#End If",
      "",
      "' About Zed.",
      "Sub Zed()",
      "End Sub",
  }));
  codetools::ProcedureSpec event;
  event.type = codetools::ProcedureType::Event;
  event.name = QStringLiteral("Changed");
  event.event_object = QStringLiteral("Class");
  event.parameters = QStringLiteral("ByVal v As Long");
  const codetools::CodeTemplate handler{library::TemplateKind::Handler, -1, {}};
  codetools::AddProcedure(command, module, event, &handler, nullptr);
  const QStringList lines = module.AllLines();
  EXPECT_EQ(lines[5], QStringLiteral("Public Event Changed(ByVal v As Long)"));
  // Class_Changed sorts between Beta and Delta, which stand in an #If block: it goes in front of Zed's header.
  const int at = int(lines.indexOf(QStringLiteral("Private Sub Class_Changed(ByVal v As Long)")));
  EXPECT_EQ(lines[at - 1], QStringLiteral("' About Zed."));
  EXPECT_EQ(lines.mid(at + 1, 2), Lines({" On Error GoTo Class_ChangedErr", ""}));
  EXPECT_EQ(lines.indexOf(QStringLiteral("Sub Zed()")) > at, true);
  codetools::UndoInsert(record);
  EXPECT_EQ(module.CountOfLines(), 18);

  // The procedure, then one empty line, in front of the header that sorts next or after the last line; the cursor
  // two lines below the new header, column 1.
  codetools::ProcedureSpec sub;
  sub.name = QStringLiteral("Gamma");
  codetools::AddProcedure(command, module, sub, nullptr, nullptr);
  QStringList now = module.AllLines();
  int header = int(now.indexOf(QStringLiteral("Private Sub Gamma()")));
  ASSERT_GT(header, 0);
  EXPECT_EQ(now.mid(header - 1, 6), Lines({"' About Zed.", "Private Sub Gamma()", "", "End Sub", "", "Sub Zed()"}));
  ide::CodePane::Selection cursor = fixture.Vbe().CodePaneOf(&module)->GetSelection();
  EXPECT_EQ(cursor.start_line, header + 3);
  EXPECT_EQ(cursor.start_column, 1);
  EXPECT_EQ(cursor.end_line, cursor.start_line);
  codetools::UndoInsert(record);
  sub.name = QStringLiteral("Zulu");
  codetools::AddProcedure(command, module, sub, nullptr, nullptr);
  now = module.AllLines();
  EXPECT_EQ(now.mid(17), Lines({"End Sub", "Private Sub Zulu()", "", "End Sub", ""}));
  EXPECT_EQ(fixture.Vbe().CodePaneOf(&module)->GetSelection().start_line, 21);
}

}  // namespace
