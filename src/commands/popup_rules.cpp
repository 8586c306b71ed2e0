#include "commands/popup_rules.h"

#include <algorithm>

#include "branches/branch_kinds.h"
#include "tasks/task_node_kinds.h"
#include "tree/node_key.h"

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
  Enable(plan, Menu::Tag, tag_item::kTagFolder, node.use_member_folders || node.method_categories);
}

/// Where a node stands, as its popup sees it.
enum class Region {
  Plain,  // the tree's own popup
  Addin,
  Windows,
  CodePanes,
  Tasks,
  Task,  // a task or one of its lines
  FavoritesFolder,
  Favorite,
  ProjectFile,
  Project,
  References,
  Reference,  // a reference and what its library holds
  Component,  // a component or a code pane and what opens below them
  Member,
};

Region RegionOf(int kind) {
  using branches::BranchKind;
  using tasks::TaskNodeKind;
  using tree::NodeKind;
  switch (kind) {
    case int(NodeKind::Addin):
      return Region::Addin;
    case int(NodeKind::WindowsRoot):
    case int(NodeKind::Window):
      return Region::Windows;
    case int(NodeKind::CodePanesRoot):
      return Region::CodePanes;
    case int(NodeKind::TasksRoot):
    case int(NodeKind::Tasks):
      return Region::Tasks;
    case int(TaskNodeKind::Task):
    case int(TaskNodeKind::Detail):
      return Region::Task;
    case int(NodeKind::Favorites):
      return Region::FavoritesFolder;
    case int(NodeKind::FavoriteEntry):
    case int(NodeKind::ComponentFile):  // a component's file offers the favourites' popup too
      return Region::Favorite;
    case int(NodeKind::ProjectFile):
      return Region::ProjectFile;
    case int(NodeKind::Project):
    case int(NodeKind::ProjectProperties):
    case int(NodeKind::Files):
    case int(NodeKind::ComponentFolder):
      return Region::Project;
    case int(NodeKind::References):
      return Region::References;
    case int(NodeKind::Reference):
    case int(NodeKind::ReferenceObjects):
    case int(BranchKind::ReferenceClass):
    case int(BranchKind::ClassMember):
      return Region::Reference;
    case int(NodeKind::Component):
    case int(NodeKind::Controls):
    case int(NodeKind::Menus):
    case int(NodeKind::ContainedControls):
    case int(NodeKind::ComponentProcedures):
    case int(NodeKind::ComponentProperties):
    case int(NodeKind::ComponentPropertyList):
    case int(NodeKind::BinaryContents):
    case int(NodeKind::CodePane):
    case int(NodeKind::ObjectProcedures):
    case int(NodeKind::ObjectProcedure):
    case int(BranchKind::MemberFolder):
    case int(BranchKind::HandlerFolder):
    case int(BranchKind::MenuItem):
    case int(BranchKind::PropertyList):
    case int(BranchKind::PropertyFolder):
    case int(BranchKind::Property):
    case int(BranchKind::Control):
    case int(BranchKind::ControlArray):
    case int(BranchKind::ContainedList):
    case int(BranchKind::Procedures):
    case int(BranchKind::ObjectMembers):
    case int(BranchKind::Event):
    case int(BranchKind::ObjectMember):
      return Region::Component;
    case int(BranchKind::Member):
    case int(BranchKind::Declare):
    case int(BranchKind::Block):
    case int(BranchKind::BlockLine):
      return Region::Member;
    default:
      return Region::Plain;
  }
}

void ProjectRules(PopupPlan& plan, const NodeFacts& node, Region region) {
  if (region == Region::References || region == Region::Reference) {
    Caption(plan, Menu::Main, mi::kSave, QStringLiteral("Add Re&ference"));
    Caption(plan, Menu::Main, mi::kRemove, QStringLiteral("&Remove Reference"));
    // The folder itself names no reference to remove.
    Enable(plan, Menu::Main, mi::kRemove, region == Region::Reference);
  } else {
    Caption(plan, Menu::Main, mi::kSave, QStringLiteral("&Save Project"));
    Caption(plan, Menu::Main, mi::kRemove, QStringLiteral("&Remove Project"));
    if (node.source_control) Show(plan, Menu::Main, mi::kSourceSafe);
    if (node.kind == int(tree::NodeKind::Project)) Show(plan, Menu::Main, mi::kSetAsStartup);
  }
  Show(plan, Menu::Main, mi::kSave);
  Show(plan, Menu::Main, mi::kRemove);
}

