#include "branches/branch_builders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QSet>

#include "module_fixture.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"
#include "platform/ide/project.h"
#include "tree/tree_fixture.h"

namespace {

using controls::NodeHandle;
using core::Option;

class BranchTree : public tree_test::SampleTree {
 protected:
  void SetUp() override {
    for (Option option : {Option::Methods, Option::Properties, Option::Variables, Option::Events, Option::Constants,
                          Option::ConstantValues, Option::MethodParameters, Option::LocalVariables, Option::Enums,
                          Option::Types, Option::ControlProperties, Option::PropertyValues}) {
      settings_.options.Set(option, true);
    }
    SampleTree::SetUp();
    builders_ = std::make_unique<branches::BranchBuilders>(*tree_, vbe_);
  }

  NodeHandle ComponentNode(const char* project, const char* component) {
    const NodeHandle node = tree_->Builder().ComponentNode(
        &ProjectNamed(QString::fromUtf8(project)).ComponentNamed(QString::fromUtf8(component)));
    EXPECT_TRUE(node) << component;
    return node;
  }

  QStringList Texts(const NodeHandle& node) {
    QStringList texts;
    for (const NodeHandle& child : tree_->Nodes().ChildrenOf(node)) texts << child.Text();
    return texts;
  }

  std::unique_ptr<branches::BranchBuilders> builders_;
};

TEST_F(BranchTree, AModuleOpensIntoItsMembersAndADeclareIntoItsParts) {
  const NodeHandle main = ComponentNode("Till", "modMain");
  ASSERT_TRUE(main);
  main.SetExpanded(true);
  NodeHandle tick;
  int members = 0;
  QSet<QString> targets;  // each node stands for its own member and accessor
  for (const NodeHandle& child : tree_->Nodes().ChildrenOf(main)) {
    if (tree::KindOf(child) == branches::TreeKind(branches::BranchKind::Member) ||
        tree::KindOf(child) == branches::TreeKind(branches::BranchKind::Declare)) {
      ++members;
      const tree::NodeTarget target = tree::TargetOf(child);
      EXPECT_TRUE(child.Text().startsWith(target.member)) << child.Text().toStdString();
      targets.insert(target.member + QString::number(int(target.accessor)));
    }
    if (child.Text().startsWith("GetTickCount - ")) tick = child;
  }
  const ide::CodeModule* module = ProjectNamed("Till").ComponentNamed("modMain").GetCodeModule();
  int accessors = 0;
  for (const vb::Member& member : module->Outline().Members()) {
    if (member.type != vb::MemberType::Property) {
      ++accessors;
      continue;
    }
    for (vb::ProcKind kind : {vb::ProcKind::Get, vb::ProcKind::Let, vb::ProcKind::Set}) {
      accessors += module->Outline().FindProcedure(member.name, kind) != nullptr;
    }
  }
  EXPECT_EQ(members, accessors);
  EXPECT_EQ(targets.size(), members);
  ASSERT_TRUE(tick);
  EXPECT_EQ(tick.Text(), R"(GetTickCount - Private Declare Function  Lib "kernel32" () As Long)");
  EXPECT_TRUE(tick.Key().startsWith("MDXMB"));
  EXPECT_EQ(tick.Image(), int(branches::Image::DeclareFunction));
  tick.SetExpanded(true);
  EXPECT_EQ(Texts(tick), (QStringList{"Alias - None", R"(Library - "kernel32")", "Parameters (0)", "Return Type - Long",
                                      "Scope - Private", "Type - Function"}));
  // Opening it again gives the same six.
  tick.SetExpanded(false);
  tick.SetExpanded(true);
  EXPECT_EQ(Texts(tick).size(), 6);
}

TEST_F(BranchTree, MenusOpenIntoTheFormsMenusAndTheirProperties) {
  const NodeHandle form = ComponentNode("Till", "frmMain");
  ASSERT_TRUE(form);
  form.SetExpanded(true);
  const NodeHandle menus = Child(form, "Menus (");
  ASSERT_TRUE(menus);
  menus.SetExpanded(true);
  const NodeHandle file = Child(menus, "&File - mnuFile");
  ASSERT_TRUE(file);
  EXPECT_EQ(tree::KindOf(file), branches::TreeKind(branches::BranchKind::MenuItem));
  const NodeHandle properties = Child(file, "Properties (");
  ASSERT_TRUE(properties);
  properties.SetExpanded(true);
  EXPECT_TRUE(Texts(properties).contains("Caption - &File"));
  const NodeHandle recent = Child(file, "  Recent report - mnuFileRecent");
  ASSERT_TRUE(recent);
}

TEST_F(BranchTree, AReferenceOpensIntoItsClassesAndAClassIntoItsMembers) {
  const NodeHandle project = tree_->Builder().ProjectNode(&ProjectNamed("Till"));
  ASSERT_TRUE(project);
  project.SetExpanded(true);
  const NodeHandle references = Child(project, "References");
  ASSERT_TRUE(references);
  references.SetExpanded(true);
  NodeHandle objects;
  for (const NodeHandle& reference : tree_->Nodes().ChildrenOf(references)) {
    if (!reference.Text().startsWith("VB")) continue;
    for (const NodeHandle& child : tree_->Nodes().ChildrenOf(reference)) {
      if (child.Text() == "Objects") objects = child;
    }
  }
  ASSERT_TRUE(objects);
  objects.SetExpanded(true);
  const NodeHandle form = Child(objects, "Form");
  ASSERT_TRUE(form);
  EXPECT_EQ(form.Tag(), "REFCLASSESEXPANDER");
  form.SetExpanded(true);
  const QStringList members = Texts(form);
  EXPECT_TRUE(members.contains("Show")) << members.join(", ").toStdString();
  EXPECT_TRUE(members.contains("Caption As String"));
}

}  // namespace

