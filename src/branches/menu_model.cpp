#include "branches/menu_model.h"

#include <QHash>

#include "platform/ide/designer.h"

namespace branches {
namespace {

bool IsTrue(const QString& value) {
  return value == QLatin1StringView("-1") || value.compare(u"True", Qt::CaseInsensitive) == 0 ||
         value == QLatin1StringView("1");
}

void Fill(MenuItem& item, const MenuControl& control) {
  item.name = control.name;
  item.index = control.index;
  item.shortcut = control.shortcut;
  item.caption = control.caption;
  item.checked = control.checked;
  item.enabled = control.enabled;
  item.visible = control.visible;
}

MenuItem* FindMenuItem(MenuItem& item, const QString& name, int index, const QString& caption) {
  auto matches = [&](const MenuItem& candidate) { return candidate.name == name && candidate.caption == caption; };
  auto index_fits = [&](const MenuItem& candidate) { return index < 0 || candidate.index == index; };
  if (matches(item)) return index_fits(item) ? &item : nullptr;
  for (const std::unique_ptr<MenuItem>& sub : item.sub_menus) {
    if (matches(*sub)) {
      if (index_fits(*sub)) return sub.get();
      continue;
    }
    if (MenuItem* found = FindMenuItem(*sub, name, index, caption)) return found;
  }
  return nullptr;
}

QString KeyName(QStringView key) {
  static const QHash<QString, QString> names = {
      {QStringLiteral("BKSP"), QStringLiteral("Backspace")}, {QStringLiteral("DEL"), QStringLiteral("Del")},
      {QStringLiteral("DELETE"), QStringLiteral("Del")},     {QStringLiteral("INSERT"), QStringLiteral("Ins")},
      {QStringLiteral("INS"), QStringLiteral("Ins")},
  };
  const QString upper = key.toString().toUpper();
  return names.value(upper, upper);
}

}  // namespace

MenuControl MenuControlOf(const ide::Control& control) {
  MenuControl menu;
  menu.name = control.Name();
  menu.index = control.Index().value_or(-1);
  menu.prog_id = control.ProgId();
  const std::vector<ide::ControlProperty> properties = control.Properties();
  menu.property_count = int(properties.size());
  for (const ide::ControlProperty& property : properties) {
    if (property.name.compare(u"Caption", Qt::CaseInsensitive) == 0) {
      menu.caption = property.value;
    } else if (property.name.compare(u"Shortcut", Qt::CaseInsensitive) == 0) {
      menu.shortcut = property.value;
    } else if (property.name.compare(u"Checked", Qt::CaseInsensitive) == 0) {
      menu.checked = IsTrue(property.value);
    } else if (property.name.compare(u"Enabled", Qt::CaseInsensitive) == 0) {
      menu.enabled = IsTrue(property.value);
    } else if (property.name.compare(u"Visible", Qt::CaseInsensitive) == 0) {
      menu.visible = IsTrue(property.value);
    }
  }
  for (const ide::Control* sub : control.ContainedControls()) {
    if (!sub->IsMenu()) continue;
    MenuControl child = MenuControlOf(*sub);
    child.contained.clear();  // a sub-menu's own menus are read when its own control comes
    menu.contained.push_back(std::move(child));
  }
  return menu;
}

std::vector<MenuControl> MenuControlsOf(const ide::Designer& designer) {
  std::vector<MenuControl> menus;
  for (const std::unique_ptr<ide::Control>& control : designer.Controls()) {
    if (control->IsMenu()) menus.push_back(MenuControlOf(*control));
  }
  return menus;
}

QString ReadableShortcut(const QString& stored) {
  QStringList parts;
  qsizetype i = 0;
  for (; i < stored.size(); ++i) {
    if (stored[i] == u'^') {
      parts << QStringLiteral("Ctrl");
    } else if (stored[i] == u'+') {
      parts << QStringLiteral("Shift");
    } else if (stored[i] == u'%') {
      parts << QStringLiteral("Alt");
    } else {
      break;
    }
  }
  QStringView key = QStringView(stored).mid(i);
  if (key.startsWith(u'{') && key.endsWith(u'}')) key = key.mid(1, key.size() - 2);
  if (key.isEmpty()) return stored;
  parts << KeyName(key);
  return parts.join(u'+');
}

MenuItem* MenuItem::MenuItemAt(int position) const {
  if (position < 1 || position > Count()) return nullptr;
  return sub_menus[std::size_t(position - 1)].get();
}

MenuItem* MenuItem::AddSubMenu(const MenuControl& control, const QString& sub_key) {
  auto item = std::make_unique<MenuItem>();
  item->parent_key = key;
  Fill(*item, control);
  item->key = sub_key;
  item->tag = tag;
  sub_menus.push_back(std::move(item));
  return sub_menus.back().get();
}

MenuModel::MenuModel(QString key, QString tag) : key_(std::move(key)), tag_(std::move(tag)) {}

MenuItem* MenuModel::FindMenu(const QString& name, int index, const QString& caption) {
  last_found_ = nullptr;
  for (const std::unique_ptr<MenuItem>& top : top_menus_) {
    if (MenuItem* found = FindMenuItem(*top, name, index, caption)) {
      last_found_ = found;
      break;
    }
  }
  return last_found_;
}

MenuItem* MenuModel::AddMenu(const MenuControl& control) {
  MenuItem* found = FindMenu(control.name, control.index, control.caption);
  if (!found) {
    auto item = std::make_unique<MenuItem>();
    ++top_key_counter_;
    item->parent_key = key_;
    item->tag = tag_;
    Fill(*item, control);
    item->key = key_ + u'^' + QString::number(top_key_counter_);
    top_menus_.push_back(std::move(item));
    found = top_menus_.back().get();
  }
  for (const MenuControl& sub : control.contained) {
    ++sub_key_counter_;
    found->AddSubMenu(sub, key_ + u'M' + QString::number(sub_key_counter_));
  }
  return found;
}

void MenuModel::FreeMenus() {
  top_menus_.clear();
  last_found_ = nullptr;
}

}  // namespace branches
