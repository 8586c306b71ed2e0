#include "commands/popup_rules.h"

#include <gtest/gtest.h>

namespace commands {
namespace {

namespace mi = main_item;

bool Visible(const PopupPlan& plan, Menu menu, int index) {
  const ItemState state = plan.StateOf(menu, index);
  return state.visible.value_or(true);
}

NodeFacts Component(const QString& name, int type) {
  NodeFacts node;
  node.key = QStringLiteral("C1");
  node.tag = QStringLiteral("Component") + QString::number(type);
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
}

TEST(PopupRules, EveryRequestStartsFromTheSameState) {
  // A member after a component: no Save, Save As or Remove is left over from the component.
  NodeFacts member;
  member.key = QStringLiteral("MV12");
  const PopupPlan plan = PlanPopup(member);
  EXPECT_EQ(plan.kind, PopupKind::Main);
  for (int index : {mi::kSave, mi::kSaveAs, mi::kRemove, mi::kPrintCode, mi::kCopyCode, mi::kSetAsStartup}) {
    EXPECT_FALSE(Visible(plan, Menu::Main, index)) << index;
  }
  EXPECT_TRUE(Visible(plan, Menu::Main, mi::kRefreshComponent));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kRemove).enabled, true);
}

TEST(PopupRules, ProjectsReferencesAndTheirFolder) {
  NodeFacts project;
  project.key = QStringLiteral("P1");
  project.is_project = true;
  PopupPlan plan = PlanPopup(project);
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kSave).caption, QStringLiteral("&Save Project"));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kRemove).caption, QStringLiteral("&Remove Project"));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kRemove).enabled, true);
  EXPECT_TRUE(Visible(plan, Menu::Main, mi::kSetAsStartup));
  EXPECT_FALSE(Visible(plan, Menu::Main, mi::kSaveAs));

  NodeFacts folder;
  folder.key = QStringLiteral("P1Ref");
  plan = PlanPopup(folder);
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kSave).caption, QStringLiteral("Add Re&ference"));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kRemove).caption, QStringLiteral("&Remove Reference"));
  EXPECT_EQ(plan.StateOf(Menu::Main, mi::kRemove).enabled, false);
  EXPECT_FALSE(Visible(plan, Menu::Main, mi::kSetAsStartup));

  NodeFacts reference;
  reference.key = QStringLiteral("P1Ref2");
  EXPECT_EQ(PlanPopup(reference).StateOf(Menu::Main, mi::kRemove).enabled, true);

  // A component folder of the project is no project: no start-up item.
  NodeFacts component_folder;
  component_folder.key = QStringLiteral("P1cCom2");
  EXPECT_FALSE(Visible(PlanPopup(component_folder), Menu::Main, mi::kSetAsStartup));
}

TEST(PopupRules, KindsByNode) {
  struct Case {
    const char* key;
    PopupKind kind;
  };
  const Case cases[] = {
      {"A3", PopupKind::Addin},        {"FP1", PopupKind::None},    {"FC1.2", PopupKind::Favorites},
      {"MMMB4", PopupKind::Method},    {"Q", PopupKind::Windows},   {"W2", PopupKind::Windows},
      {"R", PopupKind::TreeView},      {"X", PopupKind::TreeView},  {"V", PopupKind::TreeView},
      {"Z1!", PopupKind::Main},        {"TSK12", PopupKind::Tasks}, {"T", PopupKind::Tasks},
      {"P2FAV", PopupKind::Favorites},
  };
  for (const auto& [key, kind] : cases) {
    NodeFacts node;
    node.key = QString::fromLatin1(key);
    EXPECT_EQ(PlanPopup(node).kind, kind) << key;
  }
  NodeFacts tasks;
  tasks.key = QStringLiteral("TSK12");
  EXPECT_TRUE(Visible(PlanPopup(tasks), Menu::Tasks, 1));
  tasks.key = QStringLiteral("T");
  EXPECT_FALSE(Visible(PlanPopup(tasks), Menu::Tasks, 1));
}

TEST(PopupRules, AProjectsTasksFolderOffersTheTasksPopup) {
  NodeFacts node;
  node.key = QStringLiteral("P1TSK");
  node.is_project_tasks = true;
  const PopupPlan plan = PlanPopup(node);
  EXPECT_EQ(plan.kind, PopupKind::Tasks);
  EXPECT_FALSE(Visible(plan, Menu::Tasks, 1));
}

TEST(PopupRules, FavouritesEnableByTheirCount) {
  NodeFacts folder;
  folder.key = QStringLiteral("P1FAV");
  folder.favorites_count = 0;
  PopupPlan plan = PlanPopup(folder);
  EXPECT_FALSE(Visible(plan, Menu::Favorites, 1));
  for (int index : {0, 2, 5}) EXPECT_EQ(plan.StateOf(Menu::Favorites, index).enabled, false) << index;
  EXPECT_FALSE(plan.StateOf(Menu::Favorites, 4).enabled.has_value());

  NodeFacts entry;
  entry.key = QStringLiteral("FC1.3");
  entry.favorites_count = 2;
  plan = PlanPopup(entry);
  EXPECT_TRUE(Visible(plan, Menu::Favorites, 1));
  for (int index : {0, 2, 5}) EXPECT_EQ(plan.StateOf(Menu::Favorites, index).enabled, true) << index;
}

TEST(PopupRules, MethodsAndEvents) {
  NodeFacts method;
  method.key = QStringLiteral("MMMB7");
  PopupPlan plan = PlanPopup(method);
  EXPECT_EQ(plan.StateOf(Menu::Tag, 1).enabled, false);
  EXPECT_EQ(plan.StateOf(Menu::Method, method_item::kAddToFavorites).enabled, true);
  method.method_categories = true;
  EXPECT_EQ(PlanPopup(method).StateOf(Menu::Tag, 1).enabled, true);

  NodeFacts event;
  event.key = QStringLiteral("C3CtlOP4");
  event.parent_text = QStringLiteral("Procedures (3)");
  plan = PlanPopup(event);
  EXPECT_EQ(plan.kind, PopupKind::Method);
  EXPECT_TRUE(plan.object_procedure);
  EXPECT_EQ(plan.StateOf(Menu::Method, method_item::kTagForPrinting).enabled, false);
  EXPECT_EQ(plan.StateOf(Menu::Method, method_item::kAddToFavorites).enabled, false);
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
    EXPECT_EQ(entry->tool, tool) << entry->caption;
    EXPECT_EQ(entry->param, param) << entry->caption;
  }
  EXPECT_EQ(EntryAt(Menu::Help, 2), nullptr);
  for (const MenuEntry& entry : EntriesOf(Menu::Help)) EXPECT_NE(entry.tool, 75);
  EXPECT_EQ(EntryAt(Menu::ToolbarLayouts, 0)->param, -1);
  EXPECT_EQ(EntryAt(Menu::ToolbarLayouts, 11)->param, 9);
  EXPECT_EQ(EntryAt(Menu::DefaultViews, 4)->param, 11015);
}

}  // namespace
}  // namespace commands