namespace {

TEST_F(BranchTree, ControlsOpenFlatOrByContainer) {
  const NodeHandle form = ComponentNode("Till", "frmSale");
  ASSERT_TRUE(form);
  form.SetExpanded(true);
  const NodeHandle controls = Child(form, "Controls (");
  ASSERT_TRUE(controls);
  controls.SetExpanded(true);
  const ide::Designer* designer = ProjectNamed("Till").ComponentNamed("frmSale").GetDesigner();
  int expected = 0;
  for (const auto& control : designer->Controls()) expected += !control->IsMenu();
  int shown = 0;
  NodeHandle seven;
  for (const NodeHandle& child : tree_->Nodes().ChildrenOf(controls)) {
    if (tree::KindOf(child) != branches::TreeKind(branches::BranchKind::Control)) continue;
    ++shown;
    if (child.Text().startsWith("cmdDigit(7)")) seven = child;
  }
  EXPECT_EQ(shown, expected);
  ASSERT_TRUE(seven);
  EXPECT_EQ(seven.Text(), "cmdDigit(7) - [7]");
  EXPECT_NE(seven.Image(), int(branches::Image::Control));  // a command button has a picture of its own
  const NodeHandle properties = Child(seven, "Properties (");
  ASSERT_TRUE(properties);
  properties.SetExpanded(true);
  EXPECT_TRUE(Texts(properties).contains("Caption - 7"));

  const NodeHandle contained = Child(form, "Contained Controls (");
  ASSERT_TRUE(contained);
  contained.SetExpanded(true);
  EXPECT_EQ(int(tree_->Nodes().ChildrenOf(contained).size()), int(designer->ContainedControls().size()));
}

}  // namespace

