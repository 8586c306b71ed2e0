#include "branches/library_rules.h"

#include <gtest/gtest.h>

#include "module_fixture.h"
#include "platform/typelib/intrinsics.h"
#include "platform/vb/error.h"

namespace {

using typelib::Member;
using typelib::TypeInfo;
using typelib::TypeKind;
using typelib::TypeLibrary;
using typelib::VarType;

Member Constant(const char* name, VarType type, qint64 value) {
  Member member;
  member.name = QString::fromUtf8(name);
  member.kind = typelib::MemberKind::Constant;
  member.type.var_type = type;
  member.value = typelib::Value{type, value};
  return member;
}

/// A small library: an enum, a class with its interface and events, and a module of functions.
TypeLibrary ShopLibrary() {
  const QHash<QString, int> types = {{"Colors", 0}, {"_Till", 1}};
  TypeInfo colors;
  colors.name = "Colors";
  colors.kind = TypeKind::Enum;
  colors.members = {Constant("Red", VarType::Long, 255), Constant("Small", VarType::Long, 5),
                    Constant("None", VarType::Long, -1)};
  TypeInfo till;
  till.name = "_Till";
  till.kind = TypeKind::Dispatch;
  till.flags = typelib::TypeFlag::Hidden;
  till.members = {
      typelib::ParseDeclaration("Function Add(Key As String) As Long", types),
      typelib::ParseDeclaration("Function AddItem(ByVal Item As Long, Optional ByVal Where As Long) As Boolean", types),
      typelib::ParseDeclaration("Sub Move(Left As Single, Optional Top As Single)", types),
      typelib::ParseDeclaration("Sub Refresh()", types),
      typelib::ParseDeclaration("Sub Paint(Optional Shade As Colors)", types),
      typelib::ParseDeclaration("Caption As String", types),
  };
  till.members[0].help_string = "Adds an item.";
  till.members[0].id = -4;
  // The Optional flag of Where carries the default 1.
  till.members[1].parameters[1].flags |= typelib::ParamFlag::HasDefault;
  till.members[1].parameters[1].default_value = typelib::Value{VarType::Long, qint64(1)};
  till.members[4].parameters[0].flags |= typelib::ParamFlag::HasDefault;
  till.members[4].parameters[0].default_value = typelib::Value{VarType::Long, qint64(5)};
  typelib::Member caption_let = till.members[5];
  caption_let.kind = typelib::MemberKind::PropertyLet;
  till.members.push_back(caption_let);
  TypeInfo events;
  events.name = "__Till";
  events.kind = TypeKind::Dispatch;
  events.flags = typelib::TypeFlag::Hidden;
  events.members = {typelib::ParseDeclaration("Sub Opened()", types),
                    typelib::ParseDeclaration("Sub Closing(Cancel As Integer)", types)};
  TypeInfo coclass;
  coclass.name = "Till";
  coclass.kind = TypeKind::Coclass;
  coclass.interfaces = {
      {typelib::TypeRef{1, -1}, typelib::ImplementedInterface::Default},
      {typelib::TypeRef{2, -1}, typelib::ImplementedInterface::Default | typelib::ImplementedInterface::Source}};
  typelib::LibraryAttributes attributes;
  attributes.name = "Shop";
  attributes.help_file = "shop.hlp";
  return TypeLibrary(attributes, {colors, till, events, coclass}, {}, {});
}

TEST(TypeAndInvokeKindTexts, NameKindsWithTheirPictures) {
  EXPECT_EQ(branches::TypeKindText(0).text, "Enum");
  EXPECT_EQ(branches::TypeKindText(0).image, branches::Image::EnumMember);
  EXPECT_EQ(branches::TypeKindText(2).image, branches::Image::Module);
  EXPECT_EQ(branches::TypeKindText(7).image, branches::Image::Structure);
  EXPECT_EQ(branches::TypeKindText(-3).text, "Unknown");
  EXPECT_EQ(branches::InvokeKindText(6).text, "Property Get/Let");
  EXPECT_EQ(branches::InvokeKindText(32 | 2).text, "Constant");
  EXPECT_EQ(branches::InvokeKindText(16).image, branches::Image::Event);
  EXPECT_EQ(branches::InvokeKindText(3).text, "");
  EXPECT_EQ(branches::VariantTypeText(2), "Short");
  EXPECT_EQ(branches::VariantTypeText(8192), "Array");
  EXPECT_EQ(branches::VariantTypeText(8195), "Unknown");
  EXPECT_EQ(branches::VariantTypeText(-1), "Unknown");
}

TEST(MemberPrototype, WritesDeclarationsAsBasicDoes) {
  const TypeLibrary library = ShopLibrary();
  const int till = 3;
  QHash<QString, QString> prototypes;
  for (const typelib::MemberEntry& entry : branches::SortedMembers(library, till)) {
    prototypes.insert(entry.name, branches::MemberPrototype(library, till, entry).text);
  }
  EXPECT_EQ(prototypes.value("Add"), "Function Add(Key As String) As Long");
  EXPECT_EQ(prototypes.value("AddItem"), "Function AddItem(ByVal Item As Long, [ByVal Where As Long = 1]) As Boolean");
  EXPECT_EQ(prototypes.value("Move"), "Sub Move(Left As Single, [Top As Single])");
  EXPECT_EQ(prototypes.value("Refresh"), "Sub Refresh");
  EXPECT_EQ(prototypes.value("Paint"), "Sub Paint([Shade As Colors = Small])");
  EXPECT_EQ(prototypes.value("Caption"), "Property Caption As String");
  for (const typelib::MemberEntry& entry : branches::SortedMembers(library, 0)) {
    prototypes.insert(entry.name, branches::MemberPrototype(library, 0, entry).text);
  }
  EXPECT_EQ(prototypes.value("Red"), "Const Red = 255 (&HFF)");
  EXPECT_EQ(prototypes.value("Small"), "Const Small = 5");
  EXPECT_EQ(prototypes.value("None"), "Const None = -1 (&HFFFFFFFF)");
  const branches::Prototype add = branches::MemberPrototype(library, till, branches::SortedMembers(library, till)[0]);
  EXPECT_EQ(add.member_of, "Member of Shop.Till");
  EXPECT_EQ(add.help, "Adds an item.");
}

TEST(DefaultValueText, SaysNothingForEmptyDefaults) {
  EXPECT_EQ(branches::DefaultValueText({VarType::String, QString("a")}), R"( = "a")");
  EXPECT_EQ(branches::DefaultValueText({VarType::String, QString()}), "");
  EXPECT_EQ(branches::DefaultValueText({VarType::Long, qint64(0)}), "");
  EXPECT_EQ(branches::DefaultValueText({VarType::Double, 2.5}), " = 2.5");
  EXPECT_EQ(branches::DefaultValueText({VarType::Boolean, false}), " = False");
  EXPECT_EQ(branches::DefaultValueText({VarType::Date, 0.0}), "");
}

TEST(SplitPrototype, CutsParametersFirstWordAndName) {
  const branches::PrototypeParts add = branches::SplitPrototype("Function Add(Key As String) As Long");
  EXPECT_EQ(add.parameters, "(Key As String) As Long");
  EXPECT_EQ(add.first_word, "Function");
  EXPECT_EQ(add.name_part, "Add");
  EXPECT_EQ(add.tag, "Function Add");
  const branches::PrototypeParts caption = branches::SplitPrototype("Property Caption As String");
  EXPECT_EQ(caption.parameters, "()");
  EXPECT_EQ(caption.name_part, "Caption As String");
  EXPECT_EQ(branches::SplitPrototype("Const Red = 255 (&HFF)").name_part, "Red = 255 ");
  EXPECT_EQ(branches::SplitPrototype("").name_part, "");
}

TEST(ReferenceClassNodes, SortedTypesWithGlobalsAndPlaceholders) {
  const TypeLibrary library = typelib::IntrinsicLibrary();
  const std::vector<branches::NodeSpec> nodes = branches::ReferenceClassNodes("P1Ref3X", library);
  ASSERT_GE(nodes.size(), 4u);
  EXPECT_EQ(nodes[0].key, "P1Ref3X0");
  EXPECT_EQ(nodes[0].tag, "REFCLASSESEXPANDER");
  EXPECT_EQ(nodes[1].key, "P1Ref3X0CX");
  EXPECT_EQ(nodes[1].text, "Ex");
  EXPECT_EQ(nodes[1].image, branches::Image::Project);
  QStringList names;
  for (std::size_t i = 0; i < nodes.size(); i += 2) names << nodes[i].text;
  EXPECT_TRUE(names.contains("Form"));
  EXPECT_TRUE(names.contains("CommandButton"));
  EXPECT_FALSE(names.contains("_Form"));  // hidden interfaces are not listed
  for (qsizetype i = 1; i < names.size(); ++i) {
    EXPECT_LE(QString::compare(names[i - 1], names[i], Qt::CaseInsensitive), 0) << names[i].toStdString();
  }
  EXPECT_EQ(nodes[2 * 10].key, "P1Ref3X10");  // no leading zeros
}

TEST(ReferenceClassNodes, AModulesMembersStandUnderGlobals) {
  TypeLibrary base = ShopLibrary();
  std::vector<TypeInfo> types = base.Types();
  TypeInfo helpers;
  helpers.name = "Helpers";
  helpers.kind = TypeKind::Module;
  helpers.members = {typelib::ParseDeclaration("Function Twice(ByVal n As Long) As Long", {})};
  types.push_back(helpers);
  const TypeLibrary library(base.Attributes(), types, {}, {});
  const std::vector<branches::NodeSpec> nodes = branches::ReferenceClassNodes("R", library);
  ASSERT_FALSE(nodes.empty());
  // "<" sorts before the letters.
  EXPECT_EQ(nodes[0].text, "<Globals>");
  EXPECT_EQ(nodes[0].image, branches::Image::Globals);
  EXPECT_EQ(nodes[0].key, "R0");
  const std::vector<branches::NodeSpec> globals = branches::ClassMemberNodes("R0", library, -1);
  // The enum's constants and the module's functions, by name.
  QStringList names;
  QString twice_reference;
  for (const branches::NodeSpec& node : globals) {
    if (node.parent_key == "R0") names << node.text;
    if (node.parent_key.endsWith("CM3") && node.key.endsWith("P3")) twice_reference = node.text;
  }
  EXPECT_EQ(names, (QStringList{"None = -1 ", "Red = 255 ", "Small = 5", "Twice"}));
  EXPECT_EQ(twice_reference, "Reference - Member of Shop.Helpers");
}

TEST(ReferenceClassNodes, EachClassNodeNamesItsTypeNotItsCaption) {
  // A class may be called "<Globals>" itself: its node opens into its own members, not the library's global ones.
  TypeLibrary base = ShopLibrary();
  std::vector<TypeInfo> types = base.Types();
  TypeInfo helpers;
  helpers.name = "Helpers";
  helpers.kind = TypeKind::Module;
  helpers.members = {typelib::ParseDeclaration("Function Twice(ByVal n As Long) As Long", {})};
  TypeInfo named_globals;
  named_globals.name = "<Globals>";
  named_globals.kind = TypeKind::Dispatch;
  named_globals.members = {typelib::ParseDeclaration("Sub Reset()", {})};
  types.push_back(helpers);
  types.push_back(named_globals);
  const TypeLibrary library(base.Attributes(), types, {}, {});
  const int class_type = int(types.size()) - 1;

  QStringList opened;  // caption: the members its node's type opens into
  for (const branches::NodeSpec& node : branches::ReferenceClassNodes("R", library)) {
    if (node.kind != branches::BranchKind::ReferenceClass) continue;
    EXPECT_EQ(node.library_type, node.image == branches::Image::Globals ? -1 : *library.FindType(node.text))
        << node.text.toStdString();
    if (node.text != "<Globals>") continue;
    QStringList members;
    for (const branches::NodeSpec& member : branches::ClassMemberNodes(node.key, library, node.library_type)) {
      if (member.kind == branches::BranchKind::ClassMember) members << member.text;
    }
    opened << QString::number(node.library_type == class_type) + ": " + members.join(", ");
  }
  opened.sort();
  EXPECT_EQ(opened, (QStringList{"0: None = -1 , Red = 255 , Small = 5, Twice", "1: Reset"}));
}

TEST(ClassMemberNodes, FourDetailsAndNoParametersForConstants) {
  const TypeLibrary library = ShopLibrary();
  const std::vector<branches::NodeSpec> nodes = branches::ClassMemberNodes("K", library, 0);
  ASSERT_EQ(nodes.size(), 12u);  // three constants with three details each
  EXPECT_EQ(nodes[0].key, "KCM0");
  EXPECT_EQ(nodes[0].text, "None = -1 ");
  EXPECT_EQ(nodes[0].image, branches::Image::EnumEntry);
  EXPECT_EQ(nodes[0].tag, "Const None = -1 ");
  EXPECT_EQ(nodes[1].key, "KCM0P1");
  EXPECT_EQ(nodes[2].key, "KCM0P3");
  EXPECT_EQ(nodes[2].text, "Reference - Member of Shop.Colors");
  EXPECT_EQ(nodes[3].text, "Types - Constant, Const");

  const std::vector<branches::NodeSpec> members = branches::ClassMemberNodes("K", library, 3);
  ASSERT_FALSE(members.empty());
  EXPECT_EQ(members[0].text, "Add");
  EXPECT_EQ(members[0].image, branches::Image::PublicMethod);
  EXPECT_EQ(members[2].text, "Parameters - (Key As String) As Long");
  bool caption = false;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].text != "Caption As String") continue;
    caption = true;
    EXPECT_EQ(members[i + 2].text, "Parameters - ()");
    EXPECT_EQ(members[i + 4].text, "Types - Property Get/Let, Property");
  }
  EXPECT_TRUE(caption);
}

