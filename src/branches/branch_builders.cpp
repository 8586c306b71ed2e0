#include "branches/branch_builders.h"

#include <QApplication>
#include <QColor>
#include <QHash>
#include <QPalette>
#include <exception>
#include <iterator>

#include "branches/branch_kinds.h"
#include "branches/classification.h"
#include "branches/control_branch.h"
#include "branches/control_icons.h"
#include "branches/control_name.h"
#include "branches/declare_parts.h"
#include "branches/library_rules.h"
#include "branches/member_branch.h"
#include "branches/menu_branch.h"
#include "branches/properties.h"
#include "core/static_tables.h"
#include "platform/controls/colour_palette.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"
#include "platform/ide/project.h"
#include "platform/typelib/intrinsics.h"
#include "platform/vb/designer.h"
#include "tree/tree_freeze.h"

namespace branches {
namespace {

using controls::NodeHandle;
using core::Option;

/// A colour as the tree paints it: stored colours are blue, green, red from the low byte up; a system colour is
/// the desktop's own.
QColor ColorOf(qint64 value) {
  if (value & 0x80000000LL) {
    // The desktop's colours by their stored numbers, from the scroll bars (0) to the tool tips' background (0x18).
    static const QPalette::ColorRole roles[] = {
        QPalette::Mid,
        QPalette::Dark,
        QPalette::Highlight,
        QPalette::Mid,
        QPalette::Button,
        QPalette::Base,
        QPalette::Shadow,
        QPalette::WindowText,
        QPalette::Text,
        QPalette::HighlightedText,
        QPalette::Mid,
        QPalette::Midlight,
        QPalette::Dark,
        QPalette::Highlight,
        QPalette::HighlightedText,
        QPalette::Button,
        QPalette::Dark,
        QPalette::PlaceholderText,
        QPalette::ButtonText,
        QPalette::PlaceholderText,
        QPalette::Light,
        QPalette::Shadow,
        QPalette::Midlight,
        QPalette::ToolTipText,
        QPalette::ToolTipBase,
    };
    const qint64 index = value & 0xFF;
    return QApplication::palette().color(index < qint64(std::size(roles)) ? roles[index] : QPalette::Window);
  }
  return controls::ColourOfValue(value);
}

/// Whose events a Procedures node lists: a menu item's or a control's, by its parent.
EventList ProceduresList(const NodeHandle& procedures) {
  return tree::KindOf(procedures.Parent()) == TreeKind(BranchKind::MenuItem) ? EventList::MenuItem : EventList::Control;
}

/// The properties of a form itself, as its designer block holds them.
std::vector<ide::ControlProperty> RootProperties(const ide::Designer& designer) {
  std::vector<ide::ControlProperty> properties;
  properties.push_back({QStringLiteral("Name"), designer.Root().Name(), designer.Root().Name(), 0});
  for (const vb::DesignerProperty& property : designer.Root().Properties()) {
    if (property.key.startsWith(u'_')) continue;  // kept by the designer for itself
    if (property.is_group) {
      properties.push_back({property.key, QString(), QString(), 0, true});
      continue;
    }
    const vb::DesignerValue value = property.Value();
    QString text = property.raw.trimmed();
    if (value.kind == vb::DesignerValue::Kind::String || value.kind == vb::DesignerValue::Kind::Shortcut) {
      text = value.text;
    } else if (value.kind == vb::DesignerValue::Kind::Integer) {
      text = QString::number(value.integer);
    }
    properties.push_back({property.key, text, property.raw, 0});
  }
  return properties;
}

}  // namespace

BranchBuilders::BranchBuilders(tree::MainTree& tree, ide::Vbe& vbe) : tree_(tree), vbe_(vbe) {
  tree_.Builder().SetMemberBranchBuilder(
      [this](const tree::MemberBranchRequest& request) { BuildMemberBranch(request); });
  tree::ExpandDispatch& dispatch = tree_.Dispatch();
  dispatch.Register(TreeKind(BranchKind::Declare), [this](const NodeHandle& node) { ParseDeclare(node); });
  dispatch.Register(TreeKind(BranchKind::Member), [this](const NodeHandle& node) { BuildLocalVariables(node); });
  dispatch.Register(tree::NodeKind::Menus, [this](const NodeHandle& node) { BuildMenuBranch(node); });
  dispatch.Register(tree::NodeKind::ComponentPropertyList,
                    [this](const NodeHandle& node) { BuildPropertyBranch(node); });
  dispatch.Register(TreeKind(BranchKind::PropertyList), [this](const NodeHandle& node) { BuildPropertyBranch(node); });
  dispatch.Register(tree::NodeKind::Controls,
                    [this](const NodeHandle& node) { BuildControlBranch(node, ControlBranchMode::Flat); });
  dispatch.Register(tree::NodeKind::ContainedControls,
                    [this](const NodeHandle& node) { BuildControlBranch(node, ControlBranchMode::Contained); });
  dispatch.Register(TreeKind(BranchKind::ContainedList),
                    [this](const NodeHandle& node) { BuildControlBranch(node, ControlBranchMode::Contained); });
  dispatch.Register(tree::NodeKind::ComponentProcedures,
                    [this](const NodeHandle& node) { BuildProceduresBranch(node, EventList::Component); });
  dispatch.Register(TreeKind(BranchKind::Procedures),
                    [this](const NodeHandle& node) { BuildProceduresBranch(node, ProceduresList(node)); });
  dispatch.Register(tree::NodeKind::ObjectProcedure,
                    [this](const NodeHandle& node) { BuildProceduresBranch(node, EventList::ObjectEntry); });
  dispatch.Register(TreeKind(BranchKind::ObjectMembers), [this](const NodeHandle& node) { BuildObjectMembers(node); });
  dispatch.Register(tree::NodeKind::ReferenceObjects, [this](const NodeHandle& node) { GetRefClasses(node); });
  dispatch.Register(TreeKind(BranchKind::ReferenceClass), [this](const NodeHandle& node) { GetClassMembers(node); });
}

void BranchBuilders::RemoveChildren(const NodeHandle& node) {
  for (const NodeHandle& child : tree_.Nodes().ChildrenOf(node)) tree_.Nodes().Remove(child);
}

std::vector<NodeHandle> BranchBuilders::AddNodes(const std::vector<NodeSpec>& nodes, const tree::NodeTarget& target) {
  controls::TreeModel& model = tree_.Nodes();
  std::vector<NodeHandle> added;
  added.reserve(nodes.size());
  // A key already in the tree (another branch that counted the same way) is made unique; its children follow it.
  QHash<QString, QString> renamed;
  for (const NodeSpec& spec : nodes) {
    const NodeHandle parent = model.Find(renamed.value(spec.parent_key, spec.parent_key));
    if (!parent) {
      added.emplace_back();
      continue;
    }
    QString key = spec.key;
    for (int suffix = 1; model.Find(key); ++suffix) key = spec.key + u'~' + QString::number(suffix);
    if (key != spec.key) renamed.insert(spec.key, key);
    // A placeholder only gives its parent the sign that opens it: the views never show it as a row.
    const NodeHandle node = spec.kind == BranchKind::Placeholder
                                ? model.AddStandIn(parent, key, spec.text, int(spec.image))
                                : model.Add(parent, controls::Relationship::Child, key, spec.text, int(spec.image));
    added.push_back(node);
    if (!spec.tag.isEmpty()) node.SetTag(spec.tag);
    if (spec.expanded_image != Image::None) node.SetExpandedImage(int(spec.expanded_image));
    node.SetKind(int(TreeKind(spec.kind)));
    if (spec.kind == BranchKind::Placeholder) continue;
    if (spec.member.isEmpty() && spec.kind != BranchKind::ReferenceClass) {
      tree::SetTarget(node, target);
    } else {
      tree::NodeTarget of_node = target;
      if (!spec.member.isEmpty()) {
        of_node.member = spec.member;
        of_node.accessor = spec.accessor;
      }
      if (spec.kind == BranchKind::ReferenceClass) of_node.library_type = spec.library_type;
      tree::SetTarget(node, of_node);
    }
  }
  return added;
}

ComponentContext BranchBuilders::ContextOf(const ide::Component& component) {
  ide::Designer* designer = component.GetDesigner();
  return ComponentContext{core::ComponentTypeInfo(component.Type()).class_name,
                          [designer](const QString& name) -> std::optional<QString> {
                            if (!designer) return std::nullopt;
                            const ide::Control* control = designer->FindControl(name);
                            if (!control) return std::nullopt;
                            return control->ClassName();
                          }};
}

bool BranchBuilders::JumpToControl(ide::CodeModule& module, const QString& procedure) {
  if (!On(Option::JumpToControlInsteadOfCodeWindow)) return false;
  ide::Component* component = module.Parent();
  ide::Designer* designer = component ? component->GetDesigner() : nullptr;
  if (!designer) return true;
  const ModuleCode code{module.AllLines(), module.Outline(), component->Type() == ide::ComponentType::ClassModule};
  const HandlerFolder folder = ClassifyProcedure(code, procedure, ContextOf(*component));
  if (folder != HandlerFolder::CommandButtonHandlers && folder != HandlerFolder::ControlProcedures) return true;
  ide::Control* control = designer->FindControl(procedure.section(u'_', 0, 0));
  if (!control) return true;
  if (ide::Window* window = component->DesignerWindow()) window->SetVisible(true);
  if (!On(Option::MultiSelectControls)) designer->ClearSelection();
  if (control->InSelection()) {
    designer->Deselect(control);
  } else {
    designer->Select(control, true);
  }
  return true;
}

void BranchBuilders::BuildMemberBranch(const tree::MemberBranchRequest& request) {
  if (!request.module) return;
  ide::CodeModule& module = *request.module;
  ide::Component* component = module.Parent();
  const ide::ComponentType type = component->Type();
  const ModuleCode code{module.AllLines(), module.Outline(), type == ide::ComponentType::ClassModule};
  const ComponentContext context = ContextOf(*component);
  MemberBranchOptions options;
  options.constants = On(Option::Constants);
  options.constant_values = On(Option::ConstantValues);
  options.events = On(Option::Events);
  options.folder_icons = On(Option::UseFolderIcons);
  options.local_variables = On(Option::LocalVariables);
  options.member_folders = On(Option::UseMemberFolders);
  options.method_parameters = On(Option::MethodParameters);
  options.methods = On(Option::Methods);
  options.properties = On(Option::Properties);
  options.sorted = On(Option::SortAlphabetically);
  options.variables = On(Option::Variables);
  options.variable_types = On(Option::VariableTypes);
  options.enums = On(Option::Enums);
  options.types = On(Option::Types);
  for (int i = 1; i <= 7; ++i) {
    options.member_folder_used[std::size_t(i)] = Settings().options[Option(int(Option::ConstantsFolder) + i - 1)];
  }
  options.method_categories = On(Option::MethodCategories);
  options.empty_folders = On(Option::DisplayEmptyFolders);

  tree::NodeCounters& counters = tree_.Builder().Counters();
  // The bar steps once a member; a build that another one (a whole tree) runs inside leaves its range alone.
  tree::Progress& progress = tree_.ProgressBar();
  const bool stepping = On(Option::ShowProgressBar);
  const bool owns_bar = stepping && !progress.IsShown();
  if (stepping) options.step = [&progress] { progress.StepProgress(); };
  if (owns_bar) progress.Show(0, int(code.outline.Members().size() + code.outline.Procedures().size()) + 3);
  const MemberBranch branch = branches::BuildMemberBranch(request.parent_key, request.parent_tag, request.object_name,
                                                          code, context, options, counters.member);
  if (owns_bar) progress.HideProgress(true);
  counters.member = branch.next_counter;
  tree::FrozenTree frozen(tree_.Freeze());
  controls::TreeModel::Update update(tree_.Nodes());
  AddNodes(branch.nodes, tree::NodeTarget{component->Collection(), component, nullptr, nullptr, {}});
}

NodeHandle BranchBuilders::AddMethodNode(HandlerFolder folder, const QString& text, const QString& tag, int image,
                                         const NodeHandle& node, bool grandparent, const QString& member,
                                         vb::ProcKind accessor) {
  if (!node || !node.Parent()) return {};
  NodeHandle owner = grandparent ? node.Parent().Parent() : node.Parent();
  if (!grandparent) {
    while (owner && tree::KindOf(owner) != tree::NodeKind::Component) owner = owner.Parent();
  }
  if (!owner) return {};
  const QString folder_tag = grandparent ? owner.Tag() : (owner.Parent() ? owner.Parent().Tag() : QString());
  tree::NodeTarget target = tree::TargetOf(owner);
  target.member.clear();
  target.accessor = vb::ProcKind::Proc;
  const bool folder_icons = On(Option::UseFolderIcons);
  controls::TreeModel& model = tree_.Nodes();
  auto child_with_key = [&model](const NodeHandle& parent, const QString& key) -> NodeHandle {
    for (const NodeHandle& child : model.ChildrenOf(parent)) {
      if (child.Key() == key) return child;
    }
    return {};
  };
  auto add_folder = [&](const NodeHandle& parent, const QString& key, const QString& caption, Image plain,
                        BranchKind kind) {
    const NodeHandle added =
        model.Add(parent, controls::Relationship::Child, key, caption, int(folder_icons ? Image::ClosedFolder : plain));
    if (folder_icons) added.SetExpandedImage(int(Image::OpenFolder));
    added.SetTag(folder_tag);
    added.SetKind(int(TreeKind(kind)));
    tree::SetTarget(added, target);
    return added;
  };

  tree::FrozenTree frozen(tree_.Freeze());
  controls::TreeModel::Update update(tree_.Nodes());
  const QString methods_key = tree::keys::MemberFolder(owner.Key(), int(MemberFolder::Methods));
  NodeHandle container = child_with_key(owner, methods_key);
  if (!container && On(Option::UseMemberFolders) && On(Option::MethodsFolder)) {
    container = add_folder(owner, methods_key, tree::texts::Counted(MemberFolderCaption(MemberFolder::Methods), 1),
                           MemberFolderImage(MemberFolder::Methods), BranchKind::MemberFolder);
  }
  if (!container) container = owner;
  const QString handler_key = tree::keys::HandlerFolder(owner.Key(), int(folder));
  if (const NodeHandle handler = child_with_key(container, handler_key)) {
    container = handler;
  } else if (On(Option::MethodCategories)) {
    container = add_folder(container, handler_key, HandlerFolderCaption(folder), HandlerFolderImage(folder),
                           BranchKind::HandlerFolder);
  }
  int& counter = tree_.Builder().Counters().member;
  ++counter;
  const bool local_variables = On(Option::LocalVariables);
  const QString base = tree::keys::Member(
      local_variables ? tree::keys::MemberKey::MethodWithLocals : tree::keys::MemberKey::Method, counter);
  QString key = base;
  for (int suffix = 1; model.Find(key); ++suffix) key = base + u'~' + QString::number(suffix);
  const NodeHandle method = model.Add(container, controls::Relationship::Child, key, text, image);
  method.SetTag(tag);
  method.SetKind(int(TreeKind(BranchKind::Member)));
  tree::NodeTarget of_method = target;
  of_method.member = member;
  of_method.accessor = accessor;
  tree::SetTarget(method, of_method);
  if (local_variables) {
    const NodeHandle placeholder = model.AddStandIn(method, tree::keys::Placeholder(key), tree::texts::kPlaceholder);
    placeholder.SetKind(int(tree::NodeKind::Placeholder));
  }
  return method;
}

void BranchBuilders::BuildLocalVariables(const NodeHandle& node) {
  const tree::NodeTarget target = tree::TargetOf(node);
  ide::CodeModule* module = target.component ? target.component->GetCodeModule() : nullptr;
  if (!module || target.member.isEmpty()) return;
  // The procedure's own lines, from its header to its End, as the outline knows them.
  const vb::Procedure* procedure = module->Outline().FindProcedure(target.member, target.accessor);
  QStringList lines;
  if (procedure) {
    const int last = procedure->end_line > 0 ? procedure->end_line : procedure->last_line;
    for (int line = procedure->header.first; line <= last; ++line) lines << module->Line(line);
  }
  tree_.Builder().BuildLocalVariables(node, lines);
}

void BranchBuilders::ParseDeclare(const NodeHandle& node) {
  const tree::NodeTarget target = tree::TargetOf(node);
  const ide::CodeModule* module = target.component ? target.component->GetCodeModule() : nullptr;
  tree::FrozenTree frozen(tree_.Freeze());
  controls::TreeModel::Update update(tree_.Nodes());
  RemoveChildren(node);
  // A declaration the module no longer holds has no parts to show.
  const vb::Declaration* declaration =
      module ? FindDeclaration(module->Outline(), target.member, vb::DeclarationKind::Declare) : nullptr;
  if (!declaration) return;
  AddNodes(DeclareDetailNodes(node.Key(), DeclarePartsOf(*declaration)), target);
}

void BranchBuilders::BuildMenuBranch(const NodeHandle& node) {
  const tree::NodeTarget target = tree::TargetOf(node);
  if (!target.component || !target.component->GetDesigner()) return;
  tree::FrozenTree frozen(tree_.Freeze());
  controls::TreeModel::Update update(tree_.Nodes());
  RemoveChildren(node);
  const std::vector<MenuControl> controls = MenuControlsOf(*target.component->GetDesigner());
  const MenuBranchOptions options{On(Option::ControlProperties), On(Option::UseFolderIcons),
                                  On(Option::ComponentProcedures)};
  const std::vector<NodeSpec> nodes = MenuBranchNodes(node.Key(), node.Tag(), controls, options);
  // The nodes below an item stand for its control, named with its index for an element of an array: the item
  // nodes come in the order of the controls.
  std::size_t next_control = 0;
  tree::NodeTarget of_control = target;
  for (const NodeSpec& spec : nodes) {
    if (spec.kind == BranchKind::MenuItem && next_control < controls.size()) {
      const MenuControl& control = controls[next_control++];
      of_control.name = control.name + (control.index >= 0 ? u'(' + QString::number(control.index) + u')' : QString());
    }
    AddNodes({spec}, of_control);
  }
}

void BranchBuilders::BuildPropertyBranch(const NodeHandle& node) {
  const tree::NodeTarget target = tree::TargetOf(node);
  if (!target.component || !target.component->GetDesigner()) return;
  const ide::Designer& designer = *target.component->GetDesigner();
  std::vector<ide::ControlProperty> properties;
  if (target.name.isEmpty()) {
    properties = RootProperties(designer);
  } else {
    const ide::Control* control = FindControl(designer, ParseControlName(target.name));
    if (!control) return;
    properties = control->Properties();
  }
  const PropertyBranchOptions options{On(Option::PropertyValues),      On(Option::PropertyCategories),
                                      On(Option::SortAlphabetically),  On(Option::UseFolderIcons),
                                      On(Option::DisplayEmptyFolders), On(Option::DisplayColorPropertiesInActualColor)};
  tree::NodeCounters& counters = tree_.Builder().Counters();
  const PropertyBranch branch = PropertyBranchNodes(node.Key(), node.Tag(), properties, options, counters.property);
  counters.property = branch.next_number;
  tree::FrozenTree frozen(tree_.Freeze());
  controls::TreeModel::Update update(tree_.Nodes());
  RemoveChildren(node);
  for (const PropertyNode& property : branch.nodes) {
    AddNodes({property.node}, target);
    if (!property.paint) continue;
    if (const NodeHandle painted = tree_.Nodes().Find(property.node.key)) {
      const QColor back = ColorOf(property.paint->back);
      painted.SetBackColor(back);
      // A system colour's own bits name it; the text takes the inverse of the colour it stands for.
      painted.SetForeColor(property.paint->IsSystemColor() ? QColor(back.rgb() ^ 0xFFFFFF)
                                                           : ColorOf(property.paint->fore));
    }
  }
}

int BranchBuilders::ControlImage(const QString& class_name, const QString& prog_id) {
  const auto found = class_images_.constFind(class_name);
  if (found != class_images_.cend() && *found <= tree_.Images().Count()) return *found;
  int image = int(kControlFallbackImage);
  if (const std::optional<QString> icon = ControlClassIcon(class_name, prog_id)) {
    // A name of the icon theme, or one of our own pictures where the theme has none.
    const QIcon theme_icon = icon->startsWith(u':') ? QIcon(*icon) : QIcon::fromTheme(*icon);
    if (!theme_icon.isNull()) image = tree_.Images().Add(theme_icon);
  }
  class_images_.insert(class_name, image);
  return image;
}

void BranchBuilders::BuildControlBranch(const NodeHandle& node, ControlBranchMode mode) {
  const tree::NodeTarget target = tree::TargetOf(node);
  if (!target.component || !target.component->GetDesigner()) return;
  const ide::Designer& designer = *target.component->GetDesigner();
  std::vector<ide::Control*> listed;
  if (mode == ControlBranchMode::Flat) {
    for (const std::unique_ptr<ide::Control>& control : designer.Controls()) {
      if (!control->IsMenu()) listed.push_back(control.get());
    }
  } else if (target.name.isEmpty()) {
    listed = designer.ContainedControls();
  } else {
    const ide::Control* container = FindControl(designer, ParseControlName(target.name));
    if (!container) return;
    listed = container->ContainedControls();
  }
  std::vector<ControlValues> values;
  values.reserve(listed.size());
  for (const ide::Control* control : listed) values.push_back(ControlValuesOf(*control));

  const ControlBranchOptions options{On(Option::UseControlArrayFolders), On(Option::SortAlphabetically),
                                     On(Option::ControlProperties), On(Option::ComponentProcedures),
                                     On(Option::UseFolderIcons)};
  tree::NodeCounters& counters = tree_.Builder().Counters();
  const ControlBranch branch = ControlBranchNodes(
      node.Key(), node.Tag(), values, mode, options, counters.control,
      [this](const ControlValues& control) { return ControlImage(control.class_name, control.prog_id); });
  counters.control = branch.next_counter;

  tree::FrozenTree frozen(tree_.Freeze());
  controls::TreeModel::Update update(tree_.Nodes());
  RemoveChildren(node);
  // The nodes below a control stand for that control: its properties and the controls inside it.
  tree::NodeTarget of_control = tree::NodeTarget{target.project, target.component, nullptr, nullptr, {}};
  for (const NodeSpec& spec : branch.nodes) {
    const auto control = branch.control_of_key.constFind(spec.key);
    if (control != branch.control_of_key.cend()) {
      const ControlValues& values_of = values[std::size_t(*control)];
      of_control.name =
          values_of.name + (values_of.index >= 0 ? u'(' + QString::number(values_of.index) + u')' : QString());
    }
    AddNodes({spec}, of_control);
  }
}

std::optional<BranchBuilders::ResolvedClass> BranchBuilders::ResolveClass(const NodeHandle& node, EventList list) {
  const tree::NodeTarget target = tree::TargetOf(node);
  ide::Component* component = target.component;
  if (!component || !component->GetCodeModule()) return std::nullopt;
  ResolvedClass resolved;
  QString qualified;
  QString class_name;
  const bool own_object = list == EventList::Component ||
                          (list == EventList::ObjectEntry && target.pane_object == tree::PaneObject::Component);
  const bool object_entry = list == EventList::ObjectEntry && (target.pane_object == tree::PaneObject::WithEvents ||
                                                               target.pane_object == tree::PaneObject::Implements);
  if (own_object) {
    class_name = core::ComponentTypeInfo(component->Type()).class_name;
    qualified = component->DesignerID();
    if (class_name.isEmpty()) class_name = qualified;
    resolved.prefix = class_name;
    resolved.class_module = class_name == QLatin1StringView("Class");
    if (resolved.class_module) return resolved;
  } else if (object_entry) {
    // "mDoc As Document" or "IPriceRule (Implements)": the object's name, and its class from the entry's tag.
    resolved.prefix = target.name;
    qualified = node.Tag();
    resolved.members_instead = target.pane_object == tree::PaneObject::Implements;
    if (!qualified.contains(u'.')) {
      // An unqualified class is looked for in the project's references.
      const QString library =
          FindClassLibrary(component->Collection()->References(), qualified, [this](const ide::Reference& reference) {
            return vbe_.OpenLibrary(reference.full_path, reference.resource);
          });
      if (!library.isEmpty()) qualified = library + u'.' + qualified;
    }
  } else {
    const ide::Designer* designer = component->GetDesigner();
    if (!designer) return std::nullopt;
    QString name = target.name;
    std::optional<int> index;
    if (name.endsWith(u')') && name.contains(u'(')) {
      const qsizetype open = name.indexOf(u'(');
      const QString number = name.mid(open + 1, name.size() - open - 2);
      if (!number.isEmpty()) index = number.toInt();
      name = name.left(open);
    }
    const ide::Control* control = designer->FindControl(name, index);
    if (!control && list == EventList::ObjectEntry) {
      // A whole control array stands for its lowest element, whichever that is.
      for (const std::unique_ptr<ide::Control>& candidate : designer->Controls()) {
        if (candidate->Name().compare(name, Qt::CaseInsensitive) != 0 || !candidate->Index()) continue;
        if (!control || *candidate->Index() < *control->Index()) control = candidate.get();
      }
    }
    if (!control) return std::nullopt;
    qualified = control->ProgId();
    class_name = control->ClassName();
    resolved.prefix = control->Name();
  }
  if (std::shared_ptr<const typelib::TypeLibrary> own =
          OwnClassLibrary(*component->Collection(), qualified, class_name)) {
    resolved.library = std::move(own);
    resolved.type = int(resolved.library->Types().size()) - 3;  // the coclass, before its two interfaces
    return resolved;
  }
  const LibraryClass library_class = LibraryAndClass(qualified, class_name);
  for (const ide::Reference& reference : component->Collection()->References()) {
    if (reference.IsBroken() || reference.name != library_class.library) continue;
    try {
      resolved.library = vbe_.OpenLibrary(reference.full_path, reference.resource);
    } catch (const std::exception&) {
      return std::nullopt;  // a referenced file that is no type library has no members to list
    }
    break;
  }
  if (!resolved.library) return std::nullopt;
  const std::optional<int> type = resolved.library->FindType(library_class.class_name);
  if (!type) return std::nullopt;
  resolved.type = *type;
  return resolved;
}

std::shared_ptr<const typelib::TypeLibrary> BranchBuilders::OwnClassLibrary(const ide::Project& project,
                                                                            const QString& qualified,
                                                                            const QString& class_name) const {
  // "CTillSession" is a class of the project itself, "ShopCore.CBasket" or "ShopKit.ctlAmount" one of a project of
  // the group; their events are read from the module's Event lines.
  const qsizetype dot = qualified.indexOf(u'.');
  const QString project_name = dot < 0 ? QString() : qualified.left(dot);
  const QString name = dot < 0 ? (qualified.isEmpty() ? class_name : qualified) : qualified.mid(dot + 1);
  const ide::Project* owner = project_name.isEmpty() ? &project : vbe_.FindProject(project_name);
  const ide::Component* source = owner && !name.isEmpty() ? owner->FindComponent(name) : nullptr;
  if (!source || !source->GetCodeModule()) return nullptr;
  switch (source->Type()) {
    case ide::ComponentType::ClassModule:
    case ide::ComponentType::UserControl:
    case ide::ComponentType::DocObject:
    case ide::ComponentType::VBForm:
      break;
    default:
      return nullptr;
  }
  QStringList events;
  for (const vb::Declaration& declaration : source->GetCodeModule()->Outline().Declarations()) {
    if (declaration.kind != vb::DeclarationKind::Event || declaration.inactive) continue;
    events << declaration.name + u'(' + declaration.params + u')';
  }
  return std::make_shared<const typelib::TypeLibrary>(
      typelib::ProjectClassLibrary(owner->Name(), source->Name(), events));
}

void BranchBuilders::BuildProceduresBranch(const NodeHandle& node, EventList list) {
  const tree::NodeTarget target = tree::TargetOf(node);
  if (!target.component || !target.component->GetCodeModule()) return;
  const ide::CodeModule* module = target.component->GetCodeModule();
  tree::FrozenTree frozen(tree_.Freeze());
  controls::TreeModel::Update update(tree_.Nodes());
  RemoveChildren(node);
  if (list != EventList::ObjectEntry && On(Option::ObjectMembers)) {
    const QString separator = list == EventList::Component ? QStringLiteral("@")
                              : list == EventList::Control ? QStringLiteral("&")
                                                           : QStringLiteral("$");
    const QString key = node.Key() + separator;
    AddNodes(
        {OfKind(BranchKind::ObjectMembers, {node.Key(), key, QStringLiteral("Object Members"),
                                            On(Option::UseFolderIcons) ? Image::ClosedFolder : Image::ObjectMembers,
                                            node.Tag(), On(Option::UseFolderIcons) ? Image::OpenFolder : Image::None}),
         Placeholder(key, tree::keys::Placeholder(key), QStringLiteral("Ex"), Image::FriendMethod)},
        target);
  }
  const auto has_procedure = [module](const QString& name) { return module->Outline().FindMember(name) != nullptr; };
  EventNodes events;
  if (const std::optional<ResolvedClass> resolved = ResolveClass(node, list)) {
    if (resolved->class_module) {
      events = ClassModuleEventNodes(node.Key(), has_procedure, 0);
    } else {
      events = ClassEventNodes(
          node.Key(), *resolved->library,
          ClassEvents(*resolved->library, resolved->type, resolved->prefix, has_procedure, resolved->members_instead),
          0);
    }
  }
  const std::vector<NodeHandle> added = AddNodes(events.nodes, target);
  // An event whose procedure carries an active task shows the task's colour.
  if (procedure_task_ && On(Option::HighlightNodesWithActiveTasks)) {
    for (std::size_t i = 0; i < events.nodes.size(); ++i) {
      const NodeSpec& spec = events.nodes[i];
      if (!added[i] || spec.kind != BranchKind::Event || spec.member.isEmpty()) continue;
      if (const std::optional<QColor> colour = procedure_task_(*module, spec.member)) added[i].SetForeColor(*colour);
    }
  }
  if (list == EventList::ObjectEntry) {
    if (!target.counted) {
      node.SetText(node.Text() + QStringLiteral(" {") + QString::number(events.next_number) + u'}');
      tree::NodeTarget counted = target;
      counted.counted = true;
      tree::SetTarget(node, counted);
    }
  } else {
    node.SetText(tree::texts::Counted(
        list == EventList::Component ? QStringLiteral("Component Procedures") : QStringLiteral("Procedures"),
        events.next_number));
  }
}

std::optional<BranchBuilders::EventSource> BranchBuilders::EventSourceOf(const NodeHandle& event_node) {
  if (!event_node) return std::nullopt;
  const NodeHandle list = event_node.Parent();
  if (!list) return std::nullopt;
  const tree::NodeKind list_kind = tree::KindOf(list);
  EventList events = EventList::Component;
  if (list_kind == tree::NodeKind::ComponentProcedures) {
    events = EventList::Component;
  } else if (list_kind == tree::NodeKind::ObjectProcedure) {
    events = EventList::ObjectEntry;
  } else if (list_kind == TreeKind(BranchKind::Procedures)) {
    events = ProceduresList(list);
  } else {
    return std::nullopt;
  }
  const QString procedure = tree::TargetOf(event_node).member;
  if (procedure.isEmpty()) return std::nullopt;
  const std::optional<ResolvedClass> resolved = ResolveClass(list, events);
  if (!resolved) return std::nullopt;
  if (resolved->class_module) {
    for (const char* name : {"Initialize", "Terminate"}) {
      if (procedure.compare(resolved->prefix + u'_' + QLatin1StringView(name), Qt::CaseInsensitive) == 0) {
        return EventSource{nullptr, typelib::MemberEntry{QString::fromLatin1(name), 0, {}}, procedure};
      }
    }
    return std::nullopt;
  }
  for (ClassEvent& event :
       ClassEvents(*resolved->library, resolved->type, resolved->prefix, {}, resolved->members_instead)) {
    if (event.procedure == procedure) return EventSource{resolved->library, std::move(event.entry), procedure};
  }
  return std::nullopt;
}

void BranchBuilders::BuildObjectMembers(const NodeHandle& folder) {
  const NodeHandle procedures = folder.Parent();
  if (!procedures) return;
  const EventList list = tree::KindOf(procedures) == tree::NodeKind::ComponentProcedures ? EventList::Component
                                                                                         : ProceduresList(procedures);
  tree::FrozenTree frozen(tree_.Freeze());
  controls::TreeModel::Update update(tree_.Nodes());
  RemoveChildren(folder);
  ObjectMembers members;
  if (const std::optional<ResolvedClass> resolved = ResolveClass(procedures, list); resolved && resolved->library) {
    members = ObjectMemberNodes(folder.Key(), *resolved->library, resolved->type, 0);
  }
  AddNodes(members.nodes, tree::TargetOf(folder));
  folder.SetText(tree::texts::Counted(QStringLiteral("Object Members"), members.count));
}

void BranchBuilders::GetRefClasses(const NodeHandle& node) {
  tree::FrozenTree frozen(tree_.Freeze());
  controls::TreeModel::Update update(tree_.Nodes());
  RemoveChildren(node);
  if (node.Tag().isEmpty()) {
    if (prompts_) {
      prompts_->Ask(QStringLiteral("Can't find reference to ") + (node.Parent() ? node.Parent().Text() : QString()),
                    controls::Buttons::Ok, controls::Icon::Critical, QStringLiteral("GetRefClasses"));
    }
    return;
  }
  std::shared_ptr<const typelib::TypeLibrary> library;
  try {
    library = vbe_.OpenLibrary(node.Tag());
  } catch (const std::exception&) {
    return;  // a file that is no type library leaves the node empty
  }
  if (!library) return;
  AddNodes(ReferenceClassNodes(node.Key(), *library), tree::TargetOf(node));
}

void BranchBuilders::GetClassMembers(const NodeHandle& node) {
  tree::FrozenTree frozen(tree_.Freeze());
  controls::TreeModel::Update update(tree_.Nodes());
  RemoveChildren(node);
  const QString path = node.Parent() ? node.Parent().Tag() : QString();
  if (path.isEmpty()) return;
  std::shared_ptr<const typelib::TypeLibrary> library;
  try {
    library = vbe_.OpenLibrary(path);
  } catch (const std::exception&) {
    return;  // as above: a file that is no type library leaves the class without members
  }
  if (!library) return;
  const tree::NodeTarget target = tree::TargetOf(node);
  // A library read again since its classes were listed may hold fewer types.
  if (target.library_type >= int(library->Types().size())) return;
  AddNodes(ClassMemberNodes(node.Key(), *library, target.library_type), target);
}

}  // namespace branches
