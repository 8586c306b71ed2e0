#include "platform/vb/outline.h"

#include <gtest/gtest.h>

#include "platform/vb/error.h"

namespace {

using vb::DeclarationKind;
using vb::MemberType;
using vb::ProcKind;
using vb::Scope;

// A module from a raw string; the newline that opens the literal is not a line.
QStringList Module(const char* text) {
  QString source = QString::fromLatin1(text);
  if (source.startsWith(u'\n')) source.remove(0, 1);
  if (source.endsWith(u'\n')) source.chop(1);
  return source.split(u'\n');
}

// Each procedure as `Name/kind start-body-end-last`, joined by blanks.
std::string Procedures(const vb::ModuleOutline& outline) {
  QString out;
  for (const vb::Procedure& p : outline.Procedures()) {
    if (!out.isEmpty()) out += u' ';
    out += QStringLiteral("%1/%2 %3-%4-%5-%6")
               .arg(p.name)
               .arg(int(p.kind))
               .arg(p.start_line)
               .arg(p.BodyLine())
               .arg(p.end_line)
               .arg(p.last_line);
  }
  return out.toStdString();
}

const vb::Declaration* FindDeclaration(const vb::ModuleOutline& outline, const char* name) {
  for (const vb::Declaration& declaration : outline.Declarations()) {
    if (declaration.name == QLatin1StringView(name)) return &declaration;
  }
  return nullptr;
}

const char* const kShop = R"vb(
Option Explicit
Private Const MAX_ITEMS As Long = 100, TITLE = "a, b: c"
Dim a, b As String, c(1 To 10) As Long
Private s As String * 8
Public WithEvents mTimer As CTimer, col As New Collection
Private Declare Function GetTickCount Lib "kernel32" () As Long
Public Event Changed(ByVal Index As Integer)
Implements IShape

' Foo says hello
Public Sub Foo()
  x = "Sub Bar()"
End Sub

Private Function Calc%(ByVal a As Long, _
                      ByVal b As Long)
  Calc = a + b ' End Function
100 End Function ' done
Friend Property Get Total() As Currency
End Property
Friend Property Let Total(ByVal v As Currency)
End Property

' after the last procedure
)vb";

TEST(Outline, GivesTheExtentsTheIdeGives) {
  const vb::ModuleOutline outline = vb::Outline(Module(kShop));
  EXPECT_EQ(outline.LineCount(), 24);
  EXPECT_EQ(outline.CountOfDeclarationLines(), 8);
  EXPECT_EQ(Procedures(outline), "Foo/0 9-11-13-13 Calc/0 14-15-18-18 Total/3 19-19-20-20 Total/1 21-21-22-24");

  EXPECT_EQ(outline.ProcStartLine(u"foo", ProcKind::Proc), 9);
  EXPECT_EQ(outline.ProcBodyLine(u"CALC", ProcKind::Proc), 15);
  EXPECT_EQ(outline.ProcCountLines(u"Calc", ProcKind::Proc), 5);
  EXPECT_EQ(outline.ProcCountLines(u"Total", ProcKind::Let), 4);  // owns the comment and blanks after it
  const vb::Procedure* calc = outline.FindProcedure(u"Calc", ProcKind::Proc);
  ASSERT_NE(calc, nullptr);
  EXPECT_EQ(calc->type, vb::ProcType::Function);
  EXPECT_EQ(calc->scope, Scope::Private);
  EXPECT_EQ(calc->header.last, 16);
  EXPECT_EQ(calc->params, "ByVal a As Long, ByVal b As Long");
  EXPECT_EQ(outline.FindProcedure(u"Total", ProcKind::Get)->return_type, "Currency");
  EXPECT_EQ(outline.FindProcedure(u"Total", ProcKind::Set), nullptr);

  const std::pair<int, const char*> owners[] = {{0, ""},      {1, ""},      {8, ""},       {9, "Foo"},    {13, "Foo"},
                                                {14, "Calc"}, {18, "Calc"}, {19, "Total"}, {24, "Total"}, {25, ""}};
  for (const auto& [line, name] : owners) EXPECT_EQ(outline.ProcOfLine(line).name, QLatin1StringView(name)) << line;
  EXPECT_EQ(outline.ProcOfLine(20).kind, ProcKind::Get);
  EXPECT_EQ(outline.ProcOfLine(21).kind, ProcKind::Let);
}

