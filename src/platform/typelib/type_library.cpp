#include "platform/typelib/type_library.h"

#include <QSet>
#include <ranges>

#include "platform/vb/error.h"

namespace typelib {

namespace {

// The standard interfaces and classes of the OLE library, which most libraries import by GUID.
struct KnownType {
  const char* guid;
  const char* name;
};
constexpr KnownType kKnownTypes[] = {
    {"{00000000-0000-0000-C000-000000000046}", "IUnknown"}, {"{00020400-0000-0000-C000-000000000046}", "IDispatch"},
    {"{BEF6E003-A874-101A-8BBA-00AA00300CAB}", "Font"},     {"{7BF80981-BF32-101A-8BBB-00AA00300CAB}", "Picture"},
    {"{0BE35203-8F91-11CE-9DE3-00AA004BB851}", "StdFont"},  {"{0BE35204-8F91-11CE-9DE3-00AA004BB851}", "StdPicture"},
};

bool IsBaseOfAutomation(const QUuid& guid) {
  static const QUuid unknown(QStringLiteral("{00000000-0000-0000-C000-000000000046}"));
  static const QUuid dispatch(QStringLiteral("{00020400-0000-0000-C000-000000000046}"));
  return guid == unknown || guid == dispatch;
}

}  // namespace

QString BasicTypeName(VarType type) {
  switch (type) {
    case VarType::Integer:
      return QStringLiteral("Integer");
    case VarType::Long:
      return QStringLiteral("Long");
    case VarType::Single:
      return QStringLiteral("Single");
    case VarType::Double:
      return QStringLiteral("Double");
    case VarType::Currency:
      return QStringLiteral("Currency");
    case VarType::Date:
      return QStringLiteral("Date");
    case VarType::String:
    case VarType::AnsiString:
    case VarType::WideString:
      return QStringLiteral("String");
    case VarType::Object:
      return QStringLiteral("Object");
    case VarType::Boolean:
      return QStringLiteral("Boolean");
    case VarType::Variant:
      return QStringLiteral("Variant");
    case VarType::Unknown:
      return QStringLiteral("Unknown");
    case VarType::Decimal:
      return QStringLiteral("Decimal");
    case VarType::Byte:
      return QStringLiteral("Byte");
    case VarType::Int:
      return QStringLiteral("Long");
    case VarType::Error:
      return QStringLiteral("Error");
    default:
      return {};
  }
}

int Member::InvokeKinds() const {
  switch (kind) {
    case MemberKind::Method:
      return InvokeKind::Method;
    case MemberKind::PropertyGet:
      return InvokeKind::PropertyGet;
    case MemberKind::PropertyLet:
      return InvokeKind::PropertyLet;
    case MemberKind::PropertySet:
      return InvokeKind::PropertySet;
    case MemberKind::Constant:
      return InvokeKind::Constant;
    case MemberKind::Field:
    case MemberKind::DispatchProperty:
      return read_only ? InvokeKind::PropertyGet : InvokeKind::PropertyGet | InvokeKind::PropertyLet;
  }
  return 0;
}

TypeLibrary::TypeLibrary(LibraryAttributes attributes, std::vector<TypeInfo> types,
                         std::vector<ImportedLibrary> libraries, std::vector<ImportedType> imported_types)
    : attributes_(std::move(attributes)),
      types_(std::move(types)),
      libraries_(std::move(libraries)),
      imported_types_(std::move(imported_types)) {
  index_by_name_.reserve(qsizetype(types_.size()));
  for (int i = 0; i < int(types_.size()); ++i) {
    const QString& name = types_[std::size_t(i)].name;
    if (!index_by_name_.contains(name)) index_by_name_.insert(name, i);
    const QUuid& guid = types_[std::size_t(i)].guid;
    if (!guid.isNull() && !index_by_guid_.contains(guid)) index_by_guid_.insert(guid, i);
  }
}

const TypeInfo& TypeLibrary::Type(int index) const {
  if (index < 0 || index >= int(types_.size())) {
    throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange,
                    QStringLiteral("%1 has no type %2").arg(attributes_.name).arg(index));
  }
  return types_[std::size_t(index)];
}

std::optional<int> TypeLibrary::FindType(const QString& name) const {
  const auto found = index_by_name_.constFind(name);
  if (found == index_by_name_.cend()) return std::nullopt;
  return *found;
}

std::optional<int> TypeLibrary::FindType(const QUuid& guid) const {
  const auto found = index_by_guid_.constFind(guid);
  if (found == index_by_guid_.cend()) return std::nullopt;
  return *found;
}

const TypeInfo* TypeLibrary::Find(const TypeRef& ref) const {
  if (ref.index < 0 || ref.index >= int(types_.size())) return nullptr;
  return &types_[std::size_t(ref.index)];
}

QString TypeLibrary::TypeName(const TypeRef& ref) const {
  if (const TypeInfo* local = Find(ref)) return local->name;
  if (ref.import < 0 || ref.import >= int(imported_types_.size())) return {};
  const ImportedType& imported = imported_types_[std::size_t(ref.import)];
  if (imported.guid.isNull()) return {};
  for (const KnownType& known : kKnownTypes) {
    if (imported.guid == QUuid(QLatin1String(known.guid))) return QLatin1String(known.name);
  }
  return {};
}

QString TypeLibrary::ExternalLibraryFile(const TypeRef& ref) const {
  if (ref.import < 0 || ref.import >= int(imported_types_.size())) return {};
  const int library = imported_types_[std::size_t(ref.import)].library;
  if (library < 0 || library >= int(libraries_.size())) return {};
  return libraries_[std::size_t(library)].file_name;
}