void FavoritesRules(PopupPlan& plan, const NodeFacts& node, bool folder) {
  Show(plan, Menu::Favorites, favorites_item::kDelete, !folder);
  for (int index : {favorites_item::kClear, favorites_item::kRefresh, favorites_item::kSaveAs}) {
    Enable(plan, Menu::Favorites, index, node.favorites_count > 0);
  }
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
  states.push_back({Menu::TreeView, tree_view_item::kRefreshCodePanes, false, std::nullopt, std::nullopt});
  states.push_back({Menu::Main, mi::kRemove, std::nullopt, true, std::nullopt});
  return states;
}

PopupPlan PlanPopup(const NodeFacts& node) {
  using branches::BranchKind;
  using tree::NodeKind;
  PopupPlan plan;
  plan.items = ResetStates();
  if (node.kind == int(NodeKind::Unknown)) return plan;
  // The parts of an external declaration are lines of their own, with the tree's popup.
  const bool declare_part = node.kind == int(BranchKind::Detail) && node.owner_kind == int(BranchKind::Declare);
  const Region region = declare_part ? Region::Plain : RegionOf(node.owner_kind);
  switch (region) {
    case Region::Addin:
      plan.kind = PopupKind::Addin;
      break;
    case Region::Windows:
      plan.kind = PopupKind::Windows;
      break;
    case Region::CodePanes:
      plan.kind = PopupKind::TreeView;
      Show(plan, Menu::TreeView, tree_view_item::kRefreshCodePanes);
      break;
    case Region::Tasks:
    case Region::Task:
      plan.kind = PopupKind::Tasks;
      Show(plan, Menu::Tasks, tasks_item::kDeleteTask, region == Region::Task);
      break;
    case Region::FavoritesFolder:
    case Region::Favorite:
      plan.kind = PopupKind::Favorites;
      FavoritesRules(plan, node, region == Region::FavoritesFolder);
      break;
    case Region::ProjectFile:
      break;  // no popup
    case Region::Project:
    case Region::References:
    case Region::Reference:
      plan.kind = PopupKind::Main;
      Show(plan, Menu::Main, mi::kRefreshProject);
      ProjectRules(plan, node, region);
      break;
    case Region::Component: {
      plan.kind = PopupKind::Main;
      Show(plan, Menu::Main, mi::kRefreshComponent);
      // Related documents and resource files are files of the project rather than code: no Save or Remove by name.
      const bool document = node.component_type == int(ide::ComponentType::RelatedDocument) ||
                            node.component_type == int(ide::ComponentType::ResFile);
      const bool event_of_object =
          node.kind == int(BranchKind::Event) &&
          (node.parent_kind == int(NodeKind::ComponentProcedures) || node.parent_kind == int(BranchKind::Procedures));
      if (node.kind == int(NodeKind::Component) && !document) {
        ComponentRules(plan, node);
      } else if (event_of_object) {
        // An event of a control or of the component's object: its commands act on the event's procedure.
        plan.kind = PopupKind::Method;
        plan.object_procedure = true;
        Enable(plan, Menu::Method, method_item::kTagForPrinting, false);
        Enable(plan, Menu::Method, method_item::kAddToFavorites, false);
      }
      break;
    }
    case Region::Member:
      Show(plan, Menu::Main, mi::kRefreshComponent);
      if (node.owner_kind == int(BranchKind::Member) && node.is_method) {
        plan.kind = PopupKind::Method;
        MethodRules(plan, node);
      } else {
        plan.kind = PopupKind::Main;
      }
      break;
    case Region::Plain:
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
