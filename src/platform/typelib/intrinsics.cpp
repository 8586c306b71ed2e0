#include "platform/typelib/intrinsics.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <set>

#include "platform/vb/error.h"

namespace typelib {

namespace {

[[noreturn]] void Fail(const QString& what) {
  throw vb::Error(vb::ErrorNumber::BadFileFormat, QStringLiteral("The catalogue of intrinsic classes: %1").arg(what));
}

std::optional<VarType> BasicType(const QString& name) {
  static const QHash<QString, VarType> types = {
      {"Integer", VarType::Integer}, {"Long", VarType::Long},         {"Single", VarType::Single},
      {"Double", VarType::Double},   {"Currency", VarType::Currency}, {"Date", VarType::Date},
      {"String", VarType::String},   {"Object", VarType::Object},     {"Boolean", VarType::Boolean},
      {"Variant", VarType::Variant}, {"Byte", VarType::Byte},
  };
  const auto found = types.constFind(name);
  if (found == types.cend()) return std::nullopt;
  return *found;
}

// A type as a declaration names it; by reference adds the pointer that Basic's ByRef stands for.
TypeDesc TypeNamed(const QString& name, bool by_reference, const QHash<QString, int>& types) {
  TypeDesc desc;
  if (const auto basic = BasicType(name)) {
    desc.var_type = *basic;
  } else if (const auto named = types.constFind(name); named != types.cend()) {
    desc.var_type = VarType::UserDefined;
    desc.type.index = *named;
    desc.pointer_level = 1;  // an object is held through a pointer even by value
  } else {
    Fail(QStringLiteral("unknown type %1").arg(name));
  }
  if (by_reference) ++desc.pointer_level;
  return desc;
}

Parameter ParseParameter(const QString& text, const QHash<QString, int>& types) {
  static const QRegularExpression pattern(QStringLiteral(
      R"(^\s*(Optional\s+)?(ByVal\s+|ByRef\s+)?(ParamArray\s+)?(\w+)(\(\))?(?:\s+As\s+(\w+))?(?:\s*=\s*(.+?))?\s*$)"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) Fail(QStringLiteral("cannot read the parameter \"%1\"").arg(text));
  Parameter parameter;
  parameter.name = match.captured(4);
  const bool by_value = match.captured(2).trimmed() == QLatin1String("ByVal");
  const QString type = match.captured(6).isEmpty() ? QStringLiteral("Variant") : match.captured(6);
  parameter.type = TypeNamed(type, !by_value, types);
  parameter.type.safe_array = !match.captured(5).isEmpty() || !match.captured(3).isEmpty();
  parameter.flags = ParamFlag::In;
  if (!match.captured(1).isEmpty()) parameter.flags |= ParamFlag::Optional;
  return parameter;
}

// A property's default as a value of the property's own type; a default of another kind is a mistake.
Value ToValue(const QJsonValue& json, VarType type, const QString& where) {
  const auto wrong = [&] { Fail(QStringLiteral("the default of %1 does not fit its type").arg(where)); };
  switch (type) {
    case VarType::Boolean:
      if (!json.isBool()) wrong();
      return {type, json.toBool()};
    case VarType::String:
      if (!json.isString()) wrong();
      return {type, json.toString()};
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long: {
      const double number = json.toDouble();
      if (!json.isDouble() || number != double(qint64(number))) wrong();
      return {type, qint64(number)};
    }
    case VarType::Single:
    case VarType::Double:
      if (!json.isDouble()) wrong();
      return {type, json.toDouble()};
    default:
      wrong();
  }
  return {};
}

// Entries of a list, with each "@group" replaced by the entries of that group.
std::vector<QJsonObject> Expand(const QJsonArray& list, const QJsonObject& groups) {
  std::vector<QJsonObject> entries;
  for (const auto& item : list) {
    if (item.isString()) {
      const QString name = item.toString();
      if (!groups.contains(name)) Fail(QStringLiteral("no group %1").arg(name));
      for (const auto& member : groups[name].toArray()) entries.push_back(member.toObject());
    } else {
      entries.push_back(item.toObject());
    }
  }
  return entries;
}

TypeInfo Interface(const QString& name, const QString& help, int flags) {
  TypeInfo info;
  info.name = name;
  info.kind = TypeKind::Dispatch;
  info.help_string = help;
  info.flags = flags | TypeFlag::Dispatchable;
  return info;
}

}  // namespace

Member ParseDeclaration(const QString& declaration, const QHash<QString, int>& types) {
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\s*(?:(Sub|Function)\s+)?(\w+)\s*(?:\((.*)\))?(?:\s+As\s+(\w+))?\s*$)"));
  const QRegularExpressionMatch match = pattern.match(declaration);
  if (!match.hasMatch()) Fail(QStringLiteral("cannot read \"%1\"").arg(declaration));
  Member member;
  member.name = match.captured(2);
  if (match.captured(1).isEmpty() &&
      (member.name == QLatin1String("Sub") || member.name == QLatin1String("Function"))) {
    Fail(QStringLiteral("\"%1\" has no name").arg(declaration));
  }
  const bool has_list = match.capturedStart(3) >= 0;
  const QString result = match.captured(4);
  if (!has_list && match.captured(1).isEmpty()) {
    // A property: "Caption As String".
    if (result.isEmpty()) Fail(QStringLiteral("the property %1 has no type").arg(member.name));
    member.kind = MemberKind::PropertyGet;
    member.type = TypeNamed(result, false, types);
    return member;
  }
  member.kind = MemberKind::Method;
  if (match.captured(1) == QLatin1String("Function")) {
    member.type = TypeNamed(result.isEmpty() ? QStringLiteral("Variant") : result, false, types);
  } else {
    if (!result.isEmpty()) Fail(QStringLiteral("the Sub or event %1 has a result").arg(member.name));
    member.type.var_type = VarType::Void;
  }
  const QString list = match.captured(3).trimmed();
  if (!list.isEmpty()) {
    const QStringList texts = list.split(u',');
    for (const QString& text : texts) member.parameters.push_back(ParseParameter(text, types));
    member.param_array = texts.last().trimmed().startsWith(QLatin1String("ParamArray "));
  }
  return member;
}

TypeLibrary ReadIntrinsicCatalogue(const QByteArray& json) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (document.isNull()) Fail(error.errorString());
  const QJsonObject root = document.object();
  const QJsonObject groups = root[QLatin1String("groups")].toObject();
  const QJsonArray helpers = root[QLatin1String("types")].toArray();
  const QJsonArray classes = root[QLatin1String("classes")].toArray();
  const QJsonArray enums = root[QLatin1String("enums")].toArray();
  const QJsonArray modules = root[QLatin1String("modules")].toArray();