TypeDesc TypeLibrary::ResolveAliases(const TypeDesc& type) const {
  TypeDesc resolved = type;
  // A chain longer than the number of types must come round again.
  for (std::size_t steps = 0; steps <= types_.size(); ++steps) {
    const TypeInfo* target = resolved.IsNamed() ? Find(resolved.type) : nullptr;
    if (!target || target->kind != TypeKind::Alias) return resolved;
    TypeDesc next = target->alias_of;
    next.pointer_level += resolved.pointer_level;
    next.safe_array = next.safe_array || resolved.safe_array;
    if (next.bounds.empty()) next.bounds = resolved.bounds;
    resolved = std::move(next);
  }
  throw vb::Error(vb::ErrorNumber::BadFileFormat,
                  QStringLiteral("%1: the aliases of %2 form a circle").arg(attributes_.name, TypeName(type.type)));
}

void TypeLibrary::CollectInherited(int type, std::vector<const Member*>& out) const {
  // Walk up to the root first, so that base members come before the derived ones, as in the vtable.
  std::vector<const TypeInfo*> chain;
  QSet<int> seen;
  for (int current = type; current >= 0 && current < int(types_.size());) {
    if (seen.contains(current)) {
      throw vb::Error(
          vb::ErrorNumber::BadFileFormat,
          QStringLiteral("%1: %2 inherits from itself").arg(attributes_.name, types_[std::size_t(type)].name));
    }
    seen.insert(current);
    const TypeInfo& info = types_[std::size_t(current)];
    if (IsBaseOfAutomation(info.guid)) break;
    chain.push_back(&info);
    if (info.kind != TypeKind::Interface && info.kind != TypeKind::Dispatch) break;
    current = info.base.index;
  }
  for (const auto* link : std::ranges::reverse_view(chain)) {
    for (const Member& member : link->members) out.push_back(&member);
  }
}

std::optional<TypeRef> TypeLibrary::DefaultInterface(int coclass) const {
  const TypeInfo& info = Type(coclass);
  const int mask = ImplementedInterface::Default | ImplementedInterface::Source;
  for (const ImplementedInterface& implemented : info.interfaces) {
    if ((implemented.flags & mask) == ImplementedInterface::Default) return implemented.type;
  }
  // Without a marked default, the first interface that is not a source is the default one.
  for (const ImplementedInterface& implemented : info.interfaces) {
    if (!(implemented.flags & ImplementedInterface::Source)) return implemented.type;
  }
  return std::nullopt;
}

std::optional<TypeRef> TypeLibrary::DefaultEventInterface(int coclass) const {
  const TypeInfo& info = Type(coclass);
  const int mask = ImplementedInterface::Default | ImplementedInterface::Source;
  for (const ImplementedInterface& implemented : info.interfaces) {
    if ((implemented.flags & mask) == mask) return implemented.type;
  }
  for (const ImplementedInterface& implemented : info.interfaces) {
    if (implemented.flags & ImplementedInterface::Source) return implemented.type;
  }
  return std::nullopt;
}

std::vector<const Member*> TypeLibrary::Members(int type) const {
  std::vector<const Member*> members;
  const TypeInfo& info = Type(type);
  if (info.kind == TypeKind::Coclass) {
    const std::optional<TypeRef> main = DefaultInterface(type);
    if (main && main->IsLocal()) CollectInherited(main->index, members);
  } else {
    CollectInherited(type, members);
  }
  return members;
}

std::vector<MemberEntry> TypeLibrary::MemberEntries(int type) const { return GroupByName(Members(type)); }

std::vector<MemberEntry> TypeLibrary::Events(int coclass) const {
  std::vector<const Member*> members;
  const std::optional<TypeRef> events = DefaultEventInterface(coclass);
  if (events && events->IsLocal()) CollectInherited(events->index, members);
  // The properties of an event interface are not raised.
  std::erase_if(members, [](const Member* member) { return member->kind != MemberKind::Method; });
  std::vector<MemberEntry> entries = GroupByName(members, InvokeKind::Event);
  for (MemberEntry& entry : entries) {
    // An event is raised, never read or assigned: only its being an event counts.
    entry.invoke_kinds = InvokeKind::Event;
  }
  return entries;
}

std::vector<MemberEntry> TypeLibrary::GlobalMembers() const {
  std::vector<const Member*> members;
  for (int i = 0; i < int(types_.size()); ++i) {
    const TypeInfo& info = types_[std::size_t(i)];
    if (info.kind == TypeKind::Coclass && (info.flags & TypeFlag::AppObject)) {
      const std::vector<const Member*> own = Members(i);
      members.insert(members.end(), own.begin(), own.end());
    } else if (info.kind == TypeKind::Module || info.kind == TypeKind::Enum) {
      for (const Member& member : info.members) members.push_back(&member);
    }
  }
  return GroupByName(members);
}

std::vector<MemberEntry> GroupByName(const std::vector<const Member*>& members, int extra_kinds) {
  std::vector<MemberEntry> entries;
  QHash<QString, std::size_t> position;
  for (const Member* member : members) {
    const QString key = member->name.toCaseFolded();
    const auto found = position.constFind(key);
    if (found == position.cend()) {
      position.insert(key, entries.size());
      entries.push_back({member->name, member->InvokeKinds() | extra_kinds, {member}});
    } else {
      MemberEntry& entry = entries[*found];
      entry.invoke_kinds |= member->InvokeKinds();
      entry.members.push_back(member);
    }
  }
  return entries;
}

}  // namespace typelib
