#pragma once
/// Builds the main tree's branches from the object model: the six roots with their first level, every branch of a
/// project (favourites, tasks, properties, references, files, component folders and components), what opens below a
/// component and a code pane, and the branches of the IDE's windows, add-ins and own properties. Each builder
/// replaces the children of one node; the branches below a component's members are left to a hook.

#include <QHash>
#include <QPointer>
#include <functional>

#include "core/settings.h"
#include "platform/controls/tree_model.h"
#include "platform/ide/vbe.h"
#include "tree/node_key.h"
#include "tree/tree_freeze.h"

namespace tree {

class Progress;

/// What the member branch of a component or code pane is built for (the branches layer fills it).
struct MemberBranchRequest {
  QString parent_key;
  QString parent_tag;
  /// The object whose events are listed; empty for the module's own members.
  QString object_name;
  ide::CodeModule* module = nullptr;
};

/// The counters that make the keys of nodes built on demand unique; FillTree sets them to 0.
struct NodeCounters {
  int control = 0;
  int member = 0;
  int property = 0;
  int procedure = 0;
};

class TreeBuilder {
 public:
  TreeBuilder(controls::TreeModel& nodes, ide::Vbe& vbe, const core::Settings& settings, TreeFreeze& freeze);

  controls::TreeModel& Nodes() { return nodes_; }
  const core::Settings& Settings() const { return settings_; }
  NodeCounters& Counters() { return counters_; }
  void SetProgress(Progress* progress) { progress_ = progress; }

  /// Fills a member branch below the node of `parent_key`; none until the branches layer sets it.
  void SetMemberBranchBuilder(std::function<void(const MemberBranchRequest&)> builder) {
    member_branch_ = std::move(builder);
  }
  /// The number of tasks shown in the Global Tasks root; the tasks layer tells it.
  void SetGlobalTaskCount(std::function<int()> count) { global_task_count_ = std::move(count); }
  /// Reads a project's favourites file into its new Favorites folder (the commands layer); the folder then gets
  /// its placeholder.
  void SetFavoritesLoader(std::function<void(const controls::NodeHandle&)> loader) {
    favorites_loader_ = std::move(loader);
  }
  void SetFilledHook(std::function<void()> hook) { filled_ = std::move(hook); }

  // The whole tree
  /// Clears the tree and adds the roots that the options ask for, with the projects and code panes.
  void FillTree();

  // Projects
  /// Adds a project's node and its first level as the last child of the projects root.
  controls::NodeHandle AddProjectNode(ide::Project& project);
  /// Rebuilds a project's node in place: its text, tag and the folders and components below it.
  void RebuildProject(const controls::NodeHandle& project_node);
  /// After files of the project were written: the texts and tags that name files (the project's, its components'
  /// and the Files folder's) made true again, and the Files branch built again only when the files it lists have
  /// changed. Nothing else is rebuilt, so open branches and handles stay.
  void RefreshProjectFiles(const controls::NodeHandle& project_node);
  /// Fills a project's References folder: a node per reference, "Objects" below each one that is not broken.
  void BuildReferences(const controls::NodeHandle& folder);
  /// Fills a project's Files folder: the project file, and each component's file with its companions.
  void BuildFiles(const controls::NodeHandle& folder);
  /// The 22 properties of a project, from the object model and the project file.
  void BuildProjectProperties(const controls::NodeHandle& node);
  /// Renumbers the projects root's text from its children.
  void UpdateProjectCount();
  /// The node of a project, or empty.
  controls::NodeHandle ProjectNode(const ide::Project* project) const;
  /// The node of a component in the projects branch, or empty.
  controls::NodeHandle ComponentNode(const ide::Component* component) const;

  // Components
  /// The branch below a component: Controls, Menus, Contained Controls, Component Procedures and Properties as the
  /// options ask, the informational lines, then the member branch.
  void GetComponentMembers(const controls::NodeHandle& node);
  /// The BeginProperty, Begin, Attribute and property lines of a component's source file.
  void GetBinaryContents(const controls::NodeHandle& node);
  /// The variables declared in a procedure's lines (Dim, Const, Static), or "No Local Variables".
  void BuildLocalVariables(const controls::NodeHandle& node, const QStringList& procedure_lines);

  // Code panes
  /// Rebuilds the CodePanes root: a node per open code pane.
  void FillCodePanes();
  /// The branch below a code pane: its Object Procedures folder and the member branch of its module.
  void BuildCodePaneBranch(const controls::NodeHandle& node);
  /// The entries of a code pane's Object Procedures folder: the component itself, each control (a control array
  /// once) and each WithEvents or Implements object, sorted by text.
  void BuildObjectProcedures(const controls::NodeHandle& node);

  // The IDE
  void BuildWindowsBranch(const controls::NodeHandle& node);
  void BuildAddinBranch(const controls::NodeHandle& node);
  /// The IDE object's 17 properties.
  void GetInstance(const controls::NodeHandle& node);

 private:
  controls::NodeHandle Add(const controls::NodeHandle& parent, const QString& key, const QString& text, int image,
                           NodeKind kind, const QString& tag = {}, const NodeTarget& target = {});
  /// A placeholder child that makes `parent` expandable until it is built.
  void AddPlaceholder(const controls::NodeHandle& parent, const QString& key = {});
  void AddInformation(const controls::NodeHandle& parent, const QStringList& lines);
  void AddRoot(const QString& key, const QString& text, int image, NodeKind kind, bool placeholder);
  void FillProject(const controls::NodeHandle& project_node, ide::Project& project);
  void AddComponentNode(const controls::NodeHandle& parent, ide::Component& component);
  int FolderImage(int plain) const;
  void SetFolderImages(const controls::NodeHandle& node) const;
  int NextComponentNumber() { return ++component_number_; }
  void StepProgress();

  controls::TreeModel& nodes_;
  ide::Vbe& vbe_;
  const core::Settings& settings_;
  TreeFreeze& freeze_;
  Progress* progress_ = nullptr;
  std::function<void(const MemberBranchRequest&)> member_branch_;
  std::function<int()> global_task_count_;
  std::function<void(const controls::NodeHandle&)> favorites_loader_;
  std::function<void()> filled_;
  NodeCounters counters_;
  int project_number_ = 0;
  int component_number_ = 0;
};

}  // namespace tree
