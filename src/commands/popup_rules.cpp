#include "commands/popup_rules.h"

#include <algorithm>

namespace commands {

namespace mi = main_item;

namespace {

void Show(PopupPlan& plan, Menu menu, int index, bool visible = true) {
  plan.items.push_back({menu, index, visible, std::nullopt, std::nullopt});
}
void Enable(PopupPlan& plan, Menu menu, int index, bool enabled) {
  plan.items.push_back({menu, index, std::nullopt, enabled, std::nullopt});
}
void Caption(PopupPlan& plan, Menu menu, int index, const QString& caption) {
  plan.items.push_back({menu, index, std::nullopt, std::nullopt, caption});
}

void ComponentRules(PopupPlan& plan, const NodeFacts& node) {
  const QString& name = node.component_name;
  Caption(plan, Menu::Main, mi::kSave, QStringLiteral("&Save ") + name);
  Caption(plan, Menu::Main, mi::kSaveAs, QStringLiteral("Save ") + name + QStringLiteral(" &As..."));
  Caption(plan, Menu::Main, mi::kRemove, QStringLiteral("&Remove ") + name);
  for (int index : {mi::kSave, mi::kSaveAs, mi::kRemove, mi::kSeparator2, mi::kViewCode, mi::kViewObject}) {
    Show(plan, Menu::Main, index);
  }
  if (node.source_control) Show(plan, Menu::Main, mi::kSourceSafe);
  // Modules and classes have no designer.
  if (node.component_type == 1 || node.component_type == 2) Show(plan, Menu::Main, mi::kViewObject, false);
}

void MethodRules(PopupPlan& plan, const NodeFacts& node) {
  Enable(plan, Menu::Method, method_item::kAddToFavorites, true);
  Enable(plan, Menu::Method, method_item::kTagForPrinting, true);
  Enable(plan, Menu::Tag, 1, node.use_member_folders || node.method_categories);
}

void ProjectRules(PopupPlan& plan, const NodeFacts& node) {
  const qsizetype ref = node.key.indexOf(QStringLiteral("Ref"));
  if (ref > 0) {
    Caption(plan, Menu::Main, mi::kSave, QStringLiteral("Add Re&ference"));
    Caption(plan, Menu::Main, mi::kRemove, QStringLiteral("&Remove Reference"));
    // The folder itself names no reference to remove.
    Enable(plan, Menu::Main, mi::kRemove, node.key.size() > ref + 3);
  } else {
    Caption(plan, Menu::Main, mi::kSave, QStringLiteral("&Save Project"));
    Caption(plan, Menu::Main, mi::kRemove, QStringLiteral("&Remove Project"));
    if (node.source_control) Show(plan, Menu::Main, mi::kSourceSafe);
    if (node.is_project) Show(plan, Menu::Main, mi::kSetAsStartup);
  }
  Show(plan, Menu::Main, mi::kSave);
  Show(plan, Menu::Main, mi::kRemove);
}

void FavoritesRules(PopupPlan& plan, const NodeFacts& node, bool folder) {
  Show(plan, Menu::Favorites, 1, !folder);
  for (int index : {0, 2, 5}) Enable(plan, Menu::Favorites, index, node.favorites_count > 0);
}

}  // namespace

ItemState PopupPlan::StateOf(Menu menu, int index) const {
  ItemState merged{menu, index, std::nullopt, std::nullopt, std::nullopt};
  for (const ItemState& item : items) {
    if (item.menu != menu || item.index != index) continue;
    if (item.visible) merged.visible = item.visible;
    if (item.enabled) merged.enabled = item.enabled;
    if (item.caption) merged.caption = item.caption;
  }
  return merged;
}

std::vector<ItemState> ResetStates() {
  std::vector<ItemState> states;
  for (int index :
       {mi::kViewCode, mi::kViewObject, mi::kSeparator2, mi::kSave, mi::kSaveAs, mi::kRemove, mi::kPrintCode,
        mi::kCopyCode, mi::kRefreshComponent, mi::kRefreshProject, mi::kSourceSafe, mi::kSetAsStartup}) {
    states.push_back({Menu::Main, index, false, std::nullopt, std::nullopt});
  }
  states.push_back({Menu::TreeView, 0, false, std::nullopt, std::nullopt});
  states.push_back({Menu::Main, mi::kRemove, std::nullopt, true, std::nullopt});
  return states;
}

PopupPlan PlanPopup(const NodeFacts& node) {
  PopupPlan plan;
  plan.items = ResetStates();
  if (node.key.isEmpty()) return plan;
  if (node.is_project_tasks) {
    plan.kind = PopupKind::Tasks;
    Show(plan, Menu::Tasks, 1, false);
    return plan;
  }
  const QChar letter = node.key.endsWith(QStringLiteral("FAV")) ? u'G' : node.key.at(0);
  const QChar second = node.key.size() > 1 ? node.key.at(1) : QChar();
  switch (letter.unicode()) {
    case u'A':
      plan.kind = PopupKind::Addin;
      break;
    case u'C':
      plan.kind = PopupKind::Main;
      Show(plan, Menu::Main, mi::kRefreshComponent);
      if (node.tag.startsWith(QStringLiteral("Component"))) {
        ComponentRules(plan, node);
      } else if (node.parent_text.contains(QStringLiteral("Procedures")) && node.key.contains(QStringLiteral("OP"))) {
        // An event of a control: its commands act on the event's procedure.
        plan.kind = PopupKind::Method;
        plan.object_procedure = true;
        Enable(plan, Menu::Method, method_item::kTagForPrinting, false);
        Enable(plan, Menu::Method, method_item::kAddToFavorites, false);
      }
      break;
    case u'F':
    case u'G':
      if (second == u'P') break;  // the project file: no popup
      plan.kind = PopupKind::Favorites;
      FavoritesRules(plan, node, letter == u'G');
      break;
    case u'M':
      Show(plan, Menu::Main, mi::kRefreshComponent);
      if (node.key.startsWith(QStringLiteral("MM"))) {
        plan.kind = PopupKind::Method;
        MethodRules(plan, node);
      } else {
        plan.kind = PopupKind::Main;
      }
      break;
    case u'P':
      plan.kind = PopupKind::Main;
      Show(plan, Menu::Main, mi::kRefreshProject);
      ProjectRules(plan, node);
      break;
    case u'Q':
    case u'W':
      plan.kind = PopupKind::Windows;
      break;
    case u'T':
      plan.kind = PopupKind::Tasks;
      Show(plan, Menu::Tasks, 1, node.key.startsWith(QStringLiteral("TSK")));
      break;
    case u'X':
      plan.kind = PopupKind::TreeView;
      Show(plan, Menu::TreeView, 0);
      break;
    case u'Z':
      plan.kind = PopupKind::Main;
      Show(plan, Menu::Main, mi::kRefreshComponent);
      break;
    default:
      plan.kind = PopupKind::TreeView;
      break;
  }
  return plan;
}

Menu MenuOf(PopupKind kind) {
  switch (kind) {
    case PopupKind::Main:
      return Menu::Main;
    case PopupKind::Method:
      return Menu::Method;
    case PopupKind::Addin:
      return Menu::Addin;
    case PopupKind::Windows:
      return Menu::Windows;
    case PopupKind::TreeView:
      return Menu::TreeView;
    case PopupKind::Favorites:
      return Menu::Favorites;
    case PopupKind::Tasks:
      return Menu::Tasks;
    case PopupKind::None:
      break;
  }
  return Menu::None;
}

std::array<core::SnipRef, core::kSnipSlotCount> SortedFavorites(
    const std::array<core::SnipRef, core::kSnipSlotCount>& snips) {
  std::array<core::SnipRef, core::kSnipSlotCount> sorted = snips;
  // Used slots come first, so that the menus, which fill from the top, show every favourite.
  std::stable_sort(sorted.begin(), sorted.end(), [](const core::SnipRef& a, const core::SnipRef& b) {
    if ((a.id == 0) != (b.id == 0)) return a.id != 0;
    return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
  });
  return sorted;
}

QString SnipCaption(int slot, const core::SnipRef& snip) {
  if (snip.id == 0) return {};
  return u'&' + QString::number(slot) + u' ' + snip.title;
}

AddAllowance AllowedAdds(ide::ProjectType type, bool has_mdi_form) {
  AddAllowance allowed;
  // A standard program may have one MDI form; an ActiveX program one too, and user documents; a library documents.
  allowed.mdi_form = type == ide::ProjectType::Exe || type == ide::ProjectType::OleExe;
  allowed.user_document = type == ide::ProjectType::OleExe || type == ide::ProjectType::OleDll;
  if (has_mdi_form) allowed.mdi_form = false;
  return allowed;
}

}  // namespace commands
