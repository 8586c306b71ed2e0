// The popups of the tree's nodes: which popup a node opens and which of its items it shows, and the items that
// follow the IDE when a popup opens: the add-ins, the designers, the kinds a project may add, the band's state.

#include <QApplication>

#include "branches/branch_kinds.h"
#include "commands/commands.h"
#include "core/connect.h"
#include "platform/ide/code_module.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "tree/main_tree.h"
#include "tree/node_key.h"

namespace commands {

using tree::NodeKind;
namespace mi = main_item;

namespace {

QString Stripped(const QString& caption) { return QString(caption).remove(u'&'); }

/// The number of children that are favourites, not the line that says there are none.
int FavoriteCount(const controls::NodeHandle& folder) {
  int count = 0;
  for (controls::NodeHandle child = folder.Child(); child; child = child.Next()) {
    count += tree::KindOf(child) == NodeKind::FavoriteEntry;
  }
  return count;
}

/// A line that only tells something stands for the node it tells about.
controls::NodeHandle OwnerOfLine(controls::NodeHandle node) {
  const auto is_line = [](const controls::NodeHandle& line) {
    const int line_kind = line.Kind();
    return line_kind == int(NodeKind::Information) || line_kind == int(NodeKind::Placeholder) ||
           line_kind == int(branches::BranchKind::Detail);
  };
  while (node.Parent() && is_line(node)) node = node.Parent();
  return node;
}

}  // namespace

NodeFacts Commands::FactsOf(const controls::NodeHandle& node) const {
  NodeFacts facts;
  if (!node) return facts;
  const controls::NodeHandle parent = node.Parent();
  const NodeKind kind = tree::KindOf(node);
  const tree::NodeTarget target = tree::TargetOf(node);
  facts.kind = int(kind);
  facts.parent_kind = int(tree::KindOf(parent));
  const controls::NodeHandle owner = OwnerOfLine(node);
  facts.owner_kind = int(tree::KindOf(owner));
  if (facts.owner_kind == int(branches::BranchKind::Member)) {
    const tree::NodeTarget of_owner = tree::TargetOf(owner);
    const ide::CodeModule* module = of_owner.component ? of_owner.component->GetCodeModule() : nullptr;
    const vb::Member* member = module ? module->Outline().FindMember(of_owner.member) : nullptr;
    facts.is_method = member && member->type == vb::MemberType::Method;
  }
  if (kind == NodeKind::Component && target.component) {
    facts.component_name = ComponentFileName(*target.component);
    facts.component_type = int(target.component->Type());
  }
  if (kind == NodeKind::Favorites) facts.favorites_count = FavoriteCount(node);
  if (parent && tree::KindOf(parent) == NodeKind::Favorites) facts.favorites_count = FavoriteCount(parent);
  const core::Settings& settings = connect_.GetSettings();
  facts.use_member_folders = settings.options[core::Option::UseMemberFolders];
  facts.method_categories = settings.options[core::Option::MethodCategories];
  facts.source_control = ide_.CheckSourceControlAddin(settings.options[core::Option::EnableSourceSafeAwareness]);
  return facts;
}

PopupKind Commands::PreparePopup(const controls::NodeHandle& clicked) {
  // The line that says a folder holds no favourites stands for its folder.
  controls::NodeHandle node = clicked;
  if (node && tree::KindOf(node) == NodeKind::Information && node.Parent() &&
      tree::KindOf(node.Parent()) == NodeKind::Favorites) {
    node = node.Parent();
  }
  const PopupPlan plan = PlanPopup(FactsOf(node));
  menus_->Apply(plan);
  popup_node_ = node;
  FollowIde(plan.kind);
  menus_->RefreshEnabled();
  return plan.kind;
}

void Commands::FollowIde(PopupKind kind) {
  switch (kind) {
    case PopupKind::Main:
      FillDesignerMenus();
      menus_->Action(Menu::Main, mi::kDockable)->setCheckable(true);
      menus_->Action(Menu::Main, mi::kDockable)->setChecked(connect_.GetDockState(core::ToolWindow::Main));
      EnableAddMenu();
      EnableProjectCommands();
      SyncToolbarMenu();
      break;
    case PopupKind::Method:
      FillCodeMenus();
      break;
    case PopupKind::Addin:
      FillAddinMenu();
      break;
    case PopupKind::TreeView:
      menus_->Action(Menu::TreeView, tree_view_item::kDockable)->setCheckable(true);
      menus_->Action(Menu::TreeView, tree_view_item::kDockable)
          ->setChecked(connect_.GetDockState(core::ToolWindow::Main));
      break;
    case PopupKind::Tasks:
      menus_->Apply(ItemState{Menu::Tasks, tasks_item::kAddNewTask, std::nullopt,
                              connect_.Vbe().ActiveProject() != nullptr, std::nullopt});
      break;
    default:
      break;
  }
}

void Commands::DisplayPopup(const controls::NodeHandle& node, QPoint global) {
  if (!node) {
    QApplication::beep();
    return;
  }
  const PopupKind kind = PreparePopup(node);
  if (QMenu* menu = menus_->Widget(MenuOf(kind))) menu->popup(global);
}

QString Commands::PickPopup(const controls::NodeHandle& node, const QString& path) {
  if (!node) return QStringLiteral("no node is selected");
  const PopupKind kind = PreparePopup(node);
  if (kind == PopupKind::None) return QStringLiteral("the node has no popup");
  return menus_->Pick(MenuOf(kind), path);
}

void Commands::SyncToolbarMenu() {
  if (!toolbar_state_) return;
  const ToolbarMenuState state = toolbar_state_();
  // Visible, a separator, the four edges, a separator, Customize.
  QAction* visible = menus_->Action(Menu::Toolbar, toolbar_item::kVisible);
  visible->setCheckable(true);
  visible->setChecked(state.visible);
  for (int edge = 1; edge <= 4; ++edge) {
    QAction* align = menus_->Action(Menu::Toolbar, toolbar_item::kVisible + 1 + edge);
    align->setCheckable(true);
    align->setChecked(state.edge == edge);
  }
  // While customising, the band stays shown; the customiser opens only over the user's own layout.
  menus_->Apply(ItemState{Menu::Toolbar, toolbar_item::kVisible, {}, !state.customizing, {}});
  menus_->Apply(ItemState{Menu::Toolbar, toolbar_item::kCustomize, {}, !state.customizing && state.own_layout, {}});
  menus_->RefreshEnabled();
}

void Commands::FillAddinMenu() {
  for (int index = addin_item::kFirstItem; index <= addin_item::kLastItem; ++index) {
    menus_->Apply(ItemState{Menu::Addin, index, false, {}, {}});
  }
  int slot = addin_item::kFirstItem;
  ide::CommandBarControl* addins = [&]() -> ide::CommandBarControl* {
    ide::CommandBar* bar = connect_.Vbe().GetCommandBars().Find(QStringLiteral("Menu Bar"));
    return bar ? bar->FindByCaption(QStringLiteral("&Add-Ins")) : nullptr;
  }();
  if (addins && addins->Controls()) {
    ide::CommandBar& items = *addins->Controls();
    for (int i = 0; i < items.Count() && slot <= addin_item::kLastItem; ++i) {
      ide::CommandBarControl* control = items.Control(i);
      if (!control->Visible() || control->Tag() == QLatin1String(core::kCommandTag)) continue;
      if (Stripped(control->Caption()) == QStringLiteral("Add-In Manager...")) continue;
      menus_->Apply(ItemState{Menu::Addin, slot, true, {}, control->Caption()});
      ++slot;
    }
  }
  menus_->Apply(ItemState{Menu::Addin, addin_item::kSeparator, slot > addin_item::kFirstItem, {}, {}});
}

void Commands::FillDesignerMenus() {
  for (int index = designers_item::kEmpty + 1; index <= designers_item::kLastSlot; ++index) {
    menus_->Apply(ItemState{Menu::Designers, index, false, {}, {}});
  }
  for (int n = 0; n < add_item::kDesignerCount; ++n) {
    menus_->Apply(ItemState{Menu::Add, add_item::kFirstDesigner + n, false, {}, {}});
  }
  menus_->Apply(ItemState{Menu::Add, add_item::kDesignerSeparator, true, {}, {}});
  int entries = 0;
  int designers = 0;
  ide::CommandBar* bar = connect_.Vbe().GetCommandBars().Find(QStringLiteral("Menu Bar"));
  ide::CommandBarControl* project = bar ? bar->FindByCaption(QStringLiteral("&Project")) : nullptr;
  if (project && project->Controls()) {
    bool collecting = false;
    ide::CommandBar& items = *project->Controls();
    for (int i = 0; i < items.Count(); ++i) {
      ide::CommandBarControl* control = items.Control(i);
      if (!control->Visible()) continue;
      const QString caption = Stripped(control->Caption());
      if (caption == QStringLiteral("Add User Document")) {
        collecting = true;
      } else if (caption == QStringLiteral("Add File...")) {
        break;
      } else if (caption == QStringLiteral("More ActiveX Designers...") && control->Controls()) {
        ide::CommandBar& more = *control->Controls();
        for (int j = 0; j < more.Count() && designers <= designers_item::kLastSlot; ++j) {
          if (more.Control(j)->Caption() == QStringLiteral("[Empty]")) continue;
          menus_->Apply(ItemState{Menu::Designers, designers, true, {}, more.Control(j)->Caption()});
          ++designers;
        }
      } else if (collecting && entries < add_item::kDesignerCount && caption.startsWith(QStringLiteral("Add "))) {
        // Further designers than the four places are left out rather than written over other items.
        menus_->Apply(ItemState{Menu::Add, add_item::kFirstDesigner + entries, true, {}, control->Caption().mid(4)});
        ++entries;
      }
    }
  }
  menus_->Apply(ItemState{Menu::Add, add_item::kMoreDesigners, designers > 0, {}, {}});
  if (entries == 0 && designers == 0) menus_->Apply(ItemState{Menu::Add, add_item::kDesignerSeparator, false, {}, {}});
}

void Commands::EnableAddMenu() {
  // The kinds follow the project that an Add from this popup goes into: the node's, else the active one.
  ide::Project* project = popup_node_ ? tree::TargetOf(popup_node_).project.data() : nullptr;
  if (!project) project = connect_.Vbe().ActiveProject();
  if (!project) return;
  bool has_mdi = false;
  for (const auto& component : project->Components()) {
    if (component->Type() == ide::ComponentType::VBMDIForm) {
      has_mdi = true;
      break;
    }
  }
  const AddAllowance allowed = AllowedAdds(project->Type(), has_mdi);
  menus_->Apply(ItemState{Menu::Add, add_item::kMdiForm, {}, allowed.mdi_form, {}});
  menus_->Apply(ItemState{Menu::Add, add_item::kUserDocument, {}, allowed.user_document, {}});
}

void Commands::EnableProjectCommands() {
  const bool active = connect_.Vbe().ActiveProject() != nullptr;
  for (int index : {mi::kCompile, mi::kAdd, mi::kProperties}) {
    menus_->Apply(ItemState{Menu::Main, index, {}, active, {}});
  }
  menus_->Apply(ItemState{Menu::Tasks, tasks_item::kAddNewTask, {}, active, {}});
}

}  // namespace commands
