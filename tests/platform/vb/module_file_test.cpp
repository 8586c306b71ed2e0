#include "platform/vb/module_file.h"

#include <gtest/gtest.h>

#include <QDirIterator>

#include "platform/vb/error.h"
#include "support/fixtures.h"

namespace {

vb::ModuleFile Fixture(const QString& name, const vb::Codepage& codepage = {}) {
  return vb::ModuleFile::Read(test::FixturePath("vb/" + name), codepage);
}

QByteArray FixtureBytes(const QString& name) { return test::ReadFile(test::FixturePath("vb/" + name)); }

template <typename Call>
vb::Error ErrorOf(Call call) {
  try {
    call();
  } catch (const vb::Error& error) {
    return error;
  }
  ADD_FAILURE() << "no error";
  return vb::Error(vb::ErrorNumber::InvalidProcedureCall, {});
}

// The index of the code line with exactly this text.
std::size_t LineOf(const vb::ModuleFile& module, const QString& text) {
  const auto& code = module.Code();
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (code[i].text == text) return i;
  }
  ADD_FAILURE() << "no line " << text.toStdString();
  return 0;
}

TEST(ModuleFile, SavesEveryFixtureByteForByte) {
  QDirIterator it(test::FixturePath("vb"), {"*.bas", "*.cls", "*.frm", "*.ctl"}, QDir::Files,
                  QDirIterator::Subdirectories);
  int files = 0;
  while (it.hasNext()) {
    const QString path = it.next();
    for (const int page : {1252, 1251}) {
      const vb::ModuleFile module = vb::ModuleFile::Read(path, *vb::Codepage::FromNumber(page));
      EXPECT_EQ(module.Serialize(), test::ReadFile(path)) << path.toStdString() << " in " << page;
    }
    ++files;
  }
  EXPECT_EQ(files, 7);
}

TEST(ModuleFile, SplitsAClassIntoHeaderAttributesAndCode) {
  const vb::ModuleFile till = Fixture("shop/src/Till.cls");
  EXPECT_EQ(till.Kind(), vb::ModuleKind::Class);
  EXPECT_EQ(till.Name(), "CTill");
  EXPECT_EQ(till.FindAttribute("VB_Exposed")->raw, "True");
  EXPECT_EQ(till.FindAttribute("vb_description")->Value(), "The shop's till");
  EXPECT_EQ(till.AttributeValues("VB_Ext_KEY"),
            (QStringList{R"("SavedWithClassBuilder6" ,"Yes")", R"("Top_Level" ,"Yes")"}));
  ASSERT_EQ(till.ClassProperties().size(), 5u);
  EXPECT_EQ(till.ClassProperties()[0], std::pair(QString("MultiUse"), QString("-1  'True")));
  EXPECT_EQ(till.Code().front().text, "Option Explicit");
  EXPECT_EQ(till.GetDesigner(), nullptr);
}

TEST(ModuleFile, HiddenAttributesCarryTheirMemberAndSitUnderTheirDeclaration) {
  const vb::ModuleFile till = Fixture("shop/src/Till.cls");
  struct Expected {
    const char* member;
    const char* name;
    const char* value;
    const char* declaration;  // the visible line right above the group
  };
  const Expected expected[] = {
      {"Paid", "VB_Description", "Raised when a bill is paid.", "Public Event Paid(ByVal Amount As Currency)"},
      {"mTimer", "VB_VarHelpID", "-1", "Private WithEvents mTimer As CTimer"},
      {"Total", "VB_Description", R"(Sum of the "open" bill.)", "Public Property Get Total() As Currency"},
      {"Total", "VB_UserMemId", "0", "Public Property Get Total() As Currency"},
      {"Pay", "VB_ProcData.VB_Invoke_Func", R"( \n14)", "               Optional ByVal Note As String)"},
  };
  const auto& code = till.Code();
  std::size_t found = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (!code[i].hidden) continue;
    ASSERT_LT(found, std::size(expected));
    const auto attribute = code[i].Attribute();
    ASSERT_TRUE(attribute) << code[i].text.toStdString();
    EXPECT_EQ(attribute->member, expected[found].member);
    EXPECT_EQ(attribute->name, expected[found].name);
    EXPECT_EQ(attribute->Value(), expected[found].value);
    std::size_t above = i;
    while (above > 0 && code[above - 1].hidden) --above;
    ASSERT_GT(above, 0u);
    EXPECT_EQ(code[above - 1].text, expected[found].declaration);
    ++found;
  }
  EXPECT_EQ(found, std::size(expected));
  EXPECT_EQ(till.VisibleLines().size(), qsizetype(code.size() - found));
  EXPECT_FALSE(till.VisibleLines().join('\n').contains("Attribute"));

  for (const char* not_member : {"Attribute VB_Name = \"x\"", "Attribute = 5", " Attribute x.VB_Description = \"\"",
                                 "AttributeX.VB_Description = 1"}) {
    EXPECT_FALSE(vb::ParseMemberAttribute(QString(not_member))) << not_member;
  }
  EXPECT_FALSE(vb::IsAttributeLine(u"Attribute = 5"));
}

