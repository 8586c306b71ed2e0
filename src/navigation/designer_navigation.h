#pragma once
/// The clicks that bring up designers rather than code: a control selected in its form designer as if the user had
/// clicked it there, and a component's designer, or its code window when it has none, brought forward.

#include <functional>

#include "navigation/click_context.h"

namespace navigation {

/// Brings the designer forward when the click should, shows the Properties window, and selects the control (with
/// option 72, adds it to the selection or takes it out). A control that is gone selects nothing.
void SelectDesignerControl(ClickContext& context, ide::Component& component, ide::Control* control);

class DesignerNavigation {
 public:
  explicit DesignerNavigation(ClickContext& context) : context_(context) {}

  ClickEnd Control(const controls::NodeHandle& node);
  /// The Properties node of a control selects that control; a menu item's does nothing.
  ClickEnd ControlProperties(const controls::NodeHandle& node);
  /// A component: its designer or code; a related document or resource file opens where it belongs.
  ClickEnd Component(const controls::NodeHandle& node);
  /// An entry of a code pane's Object Procedures: a control selects it, the component's own object brings the
  /// component forward, an object declared in the code is the code pane's.
  ClickEnd ObjectProcedure(const controls::NodeHandle& node,
                           const std::function<ClickEnd(const controls::NodeHandle&)>& code_pane);

 private:
  void ShowDesignerOrCode(ide::Component& component, const controls::NodeHandle& node);

  ClickContext& context_;
};

}  // namespace navigation
