#pragma once
/// Draws a command bar of the object model as Qt menus and toolbars, and keeps them in step with it: items that
/// come, go or change caption, state or face are redrawn, and triggering one runs the model item's Execute.

#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/ide/command_bars.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace host {

/// What a command that fails says; the view's one guard at the event loop.
using ErrorSink = std::function<void(const QString& title, const QString& text)>;

class CommandBarView : public QObject {
  Q_OBJECT
 public:
  /// The bar's pop-ups as the menu bar's menus.
  static CommandBarView* ForMenuBar(ide::CommandBar& bar, QMenuBar* menu_bar, ErrorSink errors);
  /// The bar's buttons as tool buttons.
  static CommandBarView* ForToolBar(ide::CommandBar& bar, QToolBar* tool_bar, ErrorSink errors);
  /// The bar as a context menu, filled anew each time it opens.
  static CommandBarView* ForMenu(ide::CommandBar& bar, QMenu* menu, ErrorSink errors);

  /// Runs a model item as a click on it does, turning a failure into a message.
  static void Trigger(ide::CommandBarControl* control, const ErrorSink& errors);

 private:
  enum class Kind { MenuBar, ToolBar, Menu };
  CommandBarView(ide::CommandBar& bar, QWidget* target, Kind kind, ErrorSink errors);

  void Rebuild();
  /// Adds the bar's items to `target` (a QMenu, QMenuBar or QToolBar); pop-ups become sub-menus.
  void Fill(ide::CommandBar& bar, QWidget* target, int depth);
  void Watch(ide::CommandBar& bar);

  QPointer<ide::CommandBar> bar_;
  QPointer<QWidget> target_;
  Kind kind_;
  ErrorSink errors_;
  bool rebuild_queued_ = false;
  std::vector<QPointer<ide::CommandBar>> watched_;
  std::vector<QPointer<QObject>> created_;  // actions and sub-menus of the last drawing
};

/// The action's look from the model item: caption, tip, face, shortcut, state.
void ApplyControl(QAction* action, const ide::CommandBarControl& control, bool tool_button);

}  // namespace host
