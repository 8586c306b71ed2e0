#pragma once
/// The tree following the developer: while a code pane is active, the tree selects the member node of the
/// procedure that holds the cursor; while a form designer is active, the node of the control selected there. Each
/// tick of the main tree's sync timer runs one step, which does nothing while nothing changed.

#include <QPointer>
#include <QString>
#include <functional>

#include "core/settings.h"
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

  /// The node of a member in the component's member branch (with option 70, the code pane's), matched by the
  /// member's whole name and its accessor; it builds the branches on the way when `expand`. Empty when not shown.
  controls::NodeHandle FindMemberNode(ide::CodeModule& module, const QString& name, vb::ProcKind accessor,
                                      bool under_pane, bool expand);
  /// The node of a control (an element of an array by its index) in its component's Controls branch.
  controls::NodeHandle FindControlNode(ide::Component& component, const ide::Control& control, bool expand);

 private:
  void CodeStep();
  void DesignerStep();
  bool On(core::Option option) const { return settings_.options[option]; }
  /// Builds a branch that waits for its first opening, when allowed; false when it stays unbuilt.
  bool Built(const controls::NodeHandle& node, bool expand);
  /// Selects the node that `find` gives and scrolls to it.
  void Select(const std::function<controls::NodeHandle()>& find);

  ide::Vbe& vbe_;
  tree::MainTree& tree_;
  tree::CodeLocator& locator_;
  const core::Settings& settings_;
  /// What the last code step followed: the same name in another module is another procedure.
  QPointer<ide::CodeModule> last_module_;
  QString last_procedure_;
  vb::ProcKind last_accessor_ = vb::ProcKind::Proc;
  /// What the last designer step followed.
  QPointer<ide::Control> last_control_;
};

}  // namespace navigation