TEST(Outline, UnknownProceduresRaiseError35) {
  const vb::ModuleOutline outline = vb::Outline(Module(kShop));
  for (const auto& [name, kind] :
       {std::pair{u"Bar", ProcKind::Proc}, std::pair{u"Total", ProcKind::Set}, std::pair{u"Foo", ProcKind::Get}}) {
    try {
      outline.ProcStartLine(name, kind);
      ADD_FAILURE() << "no error";
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Number(), vb::ErrorNumber::SubOrFunctionNotDefined);
    }
  }
}

TEST(Outline, ListsMembersAsTheIdeDoes) {
  const vb::ModuleOutline outline = vb::Outline(Module(kShop));
  QStringList listed;
  for (const vb::Member& member : outline.Members()) {
    listed << QStringLiteral("%1:%2:%3:%4")
                  .arg(member.name)
                  .arg(int(member.type))
                  .arg(int(member.scope))
                  .arg(member.code_location);
  }
  const QStringList expected = {
      "MAX_ITEMS:5:1:2", "TITLE:5:1:2", "a:3:1:3",
      "b:3:1:3",         "c:3:1:3",     "s:3:1:4",
      "mTimer:3:2:5",    "col:3:2:5",   "GetTickCount:1:1:6",
      "Changed:4:2:7",   "Foo:1:2:11",  "Calc:1:1:15",
      "Total:2:3:19",
  };
  EXPECT_EQ(listed, expected);
  ASSERT_NE(outline.FindMember(u"TOTAL"), nullptr);
  EXPECT_EQ(outline.FindMember(u"total")->type, MemberType::Property);
  EXPECT_EQ(outline.FindMember(u"IShape"), nullptr);
}

TEST(Outline, ReadsEachDeclaration) {
  const vb::ModuleOutline outline = vb::Outline(Module(kShop));
  struct Expect {
    const char* name;
    DeclarationKind kind;
    const char* type;
    int line;
  };
  const Expect expected[] = {
      {"Explicit", DeclarationKind::Option, "", 1},        {"MAX_ITEMS", DeclarationKind::Constant, "Long", 2},
      {"TITLE", DeclarationKind::Constant, "", 2},         {"a", DeclarationKind::Variable, "Variant", 3},
      {"b", DeclarationKind::Variable, "String", 3},       {"c", DeclarationKind::Variable, "Long", 3},
      {"s", DeclarationKind::Variable, "String", 4},       {"mTimer", DeclarationKind::Variable, "CTimer", 5},
      {"col", DeclarationKind::Variable, "Collection", 5}, {"GetTickCount", DeclarationKind::Declare, "Long", 6},
      {"Changed", DeclarationKind::Event, "", 7},          {"IShape", DeclarationKind::Implements, "", 8},
  };
  ASSERT_EQ(outline.Declarations().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const vb::Declaration& declaration = outline.Declarations()[i];
    EXPECT_EQ(declaration.name, QLatin1StringView(expected[i].name)) << i;
    EXPECT_EQ(declaration.kind, expected[i].kind) << i;
    EXPECT_EQ(declaration.type_name, QLatin1StringView(expected[i].type)) << i;
    EXPECT_EQ(declaration.line, expected[i].line) << i;
  }
  EXPECT_EQ(FindDeclaration(outline, "MAX_ITEMS")->value, "100");
  EXPECT_EQ(FindDeclaration(outline, "TITLE")->value, "\"a, b: c\"");
  EXPECT_FALSE(FindDeclaration(outline, "a")->type_written);
  EXPECT_EQ(FindDeclaration(outline, "c")->bounds, "1 To 10");
  EXPECT_TRUE(FindDeclaration(outline, "c")->is_array);
  EXPECT_EQ(FindDeclaration(outline, "s")->string_length, "8");
  EXPECT_TRUE(FindDeclaration(outline, "mTimer")->with_events);
  EXPECT_EQ(FindDeclaration(outline, "mTimer")->scope, Scope::Public);
  EXPECT_TRUE(FindDeclaration(outline, "col")->is_new);
  EXPECT_EQ(FindDeclaration(outline, "b")->scope, Scope::Private);
  const vb::Declaration* tick = FindDeclaration(outline, "GetTickCount");
  EXPECT_TRUE(tick->is_function);
  EXPECT_EQ(tick->lib, "kernel32");
  EXPECT_EQ(tick->scope, Scope::Private);
  EXPECT_EQ(FindDeclaration(outline, "Changed")->params, "ByVal Index As Integer");
}

