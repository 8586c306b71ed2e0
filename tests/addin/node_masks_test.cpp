#include "addin/node_masks.h"

#include <gtest/gtest.h>

#include "branches/branch_builders.h"
#include "branches/branch_kinds.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "tree/node_key.h"
#include "tree/tree_fixture.h"

namespace addin {
namespace {

using branches::BranchKind;
using toolbar::MaskName;
using tree::NodeKind;

int K(NodeKind kind) { return int(kind); }
int K(BranchKind kind) { return int(kind); }

TEST(NodeMasks, EachKindChoosesItsMask) {
  struct Case {
    MaskNode node;
    MaskName expected;
  };
  const Case cases[] = {
      {{}, MaskName::None},
      {{K(NodeKind::Project)}, MaskName::Project},
      {{K(NodeKind::Favorites)}, MaskName::Project},
      {{K(NodeKind::Unknown), false, true}, MaskName::Favorite},
      {{K(NodeKind::Information), false, true}, MaskName::None},  // "No Favorites"
      {{K(NodeKind::ProjectFile)}, MaskName::ProjectFile},
      {{K(NodeKind::ComponentFile)}, MaskName::None},
      {{K(NodeKind::Component)}, MaskName::Component},
      {{K(NodeKind::CodePane)}, MaskName::CodePane},
      {{K(NodeKind::ObjectProcedures), true}, MaskName::Code},
      {{K(NodeKind::Reference)}, MaskName::Reference},
      {{K(NodeKind::References)}, MaskName::None},
      {{K(BranchKind::HandlerFolder)}, MaskName::HandlerFolder},
      {{K(BranchKind::HandlerFolder), true}, MaskName::HandlerFolder},
      {{K(BranchKind::MemberFolder)}, MaskName::None},
      {{K(BranchKind::MemberFolder), true}, MaskName::Code},
      {{K(BranchKind::Member), false, false, true}, MaskName::Code},
      {{K(BranchKind::Member)}, MaskName::Member},
      {{K(BranchKind::Declare)}, MaskName::Member},
      {{K(BranchKind::Event)}, MaskName::Code},
      {{K(BranchKind::Detail)}, MaskName::None},
      {{K(NodeKind::LocalVariables)}, MaskName::Member},
  };
  for (const auto& [node, expected] : cases) EXPECT_EQ(MaskFor(node), expected) << node.kind;
}

TEST(NodeMasks, ReadsWhereTheNodeStands) {
  controls::TreeModel model;
  const auto add = [&model](const controls::NodeHandle& parent, const QString& key, int kind) {
    const controls::NodeHandle node =
        parent ? model.Add(parent, controls::Relationship::Child, key, key) : model.AddTop(key, key);
    node.SetKind(kind);
    return node;
  };
  // Projects get their kind's mask whatever their number: the tenth and the thousandth component too.
  const auto project = add({}, tree::keys::Project(10), K(NodeKind::Project));
  const auto favorites = add(project, tree::keys::Favorites(project.Key()), K(NodeKind::Favorites));
  const auto favourite = add(favorites, QStringLiteral("FAV1"), K(NodeKind::Unknown));
  const auto component = add(project, tree::keys::Component(1000), K(NodeKind::Component));
  const auto pane = add({}, tree::keys::CodePane(3), K(NodeKind::CodePane));
  const auto folder = add(pane, QStringLiteral("Z3!cMem0"), K(BranchKind::MemberFolder));
  EXPECT_EQ(MaskFor(MaskNodeOf(project)), MaskName::Project);
  EXPECT_EQ(MaskFor(MaskNodeOf(favorites)), MaskName::Project);
  EXPECT_EQ(MaskFor(MaskNodeOf(favourite)), MaskName::Favorite);
  EXPECT_EQ(MaskFor(MaskNodeOf(component)), MaskName::Component);
  EXPECT_EQ(MaskFor(MaskNodeOf(pane)), MaskName::CodePane);
  EXPECT_EQ(MaskFor(MaskNodeOf(folder)), MaskName::Code);
  EXPECT_EQ(MaskFor(MaskNodeOf({})), MaskName::None);
}

class MemberMasks : public tree_test::SampleTree {
 protected:
  void SetUp() override {
    for (core::Option option : {core::Option::Methods, core::Option::Variables, core::Option::Constants}) {
      settings_.options.Set(option, true);
    }
    SampleTree::SetUp();
    builders_ = std::make_unique<branches::BranchBuilders>(*tree_, vbe_);
  }
  std::unique_ptr<branches::BranchBuilders> builders_;
};

TEST_F(MemberMasks, AProcedureOffersTheCodeCommandsAndAVariableThoseOfAMember) {
  ide::Component& module = ProjectNamed("Till").ComponentNamed("modMain");
  const controls::NodeHandle node = tree_->Builder().ComponentNode(&module);
  ASSERT_TRUE(node);
  node.SetExpanded(true);
  const vb::ModuleOutline& outline = module.GetCodeModule()->Outline();
  int procedures = 0;
  int others = 0;
  for (const controls::NodeHandle& child : tree_->Nodes().ChildrenOf(node)) {
    if (tree::KindOf(child) != branches::TreeKind(branches::BranchKind::Member)) continue;
    const vb::Procedure* procedure = outline.FindProcedure(tree::TargetOf(child).member, vb::ProcKind::Proc);
    const bool is_procedure = procedure && procedure->type != vb::ProcType::Property;
    EXPECT_EQ(MaskFor(MaskNodeOf(child)), is_procedure ? MaskName::Code : MaskName::Member)
        << child.Text().toStdString();
    (is_procedure ? procedures : others) += 1;
  }
  EXPECT_GT(procedures, 0);
  EXPECT_GT(others, 0);
}

}  // namespace
}  // namespace addin
