#include "platform/typelib/reader.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "pe_image.h"
#include "platform/vb/error.h"
#include "support/fixtures.h"

using namespace typelib;

namespace {

const TypeLibrary& Kitchen() {
  static const TypeLibrary library = ReadTypeLibraryFile(test::FixturePath("typelib/kitchen.tlb"));
  return library;
}

const TypeInfo& TypeNamed(const TypeLibrary& library, const QString& name) {
  const std::optional<int> index = library.FindType(name);
  if (!index) throw std::runtime_error("no type " + name.toStdString());
  return library.Type(*index);
}

int IndexOf(const TypeLibrary& library, const QString& name) { return library.FindType(name).value_or(-1); }

const Member& MemberNamed(const TypeInfo& type, const QString& name, MemberKind kind) {
  for (const Member& member : type.members) {
    if (member.name == name && member.kind == kind) return member;
  }
  throw std::runtime_error("no member " + name.toStdString());
}

QStringList Names(const std::vector<MemberEntry>& entries) {
  QStringList names;
  for (const MemberEntry& entry : entries) names << entry.name;
  return names;
}

vb::ErrorNumber ErrorOf(const QByteArray& bytes, int resource = 1) {
  try {
    ReadTypeLibrary(bytes, QStringLiteral("test.tlb"), resource);
  } catch (const vb::Error& error) {
    return error.Number();
  }
  return vb::ErrorNumber(0);
}

// Where the segment directory says a segment lies in the file.
qint64 SegmentOffset(const QByteArray& bytes, int segment) {
  const auto word = [&](qint64 at) { return qFromLittleEndian<qint32>(bytes.constData() + at); };
  const qint64 directory = 0x54 + ((word(0x14) & 0x100) ? 4 : 0) + qint64(word(0x20)) * 4;
  return word(directory + segment * 16);
}

void Poke32(QByteArray& bytes, qint64 at, qint32 value) { qToLittleEndian(value, bytes.data() + at); }

}  // namespace

TEST(TypeLibraryReader, ReadsTheLibrarysOwnAttributes) {
  const LibraryAttributes& attributes = Kitchen().Attributes();
  EXPECT_EQ(attributes.name, "Kitchen");
  EXPECT_EQ(attributes.guid, QUuid(QStringLiteral("{7a000000-0000-0000-0000-000000000001}")));
  EXPECT_EQ(attributes.major, 1);
  EXPECT_EQ(attributes.minor, 2);
  EXPECT_EQ(attributes.help_string, "Kitchen appliances");
  EXPECT_EQ(attributes.help_file, "kitchen.hlp");
}

TEST(TypeLibraryReader, ListsEveryTypeWithItsKind) {
  const std::pair<const char*, TypeKind> expected[] = {
      {"Heat", TypeKind::Enum},
      {"Handle", TypeKind::Alias},
      {"Token", TypeKind::Alias},
      {"Setting", TypeKind::Alias},
      {"Recipe", TypeKind::Record},
      {"KitchenApi", TypeKind::Module},
      {"IAppliance", TypeKind::Dispatch},
      {"IKettle", TypeKind::Dispatch},
      {"KettleEvents", TypeKind::Dispatch},
      {"Kettle", TypeKind::Coclass},
      {"IKitchenGlobals", TypeKind::Dispatch},
      {"KitchenGlobals", TypeKind::Coclass},
  };
  ASSERT_EQ(Kitchen().Types().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(Kitchen().Types()[i].name, expected[i].first);
    EXPECT_EQ(Kitchen().GetTypeKind(int(i)), expected[i].second) << expected[i].first;
  }
  EXPECT_FALSE(Kitchen().FindType("ikettle")) << "type names are looked up with their letter case";
  const TypeInfo& kettle = TypeNamed(Kitchen(), "IKettle");
  EXPECT_TRUE(kettle.flags & TypeFlag::Dual);
  EXPECT_EQ(kettle.guid, QUuid(QStringLiteral("{7a000000-0000-0000-0000-000000000002}")));
  EXPECT_EQ(kettle.help_string, "A kettle");
  EXPECT_TRUE(TypeNamed(Kitchen(), "KitchenGlobals").flags & TypeFlag::AppObject);
  EXPECT_TRUE(TypeNamed(Kitchen(), "IKitchenGlobals").flags & TypeFlag::Hidden);
  EXPECT_THROW(Kitchen().Type(12), vb::Error);
}

