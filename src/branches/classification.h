#pragma once
/// What kind of member a module-level name is and how the tree shows it: the display text and kind code of a
/// procedure's declaration, the handler-type folder of a method, the type text of a variable and the value text of a
/// constant. Each reads the member's own declaration through the module's outline, so that the other names of a
/// statement, comments above a header and similar words on a line do not lead it astray.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "branches/images.h"
#include "platform/vb/outline.h"

namespace branches {

/// The code of one module as these rules read it: its visible lines and their outline.
struct ModuleCode {
  const QStringList& lines;
  const vb::ModuleOutline& outline;
  bool is_class_module = false;
};

/// The digit that ends a procedure's classification text.
enum class DeclarationKindCode : int {
  None = 0,
  Sub = 1,
  Function = 2,
  DeclareSub = 3,
  DeclareFunction = 4,
  WithEventsHandler = 5,
  ImplementsProcedure = 6,
};

/// A declaration's display text: the words before the name, then the parameters ("Public Sub  (ByVal a As Long)"),
/// or for a Declare the part from " Lib " on.
struct Classification {
  QString text;
  DeclarationKindCode code = DeclarationKindCode::None;
  /// False when the module has no such declaration; the text is empty then.
  bool found = false;

  /// The text as the other parts of the program store it: the display text, then the code's digit and "~".
  QString Packed() const;
};

/// Classifies a procedure (kind Proc), an accessor of a property (Get, Let, Set), a Declare or an Event.
Classification ClassifyDeclaration(const ModuleCode& code, const QString& name, vb::MemberType type,
                                   vb::ProcKind kind = vb::ProcKind::Proc);

/// The handler-type folders, as numbered in their table.
enum class HandlerFolder : int {
  None = 0,
  CommandButtonHandlers = 1,
  ComponentProcedures = 2,
  ControlProcedures = 3,
  ExternalDeclares = 4,
  ImplementedProcedures = 5,
  MenuCommandHandlers = 6,
  UserDefinedMethods = 7,
  WithEventsHandlers = 8,
};

/// What the folder of an event procedure depends on: the class of the component's own object ("Form", "Class"; empty
/// for a standard module) and the class names of its designer's controls.
struct ComponentContext {
  QString object_class;
  /// The class name ("Menu", "CommandButton") of the control of that name; none when the component has no such
  /// control or no designer.
  std::function<std::optional<QString>(const QString& name)> control_class;
};

/// The folder for a kind code: Declares to External Declares, handlers to theirs, a Sub or Function to the folder of
/// the object its name begins with (the component's own, a command button, a menu, another control), else to User
/// Defined Methods. None for a declaration without a code.
HandlerFolder HandlerFolderOf(DeclarationKindCode kind, const QString& name, const ComponentContext& context);
/// Classifies the procedure and gives its folder.
HandlerFolder ClassifyProcedure(const ModuleCode& code, const QString& name, const ComponentContext& context);

/// The member-kind folders, as numbered in their table.
enum class MemberFolder : int {
  Members = 0,
  Constants = 1,
  Enums = 2,
  Events = 3,
  Methods = 4,
  Properties = 5,
  Types = 6,
  Variables = 7,
};

struct MemberTypeName {
  QString text;
  MemberFolder folder = MemberFolder::Members;
};
/// "Method", "Property", "Variable", "Event", "Constant" or "Unknown", with its member-kind folder.
MemberTypeName MemberTypeText(int member_type);
MemberFolder MemberFolderOf(vb::MemberType type);

/// The value of a constant as written after its "=", the blank after it included (" 10"); the whole statement when
/// it has no "="; empty when the module declares no such constant.
QString ConstValueText(const ModuleCode& code, const QString& name);

enum class VariableMark { None, WithEvents, Array };

/// A variable's bounds and type as the tree shows them: "(1 To 10) - String", " - Variant".
struct VariableType {
  QString text;
  VariableMark mark = VariableMark::None;
  bool found = false;

  /// The text with its mark as stored: "~^" for WithEvents, "^~" for an array.
  QString Packed() const;
};
VariableType VariableTypeText(const ModuleCode& code, const QString& name);

/// Images of members, by scope and kind. Friend counts as not Public.
Image MethodImage(DeclarationKindCode kind, vb::Scope scope);
Image VariableImage(vb::Scope scope, VariableMark mark);
Image ConstantImage(vb::Scope scope);
/// The picture of a handler-type folder, from its table.
Image HandlerFolderImage(HandlerFolder folder);
/// The picture of a member-kind folder, from its table.
Image MemberFolderImage(MemberFolder folder);

/// The image of a member in the printed report: as in the tree, and with `method_categories` a method in a
/// handler-type folder shows that folder's picture. No designer is asked: a Sub named after anything but the
/// component's own object counts as a control's.
Image ReportImage(const ModuleCode& code, const vb::Member& member, const QString& object_class, bool method_categories,
                  bool variable_types);

/// The first module-level declaration of the name and kind, letter case ignored.
const vb::Declaration* FindDeclaration(const vb::ModuleOutline& outline, const QString& name, vb::DeclarationKind kind);

/// The physical lines [first, last] joined as the tree reads a continued declaration: leading blanks removed from
/// each, each continuation mark dropped.
QString JoinLines(const QStringList& lines, int first, int last);

}  // namespace branches
