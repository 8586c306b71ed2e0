#include "platform/vb/project_file.h"

#include <gtest/gtest.h>

#include "platform/vb/error.h"
#include "support/fixtures.h"

namespace {

using vb::ComponentKind;

vb::ProjectFile ShopProject() {
  return vb::ProjectFile::Parse(test::ReadFile(test::FixturePath("vb/shop/Shop.vbp")), vb::Codepage(), "Shop.vbp");
}

// The lines of `after` that differ from `before`, when both have the same number of lines.
QList<QByteArray> ChangedLines(const QByteArray& before, const QByteArray& after) {
  const QList<QByteArray> old_lines = before.split('\n');
  const QList<QByteArray> new_lines = after.split('\n');
  EXPECT_EQ(old_lines.size(), new_lines.size());
  QList<QByteArray> changed;
  for (qsizetype i = 0; i < std::min(old_lines.size(), new_lines.size()); ++i) {
    if (old_lines[i] != new_lines[i]) changed << new_lines[i];
  }
  return changed;
}

TEST(ProjectFile, SavesEveryFixtureByteForByte) {
  for (const char* name : {"vb/shop/Shop.vbp", "vb/lib/Gauges.vbp"}) {
    const QByteArray bytes = test::ReadFile(test::FixturePath(name));
    EXPECT_EQ(vb::ProjectFile::Parse(bytes, vb::Codepage(), name).Serialize(), bytes) << name;
  }
  const QByteArray group = test::ReadFile(test::FixturePath("vb/Shop.vbg"));
  EXPECT_EQ(vb::GroupFile::Parse(group, vb::Codepage(), "Shop.vbg").Serialize(), group);
}

TEST(ProjectFile, GivesTypedValuesUnquoted) {
  const vb::ProjectFile project = ShopProject();
  EXPECT_EQ(project.Type(), "Exe");
  EXPECT_EQ(project.Name(), "Shop");
  EXPECT_EQ(project.Startup(), "frmMain");
  EXPECT_EQ(project.Title(), QString::fromUtf8("Café Till"));
  EXPECT_EQ(project.ExeName32(), "Till.exe");
  EXPECT_EQ(project.HelpFile(), "");
  EXPECT_EQ(project.CondComp(), "TRACE = 1 : DEMO = 0");
  EXPECT_EQ(project.Number("RevisionVer"), 17);
  EXPECT_EQ(project.Value("FavorPentiumPro(tm)"), "0");
  EXPECT_EQ(project.Value("TillDrawerKind"), "Cash");
  EXPECT_EQ(project.Value("Description"), std::nullopt);
}

TEST(ProjectFile, ListsComponentsInFileOrderWithTheirKinds) {
  const std::vector<vb::ProjectComponent> expected = {
      {ComponentKind::Module, "modTax", R"(src\Tax.bas)"},
      {ComponentKind::Form, "", R"(ui\Main.frm)"},
      {ComponentKind::Class, "CTill", R"(src\Till.cls)"},
      {ComponentKind::Module, "modRound", R"(SRC\round.bas)"},
      {ComponentKind::UserControl, "", R"(ctl\Dial.ctl)"},
      {ComponentKind::Module, "modPrivet", R"(src\Privet.bas)"},
      {ComponentKind::RelatedDoc, "", R"(..\docs\Readme.txt)"},
      {ComponentKind::ResFile, "", "Shop.res"},
  };
  EXPECT_EQ(ShopProject().Components(), expected);
}

TEST(ProjectFile, ParsesReferencesWithHexadecimalVersionsAndProjectReferences) {
  const std::vector<vb::ProjectReference> references = ShopProject().References();
  ASSERT_EQ(references.size(), 3u);
  EXPECT_EQ(references[0].guid, "{00020430-0000-0000-C000-000000000046}");
  EXPECT_EQ(references[0].path, R"(..\..\Windows\System32\stdole2.tlb)");
  EXPECT_EQ(references[0].description, "OLE Automation");
  EXPECT_EQ(references[1].major, 1);
  EXPECT_EQ(references[1].minor, 11);
  EXPECT_EQ(references[1].lcid, "0");
  EXPECT_TRUE(references[2].is_project);
  EXPECT_EQ(references[2].path, R"(..\lib\Gauges.vbp)");
  for (const auto& reference : references) {
    EXPECT_EQ(vb::ProjectReference::FromValue(reference.ToValue()), reference);
  }
  EXPECT_EQ(
      references[1].ToValue(),
      R"(*\G{420B2830-E718-11CF-893D-00A0C9054228}#1.b#0#C:\WINDOWS\system32\scrrun.dll#Microsoft Scripting Runtime)");
  for (const char* damaged : {"", "*\\G", "*\\G{X}#zz#0", "{GUID}#1.0"}) {
    EXPECT_FALSE(vb::ProjectReference::FromValue(damaged)) << damaged;
  }

  const std::vector<vb::ProjectObject> objects = ShopProject().Objects();
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].guid, "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}");
  EXPECT_EQ(objects[0].version, "2.0");
  EXPECT_EQ(objects[0].file, "MSCOMCTL.OCX");
  EXPECT_EQ(objects[0].ToValue(), "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX");
  EXPECT_TRUE(objects[1].is_project);
  EXPECT_EQ(objects[1].file, R"(..\lib\Gauges.vbp)");
}

