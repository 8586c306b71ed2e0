#pragma once
/// Rebuilds part of the tree from the object model and opens again the branches that were open there: the whole
/// tree, one component, one project or the code panes. Changes that come in bursts (a save writes many files) are
/// gathered and rebuilt once, when the event loop next runs or when Flush is called.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "platform/ide/component.h"
#include "platform/ide/project.h"

namespace tree {

class TreeBuilder;

enum class RefreshScope : int { Whole = 1, SelectedComponent = 2, SelectedProject = 3, CodePanes = 4 };

class TreeRefresh : public QObject {
  Q_OBJECT
 public:
  explicit TreeRefresh(TreeBuilder& builder, QObject* parent = nullptr);

  /// Rebuilds the scope at once; the component and project are those of the selected node.
  void RefreshTree(RefreshScope scope);
  void RefreshProject(ide::Project* project);
  /// Rebuilds a component's branch when it was built, and its node's text either way.
  void RefreshComponent(ide::Component* component);
  void RefreshCodePanes();

  /// Gathers a rebuild for later; several of the same come out as one.
  void Schedule(ide::Project* project);
  void Schedule(ide::Component* component);
  void ScheduleCodePanes();
  /// Files of the project were written: what names them is made true again, and no other branch is rebuilt.
  void ScheduleFiles(ide::Project* project);
  /// Runs the gathered rebuilds now.
  void Flush();
  bool Pending() const { return timer_.isActive(); }
  /// How often the code panes were rebuilt: a burst of window changes should come out as one.
  int CodePanesRebuilds() const { return code_panes_rebuilds_; }

 private:
  TreeBuilder& builder_;
  QTimer timer_;
  std::vector<QPointer<ide::Project>> projects_;
  std::vector<QPointer<ide::Component>> components_;
  std::vector<QPointer<ide::Project>> written_;
  bool code_panes_ = false;
  int code_panes_rebuilds_ = 0;
};

}  // namespace tree
