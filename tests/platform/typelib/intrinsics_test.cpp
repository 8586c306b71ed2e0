#include "platform/typelib/intrinsics.h"

#include <gtest/gtest.h>

#include "platform/vb/error.h"

using namespace typelib;

namespace {

const TypeLibrary& Vb() {
  static const TypeLibrary library = IntrinsicLibrary();
  return library;
}

// An event as its handler's parameter list is written after the procedure name.
QString Handler(const TypeLibrary& library, const Member& event) {
  QStringList parameters;
  for (const Parameter& parameter : event.parameters) {
    const bool object = parameter.type.IsNamed();
    const bool by_value = parameter.type.pointer_level == (object ? 1 : 0);
    const QString type = object ? library.TypeName(parameter.type.type) : BasicTypeName(parameter.type.var_type);
    parameters << (by_value ? QStringLiteral("ByVal ") : QString()) + parameter.name + " As " + type;
  }
  return event.name + u'(' + parameters.join(", ") + u')';
}

QStringList Handlers(const QString& class_name) {
  const std::optional<int> index = Vb().FindType(class_name);
  if (!index) return {};
  QStringList handlers;
  for (const MemberEntry& entry : Vb().Events(*index)) handlers << Handler(Vb(), *entry.members.front());
  handlers.sort();
  return handlers;
}

QStringList Sorted(QStringList list) {
  list.sort();
  return list;
}

const QStringList kMouse = {"MouseDown(Button As Integer, Shift As Integer, X As Single, Y As Single)",
                            "MouseMove(Button As Integer, Shift As Integer, X As Single, Y As Single)",
                            "MouseUp(Button As Integer, Shift As Integer, X As Single, Y As Single)"};
const QStringList kKeys = {"KeyDown(KeyCode As Integer, Shift As Integer)", "KeyPress(KeyAscii As Integer)",
                           "KeyUp(KeyCode As Integer, Shift As Integer)"};
const QStringList kDrag = {"DragDrop(Source As Control, X As Single, Y As Single)",
                           "DragOver(Source As Control, X As Single, Y As Single, State As Integer)"};
const QStringList kOle = {
    "OLECompleteDrag(Effect As Long)",
    "OLEDragDrop(Data As DataObject, Effect As Long, Button As Integer, Shift As Integer, X As Single, Y As Single)",
    "OLEDragOver(Data As DataObject, Effect As Long, Button As Integer, Shift As Integer, X As Single, Y As Single, "
    "State As Integer)",
    "OLEGiveFeedback(Effect As Long, DefaultCursors As Boolean)",
    "OLESetData(Data As DataObject, DataFormat As Integer)",
    "OLEStartDrag(Data As DataObject, AllowedEffects As Long)"};
const QStringList kLink = {"LinkClose()", "LinkError(LinkErr As Integer)", "LinkOpen(Cancel As Integer)"};

}  // namespace

TEST(IntrinsicClasses, FormEventsHaveTheirHandlersParameters) {
  const QStringList expected = QStringList{"Activate()",
                                           "Click()",
                                           "DblClick()",
                                           "Deactivate()",
                                           "GotFocus()",
                                           "Initialize()",
                                           "LinkExecute(CmdStr As String, Cancel As Integer)",
                                           "Load()",
                                           "LostFocus()",
                                           "Paint()",
                                           "QueryUnload(Cancel As Integer, UnloadMode As Integer)",
                                           "Resize()",
                                           "Terminate()",
                                           "Unload(Cancel As Integer)"} +
                               kMouse + kKeys + kDrag + kOle + kLink;
  EXPECT_EQ(Handlers("Form"), Sorted(expected));
}

TEST(IntrinsicClasses, TextBoxEventsHaveTheirHandlersParameters) {
  const QStringList expected = QStringList{"Change()",
                                           "Click()",
                                           "DblClick()",
                                           "GotFocus()",
                                           "LostFocus()",
                                           "LinkNotify()",
                                           "Validate(Cancel As Boolean)"} +
                               kMouse + kKeys + kDrag + kOle + kLink;
  EXPECT_EQ(Handlers("TextBox"), Sorted(expected));
}

TEST(IntrinsicClasses, CommandButtonEventsHaveTheirHandlersParameters) {
  const QStringList expected = QStringList{"Click()", "GotFocus()", "LostFocus()"} + kMouse + kKeys + kDrag + kOle;
  EXPECT_EQ(Handlers("CommandButton"), Sorted(expected));
  EXPECT_FALSE(Handlers("CommandButton").contains("DblClick()"));
}

