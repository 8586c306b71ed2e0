#pragma once
/// Puts the branch rules into the main tree: it gives the tree its member-branch builder and registers the builders
/// of the branches that open below members, menus, properties and references. Each builder replaces the children of
/// the node it opens with the nodes its rule makes; a key that is already in the tree gets a suffix.

#include <QColor>
#include <QHash>
#include <functional>
#include <optional>
#include <vector>

#include "branches/branch_kinds.h"
#include "branches/classification.h"
#include "branches/control_branch.h"
#include "branches/node_spec.h"
#include "platform/controls/prompts.h"
#include "tree/main_tree.h"

namespace branches {

/// Whose events a Procedures list shows.
enum class EventList : int { Component = 1, Control = 2, MenuItem = 3, ObjectEntry = 4 };

class BranchBuilders {
 public:
  BranchBuilders(tree::MainTree& tree, ide::Vbe& vbe);

  /// The member branch of a component or code pane.
  void BuildMemberBranch(const tree::MemberBranchRequest& request);
  /// Adds one method node (an event procedure just written) to a member branch that is on screen, where the member
  /// branch would have put it, making its Methods and handler-type folders when the options ask for them. The owner
  /// is `node`'s grandparent, or else the component above it. Folders found keep their captions.
  /// The new node stands for `member` (and its accessor).
  controls::NodeHandle AddMethodNode(HandlerFolder folder, const QString& text, const QString& tag, int image,
                                     const controls::NodeHandle& node, bool grandparent, const QString& member = {},
                                     vb::ProcKind accessor = vb::ProcKind::Proc);
  /// The colour of the active task on a procedure of the module, if one lies there; the tasks set it.
  using ProcedureTask = std::function<std::optional<QColor>(const ide::CodeModule& module, const QString& procedure)>;
  void SetProcedureTask(ProcedureTask find) { procedure_task_ = std::move(find); }
  /// Where the builders ask: a reference whose library cannot be found says so.
  void SetPrompts(controls::Prompts* prompts) { prompts_ = prompts; }
  /// With option 62 on, brings up the designer and selects (or with multi-selection, toggles) the control whose
  /// event the procedure handles, and says that it took over from the code window; false with the option off.
  bool JumpToControl(ide::CodeModule& module, const QString& procedure);
  /// The variables, constants and statics that a procedure or accessor declares, or "No Local Variables".
  void BuildLocalVariables(const controls::NodeHandle& node);
  /// The six parts of an external declaration.
  void ParseDeclare(const controls::NodeHandle& node);
  /// A form's menus.
  void BuildMenuBranch(const controls::NodeHandle& node);
  /// The properties of a component, or of a menu item's control.
  void BuildPropertyBranch(const controls::NodeHandle& node);
  /// The controls of a designer (mode Flat), the controls directly on it or inside a container (mode Contained).
  void BuildControlBranch(const controls::NodeHandle& node, ControlBranchMode mode);
  /// The events of a component's own object, a control, a menu item or a code pane's object entry, each marked by
  /// whether its procedure exists.
  void BuildProceduresBranch(const controls::NodeHandle& node, EventList list);
  /// What an event node below a Procedures, Component Procedures or Object Procedures node stands for: the library
  /// member it handles or implements, or for a class module's Initialize and Terminate, no library at all.
  struct EventSource {
    std::shared_ptr<const typelib::TypeLibrary> library;  // null for a class module's own events
    typelib::MemberEntry entry;
    /// The procedure's name, prefix "_" event.
    QString procedure;
  };
  std::optional<EventSource> EventSourceOf(const controls::NodeHandle& event_node);
  /// The members of the object whose events a Procedures node lists, from its class's type data.
  void BuildObjectMembers(const controls::NodeHandle& folder);
  /// The classes of a reference's library.
  void GetRefClasses(const controls::NodeHandle& node);
  /// The members of one class of a library.
  void GetClassMembers(const controls::NodeHandle& node);

 private:
  ProcedureTask procedure_task_;
  controls::Prompts* prompts_ = nullptr;
  static ComponentContext ContextOf(const ide::Component& component);
  /// Adds the nodes in order, each of its spec's kind; they stand for `target`, a member node for its member. Hands
  /// back each spec's node, empty where its parent was missing.
  std::vector<controls::NodeHandle> AddNodes(const std::vector<NodeSpec>& nodes, const tree::NodeTarget& target);
  void RemoveChildren(const controls::NodeHandle& node);
  const core::Settings& Settings() const { return tree_.Builder().Settings(); }
  bool On(core::Option option) const { return Settings().options[option]; }

  struct ResolvedClass {
    std::shared_ptr<const typelib::TypeLibrary> library;
    int type = -1;
    QString prefix;  // of the event procedures' names
    bool class_module = false;
    bool members_instead = false;  // an implemented interface lists its members
  };
  /// A class of the project, or of a project of the group that the qualified name names, with the events that its
  /// module declares; null when no project holds a class of that name.
  std::shared_ptr<const typelib::TypeLibrary> OwnClassLibrary(const ide::Project& project, const QString& qualified,
                                                              const QString& class_name) const;
  /// The class of the object that a Procedures node or Object Procedures entry stands for.
  std::optional<ResolvedClass> ResolveClass(const controls::NodeHandle& node, EventList list);
  /// The picture of a control class, added to the tree's images the first time the class is met.
  int ControlImage(const QString& class_name, const QString& prog_id);

  tree::MainTree& tree_;
  ide::Vbe& vbe_;
  QHash<QString, int> class_images_;
};

}  // namespace branches
