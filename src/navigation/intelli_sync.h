#pragma once
/// The tree following the developer: while a code pane is active, the tree selects the member node of the
/// procedure that holds the cursor; while a form designer is active, the node of the control selected there. Each
/// tick of the main tree's sync timer runs one step, which does nothing while nothing changed.

#include <QPointer>
#include <QString>

#include "core/settings.h"
#include "navigation/node_locator.h"
#include "platform/ide/designer.h"
#include "platform/ide/vbe.h"
#include "tree/code_locator.h"
#include "tree/main_tree.h"

namespace navigation {

class IntelliSync {
 public:
  IntelliSync(ide::Vbe& vbe, tree::MainTree& tree, tree::CodeLocator& locator, const core::Settings& settings);

  /// One step: the code pane's procedure or the designer's control.
  void Tick();

  /// How the tree's nodes are found from what they stand for.
  NodeLocator& Nodes() { return nodes_; }

 private:
  void CodeStep();
  void DesignerStep();
  bool On(core::Option option) const { return settings_.options[option]; }

  ide::Vbe& vbe_;
  tree::MainTree& tree_;
  tree::CodeLocator& locator_;
  const core::Settings& settings_;
  NodeLocator nodes_;
  /// What the last code step followed: the same name in another module is another procedure.
  QPointer<ide::CodeModule> last_module_;
  QString last_procedure_;
  vb::ProcKind last_accessor_ = vb::ProcKind::Proc;
  /// What the last designer step followed.
  QPointer<ide::Control> last_control_;
};

}  // namespace navigation
