#include "navigation/event_stub.h"

#include <gtest/gtest.h>

#include "branches/library_rules.h"
#include "platform/ide/vbe.h"

namespace {

using branches::HandlerDeclaration;
using navigation::EventStub;
using navigation::StubRequest;

/// The declarations of a member of an intrinsic class, found by name.
std::vector<HandlerDeclaration> Declarations(ide::Vbe& vbe, const char* class_name, const char* member, bool event) {
  const typelib::TypeLibrary& library = vbe.Intrinsics();
  const std::optional<int> type = library.FindType(QString::fromUtf8(class_name));
  EXPECT_TRUE(type) << class_name;
  if (!type) return {};
  const std::vector<typelib::MemberEntry> entries = event ? library.Events(*type) : library.MemberEntries(*type);
  for (const typelib::MemberEntry& entry : entries) {
    if (entry.name == QLatin1StringView(member)) return branches::HandlerDeclarations(library, entry);
  }
  ADD_FAILURE() << class_name << " has no " << member;
  return {};
}

TEST(EventStub, WritesHeadersThatCompileFromTheTypeData) {
  ide::Vbe vbe;
  const struct {
    const char* class_name;
    const char* member;
    bool event;
    bool array;
    const char* stub;
  } cases[] = {
      {"TextBox", "KeyPress", true, false, "\r\nPrivate Sub txt_KeyPress(KeyAscii As Integer)\r\n\r\nEnd Sub"},
      {"CommandButton", "Click", true, true, "\r\nPrivate Sub txt_Click(Index As Integer)\r\n\r\nEnd Sub"},
      {"CommandButton", "MouseDown", true, true,
       "\r\nPrivate Sub txt_MouseDown(Index As Integer, Button As Integer, Shift As Integer, X As Single, Y As "
       "Single)\r\n\r\nEnd Sub"},
  };
  for (const auto& c : cases) {
    StubRequest request;
    request.procedure = QStringLiteral("txt_") + QString::fromUtf8(c.member);
    request.declarations = Declarations(vbe, c.class_name, c.member, c.event);
    request.array_element = c.array;
    EXPECT_EQ(EventStub(request), QString::fromUtf8(c.stub)) << c.member;
  }
}

TEST(EventStub, ImplementedPropertiesGetEachAccessorAndOptionalParametersNoBrackets) {
  ide::Vbe vbe;
  // A property of an interface is implemented by its Get and its Let, each a procedure of its own.
  const std::vector<HandlerDeclaration> text = Declarations(vbe, "TextBox", "Text", false);
  ASSERT_GE(text.size(), 2u);
  StubRequest request{QStringLiteral("IBox_Text"), text, false, {}};
  const QString stub = EventStub(request);
  EXPECT_TRUE(stub.contains("Private Property Get IBox_Text() As String\r\n\r\nEnd Property")) << stub.toStdString();
  EXPECT_TRUE(stub.contains("Private Property Let IBox_Text(ByVal RHS As String)\r\n\r\nEnd Property"))
      << stub.toStdString();
  EXPECT_FALSE(stub.contains(u'['));

  // Optional parameters are written as Basic declares them.
  const std::vector<HandlerDeclaration> show = Declarations(vbe, "Form", "Show", false);
  ASSERT_EQ(show.size(), 1u);
  EXPECT_EQ(show[0].keyword, "Sub");
  EXPECT_EQ(show[0].parameters.size(), 2);
  for (const HandlerDeclaration& declaration : show) {
    for (const QString& parameter : declaration.parameters) {
      EXPECT_FALSE(parameter.contains(u'[')) << parameter.toStdString();
      EXPECT_TRUE(parameter.startsWith("Optional ")) << parameter.toStdString();
    }
  }
}

TEST(EventStub, WritesNothingForANameThatIsNoProcedureAndTheHelpAsOneComment) {
  EXPECT_TRUE(EventStub({QStringLiteral("_Initialize"), {}, false, {}}).isEmpty());
  EXPECT_TRUE(EventStub({QStringLiteral("my control_Click"), {}, false, {}}).isEmpty());
  EXPECT_EQ(EventStub({QStringLiteral("Class_Initialize"), {}, false, QStringLiteral("Starts.\r\nMore.")}),
            "\r\nPrivate Sub Class_Initialize()\r\n'Starts.\r\n\r\nEnd Sub");
}

}  // namespace