TEST(TypeLibraryReader, ReadsConstantsOfAnEnumIncludingNegativeAndLargeOnes) {
  const TypeInfo& heat = TypeNamed(Kitchen(), "Heat");
  EXPECT_EQ(heat.help_string, "How hot a plate gets");
  const std::pair<const char*, qint64> expected[] = {{"Off", -1}, {"Low", 1}, {"High", 3}, {"Blazing", 0x7FFFFFFF}};
  ASSERT_EQ(heat.members.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Member& member = heat.members[i];
    EXPECT_EQ(member.name, expected[i].first);
    EXPECT_EQ(member.kind, MemberKind::Constant);
    EXPECT_EQ(member.InvokeKinds(), InvokeKind::Constant);
    ASSERT_TRUE(member.value);
    EXPECT_EQ(member.value->data.toLongLong(), expected[i].second) << expected[i].first;
  }
}

TEST(TypeLibraryReader, FollowsAliasChainsToTheirEnd) {
  const TypeLibrary& library = Kitchen();
  const TypeDesc token = TypeNamed(library, "Token").alias_of;
  ASSERT_TRUE(token.IsNamed());
  EXPECT_EQ(library.TypeName(token.type), "Handle");
  EXPECT_EQ(library.ResolveAliases(token).var_type, VarType::Long);
  const TypeDesc setting = library.ResolveAliases(TypeNamed(library, "Setting").alias_of);
  EXPECT_EQ(library.TypeName(setting.type), "Heat");
  // A parameter declared with an alias keeps the alias until asked.
  const Member& fill = MemberNamed(TypeNamed(library, "IKettle"), "Fill", MemberKind::Method);
  EXPECT_EQ(library.TypeName(fill.parameters[1].type.type), "Token");
  EXPECT_EQ(library.ResolveAliases(fill.parameters[1].type).var_type, VarType::Long);
}

TEST(TypeLibraryReader, ReadsFieldsOfRecordsWithTheirArrays) {
  const TypeInfo& recipe = TypeNamed(Kitchen(), "Recipe");
  ASSERT_EQ(recipe.members.size(), 3u);
  EXPECT_EQ(recipe.members[0].type.var_type, VarType::String);
  EXPECT_EQ(recipe.members[1].type.var_type, VarType::Long);
  EXPECT_EQ(recipe.members[1].type.bounds, (std::vector<ArrayBound>{{4, 0}}));
  EXPECT_EQ(recipe.members[2].type.var_type, VarType::String);
  EXPECT_TRUE(recipe.members[2].type.safe_array);
  for (const Member& field : recipe.members) EXPECT_EQ(field.kind, MemberKind::Field);
}

TEST(TypeLibraryReader, ReadsModuleFunctionsWithTheirDll) {
  const TypeInfo& module = TypeNamed(Kitchen(), "KitchenApi");
  EXPECT_EQ(module.dll_name, "kitchen.dll");
  const Member& open = MemberNamed(module, "OpenDoor", MemberKind::Method);
  EXPECT_EQ(open.help_string, "Opens a door");
  EXPECT_EQ(open.type.var_type, VarType::Long);
  EXPECT_EQ(open.dll_ordinal, -1);
  EXPECT_FALSE(open.dll_entry.isEmpty());
  const Member& beep = MemberNamed(module, "Beep", MemberKind::Method);
  EXPECT_EQ(beep.dll_ordinal, 12);
  EXPECT_EQ(beep.type.var_type, VarType::Void);
}