TEST(ProjectFile, AnEditOfOneLineChangesOnlyThatLine) {
  const QByteArray before = test::ReadFile(test::FixturePath("vb/shop/Shop.vbp"));
  struct Case {
    const char* what;
    std::function<void(vb::ProjectFile&)> edit;
    QByteArray changed_line;
  };
  const Case cases[] = {
      {"quoted value", [](vb::ProjectFile& p) { p.SetValue("Title", "Till"); }, "Title=\"Till\"\r"},
      {"bare value", [](vb::ProjectFile& p) { p.SetValue("MajorVer", "2"); }, "MajorVer=2\r"},
      {"rename", [](vb::ProjectFile& p) { EXPECT_TRUE(p.RenameComponent("CTILL", "CRegister")); },
       "Class=CRegister; src\\Till.cls\r"},
      {"move", [](vb::ProjectFile& p) { EXPECT_TRUE(p.SetComponentPath("ui/main.frm", "ui\\Front.frm")); },
       "Form=ui\\Front.frm\r"},
      {"section value", [](vb::ProjectFile& p) { p.WriteProperty("till settings", "LastDrawer", "4"); },
       "LastDrawer=4\r"},
  };
  for (const auto& [what, edit, changed_line] : cases) {
    vb::ProjectFile project = ShopProject();
    edit(project);
    EXPECT_EQ(ChangedLines(before, project.Serialize()), QList<QByteArray>{changed_line}) << what;
  }
}

TEST(ProjectFile, AddsAndRemovesComponentsAndReferencesWhereTheyBelong) {
  vb::ProjectFile project = ShopProject();
  project.AddComponent({ComponentKind::Class, "CDrawer", R"(src\Drawer.cls)"});
  project.AddComponent({ComponentKind::PropertyPage, "", R"(ctl\DialPage.pag)"});
  EXPECT_TRUE(project.RemoveComponent(R"(src/TAX.bas)"));
  EXPECT_FALSE(project.RemoveComponent(R"(src\Nothing.bas)"));
  vb::ProjectReference ado;
  ado.guid = "{2A75196C-D9EB-4129-B803-931327F72D5C}";
  ado.major = 2;
  ado.minor = 8;
  ado.path = R"(C:\Program Files\Common Files\System\ado\msado15.dll)";
  ado.description = "Microsoft ActiveX Data Objects 2.8 Library";
  project.AddReference(ado);
  EXPECT_TRUE(project.RemoveReference(project.References()[0]));

  const vb::ProjectFile reread = vb::ProjectFile::Parse(project.Serialize(), vb::Codepage(), "Shop.vbp");
  const auto components = reread.Components();
  ASSERT_EQ(components.size(), 9u);
  EXPECT_EQ(components.front().path, R"(ui\Main.frm)");
  EXPECT_EQ(components[7], (vb::ProjectComponent{ComponentKind::Class, "CDrawer", R"(src\Drawer.cls)"}));
  EXPECT_EQ(components[8].path, R"(ctl\DialPage.pag)");
  const auto references = reread.References();
  ASSERT_EQ(references.size(), 3u);
  EXPECT_EQ(references[2], ado);
  EXPECT_TRUE(
      reread.Serialize().contains("Reference=*\\A..\\lib\\Gauges.vbp\r\nReference=*\\G{2A75196C-D9EB-4129-"
                                  "B803-931327F72D5C}#2.8#0#"));
  EXPECT_TRUE(
      reread.Serialize().contains("ResFile32=\"Shop.res\"\r\nClass=CDrawer; src\\Drawer.cls\r\n"
                                  "PropertyPage=ctl\\DialPage.pag\r\nIconForm"));
}