  // Indexes first, so that any declaration may name any type: helper types, enums, then per class its coclass, its
  // interface and its event interface, then the modules.
  QHash<QString, int> types;
  for (const auto& helper : helpers) types.insert(helper[QLatin1String("name")].toString(), int(types.size()));
  for (const auto& entry : enums) types.insert(entry[QLatin1String("name")].toString(), int(types.size()));
  const int first_class = int(types.size());
  for (int i = 0; i < classes.size(); ++i)
    types.insert(classes[i][QLatin1String("name")].toString(), first_class + 3 * i);
  for (int i = 0; i < modules.size(); ++i) {
    types.insert(modules[i][QLatin1String("name")].toString(), first_class + 3 * int(classes.size()) + i);
  }

  std::vector<TypeInfo> library;
  int next_id = 1;
  // Names already given to the members of the interface being built: a catalogue that names one twice is wrong.
  std::set<QString> names;
  auto add_members = [&](TypeInfo& info, const QJsonArray& list, bool properties) {
    for (const QJsonObject& entry : Expand(list, groups)) {
      const QString declaration = entry[QLatin1String("decl")].toString();
      Member member = ParseDeclaration(declaration, types);
      if (properties != (member.kind == MemberKind::PropertyGet)) {
        Fail(QStringLiteral("%1 is in the wrong list of %2").arg(declaration, info.name));
      }
      member.id = next_id++;
      member.help_string = entry[QLatin1String("help")].toString();
      if (entry.contains(QLatin1String("default"))) {
        member.value = ToValue(entry[QLatin1String("default")], member.type.var_type, info.name + u'.' + member.name);
      }
      member.read_only = entry[QLatin1String("read_only")].toBool();
      if (entry.contains(QLatin1String("cat"))) {
        member.category = entry[QLatin1String("cat")].toString();
        if (!properties || !PropertyCategories().contains(member.category)) {
          Fail(QStringLiteral("%1.%2 has the category \"%3\", which is not one for properties")
                   .arg(info.name, member.name, member.category));
        }
      }
      if (!names.insert(member.name.toCaseFolded()).second) {
        Fail(QStringLiteral("%1 names %2 twice").arg(info.name, member.name));
      }
      if (properties && !member.read_only) {
        Member assign = member;
        assign.kind = member.type.IsNamed() || member.type.var_type == VarType::Object ? MemberKind::PropertySet
                                                                                       : MemberKind::PropertyLet;
        assign.parameters.push_back({{}, member.type, ParamFlag::In, std::nullopt});
        assign.type = TypeDesc{VarType::Void, 0, false, {}, {}};
        assign.value.reset();
        info.members.push_back(std::move(member));
        info.members.push_back(std::move(assign));
      } else {
        info.members.push_back(std::move(member));
      }
    }
  };