TEST(TypeLibraryReader, ShowsDualFunctionsAsBasicSeesThem) {
  const TypeInfo& kettle = TypeNamed(Kitchen(), "IKettle");
  const Member& level = MemberNamed(kettle, "Level", MemberKind::PropertyGet);
  EXPECT_EQ(level.id, 0);
  EXPECT_EQ(level.help_string, "Setting");
  EXPECT_TRUE(level.parameters.empty()) << "the retval parameter becomes the result";
  EXPECT_EQ(Kitchen().TypeName(level.type.type), "Heat");
  EXPECT_EQ(level.type.pointer_level, 0);

  const Member& let = MemberNamed(kettle, "Level", MemberKind::PropertyLet);
  ASSERT_EQ(let.parameters.size(), 1u);
  EXPECT_TRUE(let.parameters[0].name.isEmpty());
  EXPECT_EQ(let.type.var_type, VarType::Void);

  const Member& boil = MemberNamed(kettle, "Boil", MemberKind::Method);
  EXPECT_EQ(boil.type.var_type, VarType::Void);
  ASSERT_EQ(boil.parameters.size(), 4u);
  const Parameter& what = boil.parameters[0];
  EXPECT_EQ(what.name, "what");
  EXPECT_TRUE(what.IsOptional());
  ASSERT_TRUE(what.default_value);
  EXPECT_EQ(what.default_value->var_type, VarType::String);
  EXPECT_EQ(what.default_value->data.toString(), "tea");
  const Parameter& cups = boil.parameters[1];
  EXPECT_TRUE(cups.IsOptional());
  EXPECT_FALSE(cups.default_value);
  EXPECT_EQ(cups.type.var_type, VarType::Variant);
  EXPECT_EQ(boil.parameters[2].default_value->data.toLongLong(), 2);
  EXPECT_EQ(boil.parameters[3].default_value->data.toLongLong(), 3) << "an enum default is its number";
  EXPECT_FALSE(boil.param_array);

  const Member& pour = MemberNamed(kettle, "Pour", MemberKind::Method);
  EXPECT_TRUE(pour.param_array);
  ASSERT_EQ(pour.parameters.size(), 2u);
  EXPECT_TRUE(pour.parameters[1].type.safe_array);
  EXPECT_EQ(pour.parameters[1].type.var_type, VarType::Variant);

  const Member& fill = MemberNamed(kettle, "Fill", MemberKind::Method);
  EXPECT_EQ(fill.type.var_type, VarType::Boolean);
  EXPECT_EQ(fill.parameters[0].type.pointer_level, 1) << "an [in, out] record goes by reference";
  EXPECT_EQ(fill.parameters[0].flags & (ParamFlag::In | ParamFlag::Out), ParamFlag::In | ParamFlag::Out);

  const Member& descale = MemberNamed(kettle, "Descale", MemberKind::Method);
  EXPECT_TRUE(descale.IsHidden());
  EXPECT_EQ(descale.type.var_type, VarType::Date);
  EXPECT_TRUE(descale.parameters[0].type.safe_array);
  EXPECT_EQ(descale.parameters[0].type.pointer_level, 0);

  const Member& owner = MemberNamed(kettle, "Owner", MemberKind::PropertySet);
  EXPECT_EQ(Kitchen().TypeName(owner.parameters[0].type.type), "IAppliance");
  EXPECT_EQ(owner.parameters[0].type.pointer_level, 1);
}

TEST(TypeLibraryReader, NamesImportedStandardInterfacesAndTheirLibrary) {
  const Member& sibling = MemberNamed(TypeNamed(Kitchen(), "IKettle"), "Sibling", MemberKind::Method);
  EXPECT_EQ(sibling.type.var_type, VarType::Unknown);
  const TypeInfo& appliance = TypeNamed(Kitchen(), "IAppliance");
  ASSERT_TRUE(appliance.base.IsImported());
  EXPECT_EQ(Kitchen().TypeName(appliance.base), "IDispatch");
  EXPECT_EQ(Kitchen().ExternalLibraryFile(appliance.base), "stdole2.tlb");
  ASSERT_FALSE(Kitchen().ImportedLibraries().empty());
  EXPECT_EQ(Kitchen().ImportedLibraries()[0].guid, QUuid(QStringLiteral("{00020430-0000-0000-C000-000000000046}")));
  EXPECT_EQ(Kitchen().ImportedLibraries()[0].major, 2);
}

TEST(TypeLibraryMembers, InheritsFromBaseInterfacesAndMergesAccessors) {
  const TypeLibrary& library = Kitchen();
  const std::vector<MemberEntry> entries = library.MemberEntries(IndexOf(library, "IKettle"));
  EXPECT_EQ(Names(entries),
            QStringList({"Name", "Unplug", "Level", "Boil", "Pour", "Owner", "Fill", "Descale", "Sibling"}));
  const std::pair<const char*, int> kinds[] = {
      {"Name", InvokeKind::PropertyGet | InvokeKind::PropertyLet},
      {"Unplug", InvokeKind::Method},
      {"Level", InvokeKind::PropertyGet | InvokeKind::PropertyLet},
      {"Owner", InvokeKind::PropertyGet | InvokeKind::PropertySet},
  };
  for (const auto& [name, expected] : kinds) {
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const MemberEntry& e) { return e.name == name; });
    ASSERT_NE(entry, entries.end());
    EXPECT_EQ(entry->invoke_kinds, expected) << name;
  }
  // A coclass offers its default interface; IDispatch's own members never show.
  EXPECT_EQ(Names(library.MemberEntries(IndexOf(library, "Kettle"))), Names(entries));
  EXPECT_EQ(Names(library.MemberEntries(IndexOf(library, "IAppliance"))), QStringList({"Name", "Unplug"}));
}

