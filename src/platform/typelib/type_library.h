#pragma once
/// A type library as read from its file: its types with their members, parameters and declared types, and the
/// questions the branches ask of it (members with those inherited, events of a class, aliases resolved, globals).
/// Values only: a library never changes after it is read, so it can be shared between its users.

#include <QHash>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <optional>
#include <vector>

namespace typelib {

enum class TypeKind : int {
  Enum = 0,
  Record = 1,
  Module = 2,
  Interface = 3,
  Dispatch = 4,
  Coclass = 5,
  Alias = 6,
  Union = 7
};

/// Automation's variant type numbers, as stored.
enum class VarType : int {
  Empty = 0,
  Null = 1,
  Integer = 2,
  Long = 3,
  Single = 4,
  Double = 5,
  Currency = 6,
  Date = 7,
  String = 8,
  Object = 9,
  Error = 10,
  Boolean = 11,
  Variant = 12,
  Unknown = 13,
  Decimal = 14,
  SignedByte = 16,
  Byte = 17,
  UnsignedInteger = 18,
  UnsignedLong = 19,
  LongLong = 20,
  UnsignedLongLong = 21,
  Int = 22,
  UnsignedInt = 23,
  Void = 24,
  HResult = 25,
  Pointer = 26,
  SafeArray = 27,
  CArray = 28,
  UserDefined = 29,
  AnsiString = 30,
  WideString = 31,
};

/// The name of a basic type as Visual Basic writes it ("Long", "String"); empty for those it has no word for.
QString BasicTypeName(VarType type);

/// Type flags, as stored.
enum TypeFlag : int {
  AppObject = 0x1,
  Creatable = 0x2,
  Hidden = 0x10,
  Control = 0x20,
  Dual = 0x40,
  NonExtensible = 0x80,
  OleAutomation = 0x100,
  Restricted = 0x200,
  Dispatchable = 0x1000,
};

/// Which kinds of access a member name stands for; a property with Get and Let is 2 | 4.
enum InvokeKind : int {
  Method = 1,
  PropertyGet = 2,
  PropertyLet = 4,
  PropertySet = 8,
  Event = 16,
  Constant = 32,
};

/// Names a type: one of this library's, or an entry of its imported types.
struct TypeRef {
  int index = -1;   // in TypeLibrary::Types()
  int import = -1;  // in TypeLibrary::ImportedTypes()
  bool IsLocal() const { return index >= 0; }
  bool IsImported() const { return import >= 0; }
  bool IsNull() const { return index < 0 && import < 0; }
  bool operator==(const TypeRef&) const = default;
};

/// One dimension of a fixed-size array.
struct ArrayBound {
  int count = 0;
  int lower = 0;
  bool operator==(const ArrayBound&) const = default;
};

/// A declared type with its wrappings unfolded: `SAFEARRAY(BSTR)*` is String, a safe array, one pointer.
struct TypeDesc {
  VarType var_type = VarType::Empty;  // the element type; UserDefined when `type` names it
  int pointer_level = 0;
  bool safe_array = false;
  std::vector<ArrayBound> bounds;  // a C array of fixed size
  TypeRef type;

  bool IsNamed() const { return var_type == VarType::UserDefined; }
  bool IsArray() const { return safe_array || !bounds.empty(); }
};

/// A constant, a default value or custom data. Integers are qint64, texts QString, Single and Double double,
/// Boolean bool; Currency is a double in units, Date a double in days since 30 December 1899.
struct Value {
  VarType var_type = VarType::Empty;
  QVariant data;
};

enum ParamFlag : int { In = 0x1, Out = 0x2, Lcid = 0x4, RetVal = 0x8, Optional = 0x10, HasDefault = 0x20 };

struct Parameter {
  QString name;  // empty for the value of a Let or Set, and often for a return value
  TypeDesc type;
  int flags = 0;  // ParamFlag
  std::optional<Value> default_value;

  bool IsOptional() const { return flags & (ParamFlag::Optional | ParamFlag::HasDefault); }
};

enum class MemberKind { Method, PropertyGet, PropertyLet, PropertySet, Constant, Field, DispatchProperty };

/// A function or a variable of a type, seen as Basic sees it: a vtable function that returns HRESULT and hands its
/// result back through a `retval` parameter is a function of that result's type, and that parameter is gone.
struct Member {
  QString name;
  int id = 0;
  MemberKind kind = MemberKind::Method;
  TypeDesc type;  // what a function returns (Void for a Sub), or the type of a variable
  std::vector<Parameter> parameters;
  bool param_array = false;  // the last parameter takes the remaining arguments
  int flags = 0;             // as stored: 1 restricted, 0x40 hidden
  QString help_string;
  int help_context = 0;
  QString dll_entry;  // a module function's entry by name, or
  int dll_ordinal = -1;
  std::optional<Value> value;  // a constant's
  bool read_only = false;      // a variable's
  QString category;            // the group a property is listed under ("Appearance", "Position"); empty if not known