TEST(Outline, ReadsDeclaresEventsAndDefaultTypes) {
  const vb::ModuleOutline outline = vb::Outline(Module(R"vb(
DefLng I-N
DefStr S
#Const TRACE = 1
Declare PtrSafe Sub Sleep Lib "kernel32" Alias "SleepEx" _
    (ByVal ms As Long, _
     ByVal alertable As Long)
Global count, total@, step, name
Public Const Greeting$ = "hi"
Public Event Done()
)vb"));
  const vb::Declaration* sleep = FindDeclaration(outline, "Sleep");
  ASSERT_NE(sleep, nullptr);
  EXPECT_TRUE(sleep->ptr_safe);
  EXPECT_FALSE(sleep->is_function);
  EXPECT_EQ(sleep->alias, "SleepEx");
  EXPECT_EQ(sleep->params, "ByVal ms As Long, ByVal alertable As Long");
  EXPECT_EQ(sleep->scope, Scope::Public);
  EXPECT_EQ(sleep->line, 4);
  EXPECT_EQ(sleep->last_line, 6);
  EXPECT_EQ(FindDeclaration(outline, "TRACE")->kind, DeclarationKind::CompilerConstant);
  EXPECT_EQ(FindDeclaration(outline, "TRACE")->value, "1");
  EXPECT_EQ(FindDeclaration(outline, "count")->type_name, "Variant");
  EXPECT_EQ(FindDeclaration(outline, "total")->type_name, "Currency");
  EXPECT_EQ(FindDeclaration(outline, "step")->type_name, "String");
  EXPECT_EQ(FindDeclaration(outline, "name")->type_name, "Long");
  EXPECT_EQ(FindDeclaration(outline, "count")->scope, Scope::Public);
  EXPECT_EQ(FindDeclaration(outline, "Greeting")->type_name, "String");
  EXPECT_EQ(FindDeclaration(outline, "Greeting")->scope, Scope::Public);
  EXPECT_EQ(FindDeclaration(outline, "Done")->scope, Scope::Public);
  // No procedure: the declarations are the whole module.
  EXPECT_EQ(outline.CountOfDeclarationLines(), 9);
  EXPECT_TRUE(outline.Procedures().empty());
  EXPECT_EQ(outline.ProcOfLine(9).name, QString());
}

struct ModuleCase {
  const char* what;
  const char* module;
  int declaration_lines;
  const char* procedures;
};

TEST(Outline, KnowsTheCodeALineBasedToolMeets) {
  const ModuleCase cases[] = {
      {"a Sub in a string, a comment or a continued comment is none", R"vb(
Const A = "Sub Fake()"
' Sub Fake() _
Sub StillComment()
Rem Sub Fake()
Sub Real()
End Sub)vb",
       1, "Real/0 2-5-6-6"},
      {"End alone, End If and a single-line If end nothing", R"vb(
Sub A()
  If done Then End
  End
  If x Then Exit Sub Else End
  If y Then: End
  If z Then ' a block
  End If
End Sub)vb",
       0, "A/0 1-1-8-8"},
      {"one-line procedures", R"vb(
Sub Stub(): End Sub
Function One(): One = 1: End Function
Private Sub Two(): End Sub ' two)vb",
       0, "Stub/0 1-1-1-1 One/0 2-2-2-2 Two/0 3-3-3-3"},
      {"an End with a line number, a label or a comment", R"vb(
Sub A()
10 End Sub
Sub B()
Done: End Sub
Function C()
  End Function ' C

)vb",
       0, "A/0 1-1-2-2 B/0 3-3-4-4 C/0 5-5-6-7"},
      {"two headers in #If and #Else share one body and one End", R"vb(
Option Explicit
#If VBA7 Then
Private Declare PtrSafe Function Tick Lib "kernel32" () As LongLong
#Else
Private Declare Function Tick Lib "kernel32" () As Long
#End If

#If VBA7 Then
Public Function Handle(ByVal h As LongPtr) As LongPtr
#ElseIf Win32 Then
Public Function Handle(ByVal h As Long) As Long
#Else
Public Function Handle(ByVal h As Integer) As Integer
#End If
  Handle = h
End Function
Sub After()
End Sub)vb",
       6, "Handle/0 7-9-16-16 After/0 17-17-18-18"},
      {"whole duplicate procedures in #If branches are two", R"vb(
#If DEBUG_MODE Then
Sub Log(ByVal s As String)
  Debug.Print s
End Sub
#Else
Sub Log(ByVal s As String)
End Sub
#End If)vb",
       0, "Log/0 1-2-4-4 Log/0 5-6-7-8"},
      {"fields named like keywords, enums, and a header continued over lines", R"vb(
Private Type Rec
  Type As Long
  sub As Long
  Function As String * 20
End Type
Public Enum Colour
  Red = 1
  [Light Green]
End Enum
' the comment above the header
Public Static Function _
    Paint(ByVal c As Colour) _
    As Long
End Function)vb",
       9, "Paint/0 10-11-14-14"},
      {"a declaration continued over lines ends the section on its last line", R"vb(
Private Declare Function GetTickCount _
    Lib "kernel32" () As Long

Sub A()
End Sub)vb",
       2, "A/0 3-4-5-5"},
      {"indented headers, no scope word, Friend and Static", R"vb(
  Sub Indented()
  End Sub
Static Sub Keeps()
End Sub
Friend Property Set Item(ByVal v As Object)
End Property)vb",
       0, "Indented/0 1-1-2-2 Keeps/0 3-3-4-4 Item/2 5-5-6-6"},
      {"labels and Do: Loop do not confuse the extent", R"vb(
Sub A()
Retry: x = 1
Do: Poll: Loop
  If x Then GoTo Retry
End Sub)vb",
       0, "A/0 1-1-5-5"},
      {"old statements in a body: Static locals, While/Wend, GoSub, Next j, i, If continued after Then", R"vb(
Sub Old()
  Static calls As Long
  While calls < 3: calls = calls + 1: Wend
  GoSub Inner
  For i = 1 To 2: For j = 1 To 2
  Next j, i
  If calls > 2 Then _
      Exit Sub
  If calls > 9 Then _
      End
  Exit Sub
Inner:
  Return
End Sub)vb",
       0, "Old/0 1-1-14-14"},
      {"a blank after the underscore, and a continuation into a blank line", R"vb(
Dim trailing As Long _

Private Function Pad(ByVal s As String, _  
                     ByVal n As Long) As String
End Function
Sub A()
End Sub)vb",
       2, "Pad/0 3-3-5-5 A/0 6-6-7-7"},
      {"a procedure whose End is missing ends before the next header", R"vb(
Sub A()
  x = 1
Sub B()
End Sub)vb",
       0, "A/0 1-1-2-2 B/0 3-3-4-4"},
      {"a procedure whose End is missing at the end of the module", R"vb(
Dim x
Sub A()
  x = 1)vb",
       1, "A/0 2-2-3-3"},
      {"a module of one blank line", "", 1, ""},
  };
  for (const auto& [what, module, declaration_lines, procedures] : cases) {
    const vb::ModuleOutline outline = vb::Outline(Module(module));
    EXPECT_EQ(outline.CountOfDeclarationLines(), declaration_lines) << what;
    EXPECT_EQ(Procedures(outline), procedures) << what;
  }
}