TEST(IntrinsicClasses, ClassModulesRaiseInitializeAndTerminate) {
  EXPECT_EQ(Handlers("Class"), QStringList({"Initialize()", "Terminate()"}));
  const int index = *Vb().FindType("Class");
  EXPECT_EQ(Vb().Events(index)[0].members[0]->help_string,
            "Occurs when an application creates an instance of this class.");
}

TEST(IntrinsicClasses, ServesPropertiesWithTypesDefaultsAndAccessors) {
  EXPECT_EQ(Vb().Name(), "VB");
  const int text_box = *Vb().FindType("TextBox");
  EXPECT_EQ(Vb().GetTypeKind(text_box), TypeKind::Coclass);
  EXPECT_TRUE(Vb().Type(text_box).flags & TypeFlag::Control);
  std::map<QString, int> kinds;
  for (const MemberEntry& entry : Vb().MemberEntries(text_box)) kinds[entry.name] = entry.invoke_kinds;
  EXPECT_EQ(kinds["Text"], InvokeKind::PropertyGet | InvokeKind::PropertyLet);
  EXPECT_EQ(kinds["Font"], InvokeKind::PropertyGet | InvokeKind::PropertySet);
  EXPECT_EQ(kinds["Name"], InvokeKind::PropertyGet) << "read-only";
  EXPECT_EQ(kinds["SetFocus"], InvokeKind::Method);

  const auto defaults = PropertyDefaults(Vb(), text_box);
  const auto find = [&](const QString& name) {
    const auto it = std::find_if(defaults.begin(), defaults.end(), [&](const auto& d) { return d.first == name; });
    return it == defaults.end() ? QVariant() : it->second.data;
  };
  EXPECT_EQ(find("Text"), QVariant("")) << "a file leaves out an empty text, not the name";
  EXPECT_EQ(find("MultiLine"), QVariant(false));
  EXPECT_EQ(find("TabStop"), QVariant(true));
  EXPECT_EQ(find("MaxLength").toLongLong(), 0);
  EXPECT_FALSE(find("SelStart").isValid()) << "a run-time property has no design-time default";
  const QStringList objects = ObjectProperties(Vb(), text_box);
  EXPECT_TRUE(objects.contains("Font"));
  EXPECT_TRUE(objects.contains("MouseIcon"));
  EXPECT_FALSE(objects.contains("Parent")) << "read-only";
  EXPECT_FALSE(objects.contains("Container")) << "no font or picture";

  const int form = *Vb().FindType("Form");
  for (const Member* member : Vb().Members(form)) {
    if (member->name == "Show") {
      ASSERT_EQ(member->parameters.size(), 2u);
      EXPECT_TRUE(member->parameters[0].IsOptional());
    }
  }
}

TEST(IntrinsicClasses, ReadsDeclarationsAsBasicWritesThem) {
  const QHash<QString, int> types = {{"Control", 0}};
  const Member move = ParseDeclaration("Sub Move(Left As Single, Optional ByVal Top As Variant)", types);
  EXPECT_EQ(move.kind, MemberKind::Method);
  EXPECT_EQ(move.type.var_type, VarType::Void);
  ASSERT_EQ(move.parameters.size(), 2u);
  EXPECT_EQ(move.parameters[0].type.pointer_level, 1);
  EXPECT_FALSE(move.parameters[0].IsOptional());
  EXPECT_EQ(move.parameters[1].type.pointer_level, 0);
  EXPECT_TRUE(move.parameters[1].IsOptional());

  const Member get = ParseDeclaration("Function Find(ParamArray Items() As Variant) As Control", types);
  EXPECT_TRUE(get.param_array);
  EXPECT_TRUE(get.parameters[0].type.safe_array);
  EXPECT_EQ(get.type.type.index, 0);
  EXPECT_EQ(get.type.pointer_level, 1);

  const Member property = ParseDeclaration("Caption As String", types);
  EXPECT_EQ(property.kind, MemberKind::PropertyGet);
  EXPECT_EQ(property.type.var_type, VarType::String);

  for (const char* wrong : {"Sub Move(Left As Widget)", "Caption", "Sub Click() As Long", "Sub (X As Long)"}) {
    EXPECT_THROW(ParseDeclaration(wrong, types), vb::Error) << wrong;
  }
}