  bool IsHidden() const { return flags & 0x40; }
  /// The InvokeKind bits of this member alone.
  int InvokeKinds() const;
};

/// An interface a coclass lists, and how.
struct ImplementedInterface {
  enum Flag : int { Default = 1, Source = 2, Restricted = 4 };
  TypeRef type;
  int flags = 0;
};

struct TypeInfo {
  QString name;
  TypeKind kind = TypeKind::Enum;
  QUuid guid;
  int flags = 0;  // TypeFlag
  QString help_string;
  int help_context = 0;
  std::vector<Member> members;                   // its own: functions, then variables
  TypeRef base;                                  // an interface's
  std::vector<ImplementedInterface> interfaces;  // a coclass's
  TypeDesc alias_of;                             // an alias's
  QString dll_name;                              // a module's
};

/// A library that this one takes types from, as it names it.
struct ImportedLibrary {
  QUuid guid;
  int lcid = 0;
  int major = 0, minor = 0;
  QString file_name;
};

/// A type of another library: by its index there, or by GUID.
struct ImportedType {
  int library = -1;  // in TypeLibrary::ImportedLibraries(), or -1 when the entry names none
  int index = -1;
  QUuid guid;
};

/// The members of a type under one name: a property's Get, Let and Set are one entry.
struct MemberEntry {
  QString name;
  int invoke_kinds = 0;                // InvokeKind bits; Event for the events of a class
  std::vector<const Member*> members;  // in declaration order
};

struct LibraryAttributes {
  QString name;
  QUuid guid;
  int lcid = 0;
  int major = 0, minor = 0;
  int flags = 0;
  QString help_string;
  QString help_file;
  int help_context = 0;
};

class TypeLibrary {
 public:
  TypeLibrary(LibraryAttributes attributes, std::vector<TypeInfo> types, std::vector<ImportedLibrary> libraries,
              std::vector<ImportedType> imported_types);

  const LibraryAttributes& Attributes() const { return attributes_; }
  const QString& Name() const { return attributes_.name; }
  const std::vector<TypeInfo>& Types() const { return types_; }
  const std::vector<ImportedLibrary>& ImportedLibraries() const { return libraries_; }
  const std::vector<ImportedType>& ImportedTypes() const { return imported_types_; }

  /// The type at an index; vb::Error (subscript out of range) past the end.
  const TypeInfo& Type(int index) const;
  TypeKind GetTypeKind(int index) const { return Type(index).kind; }
  /// The index of the type of that name, letter case counting.
  std::optional<int> FindType(const QString& name) const;
  /// The index of the type with that GUID.
  std::optional<int> FindType(const QUuid& guid) const;
  /// The local type that a reference names; null for an imported or empty one.
  const TypeInfo* Find(const TypeRef& ref) const;

  /// The name of a referenced type: a local type's, an imported one's when it is a standard interface that we know
  /// by GUID; empty otherwise (the other library is needed).
  QString TypeName(const TypeRef& ref) const;
  /// The file name of the library an imported reference comes from; empty for a local one.
  QString ExternalLibraryFile(const TypeRef& ref) const;

  /// Follows aliases of this library until a type that is not one; vb::Error when they go round in a circle.
  TypeDesc ResolveAliases(const TypeDesc& type) const;

  /// The members of a type with those it inherits from base interfaces of this library, base ones first; for a
  /// coclass, those of its default interface. IUnknown's and IDispatch's own are left out.
  std::vector<const Member*> Members(int type) const;
  /// The same, one entry per name, in the order each name first appears.
  std::vector<MemberEntry> MemberEntries(int type) const;

  /// A coclass's default interface, and its default source (event) interface.
  std::optional<TypeRef> DefaultInterface(int coclass) const;
  std::optional<TypeRef> DefaultEventInterface(int coclass) const;
  /// The events a coclass raises (the members of its default source interface), each entry marked Event.
  std::vector<MemberEntry> Events(int coclass) const;

  /// What code can use without naming a type: members of application objects, module members, enum constants.
  std::vector<MemberEntry> GlobalMembers() const;

 private:
  void CollectInherited(int type, std::vector<const Member*>& out) const;

  LibraryAttributes attributes_;
  std::vector<TypeInfo> types_;
  std::vector<ImportedLibrary> libraries_;
  std::vector<ImportedType> imported_types_;
  QHash<QString, int> index_by_name_;
  QHash<QUuid, int> index_by_guid_;
};

/// Groups members by name (letter case ignored, as Basic does), keeping the order of first appearance.
std::vector<MemberEntry> GroupByName(const std::vector<const Member*>& members, int extra_kinds = 0);

}  // namespace typelib