TEST(ClassEvents, MarkTheEventsThatHaveTheirProcedure) {
  const TypeLibrary library = ShopLibrary();
  auto exists = [](const QString& name) { return name == "tillMain_Opened"; };
  const std::vector<branches::ClassEvent> events = branches::ClassEvents(library, 3, "tillMain", exists);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].entry.name, "Closing");
  EXPECT_EQ(events[0].procedure, "tillMain_Closing");
  EXPECT_FALSE(events[0].has_procedure);
  EXPECT_TRUE(events[1].has_procedure);
  const branches::EventNodes nodes = branches::ClassEventNodes("C1@", library, events, 7);
  EXPECT_EQ(nodes.next_number, 9);
  ASSERT_EQ(nodes.nodes.size(), 10u);
  EXPECT_EQ(nodes.nodes[0].key, "C1@OP7");
  EXPECT_EQ(nodes.nodes[0].text, "Closing");
  EXPECT_EQ(nodes.nodes[0].tag, "Sub Closing");
  EXPECT_EQ(nodes.nodes[0].image, branches::Image::Event);
  EXPECT_EQ(nodes.nodes[2].text, "Parameters - (Cancel As Integer)");
  EXPECT_EQ(nodes.nodes[3].text, "Reference - Member of Shop.Till");
  EXPECT_EQ(nodes.nodes[4].text, "Types - Event, Sub");
  EXPECT_EQ(nodes.nodes[5].key, "C1@OP8");
  EXPECT_EQ(nodes.nodes[5].image, branches::Image::WithEvent);
  // An implemented interface lists its members under the object's name.
  const std::vector<branches::ClassEvent> members = branches::ClassEvents(library, 1, "ITill", {}, true);
  ASSERT_FALSE(members.empty());
  EXPECT_EQ(members[0].procedure, "ITill_Add");
}

