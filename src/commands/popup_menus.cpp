#include "commands/popup_menus.h"

namespace commands {

namespace {

/// What the node last wanted of an item's enabled state.
constexpr char kWanted[] = "wanted_enabled";

QString WithoutAmpersands(QString text) { return text.remove(u'&'); }

constexpr Menu kTopMenus[] = {Menu::Main,      Menu::Method, Menu::Addin, Menu::Windows,     Menu::TreeView,
                              Menu::Favorites, Menu::Tasks,  Menu::Views, Menu::ToolbarPopup};

}  // namespace

PopupMenus::PopupMenus(QObject* parent) : QObject(parent) {
  // The popups have no parent widget: they are owned here, and their sub-menus by them.
  for (Menu menu : kTopMenus) owned_.emplace_back(Build(menu, nullptr));
}

PopupMenus::~PopupMenus() = default;

QMenu* PopupMenus::Build(Menu menu, QWidget* parent) {
  auto* widget = new QMenu(parent);
  menus_[menu] = widget;
  for (const MenuEntry& entry : EntriesOf(menu)) {
    QAction* action = nullptr;
    if (entry.IsSeparator()) {
      action = widget->addSeparator();
    } else if (entry.submenu != Menu::None) {
      QMenu* sub = Build(entry.submenu, widget);
      sub->setTitle(entry.Caption());
      action = widget->addMenu(sub);
    } else {
      action = widget->addAction(entry.Caption());
      const int index = entry.index;
      connect(action, &QAction::triggered, this, [this, menu, index] { Q_EMIT Picked(menu, index); });
    }
    actions_[{menu, entry.index}] = action;
  }
  return widget;
}

QMenu* PopupMenus::Widget(Menu menu) const {
  const auto found = menus_.find(menu);
  return found == menus_.end() ? nullptr : found->second.data();
}

QAction* PopupMenus::Action(Menu menu, int index) const {
  const auto found = actions_.find({menu, index});
  return found == actions_.end() ? nullptr : found->second.data();
}

void PopupMenus::Apply(const ItemState& state) {
  QAction* action = Action(state.menu, state.index);
  if (!action) return;
  if (state.visible) action->setVisible(*state.visible);
  if (state.enabled) {
    action->setProperty(kWanted, *state.enabled);
    const MenuEntry* entry = EntryAt(state.menu, state.index);
    action->setEnabled(*state.enabled && (!runnable_ || !entry || runnable_(*entry)));
  }
  if (state.caption) action->setText(*state.caption);
}

void PopupMenus::RefreshEnabled() {
  for (const auto& [where, action] : actions_) {
    if (!action || action->isSeparator()) continue;
    const MenuEntry* entry = EntryAt(where.first, where.second);
    const QVariant wanted = action->property(kWanted);
    const bool runnable = !runnable_ || !entry || entry->submenu != Menu::None || runnable_(*entry);
    action->setEnabled((!wanted.isValid() || wanted.toBool()) && runnable);
  }
}

void PopupMenus::Apply(const PopupPlan& plan) {
  for (const ItemState& state : plan.items) Apply(state);
}

QString PopupMenus::Pick(Menu menu, const QString& path) {
  QMenu* current = Widget(menu);
  const QStringList steps = path.split(u'>');
  for (int i = 0; i < steps.size(); ++i) {
    const QString wanted = WithoutAmpersands(steps[i]);
    QAction* picked = nullptr;
    for (QAction* action : current ? current->actions() : QList<QAction*>{}) {
      if (action->isSeparator() || !action->isVisible()) continue;
      if (WithoutAmpersands(action->text()).startsWith(wanted)) {
        picked = action;
        break;
      }
    }
    if (!picked) return QStringLiteral("no item \"%1\"").arg(steps[i]);
    if (!picked->isEnabled()) return QStringLiteral("\"%1\" is disabled").arg(WithoutAmpersands(picked->text()));
    if (picked->menu()) {
      current = picked->menu();
      if (i == steps.size() - 1) return QStringLiteral("\"%1\" is a sub-menu").arg(steps[i]);
      continue;
    }
    if (i != steps.size() - 1) return QStringLiteral("\"%1\" has no sub-menu").arg(steps[i]);
    picked->trigger();
    return {};
  }
  return QStringLiteral("nothing to pick");
}

QStringList PopupMenus::VisibleCaptions(Menu menu) const {
  QStringList captions;
  if (QMenu* widget = Widget(menu)) {
    for (QAction* action : widget->actions()) {
      if (!action->isVisible()) continue;
      captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
  }
  return captions;
}

}  // namespace commands