namespace {

TEST_F(BranchTree, ControlsShowWhatTheirFilesStore) {
  settings_.options.Set(Option::PropertyCategories, true);
  settings_.options.Set(Option::DisplayColorPropertiesInActualColor, true);
  const auto properties_of = [&](const char* form_name, const char* control) {
    const NodeHandle form = ComponentNode("Till", form_name);
    form.SetExpanded(true);
    const NodeHandle controls = Child(form, "Controls (");
    controls.SetExpanded(true);
    const NodeHandle node = Child(controls, QString::fromUtf8(control) + " - ");
    EXPECT_TRUE(node) << control;
    const NodeHandle list = node ? Child(node, "Properties (") : NodeHandle();
    if (list) list.SetExpanded(true);
    return std::pair{node, list};
  };
  // No Text line: the box is empty, not named after itself.
  const auto [sku, sku_list] = properties_of("frmSale", "txtSku");
  ASSERT_TRUE(sku);
  EXPECT_EQ(sku.Text(), "txtSku - []");
  ASSERT_TRUE(sku_list);
  const NodeHandle sku_text = Child(sku_list, "Text (");
  ASSERT_TRUE(sku_text);
  EXPECT_TRUE(Texts(sku_text).contains("Text - ")) << Texts(sku_text).join(", ").toStdString();
  // A font group is a property of its own, in its folder.
  const auto [title, title_list] = properties_of("frmAbout", "lblTitle");
  ASSERT_TRUE(title_list);
  const NodeHandle font = Child(title_list, "Font (");
  ASSERT_TRUE(font);
  EXPECT_TRUE(Texts(font).contains("Font - Custom Object")) << Texts(font).join(", ").toStdString();
  // What a control of another library keeps for itself is no property of it.
  const auto [amount, amount_list] = properties_of("frmSale", "ctlTotal");
  ASSERT_TRUE(amount_list);
  for (const NodeHandle& folder : tree_->Nodes().ChildrenOf(amount_list)) {
    for (const QString& text : Texts(folder)) EXPECT_FALSE(text.startsWith('_')) << text.toStdString();
  }
  // A stored system colour reads as the Long it is, and is painted.
  const NodeHandle main = ComponentNode("Till", "frmMain");
  main.SetExpanded(true);
  const NodeHandle own = Child(Child(main, "Component Properties ("), "Properties (");
  ASSERT_TRUE(own);
  own.SetExpanded(true);
  const NodeHandle appearance = Child(own, "Appearance (");
  ASSERT_TRUE(appearance);
  const NodeHandle back = Child(appearance, "BackColor - ");
  ASSERT_TRUE(back);
  EXPECT_EQ(back.Text(), "BackColor - -2147483636");
  // The application workspace's colour of the desktop, with its inverse for the text.
  EXPECT_EQ(back.BackColor().rgb(), QApplication::palette().color(QPalette::Dark).rgb());
  EXPECT_EQ(back.ForeColor().rgb() & 0xFFFFFF, (back.BackColor().rgb() ^ 0xFFFFFF) & 0xFFFFFF);
}

}  // namespace