TEST(ClassEvents, TheIntrinsicFormRaisesLoad) {
  const TypeLibrary library = typelib::IntrinsicLibrary();
  const int form = *library.FindType("Form");
  auto exists = [](const QString& name) { return name == "Form_Load"; };
  const std::vector<branches::ClassEvent> events = branches::ClassEvents(library, form, "Form", exists);
  int with_procedure = 0;
  for (const branches::ClassEvent& event : events) {
    with_procedure += event.has_procedure;
    if (event.entry.name == "Load") {
      EXPECT_TRUE(event.has_procedure);
    }
  }
  EXPECT_EQ(with_procedure, 1);
  EXPECT_GT(events.size(), 10u);
}

TEST(ClassModuleEventNodes, InitializeAndTerminate) {
  const branches::EventNodes nodes = branches::ClassModuleEventNodes(
      "C4@", [](const QString& name) { return name == "Class_Terminate"; }, 0);
  ASSERT_EQ(nodes.nodes.size(), 10u);
  EXPECT_EQ(nodes.nodes[0].text, "Class_Initialize");
  EXPECT_EQ(nodes.nodes[0].tag, "Sub Initialize");
  EXPECT_EQ(nodes.nodes[0].image, branches::Image::Event);
  EXPECT_EQ(nodes.nodes[1].text, "HelpString - Occurs when an application creates an instance of this class");
  EXPECT_EQ(nodes.nodes[3].text, "Reference - Member of VB.Class");
  EXPECT_EQ(nodes.nodes[5].key, "C4@OP1");
  EXPECT_EQ(nodes.nodes[5].image, branches::Image::WithEvent);
  EXPECT_EQ(nodes.next_number, 2);
}

