#include "branches/library_rules.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>

#include "platform/vb/error.h"

namespace branches {
namespace {

using typelib::Member;
using typelib::MemberEntry;
using typelib::Parameter;
using typelib::TypeDesc;
using typelib::TypeKind;
using typelib::TypeLibrary;
using typelib::VarType;

bool NameBefore(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

/// The member an entry is described by: a property's Get when it has one, else its first.
const Member* DescribingMember(const MemberEntry& entry) {
  if (entry.members.empty()) return nullptr;
  for (const Member* member : entry.members) {
    if (member->kind == typelib::MemberKind::PropertyGet) return member;
  }
  return entry.members.front();
}

/// The name of a declared type as a declaration writes it: its own, or its library's and its own for a type of
/// another library; "?" when it cannot be had.
QString DeclaredTypeName(const TypeLibrary& library, const typelib::TypeRef& ref, const ImportResolver& resolve) {
  if (ref.IsLocal()) return library.Type(ref.index).name;
  if (ref.IsImported() && resolve) {
    if (const std::optional<typelib::ExternalType> external = resolve(ref)) {
      return external->library->Name() + u'.' + external->Name();
    }
  }
  const QString known = library.TypeName(ref);
  return known.isEmpty() ? QStringLiteral("?") : known;
}

/// The kind of a declared type with aliases followed, and the type reached; kind 8 when it cannot be known.
std::pair<int, const typelib::TypeInfo*> ResolvedKind(const TypeLibrary& library, const typelib::TypeRef& ref,
                                                      const ImportResolver& resolve) {
  const typelib::TypeInfo* info = nullptr;
  if (ref.IsLocal()) {
    info = &library.Type(ref.index);
  } else if (ref.IsImported() && resolve) {
    if (const std::optional<typelib::ExternalType> external = resolve(ref)) {
      // The other library is kept alive by its cache; only its kind is read here.
      info = &external->Info();
    }
  }
  for (int hops = 0; info && info->kind == TypeKind::Alias && hops < 64; ++hops) {
    info =
        info->alias_of.IsNamed() && info->alias_of.type.IsLocal() ? &library.Type(info->alias_of.type.index) : nullptr;
  }
  return {info ? int(info->kind) : 8, info};
}

QString BasicName(VarType type) {
  const QString name = typelib::BasicTypeName(type);
  return name.isEmpty() ? VariantTypeText(int(type)) : name;
}

QString ValueText(const typelib::Value& value) {
  if (value.var_type == VarType::Boolean) return value.data.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  if (value.data.typeId() == QMetaType::Double) return QString::number(value.data.toDouble());
  return value.data.toString();
}

QString ParameterText(const TypeLibrary& library, const Parameter& parameter, bool param_array,
                      const ImportResolver& resolve) {
  const TypeDesc& type = parameter.type;
  const bool optional = parameter.IsOptional() || param_array;
  QString text;
  if (optional) text += param_array ? QStringLiteral("[ParamArray ") : QStringLiteral("[");
  const typelib::TypeInfo* enum_type = nullptr;
  if (type.IsNamed()) {
    const auto [kind, resolved] = ResolvedKind(library, type.type, resolve);
    bool by_val = false;
    if (kind == int(TypeKind::Record)) {
      by_val = false;
    } else if (kind == int(TypeKind::Interface) || kind == int(TypeKind::Dispatch) || kind == int(TypeKind::Coclass)) {
      by_val = type.pointer_level == 1;
    } else {
      by_val = type.pointer_level == 0;
    }
    if (kind == int(TypeKind::Enum)) enum_type = resolved;
    if (by_val) text += QStringLiteral("ByVal ");
    text += parameter.name;
    if (type.IsArray()) text += QStringLiteral("()");
    text += QStringLiteral(" As ") + DeclaredTypeName(library, type.type, resolve);
  } else {
    if (type.pointer_level == 0) text += QStringLiteral("ByVal ");
    text += parameter.name;
    if (type.var_type != VarType::Variant) {
      text += (type.IsArray() ? QStringLiteral("() As ") : QStringLiteral(" As ")) + BasicName(type.var_type);
    }
  }
  if (optional) {
    if ((parameter.flags & typelib::ParamFlag::HasDefault) && parameter.default_value) {
      text += DefaultValueText(*parameter.default_value, enum_type);
    }
    text += u']';
  }
  return text;
}

QString HexOf(const typelib::Value& value) {
  const qint64 number = value.data.toLongLong();
  const quint64 bits = value.var_type == VarType::Integer ? quint64(number) & 0xFFFF : quint64(number) & 0xFFFFFFFF;
  return QString::number(bits, 16).toUpper();
}

QString OwnerName(const TypeLibrary& library, int type, const Member* member) {
  if (type >= 0) return library.Type(type).name;
  for (const typelib::TypeInfo& info : library.Types()) {
    for (const Member& candidate : info.members) {
      if (&candidate == member) return info.name;
    }
  }
  return kUnqualified;
}

QString VariantOf(const TypeLibrary& library, const TypeDesc& type) {
  if (type.IsNamed()) return DeclaredTypeName(library, type.type, {});
  return VariantTypeText(int(type.var_type) | (type.IsArray() ? 0x2000 : 0));
}

NodeSpec Detail(const QString& parent, const QString& suffix, const QString& text, Image image) {
  return {parent, parent + suffix, text, image, {}, Image::None};
}

}  // namespace

std::vector<ListedType> ListTypes(const TypeLibrary& library) {
  std::vector<ListedType> types;
  for (int i = 0; i < int(library.Types().size()); ++i) {
    const typelib::TypeInfo& info = library.Type(i);
    if (info.flags & (typelib::TypeFlag::Hidden | typelib::TypeFlag::Restricted)) continue;
    types.push_back({info.name, i});
  }
  if (!library.GlobalMembers().empty()) types.push_back({kUnqualified, -1});
  std::stable_sort(types.begin(), types.end(),
                   [](const ListedType& a, const ListedType& b) { return NameBefore(a.name, b.name); });
  return types;
}

std::vector<NodeSpec> ReferenceClassNodes(const QString& objects_key, const TypeLibrary& library) {
  std::vector<NodeSpec> nodes;
  const std::vector<ListedType> types = ListTypes(library);
  for (std::size_t i = 0; i < types.size(); ++i) {
    const bool globals = types[i].type < 0;
    const QString key = objects_key + QString::number(i);
    NodeSpec spec = OfKind(BranchKind::ReferenceClass,
                           {objects_key, key, globals ? QStringLiteral("<Globals>") : types[i].name,
                            globals ? Image::Globals : TypeKindText(int(library.GetTypeKind(types[i].type))).image,
                            QStringLiteral("REFCLASSESEXPANDER"), Image::None});
    spec.library_type = types[i].type;
    nodes.push_back(std::move(spec));
    nodes.push_back(Placeholder(key, key + QStringLiteral("CX"), QStringLiteral("Ex"), Image::Project));
  }
  return nodes;
}

QString DefaultValueText(const typelib::Value& value, const typelib::TypeInfo* enum_type) {
  if (enum_type) {
    const qint64 number = value.data.toLongLong();
    for (const Member& member : enum_type->members) {
      if (member.value && member.value->data.toLongLong() == number) return QStringLiteral(" = ") + member.name;
    }
    return {};
  }
  switch (value.var_type) {
    case VarType::Date: {
      const double days = value.data.toDouble();
      if (days == 0) return {};
      const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
      const QDate date = epoch.addSecs(qint64(days * 86400)).date();
      return QStringLiteral(" = #") + QLocale().toString(date, QLocale::ShortFormat) + u'#';
    }
    case VarType::String: {
      const QString text = value.data.toString();
      return text.isEmpty() ? QString() : QStringLiteral(" = \"") + text + u'"';
    }
    case VarType::Boolean:
      return QStringLiteral(" = ") + ValueText(value);
    default:
      if (!value.data.isValid() || value.data.toDouble() == 0) return {};
      return QStringLiteral(" = ") + ValueText(value);
  }
}

Prototype MemberPrototype(const TypeLibrary& library, int type, const MemberEntry& entry,
                          const ImportResolver& resolve) {
  Prototype prototype;
  const Member* member = DescribingMember(entry);
  if (!member) return prototype;
  const bool constant = member->kind == typelib::MemberKind::Constant;
  const VarType returned = member->type.var_type;
  QString text;
  if (constant) {
    text = QStringLiteral("Const ");
  } else if (entry.invoke_kinds == typelib::InvokeKind::Method || entry.invoke_kinds == typelib::InvokeKind::Event) {
    text = returned == VarType::Void || returned == VarType::HResult ? QStringLiteral("Sub ")
                                                                     : QStringLiteral("Function ");
  } else {
    text = QStringLiteral("Property ");
  }
  text += member->name;

  // The value of a Let or Set is no parameter of the property as it is written.
  std::vector<const Parameter*> parameters;
  for (const Parameter& parameter : member->parameters) {
    if (!parameter.name.isEmpty() ||
        (member->kind != typelib::MemberKind::PropertyLet && member->kind != typelib::MemberKind::PropertySet)) {
      parameters.push_back(&parameter);
    }
  }
  if (!parameters.empty()) {
    QStringList texts;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      const bool param_array = member->param_array && i + 1 == parameters.size();
      texts << ParameterText(library, *parameters[i], param_array, resolve);
    }
    text += u'(' + texts.join(QStringLiteral(", ")) + u')';
  }

