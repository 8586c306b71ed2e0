#include <gtest/gtest.h>

#include "branches/menu_branch.h"
#include "branches/menu_model.h"
#include "module_fixture.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "support/fixtures.h"

namespace {

using branches::MenuControl;
using branches::MenuModel;

MenuControl Menu(const char* name, const char* caption, int index = -1, std::vector<MenuControl> contained = {}) {
  MenuControl menu;
  menu.name = QString::fromUtf8(name);
  menu.caption = QString::fromUtf8(caption);
  menu.index = index;
  menu.contained = std::move(contained);
  return menu;
}

TEST(MenuModel, EachMenuControlBecomesOneItemWithKeysFromTheModel) {
  MenuModel model("C1~", "Till;frmMain");
  EXPECT_EQ(model.FindMenu("mnuFile", -1, "&File"), nullptr);  // an empty model finds nothing
  const MenuControl open = Menu("mnuOpen", "&Open");
  const MenuControl recent0 = Menu("mnuRecent", "Recent", 0);
  const MenuControl recent1 = Menu("mnuRecent", "Recent", 1);
  const MenuControl file = Menu("mnuFile", "&File", -1, {open, recent0, recent1});
  branches::MenuItem* file_item = model.AddMenu(file);
  EXPECT_EQ(file_item->key, "C1~^1");
  EXPECT_EQ(file_item->parent_key, "C1~");
  EXPECT_EQ(file_item->tag, "Till;frmMain");
  ASSERT_EQ(file_item->Count(), 3);
  EXPECT_EQ(file_item->MenuItemAt(1)->key, "C1~M1");
  EXPECT_EQ(file_item->MenuItemAt(3)->key, "C1~M3");
  EXPECT_EQ(file_item->MenuItemAt(1)->parent_key, "C1~^1");
  EXPECT_EQ(file_item->MenuItemAt(0), nullptr);
  EXPECT_EQ(file_item->MenuItemAt(4), nullptr);

  // The sub-menus' own controls find the items made for them; elements of an array are told apart by index.
  EXPECT_EQ(model.AddMenu(open), file_item->MenuItemAt(1));
  EXPECT_EQ(model.AddMenu(recent1), file_item->MenuItemAt(3));
  EXPECT_EQ(model.AddMenu(recent0), file_item->MenuItemAt(2));
  EXPECT_EQ(model.LastFoundMenu(), file_item->MenuItemAt(2));
  EXPECT_EQ(model.FindMenu("mnuRecent", -1, "Recent"), file_item->MenuItemAt(2));  // any index
  EXPECT_EQ(model.FindMenu("mnuRecent", 5, "Recent"), nullptr);
  EXPECT_EQ(model.FindMenu("mnuopen", -1, "&Open"), nullptr);  // names are compared exactly
  EXPECT_EQ(model.MenuCount(), 1);

  // A menu that comes before its parent is a top-level item; its parent then gets a second item for it.
  const MenuControl early = Menu("mnuEarly", "Early");
  EXPECT_EQ(model.AddMenu(early)->key, "C1~^2");
  branches::MenuItem* late = model.AddMenu(Menu("mnuLate", "Late", -1, {early}));
  EXPECT_EQ(late->key, "C1~^3");
  EXPECT_EQ(late->MenuItemAt(1)->key, "C1~M4");

  model.FreeMenus();
  EXPECT_EQ(model.MenuCount(), 0);
  EXPECT_EQ(model.AddMenu(Menu("mnuAgain", "Again"))->key, "C1~^4");  // the counters go on
}

TEST(ReadableShortcut, SpellsOutTheModifiers) {
  const std::pair<const char*, const char*> cases[] = {
      {"^S", "Ctrl+S"}, {"+{F2}", "Shift+F2"},         {"%{BKSP}", "Alt+Backspace"},
      {"{F5}", "F5"},   {"^+{DEL}", "Ctrl+Shift+Del"}, {"^{INSERT}", "Ctrl+Ins"},
  };
  for (const auto& [stored, readable] : cases) EXPECT_EQ(branches::ReadableShortcut(stored), readable) << stored;
}

TEST(MenuNodeText, ComposesTickCaptionShortcutAndName) {
  branches::MenuItem item;
  item.name = "mnuOpen";
  item.caption = "&Open";
  item.shortcut = "^O";
  EXPECT_EQ(branches::MenuNodeText(item, 0), "  &Open^O    - mnuOpen");
  item.checked = true;
  item.shortcut.clear();
  EXPECT_EQ(branches::MenuNodeText(item, 0), "/ &Open - mnuOpen");
  item.checked = false;
  item.caption = " -";
  item.name = "mnuSep1";
  EXPECT_EQ(branches::MenuNodeText(item, 0), "  --seperator - mnuSep1");
  EXPECT_EQ(branches::MenuItemImage(item, 0, false, true), branches::Image::MenuSeparator);
  item.caption = "   &File";
  item.name = "mnuFile";
  EXPECT_EQ(branches::MenuNodeText(item, 6), "&File - mnuFile (6)");
  item.shortcut = "^{F12}";
  EXPECT_EQ(branches::MenuNodeText(item, 6), "&File^{F12} - mnuFile (6)");
  EXPECT_EQ(branches::MenuItemImage(item, 6, true, false), branches::Image::Menu);
  EXPECT_EQ(branches::MenuItemImage(item, 6, false, false), branches::Image::NestedMenu);
  EXPECT_EQ(branches::MenuItemImage(item, 6, false, true), branches::Image::ClosedFolder);
  EXPECT_EQ(branches::MenuItemImage(item, 0, true, true), branches::Image::MenuCommand);
}

class SampleMenus : public ::testing::Test {
 protected:
  SampleMenus() : folder_(scratch_.CopyFolder(test::SamplePath({}))) {
    vbe_.Open(folder_ + "/Shop.vbg");
    designer_ = vbe_.ProjectNamed("Till").ComponentNamed("frmMain").GetDesigner();
  }
  test::ScratchDir scratch_;
  QString folder_;
  ide::Vbe vbe_;
  ide::Designer* designer_ = nullptr;
};

TEST_F(SampleMenus, EveryMenuOfTheFormIsOneNodeUnderItsParent) {
  ASSERT_NE(designer_, nullptr);
  const std::vector<MenuControl> controls = branches::MenuControlsOf(*designer_);
  int menu_controls = 0;
  for (const auto& control : designer_->Controls()) menu_controls += control->IsMenu();
  ASSERT_EQ(int(controls.size()), menu_controls);

  const std::vector<branches::NodeSpec> nodes = branches::MenuBranchNodes("C3~", "Till;frmMain", controls, {});
  QStringList keys;
  QHash<QString, const branches::NodeSpec*> by_key;
  for (const branches::NodeSpec& node : nodes) {
    by_key.insert(node.key, &node);
    if (node.image != branches::Image::Property) keys << node.key;
  }
  EXPECT_EQ(keys.size(), menu_controls);
  EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), menu_controls);  // one distinct key for each
  for (const branches::NodeSpec& node : nodes) {
    // Each parent is added before its children.
    EXPECT_TRUE(node.parent_key == "C3~" || by_key.contains(node.parent_key)) << node.key.toStdString();
  }
  const branches::NodeSpec& file = nodes.front();
  EXPECT_EQ(file.key, "C3~^1");
  EXPECT_EQ(file.text, "&File - mnuFile (9)");
  EXPECT_EQ(file.image, branches::Image::Menu);
  EXPECT_EQ(file.tag, "Till;frmMain");
  auto text_of = [&](const char* key) { return by_key.value(QString::fromUtf8(key))->text; };
  EXPECT_EQ(text_of("C3~M1"), "  &New Sale^N    - mnuFileNewSale");
  EXPECT_EQ(text_of("C3~M1P1"), "ClassName - Menu");
  EXPECT_EQ(text_of("C3~M1P3"), "ProgID - VB.Menu");
  EXPECT_EQ(text_of("C3~M4"), "  --seperator - mnuFileSep1");
  EXPECT_FALSE(by_key.contains("C3~M4P1"));  // a separator has no information lines
  EXPECT_EQ(text_of("C3~M5"), "  Recent report - mnuFileRecent");
  EXPECT_EQ(text_of("C3~M7"), "  Recent report - mnuFileRecent");
  EXPECT_EQ(text_of("C3~M9"), "  E&xit - mnuFileExit");
}