TEST(FindClassLibrary, PassesOverBrokenAndUnreadableReferences) {
  const auto shop = std::make_shared<const TypeLibrary>(ShopLibrary());
  const auto vb = std::make_shared<const TypeLibrary>(typelib::IntrinsicLibrary());
  auto reference = [](const char* name, const char* path, ide::ReferenceKind kind = ide::ReferenceKind::TypeLib) {
    ide::Reference made;
    made.name = QString::fromUtf8(name);
    made.full_path = QString::fromUtf8(path);
    made.kind = kind;
    return made;
  };
  auto open = [&](const ide::Reference& opened) -> std::shared_ptr<const TypeLibrary> {
    if (opened.full_path == "bad.tlb") throw vb::Error(vb::ErrorNumber::BadFileFormat, "no type library");
    if (opened.full_path == "vb.tlb") return vb;
    return shop;
  };
  const std::vector<ide::Reference> references = {reference("Missing", ""),
                                                  reference("Bad", "bad.tlb"),
                                                  reference("Other", "shop.vbp", ide::ReferenceKind::Project),
                                                  reference("VB", "vb.tlb"),
                                                  reference("Shop", "shop.tlb"),
                                                  reference("Shop2", "shop.tlb")};
  EXPECT_EQ(branches::FindClassLibrary(references, "Till", open), "Shop");
  EXPECT_EQ(branches::FindClassLibrary(references, "Form", open), "VB");
  EXPECT_EQ(branches::FindClassLibrary(references, "till", open), "");    // letter case counts
  EXPECT_EQ(branches::FindClassLibrary(references, "Colors", open), "");  // an enum is no class
  EXPECT_EQ(branches::FindClassLibrary({}, "Till", open), "");
}

