#include "codetools/procedures.h"

#include <gtest/gtest.h>

#include "module_fixture.h"
#include "platform/vb/error.h"

namespace {

QStringList Lines(std::initializer_list<const char*> lines) {
  QStringList out;
  for (const char* line : lines) out << QString::fromUtf8(line);
  return out;
}

TEST(SortProcedures, OrdersByNameAndMovesIfBlocksWhole) {
  const QStringList lines = Lines({
      "Option Explicit",        // declarations
      "Private m As Long",      //
      "",                       // belongs to gamma
      "Sub gamma()",            //
      "End Sub",                //
      "Property Let Value(v)",  // Let before Get in the file
      "End Property",           //
      "' About Get.",           // the comment goes with Get
      "Property Get Value()",   //
      "End Property",           //
      "#If DEBUG Then",         // a block of two procedures
      "Sub Zeta()",             //
      "End Sub",                //
      "Sub Able()",             //
      "End Sub",                //
      "#End If",                //
      "Sub beta()",             //
      "End Sub",                //
      "' after the last",       // stays at the end
  });
  const vb::ModuleOutline outline = vb::Outline(lines);
  const codetools::Rewrite sorted = codetools::SortProcedures(lines, outline);
  EXPECT_EQ(sorted.lines,
            Lines({"Option Explicit", "Private m As Long", "Sub beta()", "End Sub", "", "Sub gamma()", "End Sub",
                   "' About Get.", "Property Get Value()", "End Property", "Property Let Value(v)", "End Property",
                   "#If DEBUG Then", "Sub Zeta()", "End Sub", "Sub Able()", "End Sub", "#End If", "' after the last"}));
  // Only a reordering: every line once.
  std::vector<int> sources = sorted.sources;
  std::sort(sources.begin(), sources.end());
  for (int i = 0; i < int(sources.size()); ++i) EXPECT_EQ(sources[std::size_t(i)], i);
}

TEST(SortComponent, KeepsEveryProcedureAndItsAttributesInTheSavedFile) {
  test::ModuleFixture fixture;
  ide::Component& component = fixture.AddFile(QStringLiteral("codetools/Oddities.bas"));
  ide::CodeModule& module = *component.GetCodeModule();
  auto names = [&] {
    QStringList out;
    for (const vb::Procedure& p : module.Outline().Procedures()) out << p.name + QString::number(int(p.kind));
    return out;
  };
  QStringList before = names();
  const QStringList statements = test::StatementsOf(module.AllLines());
  ASSERT_TRUE(codetools::SortComponent(module));
  QStringList after = names();
  EXPECT_NE(after, before);
  EXPECT_EQ(after.front(), QStringLiteral("Caption3"));
  before.sort();
  after.sort();
  EXPECT_EQ(after, before);
  QStringList sorted_statements = test::StatementsOf(module.AllLines());
  EXPECT_EQ(sorted_statements.size(), statements.size());
  const QByteArray saved = component.Serialize();
  EXPECT_TRUE(saved.contains(
      "ByVal b As Long) As Long\r\nAttribute Total.VB_Description = \"Sum of the \"\"open\"\" bill.\"\r\n"
      "Attribute Total.VB_UserMemId = 0\r\n    Dim s As String"));
  EXPECT_TRUE(
      saved.contains("Property Let Caption(ByVal RHS As String)\r\nAttribute Caption.VB_Description = \"Let copy.\""));
  EXPECT_TRUE(saved.contains("#Else\r\nPrivate Sub Twin(ByVal p As Long)\r\n#End If\r\n    Dim i As Long"));
  // A second sort has nothing to do.
  EXPECT_FALSE(codetools::SortComponent(module));
}

TEST(RemoveProcedure, TakesTheNamedAccessorAndItsAlternativeHeaders) {
  test::ModuleFixture fixture;
  ide::CodeModule& module = fixture.AddModule(Lines({
      "Private m As Long",
      "Property Get V()",
      "End Property",
      "Property Let V(x)",
      "End Property",
      "#If A Then",
      "Sub B(x As Long)",
      "#Else",
      "Sub B(x As Integer)",
      "#End If",
      "End Sub",
      "Sub C(): End Sub",
  }));
  EXPECT_TRUE(codetools::RemoveProcedure(module, QStringLiteral("V"), vb::ProcKind::Let));
  EXPECT_TRUE(codetools::RemoveProcedure(module, QStringLiteral("b"), vb::ProcKind::Proc));
  EXPECT_FALSE(codetools::RemoveProcedure(module, QStringLiteral("Nothing"), vb::ProcKind::Proc));
  EXPECT_EQ(module.AllLines(), Lines({"Private m As Long", "Property Get V()", "End Property", "Sub C(): End Sub"}));
  module.SetReadOnly(true);
  EXPECT_THROW(codetools::RemoveProcedure(module, QStringLiteral("C"), vb::ProcKind::Proc), vb::Error);
}

}  // namespace