TEST(ModuleFile, AnEditOfOneLineChangesOnlyThatLineWhateverTheEndings) {
  for (const char* name : {"shop/src/Tax.bas", "shop/src/Round.bas", "shop/ui/Main.frm"}) {
    vb::ModuleFile module = Fixture(name);
    std::vector<vb::CodeLine> code = module.Code();
    const std::size_t edited = LineOf(module, "Option Explicit");
    code[edited].text = "Option Explicit ' edited";
    module.SetCode(code);
    QByteArray expected = FixtureBytes(name);
    expected.replace("Option Explicit", "Option Explicit ' edited");
    EXPECT_EQ(module.Serialize(), expected) << name;
  }
}

TEST(ModuleFile, NewLinesTakeTheDominantEndingAndAMissingLastNewlineStaysMissing) {
  vb::ModuleFile round = Fixture("shop/src/Round.bas");  // LF, no last newline
  std::vector<vb::CodeLine> code = round.Code();
  code.insert(code.begin() + 1, vb::CodeLine::Visible("' inserted"));
  code.push_back(vb::CodeLine::Visible(""));
  code.push_back(vb::CodeLine::Visible("' appended"));
  round.SetCode(code);
  QByteArray expected = FixtureBytes("shop/src/Round.bas");
  expected.replace("Option Explicit\n", "Option Explicit\n' inserted\n");
  expected += "\n\n' appended";
  EXPECT_EQ(round.Serialize(), expected);

  vb::ModuleFile tax = Fixture("shop/src/Tax.bas");  // CRLF with a last newline
  code = tax.Code();
  code.push_back(vb::CodeLine::Visible("' appended"));
  tax.SetCode(code);
  EXPECT_EQ(tax.Serialize(), FixtureBytes("shop/src/Tax.bas") + "' appended\r\n");
}

TEST(ModuleFile, KeepsTheCodePageBytesOfUntouchedLines) {
  const auto cyrillic = *vb::Codepage::FromNumber(1251);
  vb::ModuleFile privet = Fixture("shop/src/Privet.bas", cyrillic);
  EXPECT_EQ(privet.Code()[1].text, QString::fromUtf8("' Приветствие для кассы"));
  std::vector<vb::CodeLine> code = privet.Code();
  code[1].text = QString::fromUtf8("' Касса");
  privet.SetCode(code);
  QByteArray expected = FixtureBytes("shop/src/Privet.bas");
  expected.replace(cyrillic.Encode(QString::fromUtf8("' Приветствие для кассы"))->constData(),
                   "' \xCA\xE0\xF1\xF1\xE0");
  EXPECT_EQ(privet.Serialize(), expected);
}

TEST(ModuleFile, ACharacterTheCodePageCannotHoldNamesFileAndLine) {
  vb::ModuleFile tax = Fixture("shop/src/Tax.bas");
  std::vector<vb::CodeLine> code = tax.Code();
  code[2].text = QString::fromUtf8("Public Const TAX_NAME = \"Налог\"");  // the file's fourth line
  tax.SetCode(code);
  const vb::Error error = ErrorOf([&] { tax.Serialize(); });
  EXPECT_EQ(error.Number(), vb::ErrorNumber::CannotEncode);
  EXPECT_TRUE(error.Description().contains("Tax.bas")) << error.what();
  EXPECT_TRUE(error.Description().contains("line 4")) << error.what();
}

