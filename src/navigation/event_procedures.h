#pragma once
/// The clicks on event nodes and on a form's top-level menu items: they bring up the procedure that handles the
/// event, and when there is none yet write it (an empty one that compiles), mark the event node as handled, add
/// the procedure to the member branch and show it. A click by the arrow keys only goes to code that exists.

#include "navigation/click_context.h"
#include "navigation/event_stub.h"

namespace navigation {

class EventProcedures {
 public:
  explicit EventProcedures(ClickContext& context) : context_(context) {}

  /// An event of a control, a menu item, an object declared in the code or the component's own object.
  ClickEnd Event(const controls::NodeHandle& node);
  /// A top-level menu item: its Click procedure. A separator ends the click at once.
  ClickEnd MenuItem(const controls::NodeHandle& node);

 private:
  struct Handler {
    ide::Component* component = nullptr;
    QString procedure;
    StubRequest stub;
    branches::HandlerFolder folder = branches::HandlerFolder::None;
    int image = 0;
    /// AddMethodNode's node and whether the member branch is its grandparent's.
    controls::NodeHandle anchor;
    bool grandparent = false;
    /// The node that shows whether the procedure exists; empty for a menu item.
    controls::NodeHandle event_node;
    /// With option 62 the control is selected instead; null when the event is not a control's.
    ide::Control* control = nullptr;
  };
  ClickEnd Open(Handler handler);

  ClickContext& context_;
};

}  // namespace navigation