TEST(TypeLibraryMembers, ClassesRaiseTheEventsOfTheirDefaultSource) {
  const TypeLibrary& library = Kitchen();
  const int kettle = IndexOf(library, "Kettle");
  EXPECT_EQ(library.DefaultInterface(kettle), TypeRef{IndexOf(library, "IKettle")});
  EXPECT_EQ(library.DefaultEventInterface(kettle), TypeRef{IndexOf(library, "KettleEvents")});
  const std::vector<MemberEntry> events = library.Events(kettle);
  // Names are pooled without regard to case, so the event takes the spelling met first in the file.
  ASSERT_EQ(Names(events), QStringList({"done", "Overflow"}));
  for (const MemberEntry& event : events) EXPECT_EQ(event.invoke_kinds, InvokeKind::Event);
  EXPECT_EQ(events[0].members[0]->help_string, "The water boils");
  const Member& overflow = *events[1].members[0];
  ASSERT_EQ(overflow.parameters.size(), 2u);
  EXPECT_EQ(overflow.parameters[1].type.var_type, VarType::Boolean);
  EXPECT_EQ(overflow.parameters[1].type.pointer_level, 1);
  EXPECT_TRUE(library.Events(IndexOf(library, "KitchenGlobals")).empty());
}

TEST(TypeLibraryMembers, GlobalsGatherApplicationObjectsModulesAndEnums) {
  const QStringList globals = Names(Kitchen().GlobalMembers());
  for (const char* name : {"Off", "Low", "High", "Blazing", "OpenDoor", "Beep", "Clock", "NewKettle"}) {
    EXPECT_TRUE(globals.contains(name)) << name;
  }
  EXPECT_FALSE(globals.contains("Boil"));
}

TEST(TypeLibraryReader, ReadsTheLibraryInsideAProgram) {
  const QByteArray kitchen = test::ReadFile(test::FixturePath("typelib/kitchen.tlb"));
  const QByteArray stdole = test::ReadFile(test::FixturePath("typelib/stdole2.tlb"));
  const QByteArray image = test::MakePeImage({
      {{}, 16, 1, QByteArray("version info")},
      {"TYPELIB", 0, 1, kitchen},
      {"TYPELIB", 0, 2, stdole},
  });
  test::ScratchDir scratch;
  test::WriteFile(scratch.Path("Kitchen.ocx"), image);
  const TypeLibrary first = ReadTypeLibraryFile(scratch.Path("Kitchen.ocx"));
  EXPECT_EQ(first.Name(), "Kitchen");
  ASSERT_EQ(first.Types().size(), Kitchen().Types().size());
  for (std::size_t i = 0; i < first.Types().size(); ++i) {
    EXPECT_EQ(first.Types()[i].name, Kitchen().Types()[i].name);
    EXPECT_EQ(first.Types()[i].members.size(), Kitchen().Types()[i].members.size());
  }
  EXPECT_EQ(ReadTypeLibrary(image, "Kitchen.ocx", 2).Name(), "stdole");
  EXPECT_EQ(ErrorOf(image, 3), vb::ErrorNumber::BadFileFormat);
  EXPECT_EQ(ErrorOf(test::MakePeImage({{{}, 16, 1, QByteArray("version info")}})), vb::ErrorNumber::BadFileFormat);
}

TEST(TypeLibraryReader, RefusesWhatIsNotALibraryWithAClearError) {
  try {
    ReadTypeLibrary(QByteArray("SLTG") + QByteArray(200, '\0'), "old.dll");
    FAIL() << "an SLTG library was read";
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), vb::ErrorNumber::BadFileFormat);
    EXPECT_TRUE(error.Description().contains("SLTG")) << error.Description().toStdString();
    EXPECT_TRUE(error.Description().contains("not supported"));
  }
  EXPECT_EQ(ErrorOf(QByteArray("PK\3\4 a zip file")), vb::ErrorNumber::BadFileFormat);
  EXPECT_EQ(ErrorOf(QByteArray()), vb::ErrorNumber::BadFileFormat);
  try {
    ReadTypeLibraryFile("/nonexistent/Kitchen.tlb");
    FAIL();
  } catch (const vb::Error& error) {
    EXPECT_EQ(error.Number(), vb::ErrorNumber::FileNotFound);
  }
}

