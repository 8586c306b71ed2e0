#pragma once
// The sample's main tree with its branches, the code locator and the click over them, as the add-in wires them.

#include <memory>

#include "branches/branch_builders.h"
#include "branches/branch_kinds.h"
#include "navigation/node_click.h"
#include "platform/controls/prompts.h"
#include "tree/code_locator.h"
#include "tree/tree_fixture.h"

namespace navigation_test {

class ClickTree : public tree_test::SampleTree {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The node reached by texts that each begin a node's text, from the top, opening the branches on the way.
  controls::NodeHandle Path(const QStringList& texts);
  ide::Component& ComponentNamed(const QString& project, const QString& component) {
    return ProjectNamed(project).ComponentNamed(component);
  }
  ide::CodeModule& ModuleOf(const QString& project, const QString& component);
  ide::CodePane& PaneOf(const QString& project, const QString& component);
  /// The cursor's line in the component's pane.
  int CursorLine(const QString& project, const QString& component);
  int Kind(branches::BranchKind kind) { return int(branches::TreeKind(kind)); }

  controls::ScriptedPrompts prompts_;
  std::unique_ptr<branches::BranchBuilders> builders_;
  std::unique_ptr<tree::CodeLocator> locator_;
  navigation::NodeHistory history_;
  std::unique_ptr<navigation::NodeClick> click_;
  /// What the click asked the desktop to open and to start.
  QStringList opened_;
  QList<QStringList> started_;
  QStringList menus_run_;
  bool start_succeeds_ = true;
  /// The shell's number for what the click asks the desktop to open.
  int open_result_ = 33;
};

}  // namespace navigation_test