  if (constant) {
    if (member->value) {
      text += QStringLiteral(" = ") + ValueText(*member->value);
      const VarType kind = member->value->var_type;
      const qint64 number = member->value->data.toLongLong();
      if ((kind == VarType::Integer || kind == VarType::Long) && (number < 0 || number > 15)) {
        text += QStringLiteral(" (&H") + HexOf(*member->value) + u')';
      }
    }
  } else if (member->type.IsNamed()) {
    text += QStringLiteral(" As ") + DeclaredTypeName(library, member->type.type, resolve);
    if (member->type.IsArray()) text += QStringLiteral("()");
  } else if (returned != VarType::Variant && returned != VarType::Void && returned != VarType::HResult) {
    text += (member->type.IsArray() ? QStringLiteral("() As ") : QStringLiteral(" As ")) + BasicName(returned);
  }

  prototype.text = text;
  prototype.member_of = QStringLiteral("Member of ") + library.Name() + u'.' + OwnerName(library, type, member);
  prototype.help = member->help_string;
  return prototype;
}

PrototypeParts SplitPrototype(const QString& prototype) {
  PrototypeParts parts;
  const qsizetype open = prototype.indexOf(u'(');
  QString cut = prototype;
  if (open >= 0) {
    parts.parameters = prototype.mid(open);
    cut = prototype.left(open);
  } else {
    parts.parameters = QStringLiteral("()");
  }
  parts.tag = cut;
  const qsizetype blank = cut.indexOf(u' ');
  if (blank >= 0) {
    parts.first_word = cut.left(blank);
    parts.name_part = cut.mid(blank + 1);
  } else {
    parts.name_part = cut;
  }
  return parts;
}

std::vector<MemberEntry> SortedMembers(const TypeLibrary& library, int type) {
  std::vector<MemberEntry> entries = type >= 0 ? library.MemberEntries(type) : library.GlobalMembers();
  std::erase_if(entries, [](const MemberEntry& entry) {
    return std::all_of(entry.members.begin(), entry.members.end(),
                       [](const Member* member) { return member->IsHidden(); });
  });
  std::stable_sort(entries.begin(), entries.end(),
                   [](const MemberEntry& a, const MemberEntry& b) { return NameBefore(a.name, b.name); });
  return entries;
}

std::vector<NodeSpec> ClassMemberNodes(const QString& class_key, const TypeLibrary& library, int type,
                                       const ImportResolver& resolve) {
  std::vector<NodeSpec> nodes;
  const std::vector<MemberEntry> entries = SortedMembers(library, type);
  for (std::size_t j = 0; j < entries.size(); ++j) {
    const KindText kind = InvokeKindText(entries[j].invoke_kinds);
    const Prototype prototype = MemberPrototype(library, type, entries[j], resolve);
    const PrototypeParts parts = SplitPrototype(prototype.text);
    const bool constant = parts.first_word == QLatin1StringView("Const");
    const QString key = class_key + QStringLiteral("CM") + QString::number(j);
    nodes.push_back(
        OfKind(BranchKind::ClassMember,
               {class_key, key, parts.name_part, constant ? Image::EnumEntry : kind.image, parts.tag, Image::None}));
    nodes.push_back(
        Detail(key, QStringLiteral("P1"), QStringLiteral("HelpString - ") + prototype.help, Image::HelpString));
    if (!constant) {
      nodes.push_back(
          Detail(key, QStringLiteral("P2"), QStringLiteral("Parameters - ") + parts.parameters, Image::PrivateArray));
    }
    nodes.push_back(
        Detail(key, QStringLiteral("P3"), QStringLiteral("Reference - ") + prototype.member_of, Image::Object));
    nodes.push_back(Detail(key, QStringLiteral("P4"),
                           QStringLiteral("Types - ") + kind.text + QStringLiteral(", ") + parts.first_word,
                           Image::ObjectBrowser));
  }
  return nodes;
}

namespace {

/// A parameter as a declaration writes it: no brackets, "Optional" and the default value in Basic's own words.
QString DeclaredParameter(const TypeLibrary& library, const Parameter& parameter, bool param_array,
                          const QString& fallback_name, const ImportResolver& resolve) {
  const TypeDesc& type = parameter.type;
  const QString name = parameter.name.isEmpty() ? fallback_name : parameter.name;
  if (param_array) return QStringLiteral("ParamArray ") + name + QStringLiteral("() As Variant");
  QString text = parameter.IsOptional() ? QStringLiteral("Optional ") : QString();
  const typelib::TypeInfo* enum_type = nullptr;
  bool by_val = false;
  QString type_name;
  if (type.IsNamed()) {
    const auto [kind, resolved] = ResolvedKind(library, type.type, resolve);
    if (kind == int(TypeKind::Interface) || kind == int(TypeKind::Dispatch) || kind == int(TypeKind::Coclass)) {
      by_val = type.pointer_level == 1;
    } else if (kind != int(TypeKind::Record)) {
      by_val = type.pointer_level == 0;
    }
    if (kind == int(TypeKind::Enum)) enum_type = resolved;
    type_name = DeclaredTypeName(library, type.type, resolve);
    // A type that cannot be named is declared as what any value fits in.
    if (type_name == QLatin1StringView("?")) type_name = QStringLiteral("Variant");
  } else {
    by_val = type.pointer_level == 0;
    type_name = BasicName(type.var_type);
    if (type.var_type == VarType::Empty || type_name.isEmpty()) type_name = QStringLiteral("Variant");
  }
  // An array is never passed by value.
  if (by_val && !type.IsArray()) text += QStringLiteral("ByVal ");
  text += name;
  if (type.IsArray()) text += QStringLiteral("()");
  text += QStringLiteral(" As ") + type_name;
  if (parameter.IsOptional() && (parameter.flags & typelib::ParamFlag::HasDefault) && parameter.default_value) {
    text += DefaultValueText(*parameter.default_value, enum_type);
  }
  return text;
}

QString DeclaredReturn(const TypeLibrary& library, const TypeDesc& type, const ImportResolver& resolve) {
  QString name;
  if (type.IsNamed()) {
    name = DeclaredTypeName(library, type.type, resolve);
    if (name == QLatin1StringView("?")) name = QStringLiteral("Variant");
  } else {
    name = BasicName(type.var_type);
    if (name.isEmpty()) name = QStringLiteral("Variant");
  }
  return QStringLiteral(" As ") + name + (type.IsArray() ? QStringLiteral("()") : QString());
}

}  // namespace

std::vector<HandlerDeclaration> HandlerDeclarations(const TypeLibrary& library, const MemberEntry& entry,
                                                    const ImportResolver& resolve) {
  std::vector<HandlerDeclaration> declarations;
  for (const Member* member : entry.members) {
    std::vector<std::pair<QString, bool>> keywords;  // keyword, whether it returns the member's type
    switch (member->kind) {
      case typelib::MemberKind::Method: {
        const VarType returned = member->type.var_type;
        const bool sub = returned == VarType::Void || returned == VarType::HResult;
        keywords.emplace_back(sub ? QStringLiteral("Sub") : QStringLiteral("Function"), !sub);
        break;
      }
      case typelib::MemberKind::PropertyGet:
        keywords.emplace_back(QStringLiteral("Property Get"), true);
        break;
      case typelib::MemberKind::PropertyLet:
        keywords.emplace_back(QStringLiteral("Property Let"), false);
        break;
      case typelib::MemberKind::PropertySet:
        keywords.emplace_back(QStringLiteral("Property Set"), false);
        break;
      case typelib::MemberKind::Field:
      case typelib::MemberKind::DispatchProperty: {
        // A variable of an interface is implemented as a property that can be read and written.
        keywords.emplace_back(QStringLiteral("Property Get"), true);
        const auto [kind, resolved] =
            member->type.IsNamed() ? ResolvedKind(library, member->type.type, resolve) : std::pair{0, nullptr};
        Q_UNUSED(resolved);
        const bool object = member->type.var_type == VarType::Object || member->type.var_type == VarType::Unknown ||
                            kind == int(TypeKind::Interface) || kind == int(TypeKind::Dispatch) ||
                            kind == int(TypeKind::Coclass);
        keywords.emplace_back(object ? QStringLiteral("Property Set") : QStringLiteral("Property Let"), false);
        break;
      }
      case typelib::MemberKind::Constant:
        break;
    }
    for (const auto& [keyword, returns] : keywords) {
      HandlerDeclaration declaration;
      declaration.keyword = keyword;
      const bool variable =
          member->kind == typelib::MemberKind::Field || member->kind == typelib::MemberKind::DispatchProperty;
      for (std::size_t i = 0; i < member->parameters.size(); ++i) {
        const bool last = i + 1 == member->parameters.size();
        declaration.parameters << DeclaredParameter(library, member->parameters[i], member->param_array && last,
                                                    QStringLiteral("RHS"), resolve);
      }
      if (variable && !returns) {
        Parameter value;
        value.type = member->type;
        value.name = QStringLiteral("RHS");
        declaration.parameters << DeclaredParameter(library, value, false, QStringLiteral("RHS"), resolve);
      }
      if (returns) declaration.returns = DeclaredReturn(library, member->type, resolve);
      declarations.push_back(std::move(declaration));
    }
  }
  return declarations;
}

std::vector<ClassEvent> ClassEvents(const TypeLibrary& library, int type, const QString& prefix,
                                    const std::function<bool(const QString&)>& has_procedure, bool members_instead) {
  std::vector<MemberEntry> entries;
  if (members_instead) {
    entries = SortedMembers(library, type);
  } else if (library.GetTypeKind(type) == TypeKind::Coclass) {
    entries = library.Events(type);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const MemberEntry& a, const MemberEntry& b) { return NameBefore(a.name, b.name); });
  }
  std::vector<ClassEvent> events;
  for (MemberEntry& entry : entries) {
    ClassEvent event;
    event.type = type;
    event.procedure = prefix + u'_' + entry.name;
    event.has_procedure = has_procedure && has_procedure(event.procedure);
    event.entry = std::move(entry);
    events.push_back(std::move(event));
  }
  return events;
}