TEST(TypeLibraryReader, RejectsHostileCountsAndOffsets) {
  const QByteArray kitchen = test::ReadFile(test::FixturePath("typelib/kitchen.tlb"));
  const qint64 types = SegmentOffset(kitchen, 0);
  const int kettle = IndexOf(Kitchen(), "IKettle");
  struct Case {
    const char* what;
    std::function<void(QByteArray&)> damage;
  };
  const Case cases[] = {
      {"huge type count", [](QByteArray& b) { Poke32(b, 0x20, 0x7FFFFFFF); }},
      {"negative type count", [](QByteArray& b) { Poke32(b, 0x20, -5); }},
      {"name past the end", [](QByteArray& b) { Poke32(b, 0x38, 0x7FFFFF00); }},
      {"member block past the end", [&](QByteArray& b) { Poke32(b, types + kettle * 100 + 4, 0x7FFFFFF0); }},
      {"all types claim 65535 members",
       [&](QByteArray& b) {
         for (int i = 0; i < int(Kitchen().Types().size()); ++i) {
           const qint64 at = types + i * 100;
           Poke32(b, at + 4, qFromLittleEndian<qint32>(b.constData() + types + kettle * 100 + 4));
           Poke32(b, at + 0x18, 0x0000FFFF);
         }
       }},
      {"base names no type", [&](QByteArray& b) { Poke32(b, types + kettle * 100 + 0x54, 99 * 100); }},
      {"class interfaces in a loop, claimed by every type",
       [&](QByteArray& b) {
         const qint64 entries = SegmentOffset(b, 3);
         Poke32(b, entries + 12, 0);  // the first entry's successor is itself
         for (int i = 0; i < int(Kitchen().Types().size()); ++i) {
           Poke32(b, types + i * 100, 5);  // a coclass
           Poke32(b, types + i * 100 + 0x54, 0);
           Poke32(b, types + i * 100 + 0x4C, 0xFFFF);
           Poke32(b, types + i * 100 + 0x18, 0);
         }
       }},
      {"segment past the end", [](QByteArray& b) { Poke32(b, 0x54 + 12 * 4 + 7 * 16 + 4, 0x10000000); }},
  };
  for (const Case& c : cases) {
    QByteArray bytes = kitchen;
    c.damage(bytes);
    EXPECT_EQ(ErrorOf(bytes), vb::ErrorNumber::BadFileFormat) << c.what;
  }
}

TEST(TypeLibraryMembers, InheritanceInACircleIsAnError) {
  QByteArray bytes = test::ReadFile(test::FixturePath("typelib/kitchen.tlb"));
  const qint64 types = SegmentOffset(bytes, 0);
  const int appliance = IndexOf(Kitchen(), "IAppliance"), kettle = IndexOf(Kitchen(), "IKettle");
  Poke32(bytes, types + appliance * 100 + 0x54, kettle * 100);  // IAppliance now derives from IKettle
  const TypeLibrary library = ReadTypeLibrary(bytes, "circle.tlb");
  EXPECT_THROW(library.Members(kettle), vb::Error);
  EXPECT_THROW(library.Members(IndexOf(library, "Kettle")), vb::Error);
}

TEST(TypeLibraryMembers, AliasesInACircleAreAnError) {
  TypeInfo a, b;
  a.name = "A";
  b.name = "B";
  a.kind = b.kind = TypeKind::Alias;
  a.alias_of.var_type = b.alias_of.var_type = VarType::UserDefined;
  a.alias_of.type.index = 1;
  b.alias_of.type.index = 0;
  LibraryAttributes attributes;
  attributes.name = "Loop";
  const TypeLibrary library(attributes, {a, b}, {}, {});
  EXPECT_THROW(library.ResolveAliases(a.alias_of), vb::Error);
}

TEST(TypeLibraryReader, SurvivesMutatedFiles) {
  const QByteArray kitchen = test::ReadFile(test::FixturePath("typelib/kitchen.tlb"));
  const QByteArray image = test::MakePeImage({{"TYPELIB", 0, 1, kitchen}});
  int read = 0, refused = 0;
  for (const QByteArray& original : {kitchen, image}) {
    for (const QByteArray& bytes : test::Mutations(original, 20240611, 1500)) {
      try {
        const TypeLibrary library = ReadTypeLibrary(bytes, "mutant.tlb");
        // What reads must also answer every question without harm.
        for (int i = 0; i < int(library.Types().size()); ++i) {
          try {
            library.MemberEntries(i);
            if (library.GetTypeKind(i) == TypeKind::Coclass) library.Events(i);
            if (library.GetTypeKind(i) == TypeKind::Alias) library.ResolveAliases(library.Type(i).alias_of);
          } catch (const vb::Error&) {
          }
        }
        library.GlobalMembers();
        ++read;
      } catch (const vb::Error&) {
        ++refused;
      }
    }
  }
  // Both outcomes must occur, or the mutations did not reach the reader.
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}
