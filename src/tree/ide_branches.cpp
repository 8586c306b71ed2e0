// The branches of the IDE itself: its code panes with their object procedures, its windows, its add-ins and its own
// properties.
#include <QFileInfo>
#include <algorithm>

#include "core/static_tables.h"
#include "platform/ide/code_module.h"
#include "platform/ide/designer.h"
#include "tree/node_images.h"
#include "tree/node_lookup.h"
#include "tree/tree_builder.h"

namespace tree {

using core::Option;

using controls::NodeHandle;

namespace {

QString YesNo(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

QString Pad(const char* name, int width) { return QString::fromLatin1(name).leftJustified(width); }

}  // namespace

void TreeBuilder::FillCodePanes() {
  if (!settings_.options[Option::CodePanes]) return;
  const NodeHandle root = nodes_.Find(keys::kCodePanes);
  if (!root) return;
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, root);
  int number = 0;
  for (ide::CodePane* pane : vbe_.CodePanes()) {
    ide::Component* component = pane->Module() ? pane->Module()->Parent() : nullptr;
    const NodeHandle node =
        Add(root, keys::CodePane(++number), texts::CodePane(*pane), int(Image::CodePane), NodeKind::CodePane,
            tags::CodePane(*pane),
            NodeTarget{component ? component->Collection() : nullptr, component, pane, pane->GetWindow(), {}});
    AddPlaceholder(node);
  }
  root.SetText(texts::CodePanesRoot(number));
}

void TreeBuilder::BuildCodePaneBranch(const NodeHandle& node) {
  const NodeTarget target = TargetOf(node);
  if (!target.pane) return;
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, node);
  node.SetText(texts::CodePane(*target.pane));
  const NodeHandle folder =
      Add(node, keys::ObjectProcedures(node.Key()), QStringLiteral("Object Procedures"),
          FolderImage(int(Image::ObjectProcedures)), NodeKind::ObjectProcedures, node.Tag(), target);
  SetFolderImages(folder);
  AddPlaceholder(folder);
  if (member_branch_ && target.pane->Module()) member_branch_({node.Key(), node.Tag(), {}, target.pane->Module()});
}

void TreeBuilder::BuildObjectProcedures(const NodeHandle& node) {
  const NodeTarget target = TargetOf(node);
  ide::Component* component = target.component;
  if (!component) return;
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, node);
  const QString pane_key = node.Parent().Key();
  struct Entry {
    QString key;
    QString text;
    QString tag;
    int image;
    PaneObject object;
    QString name;
  };
  std::vector<Entry> entries;
  const QString class_name = core::ComponentTypeInfo(int(component->Type())).class_name;
  if (!class_name.isEmpty()) {
    entries.push_back({keys::ObjectProcedureOfComponent(pane_key), class_name, node.Tag(), int(Image::ComponentObject),
                       PaneObject::Component, QString()});
  }
  if (const ide::Designer* designer = component->GetDesigner()) {
    QStringList listed;  // a control array is listed once
    int number = 0;
    for (const auto& control : designer->Controls()) {
      if (listed.contains(control->Name(), Qt::CaseInsensitive)) continue;
      listed << control->Name();
      const QString text = control->Index() ? control->Name() + QStringLiteral("()") : control->Name();
      entries.push_back({keys::ObjectProcedureOfControl(pane_key, ++number), text, node.Tag(),
                         int(control->IsMenu() ? Image::Menu : Image::Control), PaneObject::Control, text});
    }
  }
  if (const ide::CodeModule* module = component->GetCodeModule()) {
    int number = 0;
    for (const vb::Declaration& declaration : module->Outline().Declarations()) {
      const bool with_events = declaration.kind == vb::DeclarationKind::Variable && declaration.with_events;
      const bool implements = declaration.kind == vb::DeclarationKind::Implements;
      if ((!with_events && !implements) || declaration.inactive) continue;
      const QString text = implements ? QString(declaration.name + QStringLiteral(" (Implements)"))
                                      : QString(declaration.name + QStringLiteral(" As ") + declaration.type_name);
      const QString type_name = implements ? declaration.name : declaration.type_name;
      entries.push_back({keys::ObjectProcedureOfObject(pane_key, ++number), text, type_name,
                         int(implements ? Image::PublicImplements : Image::WithEvent),
                         implements ? PaneObject::Implements : PaneObject::WithEvents, declaration.name});
    }
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.text.compare(b.text, Qt::CaseInsensitive) < 0; });
  for (const Entry& entry : entries) {
    NodeTarget of_entry = target;
    of_entry.name = entry.name;
    of_entry.pane_object = entry.object;
    const NodeHandle child =
        Add(node, entry.key, entry.text, entry.image, NodeKind::ObjectProcedure, entry.tag, of_entry);
    AddPlaceholder(child);
  }
}