EventNodes ClassEventNodes(const QString& node_key, const TypeLibrary& library, const std::vector<ClassEvent>& events,
                           int first_number, const ImportResolver& resolve) {
  EventNodes result;
  result.next_number = first_number;
  for (const ClassEvent& event : events) {
    // The events of a coclass are its default source interface's; the prototype names the class.
    const Prototype prototype = MemberPrototype(library, event.type, event.entry, resolve);
    const PrototypeParts parts = SplitPrototype(prototype.text);
    const KindText kind = InvokeKindText(event.entry.invoke_kinds);
    const QString key = node_key + QStringLiteral("OP") + QString::number(result.next_number++);
    result.nodes.push_back(OfKind(
        BranchKind::Event, {node_key, key, parts.name_part, event.has_procedure ? Image::WithEvent : Image::Event,
                            parts.tag, Image::None, event.procedure}));
    result.nodes.push_back(
        Detail(key, QStringLiteral("P1"), QStringLiteral("HelpString - ") + prototype.help, Image::HelpString));
    result.nodes.push_back(
        Detail(key, QStringLiteral("P2"), QStringLiteral("Parameters - ") + parts.parameters, Image::PrivateArray));
    result.nodes.push_back(
        Detail(key, QStringLiteral("P3"), QStringLiteral("Reference - ") + prototype.member_of, Image::Object));
    result.nodes.push_back(Detail(key, QStringLiteral("P4"),
                                  QStringLiteral("Types - ") + kind.text + QStringLiteral(", ") + parts.first_word,
                                  Image::ObjectBrowser));
  }
  return result;
}