TEST(Outline, KeepsTheAlternativeHeaders) {
  const vb::ModuleOutline outline = vb::Outline(Module(R"vb(
#If VBA7 Then
Function Handle( _
    ByVal h As LongPtr) As LongPtr
#Else
Function Handle(ByVal h As Long) As Long
#End If
End Function)vb"));
  ASSERT_EQ(outline.Procedures().size(), 1u);
  const vb::Procedure& handle = outline.Procedures()[0];
  EXPECT_EQ(handle.header.first, 2);
  EXPECT_EQ(handle.header.last, 3);
  EXPECT_EQ(handle.return_type, "LongPtr");
  ASSERT_EQ(handle.alternative_headers.size(), 1u);
  EXPECT_EQ(handle.alternative_headers[0].first, 5);
  EXPECT_EQ(handle.end_line, 7);

  const vb::ModuleOutline empty = vb::Outline({});
  EXPECT_EQ(empty.LineCount(), 0);
  EXPECT_EQ(empty.CountOfDeclarationLines(), 0);
  EXPECT_EQ(empty.ProcOfLine(1).name, QString());
}

TEST(Outline, KeepsEnumAndTypeMembersWithTheirLines) {
  const vb::ModuleOutline outline = vb::Outline(Module(R"vb(
Private Type Rec
  Type As Long
  sub As Long
  Name As String * 20
  Items(1 To 3) As Integer
  End As Date
End Type
Public Enum Colour
  Red = 1
  [Light Green] ' no value
End Enum)vb"));
  const vb::Declaration* rec = FindDeclaration(outline, "Rec");
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->kind, DeclarationKind::Type);
  EXPECT_EQ(rec->scope, Scope::Private);
  EXPECT_EQ(rec->end_line, 7);
  ASSERT_EQ(rec->members.size(), 5u);
  EXPECT_EQ(rec->members[4].name, "End");
  EXPECT_EQ(rec->members[0].name, "Type");
  EXPECT_EQ(rec->members[0].type_name, "Long");
  EXPECT_EQ(rec->members[1].name, "sub");
  EXPECT_EQ(rec->members[1].line, 3);
  EXPECT_EQ(rec->members[2].string_length, "20");
  EXPECT_EQ(rec->members[3].bounds, "1 To 3");
  EXPECT_EQ(rec->members[3].type_name, "Integer");

  const vb::Declaration* colour = FindDeclaration(outline, "Colour");
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->scope, Scope::Public);
  EXPECT_EQ(colour->line, 8);
  EXPECT_EQ(colour->end_line, 11);
  ASSERT_EQ(colour->members.size(), 2u);
  EXPECT_EQ(colour->members[0].value, "1");
  EXPECT_EQ(colour->members[1].name, "Light Green");
  EXPECT_EQ(colour->members[1].line, 10);
  // Enums and types are not members.
  EXPECT_TRUE(outline.Members().empty());
}