void TreeBuilder::BuildWindowsBranch(const NodeHandle& node) {
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, node);
  int number = 0;
  for (ide::Window* window : vbe_.Windows()) {
    const core::KindText type = core::WindowTypeText(int(window->Type()));
    const NodeHandle child =
        Add(node, keys::Window(++number), texts::Window(*window, window->Caption(), window->Visible()), type.image,
            NodeKind::Window, window->Caption(), NodeTarget{nullptr, nullptr, nullptr, window, {}});
    const QRect geometry = window->Geometry();
    static const char* const kStates[] = {"Normal", "Minimized", "Maximized"};
    AddInformation(
        child, {texts::Info(Pad("Caption", 7), window->Caption()),
                texts::Info(Pad("Height", 7), QString::number(geometry.height())),
                texts::Info(Pad("Left", 7), QString::number(geometry.left())),
                texts::Info(Pad("Top", 7), QString::number(geometry.top())),
                texts::Info(Pad("Width", 7), QString::number(geometry.width())), texts::Info(Pad("Type", 7), type.text),
                texts::Info(Pad("Visible", 7), YesNo(window->Visible())),
                texts::Info(Pad("State", 7), QLatin1String(kStates[int(window->State())]))});
  }
}

void TreeBuilder::BuildAddinBranch(const NodeHandle& node) {
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, node);
  int number = 0;
  for (const ide::Addin& addin : vbe_.Addins()) {
    const QString text = addin.prog_id + (addin.connected ? QStringLiteral(" (+)") : QString());
    const NodeHandle child =
        Add(node, keys::Addin(++number), text, int(addin.connected ? Image::ConnectedAddin : Image::Addin),
            NodeKind::Addin, addin.prog_id, NodeTarget{nullptr, nullptr, nullptr, nullptr, addin.prog_id});
    AddInformation(child, {texts::Info(QStringLiteral("Connected"), YesNo(addin.connected)),
                           texts::Info(QStringLiteral("Description"), addin.description),
                           texts::Info(QStringLiteral("Class GUID"), addin.guid),
                           texts::Info(QStringLiteral("ProgID"), addin.prog_id)});
  }
}

void TreeBuilder::GetInstance(const NodeHandle& node) {
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, node);
  const auto caption = [](const ide::Window* window) { return window ? window->Caption() : QStringLiteral("Nothing"); };
  const ide::CodePane* pane = vbe_.ActiveCodePane();
  const ide::Project* active = vbe_.ActiveProject();
  const ide::Component* selected = vbe_.SelectedComponent();
  const QStringList properties = {
      texts::Info(QStringLiteral("Active CodePane"), pane ? caption(pane->GetWindow()) : QStringLiteral("Nothing")),
      texts::Info(QStringLiteral("Active Project"), active ? active->Name() : QStringLiteral("Nothing")),
      texts::Info(QStringLiteral("Active Window"), caption(vbe_.ActiveWindow())),
      texts::Info(QStringLiteral("Add-Ins"), QString::number(vbe_.Addins().size())),
      texts::Info(QStringLiteral("CodePanes"), QString::number(vbe_.CodePanes().size())),
      texts::Info(QStringLiteral("CommandBars"), QString::number(vbe_.GetCommandBars().Bars().size())),
      texts::Info(QStringLiteral("Display Model"), QStringLiteral("MDI")),
      texts::Info(QStringLiteral("Full Name"), QStringLiteral("Plexwork Workbench")),
      texts::Info(QStringLiteral("Group File"), vbe_.GroupFileName()),
      texts::Info(QStringLiteral("Last Used Path"), vbe_.LastUsedPath()),
      texts::Info(QStringLiteral("Main Window"), caption(vbe_.MainWindow())),
      texts::Info(QStringLiteral("Projects"), QString::number(vbe_.Projects().size())),
      texts::Info(QStringLiteral("Selected Component"), selected ? selected->Name() : QStringLiteral("Nothing")),
      texts::Info(QStringLiteral("Start Project"), vbe_.StartProject() ? vbe_.StartProject()->Name() : QString()),
      texts::Info(QStringLiteral("Template Path"), vbe_.TemplatePath()),
      texts::Info(QStringLiteral("Version"), vbe_.Version()),
      texts::Info(QStringLiteral("IDE Windows"), QString::number(vbe_.Windows().size())),
  };
  for (int i = 0; i < properties.size(); ++i) {
    Add(node, keys::IdeProperty(i), properties[i], int(Image::IdeProperty), NodeKind::Information);
  }
}

}  // namespace tree
