#include "branches/declare_parts.h"

#include <gtest/gtest.h>

#include "module_fixture.h"

namespace {

struct Case {
  const char* text;
  const char* alias;
  const char* library;
  QStringList parameters;
  const char* return_type;
  const char* scope;
  bool is_function;
};

TEST(ParseDeclareText, TakesTheDeclarationApartWithBracketsMatched) {
  const Case cases[] = {
      {R"(GetTick - Private Declare Function  Lib "kernel32" Alias "GetTickCount" () As Long)",
       R"("GetTickCount" )",
       R"("kernel32")",
       {},
       "Long",
       "Private",
       true},
      {R"(ReadBytes - Declare Function  Lib "io.dll" (a() As Byte, ByVal n As Long) As Long)",
       "None",
       R"("io.dll")",
       {"a() As Byte", "ByVal n As Long"},
       "Long",
       "Public",
       true},
      {R"(Sleep - Public Declare Sub  Lib "kernel32" (ByVal ms As Long))",
       "None",
       R"("kernel32")",
       {"ByVal ms As Long"},
       "None",
       "Public",
       false},
      {R"(Copy - Private Declare Sub  Lib "kernel32" Alias "RtlMoveMemory" (Destination As Any, Source As Any, ByVal Length As Long))",
       R"("RtlMoveMemory" )",
       R"("kernel32")",
       {"Destination As Any", "Source As Any", "ByVal Length As Long"},
       "None",
       "Private",
       false},
      // A function whose text names no return type, and a quoted library that holds brackets.
      {R"(F - Private Declare Function  Lib "odd(1).dll" (x As Long))",
       "None",
       R"("odd(1).dll")",
       {"x As Long"},
       "Unknown",
       "Private",
       true},
      {R"(Beep - Declare Sub  Lib "k")", "None", R"("k")", {}, "None", "Public", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const branches::DeclareParts parts = branches::ParseDeclareText(QString::fromUtf8(c.text));
    EXPECT_EQ(parts.alias, QString::fromUtf8(c.alias));
    EXPECT_EQ(parts.library, QString::fromUtf8(c.library));
    EXPECT_EQ(parts.parameters, c.parameters);
    EXPECT_EQ(parts.return_type, QString::fromUtf8(c.return_type));
    EXPECT_EQ(parts.scope, QString::fromUtf8(c.scope));
    EXPECT_EQ(parts.is_function, c.is_function);
  }
}

TEST(DeclareDetailNodes, SixChildrenWithTheParametersUnderTheThird) {
  const branches::DeclareParts parts =
      branches::ParseDeclareText(R"(R - Declare Function  Lib "io" (a() As Byte, ByVal n As Long) As Long)");
  const std::vector<branches::NodeSpec> nodes = branches::DeclareDetailNodes("MDXMB7", parts);
  QStringList lines;
  for (const branches::NodeSpec& node : nodes) {
    lines << node.parent_key + u'|' + node.key + u'|' + node.text;
    EXPECT_EQ(node.image, branches::Image::Property);
  }
  EXPECT_EQ(lines, (QStringList{
                       "MDXMB7|DCMDXMB7A|Alias - None",
                       R"(MDXMB7|DCMDXMB7B|Library - "io")",
                       "MDXMB7|DCMDXMB7C|Parameters (2)",
                       "DCMDXMB7C|DXDCMDXMB7CP1|a() As Byte",
                       "DCMDXMB7C|DXDCMDXMB7CP2|ByVal n As Long",
                       "MDXMB7|DCMDXMB7D|Return Type - Long",
                       "MDXMB7|DCMDXMB7E|Scope - Public",
                       "MDXMB7|DCMDXMB7F|Type - Function",
                   }));
}

}  // namespace