TEST(Outline, MembersComeFromTheCompiledBranches) {
  const QStringList lines = Module(R"vb(
#If Win64 Then
Private Declare PtrSafe Function Tick Lib "kernel32" () As LongLong
#Else
Private Declare Function Tick Lib "kernel32" () As Long
#End If
#If False Then
Dim Left, Right, Top ' keeps the letter case of these names
#End If
#Const TRACE = 1
#If TRACE And Not Win16 Then
Private m_log As String
#ElseIf True Then
Private m_never As String
#Else
Private m_nor As String
#End If
#If VBA7 Then
Public Function Handle() As LongPtr
#Else
Public Function Handle() As Long
#End If
End Function
#If False Then
Sub Hidden()
End Sub
#End If)vb");
  auto members = [](const vb::ModuleOutline& outline) {
    QStringList listed;
    for (const vb::Member& member : outline.Members())
      listed << QStringLiteral("%1:%2").arg(member.name).arg(member.code_location);
    return listed;
  };
  const vb::ModuleOutline outline = vb::Outline(lines);
  EXPECT_EQ(members(outline), QStringList({"Tick:4", "m_log:11", "Handle:18"}));
  // Every branch is still outlined: declarations and procedures of inactive branches are there, marked.
  ASSERT_NE(FindDeclaration(outline, "Left"), nullptr);
  EXPECT_TRUE(FindDeclaration(outline, "Left")->inactive);
  EXPECT_TRUE(FindDeclaration(outline, "Left")->conditional);
  EXPECT_FALSE(FindDeclaration(outline, "m_log")->inactive);
  EXPECT_TRUE(FindDeclaration(outline, "m_never")->inactive);
  EXPECT_TRUE(FindDeclaration(outline, "m_nor")->inactive);
  EXPECT_TRUE(outline.Declarations()[0].ptr_safe);
  ASSERT_NE(outline.FindProcedure(u"Hidden", ProcKind::Proc), nullptr);
  EXPECT_TRUE(outline.FindProcedure(u"Hidden", ProcKind::Proc)->inactive);
  EXPECT_FALSE(outline.FindProcedure(u"Handle", ProcKind::Proc)->inactive);
  EXPECT_EQ(outline.ProcBodyLine(u"Handle", ProcKind::Proc), 18);  // the first header, compiled or not

  // The project's constants decide too.
  vb::CompileConstants win64 = vb::CompileConstants::BuiltIn();
  win64.Set(u"WIN64", 1);
  EXPECT_EQ(members(vb::Outline(lines, win64)), QStringList({"Tick:2", "m_log:11", "Handle:18"}));
}

TEST(FindDeclarationLine, PointsAfterTheLastLineOfTheDeclaration) {
  const QStringList lines = Module(R"vb(
Option Explicit
Public WithEvents mTimer As CTimer, _
    mOther As CTimer
Event Tick(ByVal n As Long)

Public Property Get Value() _
    As Long
End Property
Public Property Let Value(ByVal v As Long)
End Property)vb");
  const vb::ModuleOutline outline = vb::Outline(lines);
  EXPECT_EQ(vb::FindDeclarationLine(outline, u"mTimer"), 3);
  EXPECT_EQ(vb::FindDeclarationLine(outline, u"MOTHER"), 3);
  EXPECT_EQ(vb::FindDeclarationLine(outline, u"Tick"), 4);
  EXPECT_EQ(vb::FindDeclarationLine(outline, u"Value"), 7);
  EXPECT_EQ(vb::FindDeclarationLine(outline, u"Value", ProcKind::Let), 9);
  EXPECT_EQ(vb::FindDeclarationLine(outline, u"Value", ProcKind::Set), std::nullopt);
  EXPECT_EQ(vb::FindDeclarationLine(outline, u"Explicit"), std::nullopt);
  EXPECT_EQ(vb::FindDeclarationLine(lines, u"Nobody"), std::nullopt);
  EXPECT_EQ(vb::FindDeclarationLine(lines, u"tick"), 4);
}

}  // namespace