  // A constant of an enum or a module: a whole number, or a text.
  auto add_constants = [&](TypeInfo& info, const QJsonArray& list) {
    for (const auto& item : list) {
      const QJsonArray pair = item.toArray();
      Member member;
      member.name = pair.at(0).toString();
      member.kind = MemberKind::Constant;
      member.id = next_id++;
      member.help_string = pair.at(2).toString();
      const QJsonValue value = pair.at(1);
      if (member.name.isEmpty() || !(value.isString() || value.isDouble())) {
        Fail(QStringLiteral("a constant of %1 has no name or value").arg(info.name));
      }
      member.type.var_type = value.isString() ? VarType::String : VarType::Long;
      member.value = value.isString() ? ToValue(value, VarType::String, info.name + u'.' + member.name)
                                      : ToValue(value, VarType::Long, info.name + u'.' + member.name);
      if (!names.insert(member.name.toCaseFolded()).second) {
        Fail(QStringLiteral("%1 names %2 twice").arg(info.name, member.name));
      }
      info.members.push_back(std::move(member));
    }
  };

  for (const auto& helper : helpers) {
    TypeInfo info = Interface(helper[QLatin1String("name")].toString(), helper[QLatin1String("help")].toString(), 0);
    names.clear();
    add_members(info, helper[QLatin1String("methods")].toArray(), false);
    library.push_back(std::move(info));
  }
  for (const auto& entry : enums) {
    TypeInfo info;
    info.name = entry[QLatin1String("name")].toString();
    info.kind = TypeKind::Enum;
    info.help_string = entry[QLatin1String("help")].toString();
    names.clear();
    add_constants(info, entry[QLatin1String("values")].toArray());
    library.push_back(std::move(info));
  }
  for (int i = 0; i < classes.size(); ++i) {
    const QJsonObject object = classes[i].toObject();
    const QString name = object[QLatin1String("name")].toString();
    const int index = first_class + 3 * i;
    TypeInfo coclass;
    coclass.name = name;
    coclass.kind = TypeKind::Coclass;
    coclass.help_string = object[QLatin1String("help")].toString();
    coclass.flags = object[QLatin1String("control")].toBool() ? int(TypeFlag::Control) : 0;
    // The application object: its members are reached without naming it, and the library lists them as globals.
    if (object[QLatin1String("app_object")].toBool()) coclass.flags |= TypeFlag::AppObject;
    if (object[QLatin1String("hidden")].toBool()) coclass.flags |= TypeFlag::Hidden;
    coclass.interfaces = {{TypeRef{index + 1}, ImplementedInterface::Default},
                          {TypeRef{index + 2}, ImplementedInterface::Default | ImplementedInterface::Source}};
    TypeInfo main = Interface(u'_' + name, coclass.help_string, TypeFlag::Hidden);
    names.clear();
    add_members(main, object[QLatin1String("properties")].toArray(), true);
    add_members(main, object[QLatin1String("methods")].toArray(), false);
    TypeInfo events = Interface(QStringLiteral("__") + name, coclass.help_string, TypeFlag::Hidden);
    names.clear();
    add_members(events, object[QLatin1String("events")].toArray(), false);
    library.push_back(std::move(coclass));
    library.push_back(std::move(main));
    library.push_back(std::move(events));
  }
  for (const auto& entry : modules) {
    const QJsonObject object = entry.toObject();
    TypeInfo info;
    info.name = object[QLatin1String("name")].toString();
    info.kind = TypeKind::Module;
    info.help_string = object[QLatin1String("help")].toString();
    names.clear();
    add_members(info, object[QLatin1String("methods")].toArray(), false);
    add_constants(info, object[QLatin1String("constants")].toArray());
    library.push_back(std::move(info));
  }