EventNodes ClassModuleEventNodes(const QString& node_key, const std::function<bool(const QString&)>& has_procedure,
                                 int first_number) {
  struct Fixed {
    const char* procedure;
    const char* tag;
    const char* help;
  };
  static constexpr Fixed fixed[] = {
      {"Class_Initialize", "Sub Initialize", "an application creates an instance of this class"},
      {"Class_Terminate", "Sub Terminate", "all references to an instance of this class are removed from memory"},
  };
  EventNodes result;
  result.next_number = first_number;
  for (const Fixed& event : fixed) {
    const QString procedure = QString::fromUtf8(event.procedure);
    const QString key = node_key + QStringLiteral("OP") + QString::number(result.next_number++);
    const bool exists = has_procedure && has_procedure(procedure);
    result.nodes.push_back(
        OfKind(BranchKind::Event, {node_key, key, procedure, exists ? Image::WithEvent : Image::Event,
                                   QString::fromUtf8(event.tag), Image::None, procedure}));
    result.nodes.push_back(Detail(key, QStringLiteral("P1"),
                                  QStringLiteral("HelpString - Occurs when ") + QString::fromUtf8(event.help),
                                  Image::HelpString));
    result.nodes.push_back(Detail(key, QStringLiteral("P2"), QStringLiteral("Parameters - ()"), Image::PrivateArray));
    result.nodes.push_back(
        Detail(key, QStringLiteral("P3"), QStringLiteral("Reference - Member of VB.Class"), Image::Object));
    result.nodes.push_back(
        Detail(key, QStringLiteral("P4"), QStringLiteral("Types - Event Sub"), Image::ObjectBrowser));
  }
  return result;
}

