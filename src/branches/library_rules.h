#pragma once
/// What the reference branches show of a type library: the classes of a reference, a member as a declaration in
/// Basic's words with its help and parameters, the events of a class with which of them have their procedure, the
/// members of an object's class, and which reference defines a class. Values in, nodes and texts out.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "branches/node_spec.h"
#include "branches/type_kind_texts.h"
#include "platform/ide/reference.h"
#include "platform/typelib/library_cache.h"
#include "platform/typelib/type_library.h"

namespace branches {

/// Finds the library of a type that another library names. May be empty: such types are written " As ?".
using ImportResolver = std::function<std::optional<typelib::ExternalType>(const typelib::TypeRef&)>;

/// The type that the application object's members stand under in the class list.
inline const QString kUnqualified = QStringLiteral("<Unqualified>");

/// The types of a library as the class list holds them: sorted by name without regard to case, with the
/// application object's members under kUnqualified when the library has any. `type` is -1 for that entry.
struct ListedType {
  QString name;
  int type = -1;
};
std::vector<ListedType> ListTypes(const typelib::TypeLibrary& library);

/// One node per listed type under the "Objects" node, each with its "Ex" placeholder.
std::vector<NodeSpec> ReferenceClassNodes(const QString& objects_key, const typelib::TypeLibrary& library);

/// A member's declaration as Basic writes it, "Function Add(Key As String) As Long", with what it belongs to and
/// its help.
struct Prototype {
  QString text;
  QString member_of;  // "Member of VB.Form"
  QString help;
};
/// `entry` is a member entry of the type (or of the global members when type is -1).
Prototype MemberPrototype(const typelib::TypeLibrary& library, int type, const typelib::MemberEntry& entry,
                          const ImportResolver& resolve = {});
/// " = 1", " = "text"", " = #1/31/1999#", or the name of the enum member of that value; empty for nothing to say.
QString DefaultValueText(const typelib::Value& value, const typelib::TypeInfo* enum_type = nullptr);

/// A prototype cut for its node: the parameters from the first "(" ("()" when there are none), the first word,
/// and the rest after the first blank as the name part.
struct PrototypeParts {
  QString parameters;
  QString first_word;
  QString name_part;
  QString tag;  // the prototype up to its first "("
};
PrototypeParts SplitPrototype(const QString& prototype);

/// The members of a type (kUnqualified: the global members), sorted by name without regard to case.
std::vector<typelib::MemberEntry> SortedMembers(const typelib::TypeLibrary& library, int type);

/// The member nodes under a class node, "CM" j, each with its help, parameters (not for a constant), reference and
/// kind lines.
std::vector<NodeSpec> ClassMemberNodes(const QString& class_key, const typelib::TypeLibrary& library, int type,
                                       const ImportResolver& resolve = {});

/// One event of a class, with the procedure that handles it.
struct ClassEvent {
  typelib::MemberEntry entry;
  int type = -1;      // the class it belongs to
  QString procedure;  // prefix "_" name
  bool has_procedure = false;
};
/// How a procedure that handles or implements a member of a library is declared, as Basic accepts it.
struct HandlerDeclaration {
  QString keyword;         // "Sub", "Function", "Property Get", "Property Let" or "Property Set"
  QStringList parameters;  // "ByVal X As Single", "Optional ByVal Level As Long = 0", "ParamArray Args() As Variant"
  QString returns;         // " As Long" for a Function or Property Get, else empty
};
/// One declaration for each member of the entry (a property's Get, Let and Set each), in the entry's order; a
/// constant has none.
std::vector<HandlerDeclaration> HandlerDeclarations(const typelib::TypeLibrary& library,
                                                    const typelib::MemberEntry& entry,
                                                    const ImportResolver& resolve = {});

/// The events of a class (with `members_instead`, the members of an implemented interface), sorted by name, each
/// with the procedure that prefix and name give and whether the module has it.
std::vector<ClassEvent> ClassEvents(const typelib::TypeLibrary& library, int type, const QString& prefix,
                                    const std::function<bool(const QString&)>& has_procedure,
                                    bool members_instead = false);

struct EventNodes {
  std::vector<NodeSpec> nodes;
  int next_number = 0;
};
/// The event nodes under `node_key`, "OP" n from `first_number`, each with its four detail lines.
EventNodes ClassEventNodes(const QString& node_key, const typelib::TypeLibrary& library,
                           const std::vector<ClassEvent>& events, int first_number, const ImportResolver& resolve = {});
/// A class module's two events, Class_Initialize and Class_Terminate.
EventNodes ClassModuleEventNodes(const QString& node_key, const std::function<bool(const QString&)>& has_procedure,
                                 int first_number);

/// The reference whose library defines a class of that name (letter case counting), in the project's order;
/// project references and references that are broken or cannot be read are passed over. Empty when none does.
QString FindClassLibrary(const std::vector<ide::Reference>& references, const QString& class_name,
                         const std::function<std::shared_ptr<const typelib::TypeLibrary>(const ide::Reference&)>& open);

/// The library and class of an object: from its qualified name ("VB.CommandButton", "MSComctlLib.TreeCtrl.2"),
/// else from its class name when that is qualified, else the class in "VB".
struct LibraryClass {
  QString library;
  QString class_name;
};
LibraryClass LibraryAndClass(const QString& qualified, const QString& class_name);

struct ObjectMembers {
  std::vector<NodeSpec> nodes;
  int count = 0;  // the member nodes added
};
/// The members of an object of the class (its default interface's, then those it inherits), one node per name
/// ("OM" n from `first_count`) with details for the class's own members. Names are compared whole.
ObjectMembers ObjectMemberNodes(const QString& parent_key, const typelib::TypeLibrary& library, int type,
                                int first_count);

}  // namespace branches