TEST(ObjectMemberNodes, OneNodeForEachWholeName) {
  const TypeLibrary library = ShopLibrary();
  const branches::ObjectMembers members = branches::ObjectMemberNodes("K", library, 3, 4);
  QStringList names;
  for (const branches::NodeSpec& node : members.nodes) {
    if (node.parent_key == "K") names << node.text;
  }
  // AddItem follows Add; Caption's Get and Let are one node.
  EXPECT_EQ(names, (QStringList{"Add(Key As BSTR)", "AddItem(Item As Long, [Where As Long])", "Caption()",
                                "Move(Left As Single, [Top As Single])", "Paint([Shade As Colors])", "Refresh()"}));
  EXPECT_EQ(members.count, 6);
  EXPECT_EQ(members.nodes[0].key, "KOM4");
  EXPECT_EQ(members.nodes[0].tag, "Add");
  QStringList details;
  for (const branches::NodeSpec& node : members.nodes) {
    if (node.parent_key == "KOM4" || node.parent_key == "KOM4P9") details << node.key + u'|' + node.text;
  }
  EXPECT_EQ(details,
            (QStringList{"KOM4P1|CustomDataCollection - 0", "KOM4P5|HelpFile - shop.hlp",
                         "KOM4P6|HelpString - Adds an item.", "KOM4P7|InvokeKind - Method", "KOM4P8|MemberId - -4",
                         "KOM4P9|Parameters (1) - Key As BSTR", "KOM4P9V1|Key As BSTR", "KOM4PA|ReturnType - Long"}));
}

}  // namespace
