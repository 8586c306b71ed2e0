#include "branches/declare_parts.h"

#include <gtest/gtest.h>

#include "module_fixture.h"

namespace {

struct Case {
  QStringList code;
  const char* alias;
  const char* library;
  QStringList parameters;
  const char* return_type;
  const char* scope;
  bool is_function;
};

/// The parts of the module's first external declaration.
branches::DeclareParts PartsOf(const QStringList& code) {
  const test::Module module(code);
  for (const vb::Declaration& declaration : module.outline.Declarations()) {
    if (declaration.kind == vb::DeclarationKind::Declare) return branches::DeclarePartsOf(declaration);
  }
  ADD_FAILURE() << "no Declare in " << code.join(u'|').toStdString();
  return {};
}

TEST(DeclarePartsOf, TakesTheDeclarationApartWithBracketsMatched) {
  const Case cases[] = {
      {{R"(Private Declare Function GetTick Lib "kernel32" Alias "GetTickCount" () As Long)"},
       R"("GetTickCount" )",
       R"("kernel32")",
       {},
       "Long",
       "Private",
       true},
      {{R"(Declare Function ReadBytes Lib "io.dll" (a() As Byte, ByVal n As Long) As Long)"},
       "None",
       R"("io.dll")",
       {"a() As Byte", "ByVal n As Long"},
       "Long",
       "Public",
       true},
      {{R"(Public Declare Sub Sleep Lib "kernel32" (ByVal ms As Long))"},
       "None",
       R"("kernel32")",
       {"ByVal ms As Long"},
       "None",
       "Public",
       false},
      // Continued over lines, with a comment after it.
      {{R"(Private Declare Sub Copy Lib "kernel32" Alias "RtlMoveMemory" ( _)",
        "    Destination As Any, Source As Any, _", "    ByVal Length As Long) ' copies bytes"},
       R"("RtlMoveMemory" )",
       R"("kernel32")",
       {"Destination As Any", "Source As Any", "ByVal Length As Long"},
       "None",
       "Private",
       false},
      // A function that names no return type, and a quoted library that holds brackets.
      {{R"(Private Declare Function F Lib "odd(1).dll" (x As Long))"},
       "None",
       R"("odd(1).dll")",
       {"x As Long"},
       "Unknown",
       "Private",
       true},
      {{R"(Declare Sub Beep Lib "k")"}, "None", R"("k")", {}, "None", "Public", false},
      // Declared safe for 64 bits: still a function.
      {{R"(Private Declare PtrSafe Function GetTickCount Lib "kernel32" () As Long)"},
       "None",
       R"("kernel32")",
       {},
       "Long",
       "Private",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.join(u'|').toStdString());
    const branches::DeclareParts parts = PartsOf(c.code);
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
      PartsOf({R"(Declare Function R Lib "io" (a() As Byte, ByVal n As Long) As Long)"});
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