namespace {

int Marked(const std::vector<NodeHandle>& nodes) {
  int marked = 0;
  for (const NodeHandle& node : nodes) marked += node.Image() == int(branches::Image::WithEvent);
  return marked;
}

TEST_F(BranchTree, ProceduresBranchesMarkTheEventsThatHaveTheirProcedure) {
  settings_.options.Set(Option::ObjectMembers, true);
  const NodeHandle form = ComponentNode("Till", "frmSale");
  ASSERT_TRUE(form);
  form.SetExpanded(true);
  const NodeHandle component = Child(form, "Component Procedures");
  ASSERT_TRUE(component);
  component.SetExpanded(true);
  EXPECT_TRUE(component.Text().startsWith("Component Procedures ("));
  std::vector<NodeHandle> events = tree_->Nodes().ChildrenOf(component);
  ASSERT_GT(events.size(), 10u);
  EXPECT_TRUE(events[0].Text().startsWith("Object Members"));
  NodeHandle load;
  for (const NodeHandle& event : events) {
    if (event.Text() == "Load") load = event;
  }
  ASSERT_TRUE(load);
  EXPECT_EQ(load.Image(), int(branches::Image::WithEvent));
  EXPECT_EQ(load.Tag(), "Sub Load");
  EXPECT_EQ(Marked(events), 3);  // Load, Unload and KeyPress have their procedures
  events[0].SetExpanded(true);
  EXPECT_TRUE(events[0].Text().startsWith("Object Members ("));
  EXPECT_TRUE(Texts(events[0]).contains("Show(Modal As Variant, OwnerForm As Variant)") ||
              Texts(events[0]).contains("Show([Modal As Variant], [OwnerForm As Variant])"))
      << Texts(events[0]).join(", ").toStdString();

  const NodeHandle controls = Child(form, "Controls (");
  controls.SetExpanded(true);
  const NodeHandle seven = Child(controls, "cmdDigit(7)");
  ASSERT_TRUE(seven);
  const NodeHandle procedures = Child(seven, "Procedures");
  ASSERT_TRUE(procedures);
  procedures.SetExpanded(true);
  EXPECT_TRUE(procedures.Text().startsWith("Procedures ("));
  const std::vector<NodeHandle> clicks = tree_->Nodes().ChildrenOf(procedures);
  EXPECT_EQ(Marked(clicks), 1);  // cmdDigit_Click
  NodeHandle click;
  for (const NodeHandle& event : clicks) {
    if (event.Text() == "Click") click = event;
  }
  ASSERT_TRUE(click);
  EXPECT_EQ(click.Image(), int(branches::Image::WithEvent));
}

TEST_F(BranchTree, EventsWithAnActiveTaskTakeItsColourUnderItsOption) {
  builders_->SetProcedureTask([](const ide::CodeModule&, const QString& procedure) -> std::optional<QColor> {
    if (procedure == "Form_Load") return QColor(Qt::red);
    return std::nullopt;
  });
  for (const bool highlight : {false, true}) {
    settings_.options.Set(Option::HighlightNodesWithActiveTasks, highlight);
    const NodeHandle form = ComponentNode("Till", "frmSale");
    form.SetExpanded(true);
    const NodeHandle component = Child(form, "Component Procedures");
    component.SetExpanded(false);
    component.SetExpanded(true);
    int coloured = 0;
    for (const NodeHandle& event : tree_->Nodes().ChildrenOf(component)) {
      if (event.ForeColor() == QColor(Qt::red)) {
        ++coloured;
        EXPECT_EQ(event.Text(), "Load");
      }
    }
    EXPECT_EQ(coloured, highlight ? 1 : 0);
  }
}

TEST_F(BranchTree, MenuProceduresAndAClassModulesTwoEvents) {
  const NodeHandle form = ComponentNode("Till", "frmMain");
  form.SetExpanded(true);
  const NodeHandle menus = Child(form, "Menus (");
  menus.SetExpanded(true);
  const NodeHandle file = Child(menus, "&File - mnuFile");
  const NodeHandle exit_item = Child(file, "  E&xit - mnuFileExit");
  ASSERT_TRUE(exit_item);
  const NodeHandle procedures = Child(exit_item, "Procedures");
  ASSERT_TRUE(procedures);
  procedures.SetExpanded(true);
  EXPECT_EQ(procedures.Text(), "Procedures (1)");
  ASSERT_EQ(tree_->Nodes().ChildrenOf(procedures).size(), 1u);
  EXPECT_EQ(tree_->Nodes().ChildrenOf(procedures)[0].Image(), int(branches::Image::WithEvent));

  const NodeHandle session = ComponentNode("Till", "CTillSession");
  ASSERT_TRUE(session);
  session.SetExpanded(true);
  const NodeHandle own = Child(session, "Component Procedures");
  ASSERT_TRUE(own);
  own.SetExpanded(true);
  EXPECT_EQ(Texts(own), (QStringList{"Class_Initialize", "Class_Terminate"}));
}

}  // namespace

