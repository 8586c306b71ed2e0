#include "platform/vb/designer.h"

#include <gtest/gtest.h>

#include "platform/vb/error.h"
#include "platform/vb/module_file.h"
#include "support/fixtures.h"

namespace {

using Kind = vb::DesignerValue::Kind;

vb::ModuleFile MainForm() { return vb::ModuleFile::Read(test::FixturePath("vb/shop/ui/Main.frm"), {}); }
QByteArray MainBytes() { return test::ReadFile(test::FixturePath("vb/shop/ui/Main.frm")); }

QString Raw(const vb::DesignerControl* control, const QString& key) {
  const vb::DesignerProperty* property = control ? control->FindProperty(key) : nullptr;
  return property ? property->raw : QString("<none>");
}

// The path of names from the root down to the control.
QString Path(const vb::DesignerControl* control) {
  QStringList names;
  for (; control; control = control->Parent()) names.prepend(control->Name());
  return names.join('>');
}

TEST(DesignerValue, DecodesEveryFormOfValue) {
  struct Case {
    const char* raw;
    Kind kind;
    qint64 integer;
    double number;
    QString text;
    QString comment;
  };
  const Case cases[] = {
      {"3195", Kind::Integer, 3195, 3195, "3195", ""},
      {"-1  'True", Kind::Integer, -1, -1, "-1  'True", "True"},
      {"3  'Fixed Dialog", Kind::Integer, 3, 3, "3  'Fixed Dialog", "Fixed Dialog"},
      {"0   'False", Kind::Integer, 0, 0, "0   'False", "False"},
      {"8.25", Kind::Number, 0, 8.25, "8.25", ""},
      {"1e-4", Kind::Number, 0, 1e-4, "1e-4", ""},
      {"-2.5E+3", Kind::Number, 0, -2500, "-2.5E+3", ""},
      {"&H8000000F&", Kind::Integer, -2147483633, -2147483633, "&H8000000F&", ""},
      {"&HFFFF", Kind::Integer, -1, -1, "&HFFFF", ""},
      {"&HFFFF&", Kind::Integer, 0xFFFF, 0xFFFF, "&HFFFF&", ""},
      {"&H00FF00FF&", Kind::Integer, 0xFF00FF, double(0xFF00FF), "&H00FF00FF&", ""},
      {R"("Say ""hi""")", Kind::String, 0, 0, R"(Say "hi")", ""},
      {R"("")", Kind::String, 0, 0, "", ""},
      {R"("it's")", Kind::String, 0, 0, "it's", ""},
      {"^S", Kind::Shortcut, 0, 0, "^S", ""},
      {"{F5}", Kind::Shortcut, 0, 0, "{F5}", ""},
      {"+{F2}", Kind::Shortcut, 0, 0, "+{F2}", ""},
      {"%{BKSP}", Kind::Shortcut, 0, 0, "%{BKSP}", ""},
      {"+^{F1}", Kind::Shortcut, 0, 0, "+^{F1}", ""},
      {R"("unterminated)", Kind::Other, 0, 0, R"("unterminated)", ""},
      {"Something", Kind::Other, 0, 0, "Something", ""},
  };
  for (const auto& [raw, kind, integer, number, text, comment] : cases) {
    const vb::DesignerValue value = vb::DecodeDesignerValue(QString(raw));
    EXPECT_EQ(value.kind, kind) << raw;
    if (kind == Kind::Integer) {
      EXPECT_EQ(value.integer, integer) << raw;
    }
    if (kind == Kind::Integer || kind == Kind::Number) {
      EXPECT_DOUBLE_EQ(value.number, number) << raw;
    }
    EXPECT_EQ(value.text, text) << raw;
    EXPECT_EQ(value.comment, comment) << raw;
  }
  const vb::DesignerValue icon = vb::DecodeDesignerValue(u"\"Till.frx\":01A4");
  EXPECT_EQ(icon.kind, Kind::FrxReference);
  EXPECT_EQ(icon.text, "Till.frx");
  EXPECT_EQ(icon.offset, 0x01A4u);
  EXPECT_FALSE(icon.long_string);
  const vb::DesignerValue caption = vb::DecodeDesignerValue(u"$\"Till.frx\":10000");
  EXPECT_EQ(caption.kind, Kind::FrxReference);
  EXPECT_EQ(caption.offset, 0x10000u);
  EXPECT_TRUE(caption.long_string);
  EXPECT_EQ(vb::QuoteDesignerString(uR"(Say "hi")"), R"("Say ""hi""")");
}

TEST(Designer, ReadsTheTreeWithContainersArraysAndGroups) {
  const vb::ModuleFile form = MainForm();
  const vb::Designer& designer = *form.GetDesigner();
  const vb::DesignerControl& root = designer.Root();
  EXPECT_EQ(root.ClassName(), "VB.Form");
  EXPECT_EQ(root.Name(), "frmMain");
  EXPECT_EQ(root.Children().size(), 9u);
  EXPECT_EQ(Raw(&root, "Caption"), R"("Till ""main""")");
  EXPECT_EQ(root.FindProperty("BorderStyle")->Value().comment, "Fixed Dialog");
  EXPECT_EQ(Raw(&root, "Font.Size"), "8.25");
  EXPECT_EQ(Raw(&root, "font.name"), R"("MS Sans Serif")");

  const vb::DesignerControl* second_pay = designer.Find("cmdPay", 1);
  ASSERT_TRUE(second_pay);
  EXPECT_EQ(Path(second_pay), "frmMain>tabMain>fraOuter>fraInner>picPad>cmdPay");
  EXPECT_EQ(Raw(second_pay, "Caption"), R"("&Void")");
  EXPECT_EQ(designer.Find("cmdPay", 0)->Index(), 0);
  EXPECT_EQ(designer.Find("cmdPay")->Index(), 0);
  EXPECT_EQ(designer.Find("fraOuter")->Index(), std::nullopt);

  const vb::DesignerControl* tabs = designer.Find("tabMain");
  EXPECT_EQ(tabs->ClassName(), "TabDlg.SSTab");
  EXPECT_EQ(Raw(tabs, "Tab(0).Control(0)"), R"("fraOuter")");
  EXPECT_EQ(Raw(tabs, "Tab(0).ControlEnabled"), "-1  'True");

  const vb::DesignerControl* tree = designer.Find("tvwShop");
  EXPECT_EQ(tree->ClassName(), "MSComctlLib.TreeView");
  const auto& groups = tree->Properties();
  const auto font = std::find_if(groups.begin(), groups.end(), [](const auto& p) { return p.is_group; });
  ASSERT_NE(font, groups.end());
  EXPECT_EQ(font->key, "Font");
  EXPECT_EQ(font->guid, "{0BE35203-8F91-11CE-9DE3-00AA004BB851}");
  EXPECT_EQ(font->items.size(), 7u);
  EXPECT_EQ(designer.Find("dlgRate")->FindProperty("Ratio")->Value().number, 1e-4);
  EXPECT_EQ(designer.AllControls().size(), 21u);
}

TEST(Designer, ReadsMenusWithTheirNestingAndState) {
  const vb::ModuleFile form = MainForm();
  const vb::Designer& designer = *form.GetDesigner();
  const vb::DesignerControl* file = designer.Find("mnuFile");
  ASSERT_TRUE(file && file->IsMenu());
  QStringList captions;
  for (const auto& item : file->Children()) captions << item->FindProperty("Caption")->Value().text;
  EXPECT_EQ(captions, (QStringList{"&Save", "-", "Recent", "Recent", "E&xit"}));
  EXPECT_EQ(designer.Find("mnuFileSave")->FindProperty("Shortcut")->Value().text, "^S");
  EXPECT_EQ(designer.Find("mnuFileExit")->FindProperty("Shortcut")->Value().kind, Kind::Shortcut);
  EXPECT_EQ(designer.Find("mnuFileRecent", 1)->FindProperty("Visible")->Value().integer, 0);
  const vb::DesignerControl* refresh = designer.Find("mnuViewRefresh");
  EXPECT_EQ(Path(refresh), "frmMain>mnuView>mnuViewRefresh");
  EXPECT_EQ(refresh->FindProperty("Checked")->Value().integer, -1);
  EXPECT_EQ(refresh->FindProperty("Enabled")->Value().integer, 0);
  EXPECT_EQ(refresh->FindProperty("Shortcut")->raw, "{F5}");
}

TEST(Designer, SettingAPropertyChangesOnlyItsLine) {
  vb::ModuleFile form = MainForm();
  vb::Designer& designer = *form.GetDesigner();
  designer.Find("cmdPay", 1)->SetProperty("Caption", vb::QuoteDesignerString(u"&Cancel"));
  EXPECT_TRUE(designer.Changed());
  QByteArray expected = MainBytes();
  expected.replace("\"&Void\"", "\"&Cancel\"");
  EXPECT_EQ(form.Serialize(), expected);

  // A property inside a group, by its dotted key.
  designer.Find("tvwShop")->SetProperty("Font.Size", "9.75");
  expected.replace("         Size            =   8.25\r\n", "         Size            =   9.75\r\n");
  EXPECT_EQ(form.Serialize(), expected);

  // A new property goes after the control's others, laid out as the IDE does.
  designer.Find("fraInner")->SetProperty("Enabled", "0   'False");
  expected.replace("            Width           =   3600\r\n",
                   "            Width           =   3600\r\n            Enabled         =   0   'False\r\n");
  EXPECT_EQ(form.Serialize(), expected);
}

TEST(Designer, AddsAndRemovesControlsLeavingTheRestAlone) {
  vb::ModuleFile form = MainForm();
  vb::Designer& designer = *form.GetDesigner();
  vb::DesignerControl* pad = designer.Find("picPad");
  vb::DesignerControl& button = designer.AddControl(*pad, "VB.CommandButton", "cmdPay");
  EXPECT_EQ(button.Name(), "cmdPay1");  // no control may share it: cmdPay is an array of its own
  vb::DesignerControl& other = designer.AddControl(*pad, "VB.CommandButton", "Command");
  EXPECT_EQ(other.Name(), "Command1");
  other.SetProperty("Caption", vb::QuoteDesignerString(u"Command1"));
  designer.RemoveControl(button);
  designer.RemoveControl(*designer.Find("txtNote"));
  EXPECT_THROW(designer.RemoveControl(designer.Root()), vb::Error);

  QByteArray expected = MainBytes();
  const QByteArray pad_end = "               End\r\n            End\r\n         End\r\n      End\r\n   End\r\n";
  ASSERT_TRUE(expected.contains(pad_end));
  expected.replace(pad_end,
                   "               End\r\n"
                   "               Begin VB.CommandButton Command1 \r\n"
                   "                  Caption         =   \"Command1\"\r\n"
                   "               End\r\n"
                   "            End\r\n         End\r\n      End\r\n   End\r\n");
  const qsizetype note = expected.indexOf("   Begin VB.TextBox txtNote");
  expected.remove(note, expected.indexOf("   Begin VB.TextBox txtLog") - note);
  EXPECT_EQ(form.Serialize(), expected);
  // The result reads back as the same tree.
  const vb::ModuleFile reread = vb::ModuleFile::Parse(form.Serialize(), vb::ModuleKind::Form, {}, "Main.frm");
  EXPECT_EQ(Path(reread.GetDesigner()->Find("Command1")), "frmMain>tabMain>fraOuter>fraInner>picPad>Command1");
  EXPECT_EQ(reread.GetDesigner()->Find("txtNote"), nullptr);
}

TEST(Designer, ReadsADesignerWhoseRootIsAClassId) {
  const QByteArray bytes =
      "VERSION 5.00\r\n"
      "Begin {C0E45035-5775-11D0-B388-00A0C9055D8E} envShop \r\n"
      "   ClientHeight    =   6000\r\n"
      "   _ExtentX        =   10583\r\n"
      "   FolderFlags     =   1\r\n"
      "   TypeLibGuid     =   \"{0E3C5F31-8E9A-4C0B-9D26-4B1F64A0C5B2}\"\r\n"
      "   BeginProperty Connections \r\n"
      "      BeginProperty Connection1 \r\n"
      "         Index           =   7\r\n"
      "      EndProperty\r\n"
      "   EndProperty\r\n"
      "End\r\n"
      "Attribute VB_Name = \"envShop\"\r\n";
  const vb::ModuleFile module = vb::ModuleFile::Parse(bytes, vb::ModuleKind::Designer, {}, "Shop.dsr");
  const vb::DesignerControl& root = module.GetDesigner()->Root();
  EXPECT_EQ(root.ClassName(), "{C0E45035-5775-11D0-B388-00A0C9055D8E}");
  EXPECT_EQ(root.Name(), "envShop");
  EXPECT_EQ(root.Index(), std::nullopt) << "an Index inside a group is not the control's";
  EXPECT_EQ(Raw(&root, "Connections.Connection1.Index"), "7");
  EXPECT_EQ(module.Serialize(), bytes);
}

TEST(Designer, RefusesAbsurdNestingWithoutCrashing) {
  for (const QByteArray& opener : {QByteArray("Begin VB.Frame F \r\n"), QByteArray("BeginProperty Font \r\n")}) {
    QByteArray deep = "VERSION 5.00\r\nBegin VB.Form Form1 \r\n" + opener.repeated(10000);
    deep += QByteArray("End\r\n").repeated(10001) + "Attribute VB_Name = \"Form1\"\r\n";
    try {
      vb::ModuleFile::Parse(deep, vb::ModuleKind::Form, {}, "Deep.frm");
      FAIL() << "accepted";
    } catch (const vb::Error& error) {
      EXPECT_EQ(error.Number(), vb::ErrorNumber::BadFileFormat);
      EXPECT_TRUE(error.Description().contains("Deep.frm, line"));
    }
  }
}

}  // namespace