TEST(ModuleFile, MissingOrDamagedFilesAreErrorsNamingThem) {
  const test::ScratchDir dir;
  EXPECT_EQ(ErrorOf([&] { vb::ModuleFile::Read(dir.Path("Gone.frm"), {}); }).Number(), vb::ErrorNumber::FileNotFound);
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"Empty.bas", ""},
      {"NoName.bas", "Option Explicit\r\n"},
      {"Binary.cls", QByteArray("VERSION 1.0 CLASS\r\n\0\x01\x02", 22)},
      {"Open.cls", "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\n"},
      {"NoBegin.frm", "VERSION 5.00\r\nAttribute VB_Name = \"Form1\"\r\n"},
      {"Truncated.frm", "VERSION 5.00\r\nBegin VB.Form Form1 \r\n   Caption = \"x\"\r\n   Begin VB.Label L \r\n"},
      {"Stray.frm", "VERSION 5.00\r\nBegin VB.Form Form1 \r\n   BeginProperty Font \r\n   End\r\nEnd\r\n"},
      {"Garbage.ctl", "VERSION 5.00\r\nBegin VB.UserControl U \r\n   this is not a property\r\nEnd\r\n"},
  };
  for (const auto& [name, bytes] : cases) {
    const QString path = dir.Path(name);
    test::WriteFile(path, bytes);
    const vb::Error error = ErrorOf([&] { vb::ModuleFile::Read(path, {}); });
    EXPECT_EQ(error.Number(), vb::ErrorNumber::BadFileFormat) << name;
    EXPECT_TRUE(error.Description().contains(name)) << error.what();
  }
}

TEST(ModuleFile, RenamingChangesTheNameLinesOnly) {
  vb::ModuleFile form = Fixture("shop/ui/Main.frm");
  form.SetName("frmTill");
  QByteArray expected = FixtureBytes("shop/ui/Main.frm");
  expected.replace("Begin VB.Form frmMain \r\n", "Begin VB.Form frmTill \r\n");
  expected.replace("Attribute VB_Name = \"frmMain\"", "Attribute VB_Name = \"frmTill\"");
  EXPECT_EQ(form.Serialize(), expected);
}

TEST(ModuleFile, NewComponentsStartAsTheIdeWouldWriteThem) {
  const vb::ModuleFile module = vb::ModuleFile::Create(vb::ModuleKind::Standard, "Module1", {}, "Module1.bas");
  EXPECT_EQ(module.Serialize(), "Attribute VB_Name = \"Module1\"\r\n");
  const vb::ModuleFile form = vb::ModuleFile::Create(vb::ModuleKind::Form, "Form1", {}, "Form1.frm");
  const QByteArray bytes = form.Serialize();
  EXPECT_TRUE(bytes.startsWith("VERSION 5.00\r\nBegin VB.Form Form1 \r\n   Caption         =   \"Form1\"\r\n"))
      << bytes.toStdString();
  EXPECT_TRUE(
      bytes.endsWith("   StartUpPosition =   3  'Windows Default\r\nEnd\r\nAttribute VB_Name = \"Form1\"\r\n"
                     "Attribute VB_GlobalNameSpace = False\r\nAttribute VB_Creatable = False\r\n"
                     "Attribute VB_PredeclaredId = True\r\nAttribute VB_Exposed = False\r\n"));
  for (const auto kind : {vb::ModuleKind::Class, vb::ModuleKind::Form, vb::ModuleKind::MdiForm,
                          vb::ModuleKind::UserControl, vb::ModuleKind::PropertyPage, vb::ModuleKind::UserDocument}) {
    const vb::ModuleFile created = vb::ModuleFile::Create(kind, "New1", {}, "New1");
    const vb::ModuleFile reread = vb::ModuleFile::Parse(created.Serialize(), kind, {}, "New1");
    EXPECT_EQ(reread.Kind(), kind);
    EXPECT_EQ(reread.Name(), "New1");
    EXPECT_EQ(reread.Serialize(), created.Serialize());
  }
}

TEST(ModuleFile, KnowsKindsByExtensionInAnyCase) {
  EXPECT_EQ(vb::ModuleKindOfPath("a/Tax.BAS"), vb::ModuleKind::Standard);
  EXPECT_EQ(vb::ModuleKindOfPath("Data.Dsr"), vb::ModuleKind::Designer);
  EXPECT_EQ(vb::ModuleKindOfPath("Doc.dob"), vb::ModuleKind::UserDocument);
  EXPECT_EQ(vb::ModuleKindOfPath("Readme.txt"), std::nullopt);
  EXPECT_EQ(Fixture("shop/ui/Main.frm").ObjectLines(),
            (QStringList{R"("{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCTL.OCX")",
                         R"("{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.1#0"; "TABCTL32.OCX")"}));
}

}  // namespace
