#include "commands/popup_rules.h"

#include <gtest/gtest.h>

#include "branches/branch_kinds.h"
#include "tasks/task_node_kinds.h"
#include "tree/node_key.h"

namespace commands {
namespace {

namespace mi = main_item;

bool Visible(const PopupPlan& plan, Menu menu, int index) {
  const ItemState state = plan.StateOf(menu, index);
  return state.visible.value_or(true);
}

using branches::BranchKind;
using tree::NodeKind;

template <typename Kind>
int K(Kind kind) {
  return int(kind);
}

/// A node of that kind, standing for itself, below a parent of `parent`.
NodeFacts Node(int kind, int parent = 0) {
  NodeFacts node;
  node.kind = kind;
  node.parent_kind = parent;
  node.owner_kind = kind;
  return node;
}

/// A line that tells something about a node of kind `owner`, below it.
NodeFacts Line(int kind, int owner) {
  NodeFacts node = Node(kind, owner);
  node.owner_kind = owner;
  return node;
}

NodeFacts Component(const QString& name, int type) {
  NodeFacts node = Node(K(NodeKind::Component), K(NodeKind::ComponentFolder));
  node.component_name = name;
  node.component_type = type;
  return node;
}

TEST(PopupRules, ComponentsNameTheirFileInSaveSaveAsAndRemove) {
  const PopupPlan plan = PlanPopup(Component(QStringLiteral("Money.bas"), 1));
  EXPECT_EQ(plan.kind, PopupKind::Main);
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kSave).caption, QStringLiteral("&Save Money.bas"));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kSaveAs).caption, QStringLiteral("Save Money.bas &As..."));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kRemove).caption, QStringLiteral("&Remove Money.bas"));
  for (int index : {mi::kSave, mi::kSaveAs, mi::kRemove, mi::kViewCode, mi::kRefreshComponent}) {
    EXPECT_TRUE(Visible(plan, Menu::Main, index)) << index;
  }
  // A module has no designer; a form has.
  EXPECT_FALSE(Visible(plan, Menu::Main, mi::kViewObject));
  EXPECT_TRUE(Visible(PlanPopup(Component(QStringLiteral("frmMain.frm"), 5)), Menu::Main, mi::kViewObject));
  EXPECT_FALSE(Visible(plan, Menu::Main, mi::kSetAsStartup));
  EXPECT_FALSE(Visible(plan, Menu::Main, mi::kSourceSafe));

  // A related document is a file of the project: it is refreshed, not saved or removed by name.
  const PopupPlan document = PlanPopup(Component(QStringLiteral("notes.txt"), 10));
  EXPECT_EQ(document.kind, PopupKind::Main);
  EXPECT_TRUE(Visible(document, Menu::Main, mi::kRefreshComponent));
  EXPECT_FALSE(Visible(document, Menu::Main, mi::kSave));
  EXPECT_FALSE(document.StateOf(Menu::Main, mi::kSave).caption.has_value());
}

TEST(PopupRules, EveryRequestStartsFromTheSameState) {
  // A member after a component: no Save, Save As or Remove is left over from the component.
  const PopupPlan plan = PlanPopup(Node(K(BranchKind::Member), K(NodeKind::Component)));
  EXPECT_EQ(plan.kind, PopupKind::Main);
  for (int index : {mi::kSave, mi::kSaveAs, mi::kRemove, mi::kPrintCode, mi::kCopyCode, mi::kSetAsStartup}) {
    EXPECT_FALSE(Visible(plan, Menu::Main, index)) << index;
  }
  EXPECT_TRUE(Visible(plan, Menu::Main, mi::kRefreshComponent));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kRemove).enabled, true);
}

