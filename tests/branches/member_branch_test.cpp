#include "branches/member_branch.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "module_fixture.h"

namespace {

using branches::MemberBranchOptions;
using branches::NodeSpec;

MemberBranchOptions Everything() {
  MemberBranchOptions options;
  options.constant_values = true;
  options.local_variables = true;
  options.method_parameters = true;
  options.variable_types = true;
  return options;
}

int CountTag(const std::vector<NodeSpec>& nodes, const QString& tag) {
  int count = 0;
  for (const NodeSpec& node : nodes) count += node.tag == tag && node.key.contains(QLatin1StringView("MB"));
  return count;
}

TEST(BuildMemberBranch, EveryMemberAccessorAndBlockOnceUnderEveryLayout) {
  const test::Module module = test::Oddities();
  const branches::ComponentContext context{QStringLiteral("Class"), {}};
  for (int layout = 0; layout < 8; ++layout) {
    MemberBranchOptions options = Everything();
    int steps = 0;
    options.step = [&steps] { ++steps; };
    options.sorted = layout & 1;
    options.member_folders = layout & 2;
    options.method_categories = layout & 4;
    options.empty_folders = layout & 4;
    SCOPED_TRACE(layout);
    const branches::MemberBranch branch =
        branches::BuildMemberBranch("C1", "Shop%Oddities", {}, module.Code(), context, options, 0);

    QSet<QString> keys{"C1"};
    for (const NodeSpec& node : branch.nodes) {
      EXPECT_TRUE(keys.contains(node.parent_key)) << node.key.toStdString() << " has no parent yet";
      EXPECT_FALSE(keys.contains(node.key)) << node.key.toStdString() << " twice";
      keys.insert(node.key);
    }
    for (const vb::Member& member : module.outline.Members()) {
      int expected = 1;
      if (member.type == vb::MemberType::Property) {
        expected = 0;
        for (const vb::ProcKind kind : {vb::ProcKind::Get, vb::ProcKind::Let, vb::ProcKind::Set}) {
          expected += module.outline.FindProcedure(member.name, kind) != nullptr;
        }
      }
      EXPECT_EQ(CountTag(branch.nodes, "Shop%Oddities%" + member.name), expected) << member.name.toStdString();
    }
    // The members that the module declares, by name: nothing is lost and nothing is invented.
    EXPECT_EQ(CountTag(branch.nodes, "Shop%Oddities%Value"), 2);
    EXPECT_EQ(CountTag(branch.nodes, "Shop%Oddities%Twice"), 1);
    EXPECT_EQ(CountTag(branch.nodes, "Shop%Oddities%Foo"), 0);  // declared only in #If False
    int enums = 0, types = 0, enum_lines = 0, type_lines = 0;
    for (const NodeSpec& node : branch.nodes) {
      enums += node.key.contains(QLatin1StringView("ENUM"));
      types += node.key.contains(QLatin1StringView("TYPE"));
      enum_lines += node.key.contains(QLatin1StringView("ENUT"));
      type_lines += node.key.contains(QLatin1StringView("TYPM"));
    }
    EXPECT_EQ(enums, 2);
    EXPECT_EQ(types, 1);
    EXPECT_EQ(enum_lines, 4);
    EXPECT_EQ(type_lines, 3);
    // The progress bar steps once a member node and after each of the three later stages.
    int member_nodes = 0;
    for (const NodeSpec& node : branch.nodes)
      member_nodes += node.key.contains(QLatin1StringView("MB")) && node.text != QLatin1StringView("Expander");
    EXPECT_EQ(steps, member_nodes + 3);
  }
}

QStringList Lines(const std::vector<NodeSpec>& nodes) {
  QStringList lines;
  for (const NodeSpec& node : nodes) lines << node.parent_key + u'|' + node.key + u'|' + node.text;
  return lines;
}

TEST(BuildMemberBranch, TextsKeysAndImagesOfEachKind) {
  const test::Module module(
      {"Option Explicit", "Private Const MAX = 10", "Public Total As Long", "Private Items() As String",
       "Public Event Changed()", "Private Declare Function GetTickCount Lib \"kernel32\" () As Long",
       "Public Property Get Value() As Long", "End Property", "Public Property Let Value(ByVal v As Long)",
       "End Property", "Private Sub Helper()", "End Sub"});
  const branches::MemberBranch branch =
      branches::BuildMemberBranch("C2", "P", "Form1", module.Code(), {}, Everything(), 10);
  EXPECT_EQ(Lines(branch.nodes), (QStringList{
                                     "C2|MCMB11|MAX -  10",  // the value keeps the blank after its "="
                                     "C2|MVMB12|Total - Long",
                                     "C2|MVMB13|Items() - String",
                                     "C2|MEMB14|Changed - Public Event  ()",
                                     R"(C2|MDXMB15|GetTickCount - Private Declare Function  Lib "kernel32" () As Long)",
                                     "MDXMB15|MDXMB15EX|Expander",
                                     "C2|MPXMB16|Value - Public Property Get  () As Long",
                                     "MPXMB16|MPXMB16EX|Expander",
                                     "C2|MPXMB17|Value - Public Property Let  (ByVal v As Long)",
                                     "MPXMB17|MPXMB17EX|Expander",
                                     "C2|MMXMB19|Helper - Private Sub  ()",
                                     "MMXMB19|MMXMB19EX|Expander",
                                 }));
  EXPECT_EQ(branch.next_counter, 19);
  EXPECT_EQ(branch.nodes[0].tag, "P%Form1@MAX");
  EXPECT_EQ(branch.nodes[0].image, branches::Image::PrivateConstant);
  EXPECT_EQ(branch.nodes[1].image, branches::Image::PublicVariable);
  EXPECT_EQ(branch.nodes[2].image, branches::Image::PrivateArray);
  EXPECT_EQ(branch.nodes[3].image, branches::Image::Event);
  EXPECT_EQ(branch.nodes[4].image, branches::Image::DeclareFunction);
  EXPECT_EQ(branch.nodes[6].image, branches::Image::Property);
  EXPECT_EQ(branch.nodes[10].image, branches::Image::PrivateMethod);

  // Without parameters a Declare cannot be told from a Sub yet: it is a method with local variables.
  MemberBranchOptions plain;
  plain.local_variables = true;
  const branches::MemberBranch bare = branches::BuildMemberBranch("C2", "P", {}, module.Code(), {}, plain, 0);
  EXPECT_EQ(bare.nodes[4].key, "MMXMB5");
  EXPECT_EQ(bare.nodes[4].text, "GetTickCount");
  EXPECT_EQ(bare.nodes[4].image, branches::Image::PublicMethod);
  EXPECT_EQ(bare.nodes[0].tag, "P%MAX");
}

TEST(BuildMemberBranch, FoldersWithTheirCountsAndHandlersInTheMethodsFolder) {
  const test::Module form({"Private WithEvents mTimer As Timer", "Private Sub Form_Load()", "End Sub",
                           "Private Sub Command1_Click()", "End Sub", "Private Sub mnuExit_Click()", "End Sub",
                           "Private Sub mTimer_Tick()", "End Sub", "Private Sub Text1_Change()", "End Sub",
                           "Private Function Helper() As Long", "End Function"});
  const branches::ComponentContext context{QStringLiteral("Form"), [](const QString& name) -> std::optional<QString> {
                                             if (name == QLatin1StringView("Command1"))
                                               return QStringLiteral("CommandButton");
                                             if (name == QLatin1StringView("mnuExit")) return QStringLiteral("Menu");
                                             if (name == QLatin1StringView("Text1")) return QStringLiteral("TextBox");
                                             return std::nullopt;
                                           }};
  MemberBranchOptions options;
  options.member_folders = true;
  options.method_parameters = true;
  options.method_categories = true;
  options.sorted = true;
  const branches::MemberBranch branch =
      branches::BuildMemberBranch("C3", "P;frmMain", {}, form.Code(), context, options, 0);
  EXPECT_EQ(Lines(branch.nodes), (QStringList{
                                     "C3|C3cMem4|Methods (6)",
                                     "C3|C3cMem7|Variables (1)",
                                     "C3cMem4|C3cTyp1|Command Button Handlers (1)",
                                     "C3cMem4|C3cTyp2|Component Procedures (1)",
                                     "C3cMem4|C3cTyp3|Control Procedures (1)",
                                     "C3cMem4|C3cTyp6|Menu Command Handlers (1)",
                                     "C3cMem4|C3cTyp7|User Defined Methods (1)",
                                     "C3cMem4|C3cTyp8|WithEvents Handlers (1)",
                                     "C3cTyp1|MMMB3|Command1_Click - Private Sub  ()",
                                     "C3cTyp2|MMMB2|Form_Load - Private Sub  ()",
                                     "C3cTyp7|MMMB7|Helper - Private Function  () As Long",
                                     "C3cTyp6|MMMB4|mnuExit_Click - Private Sub  ()",
                                     "C3cMem7|MVMB1|mTimer",
                                     "C3cTyp8|MMMB5|mTimer_Tick - Private Sub  ()",
                                     "C3cTyp3|MMMB6|Text1_Change - Private Sub  ()",
                                 }));
  const NodeSpec& methods = branch.nodes[0];
  EXPECT_EQ(methods.image, branches::Image::PublicMethod);
  EXPECT_EQ(branch.nodes[2].image, branches::Image::EventHandlers);
  EXPECT_EQ(branch.nodes[8].image, branches::Image::PrivateMethod);
  EXPECT_EQ(branch.nodes[12].image, branches::Image::PrivateVariable);
  EXPECT_EQ(branch.nodes[13].image, branches::Image::WithEventsHandler);
}

TEST(BuildMemberBranch, AModuleWithoutMembersKeepsItsFoldersOnlyWhenAsked) {
  const test::Module empty({"Option Explicit"});
  MemberBranchOptions options;
  options.member_folders = true;
  options.folder_icons = true;
  EXPECT_TRUE(branches::BuildMemberBranch("C4", "P", {}, empty.Code(), {}, options, 0).nodes.empty());
  options.empty_folders = true;
  const branches::MemberBranch kept = branches::BuildMemberBranch("C4", "P", "Form1", empty.Code(), {}, options, 0);
  EXPECT_EQ(Lines(kept.nodes), (QStringList{"C4|C4cMem1|Constants (0)", "C4|C4cMem2|Enums (0)", "C4|C4cMem3|Events (0)",
                                            "C4|C4cMem4|Methods (0)", "C4|C4cMem5|Properties (0)",
                                            "C4|C4cMem6|Types (0)", "C4|C4cMem7|Variables (0)"}));
  EXPECT_EQ(kept.nodes[1].tag, "P%Form1@Enum");
  EXPECT_EQ(kept.nodes[5].tag, "P%Form1@Enum");
  EXPECT_EQ(kept.nodes[0].tag, "P");
  EXPECT_EQ(kept.nodes[0].image, branches::Image::ClosedFolder);
  EXPECT_EQ(kept.nodes[0].expanded_image, branches::Image::OpenFolder);
}

TEST(BuildMemberBranch, BlocksGoToTheirFoldersOrUnderTheParent) {
  const test::Module module(
      {"Public Enum Colors", "    Red", "End Enum", "Private Type Pair", "    A As Long", "End Type"});
  MemberBranchOptions options;
  options.member_folders = true;
  const branches::MemberBranch folders = branches::BuildMemberBranch("C5", "P", {}, module.Code(), {}, options, 0);
  EXPECT_EQ(Lines(folders.nodes),
            (QStringList{"C5|C5cMem2|Enums (1)", "C5|C5cMem6|Types (1)", "C5cMem2|MNC5cMem2ENUM0|Colors (1)",
                         "MNC5cMem2ENUM0|MNC5cMem21ENUT0|Red", "C5cMem6|MTC5cMem6TYPE0|Pair (1)",
                         "MTC5cMem6TYPE0|MTC5cMem61TYPM0|A As Long"}));
  options.member_folders = false;
  const branches::MemberBranch flat = branches::BuildMemberBranch("C5", "P", {}, module.Code(), {}, options, 0);
  EXPECT_EQ(flat.nodes[0].key, "MNC5ENUM0");
  EXPECT_EQ(flat.nodes[0].parent_key, "C5");
}

TEST(BuildMemberBranch, SortedIgnoresLetterCase) {
  const test::Module module({"Public zeta As Long", "Public Alpha As Long", "Public beta As Long"});
  MemberBranchOptions options;
  options.sorted = true;
  const branches::MemberBranch branch = branches::BuildMemberBranch("C6", "P", {}, module.Code(), {}, options, 0);
  ASSERT_EQ(branch.nodes.size(), 3u);
  EXPECT_EQ(branch.nodes[0].text, "Alpha");
  EXPECT_EQ(branch.nodes[1].text, "beta");
  EXPECT_EQ(branch.nodes[2].text, "zeta");
}

}  // namespace