namespace {

TEST_F(BranchTree, AMethodNodeJoinsTheBranchInItsFolders) {
  const NodeHandle form = ComponentNode("Till", "frmSale");
  form.SetExpanded(true);
  const NodeHandle events = Child(form, "Component Procedures");
  events.SetExpanded(true);
  const NodeHandle resize = Child(events, "Resize");
  ASSERT_TRUE(resize);
  settings_.options.Set(Option::UseMemberFolders, true);
  settings_.options.Set(Option::MethodsFolder, true);
  settings_.options.Set(Option::MethodCategories, true);
  const NodeHandle added =
      builders_->AddMethodNode(branches::HandlerFolder::ComponentProcedures, "Form_Resize - Private Sub  ()",
                               "Till%frmSale@Form_Resize", int(branches::Image::PrivateMethod), resize, true);
  ASSERT_TRUE(added);
  EXPECT_EQ(added.Tag(), "Till%frmSale@Form_Resize");
  EXPECT_EQ(added.Child().Text(), "Expander");  // local variables are on
  const NodeHandle handlers = added.Parent();
  EXPECT_EQ(handlers.Key(), form.Key() + "cTyp2");
  EXPECT_EQ(handlers.Text(), "Component Procedures");
  EXPECT_EQ(handlers.Parent().Text(), "Methods (1)");
  EXPECT_EQ(handlers.Parent().Parent(), form);
  // A second node finds both folders and leaves their captions; its key is new.
  const NodeHandle second = builders_->AddMethodNode(branches::HandlerFolder::ComponentProcedures, "Form_Paint", "t",
                                                     int(branches::Image::PrivateMethod), resize, true);
  EXPECT_EQ(second.Parent(), handlers);
  EXPECT_NE(second.Key(), added.Key());
  EXPECT_EQ(handlers.Parent().Text(), "Methods (1)");
}

}  // namespace

