#include "navigation/view_commands.h"

#include <gtest/gtest.h>

#include "click_fixture.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"

namespace {

using controls::NodeHandle;
using ViewCommandsTest = navigation_test::ClickTree;

TEST_F(ViewCommandsTest, ShowTheCodeOrTheDesignerOfTheNodesComponent) {
  navigation::ViewCommands commands(vbe_, prompts_);
  const NodeHandle load =
      Path({"Projects", "Till", "Forms", "frmSale", "Methods", "Component Procedures", "Form_Load"});
  ASSERT_TRUE(load);
  commands.ViewCode(load);
  EXPECT_EQ(vbe_.ActiveCodePane(), &PaneOf("Till", "frmSale"));
  commands.ViewObject(load);
  EXPECT_EQ(vbe_.ActiveWindow(), ComponentNamed("Till", "frmSale").DesignerWindow());

  // A module has no designer: View Object does nothing and says nothing.
  const NodeHandle drawer = Path({"Projects", "Till", "Modules", "modMain", "Methods", "User Defined", "OpenDrawer"});
  ASSERT_TRUE(drawer);
  commands.ViewCode(drawer);
  ide::Window* code = vbe_.ActiveWindow();
  commands.ViewObject(drawer);
  EXPECT_EQ(vbe_.ActiveWindow(), code);
  // A related document is no component with code or designer.
  commands.ViewCode(Path({"Projects", "Till", "Related Documents", "ReadMe"}));
  EXPECT_EQ(vbe_.ActiveWindow(), code);
  EXPECT_TRUE(prompts_.Record().empty());
}

}  // namespace