TEST(PopupRules, ProjectsReferencesAndTheirFolder) {
  PopupPlan plan = PlanPopup(Node(K(NodeKind::Project), K(NodeKind::ProjectsRoot)));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kSave).caption, QStringLiteral("&Save Project"));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kRemove).caption, QStringLiteral("&Remove Project"));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kRemove).enabled, true);
  EXPECT_TRUE(Visible(plan, Menu::Main, mi::kSetAsStartup));
  EXPECT_FALSE(Visible(plan, Menu::Main, mi::kSaveAs));

  plan = PlanPopup(Node(K(NodeKind::References), K(NodeKind::Project)));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kSave).caption, QStringLiteral("Add Re&ference"));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kRemove).caption, QStringLiteral("&Remove Reference"));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kRemove).enabled, false);
  EXPECT_FALSE(Visible(plan, Menu::Main, mi::kSetAsStartup));

  // A reference, and what its library lists down to a member's lines, name the reference to remove.
  for (const NodeFacts& node : {Node(K(NodeKind::Reference)), Node(K(BranchKind::ReferenceClass)),
                                Line(K(BranchKind::Detail), K(BranchKind::ClassMember))}) {
    plan = PlanPopup(node);
    EXPECT_EQ(plan.StateOf(Menu::Main, mi::kSave).caption, QStringLiteral("Add Re&ference")) << node.kind;
    EXPECT_EQ(plan.StateOf(Menu::Main, mi::kRemove).enabled, true) << node.kind;
  }

  // A component folder of the project, or a line of its properties, is no project: no start-up item.
  for (const NodeFacts& node :
       {Node(K(NodeKind::ComponentFolder)), Line(K(NodeKind::Information), K(NodeKind::ProjectProperties))}) {
    plan = PlanPopup(node);
    EXPECT_EQ(plan.StateOf(Menu::Main, mi::kSave).caption, QStringLiteral("&Save Project")) << node.kind;
    EXPECT_FALSE(Visible(plan, Menu::Main, mi::kSetAsStartup)) << node.kind;
  }
}

TEST(PopupRules, KindsByNode) {
  struct Case {
    NodeFacts node;
    PopupKind kind;
  };
  const Case cases[] = {
      {Node(K(NodeKind::Addin)), PopupKind::Addin},
      {Node(K(NodeKind::ProjectFile)), PopupKind::None},
      {Line(K(NodeKind::Information), K(NodeKind::ProjectFile)), PopupKind::None},
      {Node(K(NodeKind::ComponentFile)), PopupKind::Favorites},
      {Node(K(NodeKind::StorageFile)), PopupKind::TreeView},
      {Node(K(NodeKind::WindowsRoot)), PopupKind::Windows},
      {Node(K(NodeKind::Window)), PopupKind::Windows},
      {Node(K(NodeKind::ProjectsRoot)), PopupKind::TreeView},
      {Node(K(NodeKind::CodePanesRoot)), PopupKind::TreeView},
      {Node(K(NodeKind::IdeRoot)), PopupKind::TreeView},
      {Line(K(NodeKind::Information), K(NodeKind::IdeRoot)), PopupKind::TreeView},
      {Node(K(NodeKind::CodePane)), PopupKind::Main},
      {Node(K(BranchKind::Event), K(NodeKind::ObjectProcedure)), PopupKind::Main},
      {Node(K(BranchKind::MemberFolder)), PopupKind::Main},
      {Node(K(BranchKind::Declare)), PopupKind::Main},
      {Line(K(BranchKind::Detail), K(BranchKind::Declare)), PopupKind::TreeView},
      {Line(K(BranchKind::Detail), K(BranchKind::Event)), PopupKind::Main},
      {Node(K(tasks::TaskNodeKind::Task)), PopupKind::Tasks},
      {Node(K(tasks::TaskNodeKind::ProjectGroup)), PopupKind::TreeView},
      {Node(K(NodeKind::TasksRoot)), PopupKind::Tasks},
      {Node(K(NodeKind::Favorites)), PopupKind::Favorites},
      {Node(K(NodeKind::Unknown)), PopupKind::None},
  };
  for (const auto& [node, kind] : cases) EXPECT_EQ(PlanPopup(node).kind, kind) << node.kind << " " << node.owner_kind;
  // The code panes' root offers its own item; Delete Task is for a task and its lines only.
  EXPECT_TRUE(Visible(PlanPopup(Node(K(NodeKind::CodePanesRoot))), Menu::TreeView, 0));
  EXPECT_FALSE(Visible(PlanPopup(Node(K(NodeKind::ProjectsRoot))), Menu::TreeView, 0));
  EXPECT_TRUE(Visible(PlanPopup(Node(K(tasks::TaskNodeKind::Task))), Menu::Tasks, 1));
  EXPECT_TRUE(Visible(PlanPopup(Node(K(tasks::TaskNodeKind::Detail))), Menu::Tasks, 1));
  EXPECT_FALSE(Visible(PlanPopup(Node(K(NodeKind::TasksRoot))), Menu::Tasks, 1));
  EXPECT_FALSE(Visible(PlanPopup(Line(K(NodeKind::Information), K(NodeKind::TasksRoot))), Menu::Tasks, 1));
}

