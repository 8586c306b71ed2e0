#include "host/command_bar_view.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "platform/vb/error.h"

namespace host {

namespace {
constexpr int kDeepestMenu = 8;  // pop-ups that an add-in nests deeper are not drawn
}

void ApplyControl(QAction* action, const ide::CommandBarControl& control, bool tool_button) {
  action->setText(tool_button ? ide::StripAccelerator(control.Caption()) : control.Caption());
  action->setToolTip(control.ToolTip().isEmpty() ? ide::StripAccelerator(control.Caption()) : control.ToolTip());
  action->setVisible(control.Visible());
  action->setEnabled(control.Enabled());
  action->setCheckable(control.Checked());
  action->setChecked(control.Checked());
  QIcon icon;
  if (!control.FaceImage().isEmpty()) {
    QPixmap pixmap;
    if (pixmap.loadFromData(control.FaceImage())) icon = QIcon(pixmap);
  } else if (!control.FaceIcon().isEmpty()) {
    icon = QIcon::fromTheme(control.FaceIcon());
  }
  action->setIcon(icon);
  const QVariant shortcut = control.property("shortcut");
  if (shortcut.isValid()) action->setShortcut(shortcut.value<QKeySequence>());
}

void CommandBarView::Trigger(ide::CommandBarControl* control, const ErrorSink& errors) {
  if (!control) return;
  try {
    control->Execute();
  } catch (const vb::Error& error) {
    if (errors) errors(ide::StripAccelerator(control->Caption()), error.Description());
  } catch (const std::exception& error) {
    if (errors) errors(ide::StripAccelerator(control->Caption()), QString::fromLocal8Bit(error.what()));
  }
}

CommandBarView::CommandBarView(ide::CommandBar& bar, QWidget* target, Kind kind, ErrorSink errors)
    : QObject(target), bar_(&bar), target_(target), kind_(kind), errors_(std::move(errors)) {
  Rebuild();
}

CommandBarView* CommandBarView::ForMenuBar(ide::CommandBar& bar, QMenuBar* menu_bar, ErrorSink errors) {
  return new CommandBarView(bar, menu_bar, Kind::MenuBar, std::move(errors));
}

CommandBarView* CommandBarView::ForToolBar(ide::CommandBar& bar, QToolBar* tool_bar, ErrorSink errors) {
  return new CommandBarView(bar, tool_bar, Kind::ToolBar, std::move(errors));
}

CommandBarView* CommandBarView::ForMenu(ide::CommandBar& bar, QMenu* menu, ErrorSink errors) {
  auto* view = new CommandBarView(bar, menu, Kind::Menu, std::move(errors));
  // Add-ins change a context bar while it is closed; it is drawn from the model when it opens.
  connect(menu, &QMenu::aboutToShow, view, &CommandBarView::Rebuild);
  return view;
}

void CommandBarView::Watch(ide::CommandBar& bar) {
  watched_.emplace_back(&bar);
  connect(&bar, &ide::CommandBar::Changed, this, [this] {
    if (rebuild_queued_) return;
    rebuild_queued_ = true;
    // Add-ins add items in bursts: the bar is drawn once after them.
    QTimer::singleShot(0, this, &CommandBarView::Rebuild);
  });
}

void CommandBarView::Rebuild() {
  rebuild_queued_ = false;
  for (const auto& bar : watched_) {
    if (bar) disconnect(bar, nullptr, this, nullptr);
  }
  watched_.clear();
  if (!bar_ || !target_) return;
  if (auto* menu_bar = qobject_cast<QMenuBar*>(target_.data())) {
    menu_bar->clear();
  } else if (auto* tool_bar = qobject_cast<QToolBar*>(target_.data())) {
    tool_bar->clear();
  } else if (auto* menu = qobject_cast<QMenu*>(target_.data())) {
    menu->clear();
  }
  for (const auto& object : created_) delete object.data();
  created_.clear();
  Fill(*bar_, target_, 0);
}

void CommandBarView::Fill(ide::CommandBar& bar, QWidget* target, int depth) {
  Watch(bar);
  auto* menu = qobject_cast<QMenu*>(target);
  auto* tool_bar = qobject_cast<QToolBar*>(target);
  for (int i = 0; i < bar.Count(); ++i) {
    ide::CommandBarControl* control = bar.Control(i);
    if (control->BeginGroup() && i > 0) {
      if (menu) created_.emplace_back(menu->addSeparator());
      if (tool_bar) created_.emplace_back(tool_bar->addSeparator());
    }
    QAction* action = nullptr;
    bool empty = false;
    if (control->Type() == ide::CommandBarControlType::Popup && control->Controls() && depth < kDeepestMenu) {
      auto* sub = new QMenu(target);
      created_.emplace_back(sub);
      action = sub->menuAction();
      target->addAction(action);
      Fill(*control->Controls(), sub, depth + 1);
      // A menu with nothing to offer is not shown; it comes back when an add-in fills it (the bar is drawn anew).
      const QList<QAction*> entries = sub->actions();
      empty = std::none_of(entries.begin(), entries.end(),
                           [](const QAction* entry) { return entry->isVisible() && !entry->isSeparator(); });
    } else {
      action = new QAction(target);
      created_.emplace_back(action);
      target->addAction(action);
      connect(action, &QAction::triggered, this,
              [this, tracked = QPointer<ide::CommandBarControl>(control)] { Trigger(tracked, errors_); });
    }
    ApplyControl(action, *control, tool_bar != nullptr);
    if (empty) action->setVisible(false);
    connect(control, &ide::CommandBarControl::Changed, action, [action, control, empty, is_tool = tool_bar != nullptr] {
      ApplyControl(action, *control, is_tool);
      if (empty) action->setVisible(false);
    });
  }
}

}  // namespace host