TEST(ProjectFile, StoredValuesSurviveAnyCharacterAndPlainOnesStayPlain) {
  const QString values[] = {
      "plain",
      R"(C:\Till\drawer.ini)",
      "50%",
      "",
      "%%starts like an escape",
      "two\r\nlines",
      "  padded  ",
      QString::fromUtf8("Привет, € and 漢字 and \U0001F600"),
      "tab\there = too [x]",
  };
  vb::ProjectFile project = ShopProject();
  for (int i = 0; i < int(std::size(values)); ++i)
    project.WriteProperty("Plexwork", QString("Key%1").arg(i), values[i]);
  const QByteArray bytes = project.Serialize();
  EXPECT_TRUE(bytes.contains("\r\n\r\n[Plexwork]\r\nKey0=plain\r\nKey1=C:\\Till\\drawer.ini\r\nKey2=50%\r\nKey3=\r\n"))
      << bytes.toStdString();
  const vb::ProjectFile reread = vb::ProjectFile::Parse(bytes, vb::Codepage(), "Shop.vbp");
  for (int i = 0; i < int(std::size(values)); ++i) {
    EXPECT_EQ(reread.ReadProperty("Plexwork", QString("Key%1").arg(i)), values[i]) << i;
  }
  EXPECT_EQ(reread.SectionKeys("Plexwork").size(), qsizetype(std::size(values)));
  EXPECT_EQ(reread.ReadProperty("Plexwork", "Absent"), std::nullopt);
  EXPECT_EQ(reread.ReadProperty("Till Settings", "Greeting"), QString::fromUtf8("Bonjour à tous"));
  EXPECT_EQ(reread.Sections(), (QStringList{"MS Transaction Server", "Till Settings", "Plexwork"}));
  EXPECT_THROW(project.WriteProperty("Bad]Name", "k", "v"), vb::Error);
  EXPECT_THROW(project.WriteProperty("Plexwork", "a=b", "v"), vb::Error);
  EXPECT_THROW(project.WriteProperty("Plexwork", "a\nb", "v"), vb::Error);
}

// Sections are found through the headers the text keeps beside its lines: after any edit, a key is found where a
// fresh reading of the same text finds it.
TEST(KeyValueText, FindsKeysAfterEveryEditAsAFreshReadingDoes) {
  const QString texts[] = {"Name=\"Till\"",   "[Till Settings]", "Greeting=Hi",    "",      "[Plexwork]", "Id=7",
                           "[till settings]", "Other=1",         "  [ Spaced ]  ", "Name=2"};
  const QString sections[] = {"", "Till Settings", "Plexwork", "Spaced", "Missing"};
  vb::KeyValueText text(QByteArray("Type=Exe\r\nName=\"Till\"\r\n[Plexwork]\r\nId=1\r\n"), vb::Codepage(), "Till.vbp");
  std::uint32_t seed = 20261229;
  const auto next = [&seed](int below) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 8) % std::uint32_t(below));
  };
  for (int step = 0; step < 400; ++step) {
    const QString line = texts[next(int(std::size(texts)))];
    const int count = int(text.LineCount());
    switch (next(3)) {
      case 0:
        text.InsertLine(next(count + 1), line);
        break;
      case 1:
        if (count > 0) text.SetLine(next(count), line);
        break;
      default:
        if (count > 1) text.RemoveLine(next(count));
        break;
    }
    const vb::KeyValueText fresh(text.Serialize(), vb::Codepage(), "Till.vbp");
    ASSERT_EQ(fresh.LineCount(), text.LineCount()) << step;
    EXPECT_EQ(text.Sections(), fresh.Sections()) << step;
    for (const QString& section : sections) {
      ASSERT_EQ(text.KeyLines(section), fresh.KeyLines(section)) << step << " " << section.toStdString();
      for (const QString key : {"Name", "Id", "Greeting", "Other"}) {
        ASSERT_EQ(text.FindKey(section, key), fresh.FindKey(section, key)) << step << " " << key.toStdString();
      }
    }
  }
}

