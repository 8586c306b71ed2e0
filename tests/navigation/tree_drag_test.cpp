#include "navigation/tree_drag.h"

#include <gtest/gtest.h>

#include "click_fixture.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"

namespace {

using controls::NodeHandle;
using navigation::DragSourceKind;
using navigation::TreeDrag;

using TreeDragTest = navigation_test::ClickTree;

TEST_F(TreeDragTest, AProcedureTravelsAsItsBodyAndOtherNodesAsNothing) {
  const NodeHandle drawer = Path({"Projects", "Till", "Modules", "modMain", "Methods", "User Defined", "OpenDrawer"});
  ASSERT_TRUE(drawer);
  TreeDrag drag;
  const QString body = drag.Start(drawer);
  const ide::CodeModule& module = ModuleOf("Till", "modMain");
  const vb::Procedure* procedure = module.Outline().FindProcedure(QStringLiteral("OpenDrawer"), vb::ProcKind::Proc);
  ASSERT_TRUE(procedure);
  EXPECT_EQ(body, module.Lines(procedure->header.last + 1, procedure->end_line - procedure->header.last - 1) + "\r\n");
  EXPECT_FALSE(body.contains("Function OpenDrawer"));
  EXPECT_FALSE(body.contains("End Function"));
  EXPECT_EQ(drag.Kind(), DragSourceKind::Method);
  drag.End();

  const struct {
    QStringList path;
    DragSourceKind kind;
  } cases[] = {
      {{"Projects", "Till", "Modules", "modMain"}, DragSourceKind::Component},
      {{"Projects", "Till"}, DragSourceKind::Project},
      {{"Projects", "Till", "Modules", "modMain", "Constants"}, DragSourceKind::None},
      {{"Projects", "Till", "Modules", "modMain", "Constants", "APP_TITLE"}, DragSourceKind::None},
      {{"Projects", "Till", "Forms", "frmSale", "Controls", "cmdDigit", "cmdDigit(3)", "Procedures", "Click"},
       DragSourceKind::ControlEvent},
      {{"Projects", "Till", "Forms", "frmSale", "Controls", "cmdDigit", "cmdDigit(3)", "Procedures", "DragDrop"},
       DragSourceKind::None},  // no procedure yet
  };
  for (const auto& c : cases) {
    const NodeHandle node = Path(c.path);
    ASSERT_TRUE(node) << c.path.join(u'>').toStdString();
    EXPECT_EQ(TreeDrag::KindOf(node), c.kind) << c.path.join(u'>').toStdString();
  }
  // A component carries no text; it is dragged all the same, for the targets that take nodes.
  EXPECT_TRUE(drag.Start(Path({"Projects", "Till", "Modules", "modMain"})).isEmpty());
  EXPECT_EQ(drag.Kind(), DragSourceKind::Component);
  drag.Start(Path({"Projects", "Till", "Modules", "modMain", "Constants"}));
  EXPECT_EQ(drag.Kind(), DragSourceKind::None);
}

TEST_F(TreeDragTest, TheTreesOwnTargetsTakeTheNodeOfTheirProjectAndNeverReadTheText) {
  const NodeHandle drawer = Path({"Projects", "Till", "Modules", "modMain", "Methods", "User Defined", "OpenDrawer"});
  const NodeHandle till_tasks = Path({"Projects", "Till", "Tasks"});
  const NodeHandle core_tasks = Path({"Projects", "ShopCore", "Tasks"});
  ASSERT_TRUE(drawer && till_tasks && core_tasks);
  TreeDrag drag;
  drag.Start(drawer);
  EXPECT_FALSE(drag.Accepts(till_tasks)) << "nothing takes tasks yet: the drop stays refused";
  std::vector<std::pair<NodeHandle, DragSourceKind>> dropped;
  drag.SetDropHandler(TreeDrag::Target::Tasks, [&dropped](const NodeHandle& node, DragSourceKind kind) {
    dropped.push_back({node, kind});
  });
  EXPECT_TRUE(drag.Accepts(till_tasks));
  EXPECT_FALSE(drag.Accepts(core_tasks)) << "another project's";
  EXPECT_FALSE(drag.Accepts(Path({"Projects", "Till", "Modules"})));
  EXPECT_TRUE(drag.Drop(till_tasks));
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0].first, drawer);
  EXPECT_EQ(dropped[0].second, DragSourceKind::Method);

  // Text from elsewhere carries no node: refused, whatever it says.
  drag.End();
  EXPECT_FALSE(drag.Accepts(till_tasks));
  EXPECT_FALSE(drag.Drop(till_tasks));

  // The component of the node being dragged goes: the drop is refused and nothing is touched.
  drag.Start(drawer);
  ProjectNamed("Till").RemoveComponent(&ComponentNamed("Till", "modMain"));
  tree_->FlushPendingRefresh();
  EXPECT_FALSE(drag.Dragged());
  EXPECT_FALSE(drag.Drop(Path({"Projects", "Till", "Tasks"})));
  EXPECT_EQ(dropped.size(), 1u);
}

}  // namespace