TEST_F(SampleMenus, OptionsAddPropertiesAndProceduresNodes) {
  const std::vector<MenuControl> controls = branches::MenuControlsOf(*designer_);
  const std::vector<branches::NodeSpec> nodes =
      branches::MenuBranchNodes("C3~", "Till;frmMain", controls, {true, true, true});
  ASSERT_GE(nodes.size(), 6u);
  EXPECT_EQ(nodes[0].image, branches::Image::ClosedFolder);
  EXPECT_EQ(nodes[0].expanded_image, branches::Image::OpenFolder);
  EXPECT_EQ(nodes[1].key, "C3~^1Prop4");
  EXPECT_EQ(nodes[1].tag, "mnuFile");
  EXPECT_TRUE(nodes[1].text.startsWith("Properties ("));
  EXPECT_EQ(nodes[2].key, "C3~^1Prop4EX");
  EXPECT_EQ(nodes[2].text, "Expander");
  EXPECT_EQ(nodes[3].key, "C3~^1$");
  EXPECT_EQ(nodes[3].text, "Procedures");
  EXPECT_EQ(nodes[4].key, "C3~^1$EX");
  EXPECT_EQ(nodes[4].text, "ex");
  EXPECT_EQ(nodes[5].key, "C3~M1");
}

TEST_F(SampleMenus, ReadsTicksAndHiddenMenus) {
  const std::vector<MenuControl> controls = branches::MenuControlsOf(*designer_);
  auto find = [&](const char* name, int index = -1) -> const MenuControl* {
    for (const MenuControl& control : controls) {
      if (control.name == QLatin1StringView(name) && control.index == index) return &control;
    }
    return nullptr;
  };
  ASSERT_NE(find("mnuViewToolbar"), nullptr);
  EXPECT_TRUE(find("mnuViewToolbar")->checked);
  EXPECT_FALSE(find("mnuViewTraining")->checked);
  ASSERT_NE(find("mnuFileRecent", 2), nullptr);
  EXPECT_FALSE(find("mnuFileRecent", 2)->visible);
  EXPECT_TRUE(find("mnuFileExit")->visible);
  EXPECT_TRUE(find("mnuFileExit")->enabled);
  EXPECT_EQ(find("mnuViewRefresh")->shortcut, "{F5}");
}

}  // namespace