TEST(PopupRules, AProjectsTasksFolderOffersTheTasksPopup) {
  const PopupPlan plan = PlanPopup(Node(K(NodeKind::Tasks), K(NodeKind::Project)));
  EXPECT_EQ(plan.kind, PopupKind::Tasks);
  EXPECT_FALSE(Visible(plan, Menu::Tasks, 1));
}

TEST(PopupRules, FavouritesEnableByTheirCount) {
  NodeFacts folder = Node(K(NodeKind::Favorites), K(NodeKind::Project));
  folder.favorites_count = 0;
  PopupPlan plan = PlanPopup(folder);
  EXPECT_FALSE(Visible(plan, Menu::Favorites, 1));
  for (int index : {0, 2, 5}) EXPECT_EQ(plan.StateOf(Menu::Favorites, index).enabled, false) << index;
  EXPECT_FALSE(plan.StateOf(Menu::Favorites, 4).enabled.has_value());

  NodeFacts entry = Node(K(NodeKind::FavoriteEntry), K(NodeKind::Favorites));
  entry.favorites_count = 2;
  plan = PlanPopup(entry);
  EXPECT_TRUE(Visible(plan, Menu::Favorites, 1));
  for (int index : {0, 2, 5}) EXPECT_EQ(plan.StateOf(Menu::Favorites, index).enabled, true) << index;
}

TEST(PopupRules, MethodsAndEvents) {
  NodeFacts method = Node(K(BranchKind::Member), K(BranchKind::MemberFolder));
  method.is_method = true;
  PopupPlan plan = PlanPopup(method);
  EXPECT_EQ(plan.kind, PopupKind::Method);
  EXPECT_EQ(plan.StateOf(Menu::Tag, 1).enabled, false);
  EXPECT_EQ(plan.StateOf(Menu::Method, method_item::kAddToFavorites).enabled, true);
  method.method_categories = true;
  EXPECT_EQ(PlanPopup(method).StateOf(Menu::Tag, 1).enabled, true);
  // The local variables listed below a method take its popup.
  NodeFacts local = Line(K(NodeKind::Information), K(BranchKind::Member));
  local.is_method = true;
  EXPECT_EQ(PlanPopup(local).kind, PopupKind::Method);

  for (const int list : {K(NodeKind::ComponentProcedures), K(BranchKind::Procedures)}) {
    plan = PlanPopup(Node(K(BranchKind::Event), list));
    EXPECT_EQ(plan.kind, PopupKind::Method) << list;
    EXPECT_TRUE(plan.object_procedure);
    EXPECT_EQ(plan.StateOf(Menu::Method, method_item::kTagForPrinting).enabled, false);
    EXPECT_EQ(plan.StateOf(Menu::Method, method_item::kAddToFavorites).enabled, false);
  }
}

TEST(PopupRules, WhatTheAddMenuAllows) {
  struct Case {
    ide::ProjectType type;
    bool has_mdi;
    bool mdi;
    bool document;
  };
  const Case cases[] = {
      {ide::ProjectType::Exe, false, true, false},      {ide::ProjectType::Exe, true, false, false},
      {ide::ProjectType::OleExe, false, true, true},    {ide::ProjectType::OleDll, false, false, true},
      {ide::ProjectType::Control, false, false, false},
  };
  for (const auto& [type, has_mdi, mdi, document] : cases) {
    const AddAllowance allowed = AllowedAdds(type, has_mdi);
    EXPECT_EQ(allowed.mdi_form, mdi) << int(type);
    EXPECT_EQ(allowed.user_document, document) << int(type);
  }
}