QString FindClassLibrary(const std::vector<ide::Reference>& references, const QString& class_name,
                         const std::function<std::shared_ptr<const TypeLibrary>(const ide::Reference&)>& open) {
  for (const ide::Reference& reference : references) {
    if (reference.kind == ide::ReferenceKind::Project || reference.IsBroken()) continue;
    std::shared_ptr<const TypeLibrary> library;
    try {
      library = open(reference);
    } catch (const vb::Error&) {
      continue;  // a file that is no type library hides nothing behind it
    }
    if (!library) continue;
    const std::optional<int> type = library->FindType(class_name);
    if (type && library->GetTypeKind(*type) == TypeKind::Coclass) return reference.name;
  }
  return {};
}

LibraryClass LibraryAndClass(const QString& qualified, const QString& class_name) {
  for (const QString& name : {qualified, class_name}) {
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) return {name.left(dot), name.mid(dot + 1)};
  }
  return {QStringLiteral("VB"), class_name};
}

ObjectMembers ObjectMemberNodes(const QString& parent_key, const TypeLibrary& library, int type, int first_count) {
  ObjectMembers result;
  int interface_index = type;
  if (library.GetTypeKind(type) == TypeKind::Coclass) {
    const std::optional<typelib::TypeRef> default_interface = library.DefaultInterface(type);
    if (!default_interface || !default_interface->IsLocal()) return result;
    interface_index = default_interface->index;
  }
  const typelib::TypeInfo& own_type = library.Type(interface_index);

  struct Entry {
    QString text;
    const Member* member = nullptr;
    bool own = false;
  };
  std::vector<Entry> entries;
  for (const Member& member : own_type.members) entries.push_back({member.name, &member, true});
  for (const Member* member : library.Members(interface_index)) {
    if (member >= own_type.members.data() && member < own_type.members.data() + own_type.members.size()) continue;
    QStringList parameters;
    for (const Parameter& parameter : member->parameters) {
      parameters << parameter.name + QStringLiteral(" As ") + VariantOf(library, parameter.type);
    }
    entries.push_back({member->name + u'(' + parameters.join(QStringLiteral(", ")) + u')', member, false});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return NameBefore(a.text, b.text); });

  result.count = 0;
  QString previous;
  bool any = false;
  for (const Entry& entry : entries) {
    const QString& name = entry.member->name;
    // One node for each name: the accessors of a property and the inherited copy of a member meet here.
    if (any && name == previous) continue;
    any = true;
    previous = name;
    const QString key = parent_key + QStringLiteral("OM") + QString::number(first_count + result.count++);
    result.nodes.push_back(
        OfKind(BranchKind::ObjectMember, {parent_key, key, name, Image::PublicMethod, name, Image::None}));
    if (!entry.own) continue;
    const std::size_t member_node = result.nodes.size() - 1;
    const Member& member = *entry.member;
    result.nodes.push_back(
        Detail(key, QStringLiteral("P1"), QStringLiteral("CustomDataCollection - 0"), Image::Property));
    if (!member.dll_entry.isEmpty() || member.dll_ordinal >= 0) {
      result.nodes.push_back(
          Detail(key, QStringLiteral("P2"), QStringLiteral("DLL Name - ") + own_type.dll_name, Image::Property));
      result.nodes.push_back(
          Detail(key, QStringLiteral("P3"), QStringLiteral("DLL Entry - ") + member.dll_entry, Image::Property));
      result.nodes.push_back(Detail(key, QStringLiteral("P4"),
                                    QStringLiteral("DLL Ordinal - ") + QString::number(member.dll_ordinal),
                                    Image::Property));
    }
    result.nodes.push_back(Detail(key, QStringLiteral("P5"),
                                  QStringLiteral("HelpFile - ") + library.Attributes().help_file, Image::Property));
    result.nodes.push_back(
        Detail(key, QStringLiteral("P6"), QStringLiteral("HelpString - ") + member.help_string, Image::Property));
    result.nodes.push_back(Detail(key, QStringLiteral("P7"),
                                  QStringLiteral("InvokeKind - ") + InvokeKindText(member.InvokeKinds()).text,
                                  Image::Property));
    result.nodes.push_back(
        Detail(key, QStringLiteral("P8"), QStringLiteral("MemberId - ") + QString::number(member.id), Image::Property));
    const QString parameters_key = key + QStringLiteral("P9");
    const std::size_t parameters_node = result.nodes.size();
    result.nodes.push_back(Detail(key, QStringLiteral("P9"), QStringLiteral("Parameters"), Image::Property));
    QStringList texts;
    for (const Parameter& parameter : member.parameters) {
      QString text = parameter.name + QStringLiteral(" As ") + VariantOf(library, parameter.type);
      if (parameter.flags & typelib::ParamFlag::Optional) text = u'[' + text + u']';
      texts << text;
      result.nodes.push_back(Detail(parameters_key, u'V' + QString::number(texts.size()), text, Image::Property));
    }
    result.nodes.push_back(Detail(key, QStringLiteral("PA"),
                                  QStringLiteral("ReturnType - ") + VariantOf(library, member.type), Image::Property));
    const QString list = texts.join(QStringLiteral(", "));
    result.nodes[member_node].text = name + u'(' + list + u')';
    result.nodes[parameters_node].text =
        QStringLiteral("Parameters (") + QString::number(texts.size()) + QStringLiteral(") - ") + list;
  }
  return result;
}

}  // namespace branches