  LibraryAttributes attributes;
  attributes.name = root[QLatin1String("library")].toString(QStringLiteral("VB"));
  attributes.help_string = root[QLatin1String("help")].toString(QStringLiteral("Visual Basic objects and procedures"));
  attributes.major = 6;
  return TypeLibrary(std::move(attributes), std::move(library), {}, {});
}

const QStringList& PropertyCategories() {
  static const QStringList categories = {
      QStringLiteral("Appearance"), QStringLiteral("Behavior"), QStringLiteral("Data"), QStringLiteral("DDE"),
      QStringLiteral("Font"),       QStringLiteral("List"),     QStringLiteral("Misc"), QStringLiteral("Position"),
      QStringLiteral("Scale"),      QStringLiteral("Text")};
  return categories;
}

TypeLibrary IntrinsicLibrary() { return BuiltInLibrary(QStringLiteral(":/typelib/intrinsics.json")); }

TypeLibrary BuiltInLibrary(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(QStringLiteral("%1 is not built into the program").arg(path));
  return ReadIntrinsicCatalogue(file.readAll());
}

std::vector<std::pair<QString, Value>> PropertyDefaults(const TypeLibrary& library, int coclass) {
  std::vector<std::pair<QString, Value>> defaults;
  for (const Member* member : library.Members(coclass)) {
    if (member->kind == MemberKind::PropertyGet && member->value) defaults.emplace_back(member->name, *member->value);
  }
  return defaults;
}

QStringList ObjectProperties(const TypeLibrary& library, int coclass) {
  QStringList names;
  for (const Member* member : library.Members(coclass)) {
    if (member->kind != MemberKind::PropertyGet || member->read_only || !member->type.IsNamed() ||
        !member->type.type.IsLocal())
      continue;
    const QString type = library.Type(member->type.type.index).name;
    if (type == QLatin1String("StdFont") || type == QLatin1String("StdPicture")) names << member->name;
  }
  return names;
}

TypeLibrary ProjectClassLibrary(const QString& library_name, const QString& class_name, const QStringList& events) {
  static const QRegularExpression qualified(QStringLiteral(R"(\bAs\s+\w+\.(\w+))"));
  static const QRegularExpression named(QStringLiteral(R"(\bAs\s+(\w+))"));
  QHash<QString, int> types;
  std::vector<TypeInfo> library;
  QStringList declarations;
  for (QString declaration : events) {
    declaration.replace(qualified, QStringLiteral("As \\1"));
    declarations << declaration;
    for (const QRegularExpressionMatch& match : named.globalMatch(declaration)) {
      const QString type = match.captured(1);
      if (BasicType(type) || types.contains(type) || type == class_name) continue;
      types.insert(type, int(library.size()));
      library.push_back(Interface(type, {}, 0));
    }
  }
  const int index = int(library.size());
  types.insert(class_name, index);
  TypeInfo coclass;
  coclass.name = class_name;
  coclass.kind = TypeKind::Coclass;
  coclass.interfaces = {{TypeRef{index + 1}, ImplementedInterface::Default},
                        {TypeRef{index + 2}, ImplementedInterface::Default | ImplementedInterface::Source}};
  TypeInfo main = Interface(u'_' + class_name, {}, TypeFlag::Hidden);
  TypeInfo source = Interface(QStringLiteral("__") + class_name, {}, TypeFlag::Hidden);
  int next_id = 1;
  for (const QString& declaration : declarations) {
    try {
      Member member = ParseDeclaration(declaration, types);
      if (member.kind != MemberKind::Method || member.type.var_type != VarType::Void) continue;
      member.id = next_id++;
      source.members.push_back(std::move(member));
    } catch (const vb::Error&) {
      // An event that cannot be read has no handler written for it.
    }
  }
  library.push_back(std::move(coclass));
  library.push_back(std::move(main));
  library.push_back(std::move(source));
  LibraryAttributes attributes;
  attributes.name = library_name;
  return TypeLibrary(std::move(attributes), std::move(library), {}, {});
}

}  // namespace typelib
