#include "library/window/library_actions.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "platform/controls/soft_button.h"

namespace library {

LibraryActions::LibraryActions(QWidget* window) : QObject(window) {
  main_ = BuildMenu(MainMenu(), window, true);
  for (int p = 0; p <= int(LibraryPopup::AddVariable); ++p) {
    popups_.push_back(BuildMenu(Popup(LibraryPopup(p)), window, false));
  }
  // Until a node is clicked every masked command is off.
  ApplyMask({}, false);
}

LibraryActions::~LibraryActions() = default;

QMenu* LibraryActions::BuildMenu(MenuTable table, QWidget* parent, bool main) {
  auto* menu = new QMenu(parent);
  for (const MenuItem& item : table) {
    if (item.IsSeparator()) {
      menu->addSeparator();
      continue;
    }
    if (!item.submenu.empty()) {
      QMenu* sub = BuildMenu(item.submenu, menu, main);
      sub->setTitle(QString::fromLatin1(item.caption));
      menu->addMenu(sub);
      if (main && table.data() == MainMenu().data()) main_submenus_.push_back(sub);
      continue;
    }
    auto* action = new QAction(QString::fromLatin1(item.caption), menu);
    action->setCheckable(item.checkable);
    QKeyCombination key;
    if (main && item.shortcut != nullptr) {
      // The menu shows the key; the window takes it before the workbench's shortcuts and its own widgets can.
      action->setText(CaptionOf(item));
      key = QKeySequence(QString::fromLatin1(item.shortcut))[0];
    }
    const LibraryCommand command = item.command;
    const int argument = item.argument;
    // A popup item is offered by the kind of the node under the pointer, not by the mask of the selected one, and
    // runs as it is offered; its command looks at the selected node itself.
    QObject::connect(action, &QAction::triggered, this,
                     [this, command, argument, main] { RunAs(command, argument, main); });
    menu->addAction(action);
    entries_.push_back({action, command, argument, main, key});
  }
  return menu;
}

void LibraryActions::SetHandler(LibraryCommand command, Handler handler) {
  handlers_[command] = std::move(handler);
  Refresh();
}

void LibraryActions::AddButton(controls::SoftButton* button, LibraryCommand command) {
  buttons_.emplace_back(button, command);
  QObject::connect(button, &QAbstractButton::clicked, this, [this, command] { Run(command); });
  Refresh();
}

bool LibraryActions::OwnsKey(QKeyCombination key) const {
  if (key.key() == Qt::Key_unknown || key.key() == 0) return false;
  return std::any_of(entries_.begin(), entries_.end(), [key](const Entry& entry) { return entry.key == key; });
}

bool LibraryActions::KeyEnabled(QKeyCombination key) const {
  const auto entry =
      std::find_if(entries_.begin(), entries_.end(), [key](const Entry& each) { return each.key == key; });
  return entry != entries_.end() && Allowed(entry->command);
}

bool LibraryActions::RunKey(QKeyCombination key) {
  const auto entry =
      std::find_if(entries_.begin(), entries_.end(), [key](const Entry& each) { return each.key == key; });
  if (entry == entries_.end()) return false;
  Run(entry->command, entry->argument);
  return true;
}

bool LibraryActions::Allowed(LibraryCommand command) const {
  if (!IsBuilt(command)) return false;
  if (const auto off = switched_off_.find(command); off != switched_off_.end() && off->second) return false;
  const auto masked = mask_.find(command);
  return masked == mask_.end() || masked->second;
}

void LibraryActions::Run(LibraryCommand command, int argument) { RunAs(command, argument, true); }

void LibraryActions::RunAs(LibraryCommand command, int argument, bool masked) {
  if (before_) before_();
  if (masked ? !Allowed(command) : !IsBuilt(command)) return;
  // A handler may replace handlers or close the window; run a copy.
  const Handler handler = handlers_.at(command);
  handler(argument);
}

void LibraryActions::SetSwitchedOff(LibraryCommand command, bool off) {
  switched_off_[command] = off;
  Refresh();
}

void LibraryActions::ApplyMask(const QString& mask, bool all_on) {
  const std::array<bool, kMaskLength> enabled = EnabledPositions(mask, all_on);
  const auto& positions = MaskPositions();
  for (std::size_t p = 0; p < positions.size(); ++p) {
    if (positions[p].command != LibraryCommand::None) mask_[positions[p].command] = enabled[p];
  }
  Refresh();
}

void LibraryActions::Refresh() {
  for (const Entry& entry : entries_) {
    // Popup items are chosen by the node's kind already; only the main menu follows the mask.
    entry.action->setEnabled(entry.main ? Allowed(entry.command) : IsBuilt(entry.command));
  }
  for (const auto& [button, command] : buttons_) button->setEnabled(Allowed(command));
}

bool LibraryActions::IsEnabled(LibraryCommand command) const { return Allowed(command); }

void LibraryActions::SetChecked(LibraryCommand command, bool checked, int argument) {
  for (const Entry& entry : entries_) {
    if (entry.command == command && entry.argument == argument) entry.action->setChecked(checked);
  }
}

bool LibraryActions::IsChecked(LibraryCommand command, int argument) const {
  const QAction* action = MainAction(command, argument);
  return action != nullptr && action->isChecked();
}

QAction* LibraryActions::MainAction(LibraryCommand command, int argument) const {
  for (const Entry& entry : entries_) {
    if (entry.main && entry.command == command && entry.argument == argument) return entry.action;
  }
  return nullptr;
}

}  // namespace library
