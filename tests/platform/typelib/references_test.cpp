#include "platform/typelib/references.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

using namespace typelib;

TEST(ReferenceLine, ReadsTheThreeFormsOfAProjectFile) {
  const auto library = ParseReferenceLine(
      "Reference",
      R"(*\G{00020430-0000-0000-C000-000000000046}#2.0#0#C:\WINDOWS\system32\stdole2.tlb#OLE #2 Automation)");
  ASSERT_TRUE(library);
  EXPECT_EQ(library->kind, ReferenceKind::Library);
  EXPECT_EQ(library->guid, QUuid(QStringLiteral("{00020430-0000-0000-C000-000000000046}")));
  EXPECT_EQ(library->version, "2.0");
  EXPECT_EQ(library->stored_path, R"(C:\WINDOWS\system32\stdole2.tlb)");
  EXPECT_EQ(library->description, "OLE #2 Automation");
  EXPECT_EQ(library->resource, 1);

  const auto second =
      ParseReferenceLine("Reference", R"(*\G{7A000000-0000-0000-0000-000000000001}#1.2#0#..\bin\Kit.dll\2#Kit)");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->stored_path, R"(..\bin\Kit.dll)");
  EXPECT_EQ(second->resource, 2);

  const auto control = ParseReferenceLine("Object", "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX");
  ASSERT_TRUE(control);
  EXPECT_EQ(control->kind, ReferenceKind::Control);
  EXPECT_EQ(control->stored_path, "MSCOMCTL.OCX");

  const auto control_project = ParseReferenceLine("Object", R"(*\A..\kit\ShopKit.vbp)");
  ASSERT_TRUE(control_project);
  EXPECT_EQ(control_project->kind, ReferenceKind::Project);
  EXPECT_EQ(control_project->stored_path, R"(..\kit\ShopKit.vbp)");

  const auto project = ParseReferenceLine("Reference", R"(*\A..\Other\Other.vbp)");
  ASSERT_TRUE(project);
  EXPECT_EQ(project->kind, ReferenceKind::Project);
  EXPECT_EQ(project->stored_path, R"(..\Other\Other.vbp)");

  // A damaged reference is no reference; one that lacks only its path is a broken one (its file is not found).
  for (const auto& [key, value] : {std::pair{"Reference", "stdole2.tlb"}, std::pair{"Form", "Form1.frm"},
                                   std::pair{"Reference", R"(*\G{x}#zz)"}}) {
    EXPECT_FALSE(ParseReferenceLine(key, value)) << key << "=" << value;
  }
}

TEST(ReferenceResolution, SearchesStoredPathThenProjectFolderThenLibraryFolder) {
  test::ScratchDir scratch;
  for (const char* file : {"proj/Project1.vbp", "proj/Lib/Kitchen.TLB", "proj/MSCOMCTL.ocx", "libs/STDOLE2.TLB",
                           "libs/MSCOMCTL.OCX", "other/Other.vbp", "open/Other.vbp"}) {
    test::WriteFile(scratch.Path(file), "x");
  }
  const SearchPlaces places{scratch.Path("proj"), scratch.Path("libs"), {scratch.Path("open/Other.vbp")}};
  struct Case {
    ReferenceKind kind;
    QString stored;
    QString expected;  // under the scratch folder; empty for a broken reference
  };
  const Case cases[] = {
      {ReferenceKind::Library, R"(C:\WINDOWS\system32\stdole2.tlb)", "libs/STDOLE2.TLB"},
      {ReferenceKind::Library, R"(lib\kitchen.tlb)", "proj/Lib/Kitchen.TLB"},
      {ReferenceKind::Library, R"(.\LIB\..\Lib\KITCHEN.tlb)", "proj/Lib/Kitchen.TLB"},
      {ReferenceKind::Library, scratch.Path("proj/Lib/Kitchen.TLB"), "proj/Lib/Kitchen.TLB"},
      {ReferenceKind::Library, R"(C:\Program Files\Kitchen.tlb)", ""},  // the project's subfolders are not searched
      {ReferenceKind::Library, R"(C:\WINDOWS\system32\missing.tlb)", ""},
      {ReferenceKind::Library, "", ""},
      {ReferenceKind::Control, "MSCOMCTL.OCX", "proj/MSCOMCTL.ocx"},  // the project's folder comes first
      {ReferenceKind::Project, R"(C:\old\OTHER.VBP)", "open/Other.vbp"},
      {ReferenceKind::Project, R"(..\open\Other.vbp)", "open/Other.vbp"},
      {ReferenceKind::Project, R"(..\other\Other.vbp)", "other/Other.vbp"},
      {ReferenceKind::Project, R"(..\gone\Gone.vbp)", ""},
  };
  for (const Case& c : cases) {
    ReferenceLine line;
    line.kind = c.kind;
    line.stored_path = c.stored;
    const QString expected = c.expected.isEmpty() ? QString() : scratch.Path(c.expected);
    EXPECT_EQ(ResolveReference(line, places).toStdString(), expected.toStdString()) << c.stored.toStdString();
  }
  // Without a library folder the standard library is simply broken.
  ReferenceLine stdole;
  stdole.stored_path = R"(C:\WINDOWS\system32\stdole2.tlb)";
  EXPECT_TRUE(ResolveReference(stdole, {scratch.Path("proj"), {}, {}}).isEmpty());
}