TEST(IntrinsicClasses, ABrokenCatalogueSaysWhatIsWrong) {
  const char* cases[] = {
      "not json",
      R"j({"classes": [{"name": "Form", "events": ["@missing"]}]})j",
      R"j({"classes": [{"name": "Form", "events": [{"decl": "Load(X As Gadget)"}]}]})j",
      R"j({"classes": [{"name": "Form", "events": [{"decl": "Caption As String"}]}]})j",
      R"j({"classes": [{"name": "Form", "properties": [{"decl": "Left As Single", "cat": "Whereabouts"}]}]})j",
      R"j({"classes": [{"name": "Form", "properties": [{"decl": "Left As Single"}, {"decl": "left As Long"}]}]})j",
      R"j({"classes": [{"name": "Form", "properties": [{"decl": "Visible As Boolean", "default": 1}]}]})j",
      R"j({"classes": [{"name": "Form", "properties": [{"decl": "Count As Integer", "default": 1.5}]}]})j",
      R"j({"classes": [{"name": "Form", "properties": [{"decl": "Caption As String", "default": false}]}]})j",
  };
  for (const char* json : cases) EXPECT_THROW(ReadIntrinsicCatalogue(json), vb::Error) << json;
}

TEST(IntrinsicClasses, EveryClassRaisesTheEventsItsHandlersAreWrittenFor) {
  const QStringList focus = {"GotFocus()", "LostFocus()"};
  const QStringList validate = {"Validate(Cancel As Boolean)"};
  const QStringList lifetime = {"Initialize()", "Terminate()"};
  const QStringList bag = {"InitProperties()", "ReadProperties(PropBag As PropertyBag)",
                           "WriteProperties(PropBag As PropertyBag)"};
  const QStringList async = {"AsyncReadComplete(AsyncProp As AsyncProperty)",
                             "AsyncReadProgress(AsyncProp As AsyncProperty)"};
  const std::pair<const char*, QStringList> cases[] = {
      {"PictureBox", QStringList{"Change()", "Click()", "DblClick()", "LinkNotify()", "Paint()", "Resize()"} + kDrag +
                         focus + kKeys + kLink + kMouse + kOle + validate},
      {"Frame", QStringList{"Click()", "DblClick()"} + kDrag + kMouse + kOle},
      {"CheckBox", QStringList{"Click()"} + kDrag + focus + kKeys + kMouse + kOle + validate},
      {"OptionButton", QStringList{"Click()", "DblClick()"} + kDrag + focus + kKeys + kMouse + kOle + validate},
      {"ComboBox", QStringList{"Change()", "Click()", "DblClick()", "DropDown()", "Scroll()"} + kDrag + focus + kKeys +
                       kOle + validate},
      {"ListBox", QStringList{"Click()", "DblClick()", "ItemCheck(Item As Integer)", "Scroll()"} + kDrag + focus +
                      kKeys + kMouse + kOle + validate},
      {"HScrollBar", QStringList{"Change()", "Scroll()"} + kDrag + focus + kKeys + validate},
      {"VScrollBar", QStringList{"Change()", "Scroll()"} + kDrag + focus + kKeys + validate},
      {"Timer", {"Timer()"}},
      {"DriveListBox", QStringList{"Change()", "Scroll()"} + kDrag + focus + kKeys + kOle + validate},
      {"DirListBox", QStringList{"Change()", "Click()", "Scroll()"} + kDrag + focus + kKeys + kMouse + kOle + validate},
      {"FileListBox", QStringList{"Click()", "DblClick()", "PathChange()", "PatternChange()", "Scroll()"} + kDrag +
                          focus + kKeys + kMouse + kOle + validate},
      {"Shape", {}},
      {"Line", {}},
      {"Label", QStringList{"Change()", "Click()", "DblClick()", "LinkNotify()"} + kDrag + kLink + kMouse + kOle},
      {"Image", QStringList{"Click()", "DblClick()"} + kDrag + kMouse + kOle},
      {"Data", QStringList{"Error(DataErr As Integer, Response As Integer)", "Reposition()", "Resize()",
                           "Validate(Action As Integer, Save As Integer)"} +
                   kDrag + kMouse + kOle},
      {"OLE", QStringList{"Click()", "DblClick()",
                          "ObjectMove(Left As Single, Top As Single, Width As Single, Height As Single)",
                          "Resize(HeightNew As Single, WidthNew As Single)", "Updated(Code As Integer)"} +
                  kDrag + focus + kKeys + kMouse + validate},
      {"Menu", {"Click()"}},
      {"MDIForm",
       QStringList{"Activate()", "Click()", "DblClick()", "Deactivate()",
                   "LinkExecute(CmdStr As String, Cancel As Integer)", "Load()",
                   "QueryUnload(Cancel As Integer, UnloadMode As Integer)", "Resize()", "Unload(Cancel As Integer)"} +
           kDrag + lifetime + kLink + kMouse + kOle},
      {"UserControl",
       QStringList{"AccessKeyPress(KeyAscii As Integer)", "AmbientChanged(PropertyName As String)", "Click()",
                   "DblClick()", "EnterFocus()", "ExitFocus()", "GetDataMember(DataMember As String, Data As Object)",
                   "Hide()", "HitTest(X As Single, Y As Single, HitResult As Integer)", "Paint()", "Resize()",
                   "Show()"} +
           async + kDrag + focus + lifetime + bag + kKeys + kMouse + kOle},
      {"PropertyPage", QStringList{"ApplyChanges()", "Click()", "DblClick()", "EditProperty(PropertyName As String)",
                                   "Paint()", "SelectionChanged()"} +
                           kDrag + focus + lifetime + kKeys + kMouse + kOle},
      {"UserDocument", QStringList{"Click()", "DblClick()", "EnterFocus()", "ExitFocus()", "Hide()", "Paint()",
                                   "Resize()", "Scroll()", "Show()"} +
                           async + kDrag + focus + lifetime + bag + kKeys + kMouse + kOle},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(Handlers(name), Sorted(expected)) << name;
}

TEST(IntrinsicClasses, HasEveryClassAFormFileMayNameWithCategorisedProperties) {
  // The toolbox, menus and the designers whose files begin with "Begin VB.<class>".
  const char* names[] = {"Form",       "MDIForm",     "UserControl", "PropertyPage",  "UserDocument", "PictureBox",
                         "Label",      "TextBox",     "Frame",       "CommandButton", "CheckBox",     "OptionButton",
                         "ComboBox",   "ListBox",     "HScrollBar",  "VScrollBar",    "Timer",        "DriveListBox",
                         "DirListBox", "FileListBox", "Shape",       "Line",          "Image",        "Data",
                         "OLE",        "Menu"};
  for (const char* name : names) {
    const std::optional<int> index = Vb().FindType(name);
    ASSERT_TRUE(index) << name;
    EXPECT_EQ(Vb().GetTypeKind(*index), TypeKind::Coclass) << name;
    const std::vector<MemberEntry> entries = Vb().MemberEntries(*index);
    bool has_name = false;
    for (const MemberEntry& entry : entries) {
      const Member& first = *entry.members.front();
      if (first.kind != MemberKind::PropertyGet) continue;
      has_name = has_name || entry.name == "Name";
      EXPECT_TRUE(PropertyCategories().contains(first.category)) << name << '.' << entry.name.toStdString();
      EXPECT_FALSE(first.help_string.isEmpty()) << name << '.' << entry.name.toStdString();
    }
    EXPECT_TRUE(has_name) << name << " is named in code by its Name";
  }
  // Controls are marked as such; the designers are not.
  EXPECT_TRUE(Vb().Type(*Vb().FindType("Timer")).flags & TypeFlag::Control);
  EXPECT_FALSE(Vb().Type(*Vb().FindType("UserControl")).flags & TypeFlag::Control);
  EXPECT_EQ(PropertyCategories().size(), 10);
}

TEST(IntrinsicClasses, DefaultsTakeTheTypeOfTheirProperty) {
  const int scroll = *Vb().FindType("HScrollBar");
  std::map<QString, Value> defaults;
  for (const auto& [name, value] : PropertyDefaults(Vb(), scroll)) defaults[name] = value;
  EXPECT_EQ(defaults["Max"].var_type, VarType::Integer);
  EXPECT_EQ(defaults["Max"].data.toLongLong(), 32767);
  EXPECT_EQ(defaults["Enabled"].var_type, VarType::Boolean);
  EXPECT_EQ(defaults["Value"].data.toLongLong(), 0);
  EXPECT_EQ(defaults.count("Scroll"), 0u) << "an event is not a property";
  const int file_list = *Vb().FindType("FileListBox");
  QString pattern;
  for (const auto& [name, value] : PropertyDefaults(Vb(), file_list)) {
    if (name == "Pattern") pattern = value.data.toString();
  }
  EXPECT_EQ(pattern, "*.*");
  const int timer = *Vb().FindType("Timer");
  for (const MemberEntry& entry : Vb().MemberEntries(timer)) {
    EXPECT_NE(entry.name, "Visible") << "a timer is never seen";
  }
}

namespace {

/// The constant of that name among a type's members, or none.
std::optional<QVariant> ConstantOf(const TypeLibrary& library, const QString& type, const QString& name) {
  const std::optional<int> index = library.FindType(type);
  if (!index) return std::nullopt;
  for (const Member& member : library.Type(*index).members) {
    if (member.name == name && member.kind == MemberKind::Constant && member.value) return member.value->data;
  }
  return std::nullopt;
}

bool HasGlobal(const TypeLibrary& library, const QString& name) {
  const std::vector<MemberEntry> globals = library.GlobalMembers();
  return std::any_of(globals.begin(), globals.end(), [&](const MemberEntry& entry) { return entry.name == name; });
}

TEST(BuiltInLibraries, TheLanguageServesItsModulesClassesAndEnums) {
  const TypeLibrary vba = BuiltInLibrary(":/typelib/vba.json");
  EXPECT_EQ(vba.Name(), "VBA");
  const std::pair<const char*, TypeKind> kinds[] = {
      {"Strings", TypeKind::Module},    {"Interaction", TypeKind::Module},  {"Collection", TypeKind::Coclass},
      {"ErrObject", TypeKind::Coclass}, {"VbMsgBoxResult", TypeKind::Enum}, {"VbVarType", TypeKind::Enum},
  };
  for (const auto& [name, kind] : kinds) {
    const std::optional<int> index = vba.FindType(name);
    ASSERT_TRUE(index) << name;
    EXPECT_EQ(vba.GetTypeKind(*index), kind) << name;
  }
  EXPECT_EQ(ConstantOf(vba, "VbMsgBoxResult", "vbYes"), QVariant(qint64(6)));
  EXPECT_EQ(ConstantOf(vba, "Constants", "vbCrLf"), QVariant(QStringLiteral("\r\n")));
  // Functions and constants are reached without naming their module.
  for (const char* name : {"MsgBox", "Left", "vbCrLf", "vbYes", "Err"}) EXPECT_TRUE(HasGlobal(vba, name)) << name;
  // A parameter of an enum's type names it.
  const int interaction = *vba.FindType("Interaction");
  for (const Member& member : vba.Type(interaction).members) {
    if (member.name != "MsgBox") continue;
    ASSERT_GE(member.parameters.size(), 2u);
    ASSERT_TRUE(member.parameters[1].type.IsNamed());
    EXPECT_EQ(vba.Type(member.parameters[1].type.type.index).name, "VbMsgBoxStyle");
  }
}

TEST(BuiltInLibraries, VisualBasicHasItsObjectsEnumsAndGlobals) {
  for (const char* name : {"App", "Screen", "Clipboard", "Printer", "Forms"}) {
    const std::optional<int> index = Vb().FindType(name);
    ASSERT_TRUE(index) << name;
    EXPECT_EQ(Vb().GetTypeKind(*index), TypeKind::Coclass) << name;
    EXPECT_FALSE(Vb().Type(*index).flags & TypeFlag::Control) << name;
    EXPECT_TRUE(HasGlobal(Vb(), name)) << name;
  }
  EXPECT_TRUE(HasGlobal(Vb(), "LoadPicture"));
  EXPECT_EQ(ConstantOf(Vb(), "FormShowConstants", "vbModal"), QVariant(qint64(1)));
  EXPECT_EQ(ConstantOf(Vb(), "MousePointerConstants", "vbHourglass"), QVariant(qint64(11)));
}

TEST(BuiltInLibraries, AConstantWithoutAValueIsAMistakeOfTheCatalogue) {
  const char* const broken[] = {
      R"j({"enums": [{"name": "E", "values": [["a"]]}]})j",
      R"j({"enums": [{"name": "E", "values": [["a", 1], ["a", 2]]}]})j",
      R"j({"modules": [{"name": "M", "constants": [["c", true]]}]})j",
  };
  for (const char* json : broken) EXPECT_THROW(ReadIntrinsicCatalogue(json), vb::Error) << json;
}

}  // namespace