TEST(MenuTables, ItemsRunWhatTheirMenusSay) {
  struct Case {
    Menu menu;
    int index;
    int tool;
    int param;
  };
  const Case cases[] = {
      {Menu::Help, 5, 78, -1},      {Menu::Help, 7, 80, -1},    {Menu::Add, 14, 40, 2},   {Menu::Add, 16, 42, -1},
      {Menu::Add, 15, 41, -1},      {Menu::Add, 9, 39, 101},    {Menu::Main, 25, 28, -1}, {Menu::Tag, 5, 200, -1},
      {Menu::AddModules, 1, 34, 1}, {Menu::Windows, 1, 28, -1},
  };
  for (const auto& [menu, index, tool, param] : cases) {
    const MenuEntry* entry = EntryAt(menu, index);
    ASSERT_NE(entry, nullptr) << int(menu) << " " << index;
    EXPECT_EQ(entry->tool, tool) << entry->Caption().toStdString();
    EXPECT_EQ(entry->param, param) << entry->Caption().toStdString();
  }
  EXPECT_EQ(EntryAt(Menu::Help, 2), nullptr);
  for (const MenuEntry& entry : EntriesOf(Menu::Help)) EXPECT_NE(entry.tool, 75);
  EXPECT_EQ(EntryAt(Menu::ToolbarLayouts, 0)->param, -1);
  EXPECT_EQ(EntryAt(Menu::ToolbarLayouts, 11)->param, 9);
  EXPECT_EQ(EntryAt(Menu::DefaultViews, 4)->param, 11015);
}

TEST(MenuTables, NamedIndexesLandOnTheirItems) {
  struct Case {
    Menu menu;
    int index;
    const char* caption;
  };
  const Case cases[] = {
      {Menu::Main, mi::kDockable, "Doc&kable"},
      {Menu::Main, mi::kGoBack, "Go &Back"},
      {Menu::Main, mi::kGoForward, "&Go Forward"},
      {Menu::Main, mi::kMinimizeAll, "Minimi&ze All Windows"},
      {Menu::Method, method_item::kAddToFavorites, "Add To Project Fa&vorites"},
      {Menu::Add, add_item::kMdiForm, "MD&I Form"},
      {Menu::Add, add_item::kUserDocument, "User &Document"},
      {Menu::Add, add_item::kDesignerSeparator, "-"},
      {Menu::Add, add_item::kFirstDesigner, "Designer1"},
      {Menu::Add, add_item::kFirstDesigner + add_item::kDesignerCount - 1, "Designer4"},
      {Menu::Add, add_item::kMoreDesigners, "More ActiveX Desi&gners"},
      {Menu::Designers, designers_item::kEmpty, "[Empty]"},
      {Menu::Designers, designers_item::kLastSlot, "Designer 5"},
      {Menu::Toolbar, toolbar_item::kVisible, "&Visible"},
      {Menu::Toolbar, toolbar_item::kCustomize, "&Customize..."},
      {Menu::Tag, tag_item::kTagFolder, "Tag All in &Folder"},
      {Menu::ViewFavorites, view_favorites_item::kDeleteView, "&Delete View..."},
      {Menu::Addin, addin_item::kSeparator, "-"},
      {Menu::Addin, addin_item::kLastItem, "Addin10"},
      {Menu::TreeView, tree_view_item::kRefreshCodePanes, "Refresh &CodePanes"},
      {Menu::TreeView, tree_view_item::kDockable, "&Dockable"},
      {Menu::Favorites, favorites_item::kClear, "&Clear Project Favorites"},
      {Menu::Favorites, favorites_item::kDelete, "&Delete Favorite"},
      {Menu::Favorites, favorites_item::kRefresh, "&Refresh Project Favorites"},
      {Menu::Favorites, favorites_item::kSaveAs, "&Save Favorites As..."},
      {Menu::Tasks, tasks_item::kAddNewTask, "&Add New Task..."},
      {Menu::Tasks, tasks_item::kDeleteTask, "&Delete Task"},
  };
  for (const auto& [menu, index, caption] : cases) {
    const MenuEntry* entry = EntryAt(menu, index);
    ASSERT_NE(entry, nullptr) << int(menu) << " " << index;
    EXPECT_EQ(entry->Caption().toStdString(), caption) << int(menu) << " " << index;
  }
  EXPECT_EQ(EntryAt(Menu::Addin, addin_item::kFirstItem)->action, MenuAction::AddinItem);
  EXPECT_EQ(EntryAt(Menu::ViewFavorites, view_favorites_item::kFirstSlot)->action, MenuAction::ChangeView);
}

}  // namespace
}  // namespace commands