TEST(ProjectFile, NewLinesTakeTheFileEndingAndAMissingLastNewlineStaysMissing) {
  vb::ProjectFile project = vb::ProjectFile::Parse("Type=Exe\nName=\"A\"", vb::Codepage(), "A.vbp");
  project.AddComponent({ComponentKind::Module, "modA", "A.bas"});
  project.WriteProperty("Extra", "k", "v");
  EXPECT_EQ(project.Serialize(), "Type=Exe\nName=\"A\"\nModule=modA; A.bas\n\n[Extra]\nk=v");

  vb::ProjectFile fresh("New.vbp");
  fresh.SetValue("Type", "Exe");
  fresh.SetValue("Name", "Fresh");
  EXPECT_EQ(fresh.Serialize(), "Type=Exe\r\nName=\"Fresh\"\r\n");
}

TEST(ProjectFile, AnUnencodableValueIsAnErrorNamingTheFile) {
  vb::ProjectFile project = ShopProject();
  project.SetValue("Title", QString::fromUtf8("Касса"));
  try {
    project.Serialize();
    FAIL();
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), vb::ErrorNumber::CannotEncode);
    EXPECT_TRUE(error.Description().contains("Shop.vbp"));
  }
  EXPECT_THROW(vb::ProjectFile::Parse(QByteArray("Type=Exe\0\x01", 10), vb::Codepage(), "Bin.vbp"), vb::Error);
}

TEST(GroupFile, ListsProjectsAndMovesTheStartupMark) {
  const QByteArray bytes = test::ReadFile(test::FixturePath("vb/Shop.vbg"));
  vb::GroupFile group = vb::GroupFile::Parse(bytes, vb::Codepage(), "Shop.vbg");
  const std::vector<vb::GroupFile::Member> expected = {{R"(lib\Gauges.vbp)", false}, {R"(shop\Shop.vbp)", true}};
  EXPECT_EQ(group.Projects(), expected);
  EXPECT_TRUE(group.SetStartupProject(R"(LIB\gauges.vbp)"));
  group.AddProject(R"(tools\Stock.vbp)");
  EXPECT_EQ(group.Serialize(),
            "VBGROUP 5.0\r\nStartupProject=lib\\Gauges.vbp\r\nProject=shop\\Shop.vbp\r\n"
            "Project=tools\\Stock.vbp\r\n");
  EXPECT_TRUE(group.RemoveProject(R"(shop\Shop.vbp)"));
  EXPECT_EQ(group.Projects().size(), 2u);

  vb::GroupFile fresh("New.vbg");
  fresh.AddProject(R"(a\A.vbp)", true);
  fresh.AddProject(R"(b\B.vbp)");
  EXPECT_EQ(fresh.Serialize(), "VBGROUP 5.0\r\nStartupProject=a\\A.vbp\r\nProject=b\\B.vbp\r\n");
  for (const char* damaged : {"", "Project=a.vbp\r\n",
                              "\x7f"
                              "ELF\x02\x01"}) {
    EXPECT_THROW(vb::GroupFile::Parse(damaged, vb::Codepage(), "Bad.vbg"), vb::Error) << damaged;
  }
}

}  // namespace