namespace {

TEST_F(BranchTree, AFormsOwnPropertiesAndALibrarysGlobals) {
  settings_.options.Set(Option::PropertyCategories, true);
  const NodeHandle form = ComponentNode("Till", "frmSale");
  form.SetExpanded(true);
  const NodeHandle folder = Child(form, "Component Properties (");
  ASSERT_TRUE(folder);
  folder.SetExpanded(true);
  const NodeHandle list = Child(folder, "Properties (");
  ASSERT_TRUE(list);
  list.SetExpanded(true);
  const NodeHandle text = Child(list, "Text (");
  ASSERT_TRUE(text);
  EXPECT_TRUE(Texts(text).contains("Name - frmSale")) << Texts(text).join(", ").toStdString();
  const NodeHandle first_property = Child(text, "Name - ");
  EXPECT_TRUE(first_property.Key().startsWith(list.Key() + "PP"));

  const NodeHandle project = tree_->Builder().ProjectNode(&ProjectNamed("Till"));
  project.SetExpanded(true);
  const NodeHandle references = Child(project, "References");
  references.SetExpanded(true);
  NodeHandle objects;
  for (const NodeHandle& reference : tree_->Nodes().ChildrenOf(references)) {
    if (!reference.Text().startsWith("VB")) continue;
    for (const NodeHandle& child : tree_->Nodes().ChildrenOf(reference)) {
      if (child.Text() == "Objects") objects = child;
    }
  }
  ASSERT_TRUE(objects);
  objects.SetExpanded(true);
  const std::vector<NodeHandle> classes = tree_->Nodes().ChildrenOf(objects);
  ASSERT_FALSE(classes.empty());
  EXPECT_EQ(tree::KindOf(classes.front()), branches::TreeKind(branches::BranchKind::ReferenceClass));
  EXPECT_EQ(classes.front().Child().Text(), "Ex");
  EXPECT_TRUE(Texts(objects).contains("<Globals>"));
  EXPECT_TRUE(Texts(objects).contains("App"));

  // The language's library opens into its modules, classes and enums; one whose file is not known says so.
  const NodeHandle vba = Child(references, "VBA");
  ASSERT_TRUE(vba);
  const NodeHandle vba_objects = Child(vba, "Objects");
  ASSERT_TRUE(vba_objects);
  vba_objects.SetExpanded(true);
  for (const char* name : {"<Globals>", "Strings", "Collection", "VbMsgBoxResult"}) {
    EXPECT_TRUE(Texts(vba_objects).contains(name)) << name;
  }
  controls::ScriptedPrompts prompts;
  prompts.Queue("OK");
  builders_->SetPrompts(&prompts);
  vba_objects.SetExpanded(false);
  vba_objects.SetTag(QString());
  vba_objects.SetExpanded(true);
  ASSERT_EQ(prompts.Record().size(), 1u);
  EXPECT_EQ(prompts.Record().front().text, "Can't find reference to " + vba.Text());
  EXPECT_EQ(prompts.Record().front().title, "GetRefClasses");
  EXPECT_EQ(vba_objects.Children(), 0);
  builders_->SetPrompts(nullptr);
}

TEST_F(BranchTree, AProcedureOpensIntoItsLocalVariables) {
  const NodeHandle main = ComponentNode("Till", "modMain");
  main.SetExpanded(true);
  NodeHandle drawer;
  for (const NodeHandle& child : tree_->Nodes().ChildrenOf(main)) {
    if (child.Text().startsWith("OpenDrawer - ")) drawer = child;
  }
  ASSERT_TRUE(drawer);
  drawer.SetExpanded(true);
  EXPECT_EQ(Texts(drawer), (QStringList{"Port As Integer", "Started As Long"}));
}

TEST_F(BranchTree, JumpToControlSelectsTheControlOfAnEventOnlyWithItsOption) {
  ide::Component& about = ProjectNamed("Till").ComponentNamed("frmAbout");
  ide::CodeModule& module = *about.GetCodeModule();
  ide::Designer& designer = *about.GetDesigner();
  EXPECT_FALSE(builders_->JumpToControl(module, "cmdOK_Click"));
  EXPECT_TRUE(designer.SelectedControls().empty());

  settings_.options.Set(Option::JumpToControlInsteadOfCodeWindow, true);
  EXPECT_TRUE(builders_->JumpToControl(module, "cmdOK_Click"));
  ASSERT_EQ(designer.SelectedControls().size(), 1u);
  EXPECT_EQ(designer.SelectedControls().front()->Name(), "cmdOK");
  EXPECT_TRUE(about.DesignerWindow()->Visible());
  // With multi-selection a second jump takes it out again; a name that is no control's selects nothing.
  settings_.options.Set(Option::MultiSelectControls, true);
  EXPECT_TRUE(builders_->JumpToControl(module, "cmdOK_Click"));
  EXPECT_TRUE(designer.SelectedControls().empty());
  EXPECT_TRUE(builders_->JumpToControl(module, "Form_Load"));
  EXPECT_TRUE(designer.SelectedControls().empty());
}

}  // namespace

namespace {

TEST_F(BranchTree, AnObjectEntryShowsItsEventCountOnceWhateverItsName) {
  // An interface whose name holds a brace gets its count all the same, and building again adds no second one.
  ide::CodeModule& module = *ProjectNamed("Till").ComponentNamed("frmSale").GetCodeModule();
  module.InsertLines(1, "Implements Odd{1}");
  vbe_.CodePaneOf(&module)->Show();
  tree_->FlushPendingRefresh();
  const NodeHandle pane = tree_->Nodes().At(QStringLiteral("X")).Child();
  ASSERT_TRUE(pane);
  pane.SetExpanded(true);
  const NodeHandle objects = tree_->Nodes().At(pane.Key() + "%");
  objects.SetExpanded(true);
  QStringList texts;
  for (const NodeHandle& entry : tree_->Nodes().ChildrenOf(objects)) {
    const tree::PaneObject object = tree::TargetOf(entry).pane_object;
    if (object != tree::PaneObject::Implements && object != tree::PaneObject::Component) continue;
    for (int build = 0; build < 2; ++build) {
      entry.SetExpanded(false);
      entry.SetExpanded(true);
    }
    texts << entry.Text();
  }
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[0].startsWith("Form {")) << texts[0].toStdString();
  EXPECT_EQ(texts[0].count('{'), 1);
  EXPECT_EQ(texts[1], "Odd{1} (Implements) {0}");
}

}  // namespace
