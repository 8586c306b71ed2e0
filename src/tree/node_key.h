#pragma once
/// The keys, texts and tags of the main tree's nodes, made and read here alone. Beside them a node carries its kind
/// and what it stands for (a NodeTarget of handles that empty when their object goes); code acts on those.

#include <QMetaType>
#include <QPointer>
#include <QString>
#include <optional>

#include "platform/controls/tree_model.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/window.h"
#include "platform/vb/outline.h"

namespace tree {

enum class NodeKind : int {
  Unknown = 0,
  Placeholder,
  ProjectsRoot,
  AddinsRoot,
  CodePanesRoot,
  WindowsRoot,
  IdeRoot,
  TasksRoot,
  Project,
  Favorites,
  Tasks,
  ProjectProperties,
  References,
  Reference,
  ReferenceObjects,
  Files,
  ProjectFile,
  ComponentFile,
  StorageFile,
  ComponentFolder,
  Component,
  Controls,
  Menus,
  ContainedControls,
  ComponentProcedures,
  ComponentProperties,
  ComponentPropertyList,
  BinaryContents,
  CodePane,
  ObjectProcedures,
  ObjectProcedure,
  Window,
  Addin,
  LocalVariables,
  /// A line that only tells something ("Name - Form1"); it builds nothing.
  Information,
  /// An entry of a project's Favorites folder: its tag names the code it leads to.
  FavoriteEntry,
};

/// What an entry of a code pane's Object Procedures lists the events of: the component's own object, a control (or a
/// whole control array), an object the code declares WithEvents, or an interface the class implements.
enum class PaneObject { None, Component, Control, WithEvents, Implements };

/// What a node stands for. Each handle is empty once its object is gone; `name` names what has no object of its own
/// (a reference, an add-in, a file, a control, an object the code declares).
struct NodeTarget {
  QPointer<ide::Project> project;
  QPointer<ide::Component> component;
  QPointer<ide::CodePane> pane;
  QPointer<ide::Window> window;
  QString name;
  /// The member of the component that a member, accessor or event node names, and which accessor of a property.
  QString member{};
  vb::ProcKind accessor = vb::ProcKind::Proc;
  /// An Object Procedures entry and the nodes below it: the object, named by `name` ("cmdDigit()" for an array).
  PaneObject pane_object = PaneObject::None;
  /// Whether such an entry's caption shows its count of events: its first build adds the count, and later ones keep
  /// the caption as the user first saw it.
  bool counted = false;
  /// A class node below a reference's "Objects": the index of its type in the library, -1 for the global members.
  int library_type = -1;
};

/// The target a node carries; empty for a node that carries none and for an empty handle.
NodeTarget TargetOf(const controls::NodeHandle& node);
void SetTarget(const controls::NodeHandle& node, const NodeTarget& target);
NodeKind KindOf(const controls::NodeHandle& node);

namespace keys {

/// The six roots, in the order the tree shows them.
inline const QString kProjects = QStringLiteral("R");
inline const QString kAddins = QStringLiteral("U");
inline const QString kCodePanes = QStringLiteral("X");
inline const QString kWindows = QStringLiteral("Q");
inline const QString kIde = QStringLiteral("V");
inline const QString kTasks = QStringLiteral("T");

/// The placeholder below a branch that is built when it is opened.
QString Placeholder(const QString& parent_key);
/// The roots name their placeholders with one letter: "UX", "QX", "VX", "TX".
QString RootPlaceholder(const QString& root_key);

QString Project(int number);
/// The number of a project key ("P12" gives 12); 0 for a key of another kind.
int ProjectNumber(const QString& key);
QString Favorites(const QString& project_key);
QString Tasks(const QString& project_key);
QString ProjectProperties(const QString& project_key);
QString References(const QString& project_key);
QString Reference(const QString& project_key, int number);
QString ReferenceObjects(const QString& reference_key);
QString ReferenceObjectsPlaceholder(const QString& reference_key);
QString Files(const QString& project_key);
QString ProjectFile(int project_number);
QString ComponentFile(int project_number, int number);
QString StorageFile(int project_number, int number);
QString ComponentFolder(const QString& project_key, int folder);

QString Component(int number);
QString Controls(const QString& component_key);
/// The placeholder below a Controls node, numbered by the tree's control-node counter.
QString ControlsPlaceholder(const QString& component_key, int counter);
QString Menus(const QString& component_key);
QString ContainedControls(const QString& component_key);
QString ComponentProcedures(const QString& component_key);
QString ComponentProperties(const QString& component_key);
QString ComponentPropertyList(const QString& component_key);
QString BinaryContents(const QString& component_key);

QString CodePane(int number);
QString ObjectProcedures(const QString& pane_key);
QString ObjectProcedureOfComponent(const QString& pane_key);
QString ObjectProcedureOfControl(const QString& pane_key, int number);
QString ObjectProcedureOfObject(const QString& pane_key, int number);

QString Window(int number);
QString Addin(int number);
/// The IDE root's seventeen children, "VA" to "VQ"; `index` counts from 0.
QString IdeProperty(int index);
/// A numbered line below any node.
QString Information(const QString& parent_key, int number);

/// The member nodes of a component's or code pane's member branch: a prefix by what the node is, "MB" and the
/// tree's member counter. "MM" a method, "MMX" a method whose local variables open below it, "MDX" an external
/// declaration that opens into its parts, "MP" and "MPX" a property's accessor, "MV" a variable, "ME" an event and
/// "MC" a constant.
enum class MemberKey { Method, MethodWithLocals, Declare, Accessor, AccessorWithLocals, Variable, Event, Constant };
QString Member(MemberKey kind, int counter);
/// The member-kind folder `folder` (1 Constants to 7 Variables) and the handler-type folder `folder` (1 to 8) of a
/// member branch.
QString MemberFolder(const QString& branch_key, int folder);
QString HandlerFolder(const QString& branch_key, int folder);
/// The number that ends a member-kind folder's key; 0 when the key is no such folder's.
int MemberFolderNumber(const QString& key);

}  // namespace keys

namespace texts {

inline const QString kPlaceholder = QStringLiteral("Expander");

QString ProjectsRoot(int count);
QString CodePanesRoot(int count);
QString GlobalTasksRoot(int count);
QString AddinsRoot();
QString WindowsRoot();
QString IdeRoot();
/// "Name - value": the informational lines of the builders.
QString Info(const QString& name, const QString& value);
/// "Caption (n)".
QString Counted(const QString& caption, int count);
/// A member with its declaration: "Name - Public Sub  (ByVal a As Long)".
QString Member(const QString& name, const QString& declaration);
/// A component: "frmMain - frmMain.frm", with " (Form)" when component folders are off.
QString Component(const ide::Component& component, bool with_type);
/// A code pane: the window's caption and " (n lines)".
QString CodePane(const ide::CodePane& pane);
/// An IDE window: "(+) " while shown or "(-) " while hidden, the caption it was listed with, " - " and its type.
QString Window(const ide::Window& window, const QString& caption, bool visible);

}  // namespace texts

namespace tags {

/// A component node: "Component" and the type number, "FileComp" and the type for documents and resource files.
QString Component(const ide::Component& component);
/// The nodes below a component: project ";" component.
QString InComponent(const ide::Component& component);
/// A project file node: its path and "ProjectFile".
QString ProjectFile(const QString& path);
/// The code window's name from its caption: the part before " (".
QString CodePane(const ide::CodePane& pane);

/// The code tag of a member, favourite or event-procedure node: project "%" component "@" member.
QString Code(const QString& project, const QString& component, const QString& member);

/// A code tag read back. The project ends at the first "%", the component at the first "@" after it, and the member
/// is the rest ("A@B" stays whole). Tags written before the code tag took its present form, project ";" component
/// "%" member, are read too, so that old favourites files still open.
struct CodeTag {
  QString project;
  QString component;
  QString member;
};
/// Empty for a tag that names no member of a component: no "%", or no "@" after it.
std::optional<CodeTag> ParseCode(const QString& tag);

}  // namespace tags

}  // namespace tree

Q_DECLARE_METATYPE(tree::NodeTarget)
