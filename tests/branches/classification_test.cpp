#include "branches/classification.h"

#include <gtest/gtest.h>

#include "module_fixture.h"

namespace {

using branches::DeclarationKindCode;
using branches::HandlerFolder;
using vb::MemberType;
using vb::ProcKind;

TEST(ClassifyDeclaration, ReadsTheMembersOwnHeader) {
  const test::Module module = test::Oddities();
  struct Case {
    const char* name;
    MemberType type;
    ProcKind kind;
    const char* text;
    DeclarationKindCode code;
  };
  const Case cases[] = {
      // The S of Sub is not the name; a comment of twenty lines above does not hide the header.
      {"S", MemberType::Method, ProcKind::Proc, "Public Sub  ()", DeclarationKindCode::Sub},
      // Three continued lines give their parameters; the suffix does not part the name from its brackets.
      {"Total2", MemberType::Method, ProcKind::Proc,
       "Private Function  (ByVal a As Long, ByVal b As Long, c() As Byte) As String", DeclarationKindCode::Function},
      {"Value", MemberType::Property, ProcKind::Get, "Public Property Get  () As Long", DeclarationKindCode::None},
      {"Value", MemberType::Property, ProcKind::Let, "Public Property Let  (ByVal v As Long)",
       DeclarationKindCode::None},
      {"mDoc_Changed", MemberType::Method, ProcKind::Proc, "Private Sub  ()", DeclarationKindCode::WithEventsHandler},
      {"IFooBar_Run", MemberType::Method, ProcKind::Proc, "Private Sub  ()", DeclarationKindCode::ImplementsProcedure},
      // An interface whose name holds an underscore, named with its library.
      {"I_Shape_Area", MemberType::Method, ProcKind::Proc, "Private Sub  ()", DeclarationKindCode::ImplementsProcedure},
      // Implements IFooBar does not make Foo an interface.
      {"Foo_x", MemberType::Method, ProcKind::Proc, "Private Sub  ()", DeclarationKindCode::Sub},
      // The statement after the colon and a comment are not part of the declaration.
      {"Stub", MemberType::Method, ProcKind::Proc, "Sub  ()", DeclarationKindCode::Sub},
      {"F", MemberType::Method, ProcKind::Proc, "Friend Sub  ()", DeclarationKindCode::Sub},
      {"Twice", MemberType::Method, ProcKind::Proc, "Private Sub  (ByVal a As LongLong)", DeclarationKindCode::Sub},
      {"Numbered", MemberType::Method, ProcKind::Proc, "Public Function  () As Long", DeclarationKindCode::Function},
      {"GetTickCount", MemberType::Method, ProcKind::Proc, R"(Private Declare Function  Lib "kernel32" () As Long)",
       DeclarationKindCode::DeclareFunction},
      // The Lib part on a continuation line.
      {"CopyMemory", MemberType::Method, ProcKind::Proc,
       R"(Private Declare Sub  Lib "kernel32" Alias "RtlMoveMemory" (Destination As Any, Source As Any, ByVal Length As Long))",
       DeclarationKindCode::DeclareSub},
      {"Changed", MemberType::Event, ProcKind::Proc, "Public Event  (ByVal Value As Long)", DeclarationKindCode::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const branches::Classification result =
        branches::ClassifyDeclaration(module.Code(), QString::fromUtf8(c.name), c.type, c.kind);
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.text, QString::fromUtf8(c.text));
    EXPECT_EQ(result.code, c.code);
  }
}

TEST(ClassifyDeclaration, PacksItsCodeAndFindsNothingForAnUnknownName) {
  const test::Module module = test::Oddities();
  EXPECT_EQ(branches::ClassifyDeclaration(module.Code(), "S", MemberType::Method).Packed(), "Public Sub  ()1~");
  EXPECT_EQ(branches::ClassifyDeclaration(module.Code(), "Value", MemberType::Property, ProcKind::Get).Packed(),
            "Public Property Get  () As Long");
  const branches::Classification missing = branches::ClassifyDeclaration(module.Code(), "Nope", MemberType::Method);
  EXPECT_FALSE(missing.found);
  EXPECT_EQ(missing.Packed(), "");
  // A property has no Set accessor: nothing is found for it.
  EXPECT_FALSE(branches::ClassifyDeclaration(module.Code(), "Value", MemberType::Property, ProcKind::Set).found);
}

TEST(ClassifyDeclaration, ImplementsCountsOnlyInAClassModule) {
  const test::Module module(test::Oddities().lines, false);
  EXPECT_EQ(branches::ClassifyDeclaration(module.Code(), "IFooBar_Run", MemberType::Method).code,
            DeclarationKindCode::Sub);
}

TEST(HandlerFolderOf, SortsProceduresByTheObjectTheirNameBeginsWith) {
  const branches::ComponentContext form{QStringLiteral("Form"), [](const QString& name) -> std::optional<QString> {
                                          if (name == QLatin1StringView("Command1"))
                                            return QStringLiteral("CommandButton");
                                          if (name == QLatin1StringView("mnuFile")) return QStringLiteral("Menu");
                                          if (name == QLatin1StringView("Text1")) return QStringLiteral("TextBox");
                                          if (name == QLatin1StringView("cmd_OK"))
                                            return QStringLiteral("CommandButton");
                                          return std::nullopt;
                                        }};
  struct Case {
    DeclarationKindCode code;
    const char* name;
    HandlerFolder folder;
  };
  const Case cases[] = {
      {DeclarationKindCode::Sub, "Form_Load", HandlerFolder::ComponentProcedures},
      {DeclarationKindCode::Sub, "form_Load", HandlerFolder::UserDefinedMethods},  // the class is compared exactly
      {DeclarationKindCode::Sub, "Command1_Click", HandlerFolder::CommandButtonHandlers},
      {DeclarationKindCode::Sub, "mnuFile_Click", HandlerFolder::MenuCommandHandlers},
      {DeclarationKindCode::Function, "Text1_Validate", HandlerFolder::ControlProcedures},
      {DeclarationKindCode::Sub, "cmd_OK_Click", HandlerFolder::CommandButtonHandlers},  // a name with "_"
      {DeclarationKindCode::Sub, "Foo_Bar", HandlerFolder::UserDefinedMethods},
      {DeclarationKindCode::Sub, "Helper", HandlerFolder::UserDefinedMethods},
      {DeclarationKindCode::DeclareSub, "Sleep", HandlerFolder::ExternalDeclares},
      {DeclarationKindCode::DeclareFunction, "GetTickCount", HandlerFolder::ExternalDeclares},
      {DeclarationKindCode::WithEventsHandler, "mDoc_Changed", HandlerFolder::WithEventsHandlers},
      {DeclarationKindCode::ImplementsProcedure, "IFoo_Run", HandlerFolder::ImplementedProcedures},
      {DeclarationKindCode::None, "Changed", HandlerFolder::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(branches::HandlerFolderOf(c.code, QString::fromUtf8(c.name), form), c.folder) << c.name;
  }
  const branches::ComponentContext class_module{QStringLiteral("Class"), {}};
  EXPECT_EQ(branches::HandlerFolderOf(DeclarationKindCode::Sub, "Class_Initialize", class_module),
            HandlerFolder::ComponentProcedures);
  EXPECT_EQ(branches::HandlerFolderOf(DeclarationKindCode::Sub, "Command1_Click", class_module),
            HandlerFolder::UserDefinedMethods);
}

TEST(VariableTypeText, EachNameOfAStatementHasItsOwnType) {
  const test::Module module = test::Oddities();
  struct Case {
    const char* name;
    const char* packed;
  };
  const Case cases[] = {
      {"a", " - Variant"},       {"b", " - String"},      {"x", " - Integer"},
      {"y", " - Long"},          {"z", "() - Byte^~"},    {"mItems", "(1 To 10) - String^~"},
      {"mDoc", " - Document~^"}, {"Total", " - Variant"},
  };
  for (const Case& c : cases) {
    const branches::VariableType type = branches::VariableTypeText(module.Code(), QString::fromUtf8(c.name));
    EXPECT_TRUE(type.found) << c.name;
    EXPECT_EQ(type.Packed(), QString::fromUtf8(c.packed)) << c.name;
  }
  EXPECT_FALSE(branches::VariableTypeText(module.Code(), "Nope").found);
}

TEST(VariableTypeText, ShowsNewAndFixedLengthAndTheLastLine) {
  const test::Module module({"Private c As New Collection", "Private s As String * 8", "Dim last As Date"});
  EXPECT_EQ(branches::VariableTypeText(module.Code(), "c").text, " - New Collection");
  EXPECT_EQ(branches::VariableTypeText(module.Code(), "s").text, " - String * 8");
  EXPECT_EQ(branches::VariableTypeText(module.Code(), "last").text, " - Date");
}

TEST(ConstValueText, TakesTheValueOfItsOwnConstant) {
  const test::Module module = test::Oddities();
  struct Case {
    const char* name;
    const char* value;
  };
  const Case cases[] = {
      {"MAX_ITEMS", " 10"},
      {"MIN_ITEMS", " 2"},
      {"NAME_TEXT", R"( "a, b")"},
      {"NEGATIVE", " -(1 + 2)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(branches::ConstValueText(module.Code(), QString::fromUtf8(c.name)), QString::fromUtf8(c.value)) << c.name;
  }
  EXPECT_EQ(branches::ConstValueText(module.Code(), "Nope"), "");
}

TEST(MemberImages, FollowScopeKindAndMark) {
  using branches::Image;
  using vb::Scope;
  EXPECT_EQ(branches::MethodImage(DeclarationKindCode::Sub, Scope::Public), Image::PublicMethod);
  EXPECT_EQ(branches::MethodImage(DeclarationKindCode::Sub, Scope::Friend), Image::PrivateMethod);
  EXPECT_EQ(branches::MethodImage(DeclarationKindCode::Function, Scope::Private), Image::PrivateFunction);
  EXPECT_EQ(branches::MethodImage(DeclarationKindCode::DeclareSub, Scope::Private), Image::PrivateDeclare);
  EXPECT_EQ(branches::MethodImage(DeclarationKindCode::DeclareFunction, Scope::Private), Image::DeclareFunction);
  EXPECT_EQ(branches::MethodImage(DeclarationKindCode::ImplementsProcedure, Scope::Private), Image::PrivateImplements);
  EXPECT_EQ(branches::MethodImage(DeclarationKindCode::None, Scope::Public), Image::PublicMethod);
  EXPECT_EQ(branches::VariableImage(Scope::Private, branches::VariableMark::Array), Image::PrivateArray);
  EXPECT_EQ(branches::VariableImage(Scope::Public, branches::VariableMark::Array), Image::PublicArray);
  EXPECT_EQ(branches::VariableImage(Scope::Private, branches::VariableMark::WithEvents), Image::WithEvent);
  EXPECT_EQ(branches::VariableImage(Scope::Private, branches::VariableMark::None), Image::PrivateVariable);
  EXPECT_EQ(branches::ConstantImage(Scope::Public), Image::PublicConstant);
  EXPECT_EQ(branches::ConstantImage(Scope::Private), Image::PrivateConstant);
}

TEST(ReportImage, ShowsTheHandlerFolderWithMethodCategories) {
  const test::Module form({"Private Sub Form_Load()", "End Sub", "Private Sub Command1_Click()", "End Sub",
                           "Private Function Helper() As Long", "End Function", "Private a() As Long"});
  auto image = [&](const char* name, bool categories, bool types = false) {
    const vb::Member* member = form.outline.FindMember(QString::fromUtf8(name));
    return branches::ReportImage(form.Code(), *member, QStringLiteral("Form"), categories, types);
  };
  EXPECT_EQ(image("Form_Load", false), branches::Image::PrivateMethod);
  EXPECT_EQ(image("Form_Load", true), branches::Image::ComponentProcedures);
  EXPECT_EQ(image("Command1_Click", true), branches::Image::ControlProcedures);
  EXPECT_EQ(image("Helper", true), branches::Image::PublicMethod);  // the User Defined Methods folder's picture
  EXPECT_EQ(image("a", false), branches::Image::PrivateVariable);
  EXPECT_EQ(image("a", false, true), branches::Image::PrivateArray);
}

TEST(MemberTypeText, NamesKindsAndTheirFolders) {
  EXPECT_EQ(branches::MemberTypeText(1).text, "Method");
  EXPECT_EQ(branches::MemberTypeText(1).folder, branches::MemberFolder::Methods);
  EXPECT_EQ(branches::MemberTypeText(5).folder, branches::MemberFolder::Constants);
  EXPECT_EQ(branches::MemberTypeText(3).text, "Variable");
  EXPECT_EQ(branches::MemberTypeText(9).text, "Unknown");
  EXPECT_EQ(branches::MemberTypeText(9).folder, branches::MemberFolder::Members);
}

}  // namespace
