#include "navigation/node_click.h"

#include "branches/branch_kinds.h"
#include "navigation/designer_navigation.h"
#include "navigation/event_procedures.h"
#include "navigation/file_navigation.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/vb/error.h"

namespace navigation {

using branches::BranchKind;
using branches::TreeKind;
using controls::NodeHandle;
using tree::NodeKind;

namespace {

/// The Enum or Type declaration of that name in the module's declarations section.
const vb::Declaration* BlockDeclaration(const ide::CodeModule& module, const QString& name) {
  for (const vb::Declaration& declaration : module.Outline().Declarations()) {
    if ((declaration.kind == vb::DeclarationKind::Enum || declaration.kind == vb::DeclarationKind::Type) &&
        declaration.name.compare(name, Qt::CaseInsensitive) == 0) {
      return &declaration;
    }
  }
  return nullptr;
}

}  // namespace

NodeClick::NodeClick(ClickServices services, NodeHistory& history, QObject* parent)
    : QObject(parent),
      context_(std::move(services)),
      history_(history),
      events_(std::make_unique<EventProcedures>(context_)),
      designers_(std::make_unique<DesignerNavigation>(context_)),
      files_(std::make_unique<FileNavigation>(context_)) {}

NodeClick::~NodeClick() = default;

void NodeClick::Connect(controls::TreeView& view) {
  connect(&view, &controls::TreeView::NodeClick, this,
          [this](const NodeHandle& node, controls::ClickSource source) { Click(node, source); });
  connect(&view, &controls::TreeView::DoubleClick, this, [this](const NodeHandle& node) { DoubleClick(node); });
}

void NodeClick::Click(const NodeHandle& node, controls::ClickSource source) {
  if (!node) return;
  context_.keyboard = source == controls::ClickSource::Keyboard;
  ClickEnd end = ClickEnd::Record;
  // One guard for the click: the write-protected module is told, any other failure ends the family quietly, and
  // nothing reaches the event loop. The quiet failures are lookups of what the tree still shows but the IDE no
  // longer has (a project, component, control or member gone since the branch was built); the click then does
  // what it can, and the messages a family owes the user it gives itself.
  try {
    end = Dispatch(node);
  } catch (const vb::Error& error) {
    if (error.Number() == vb::ErrorNumber::ModuleReadOnly) {
      context_.Services().prompts.Ask(QStringLiteral("This code module is write protected"), controls::Buttons::Ok,
                                      controls::Icon::Exclamation, QStringLiteral("Can't Edit Module"));
      end = ClickEnd::Failed;
    }
  } catch (const std::exception&) {
    // Expected and harmless, as above: nothing has been changed that the user would have to be told of.
  }
  const bool recorded = end == ClickEnd::Record && node;
  if (recorded) {
    context_.selected_node = node;
    history_.Record(node);
  }
  context_.double_click = false;
  context_.keyboard = false;
}

void NodeClick::DoubleClick(const NodeHandle& node) {
  if (!node || !context_.On(core::Option::ShowComponentOnDoubleClick)) return;
  context_.double_click = true;
  Click(node, controls::ClickSource::Mouse);
}

void NodeClick::GoHistory(NodeHistory::Direction direction) {
  history_.SetRecording(false);
  const std::optional<NodeHandle> node = history_.Go(direction);
  if (node && *node) {
    node->EnsureVisible();
    node->Model()->SetSelectedItem(*node);
    Click(*node, controls::ClickSource::Mouse);
  }
  history_.SetRecording(true);
}

ClickEnd NodeClick::Dispatch(const NodeHandle& node) {
  const int kind = node.Kind();
  if (const auto handler = kind_handlers_.find(kind); handler != kind_handlers_.end()) return handler->second(node);
  switch (NodeKind(kind)) {
    case NodeKind::ProjectsRoot:
    case NodeKind::AddinsRoot:
    case NodeKind::CodePanesRoot:
    case NodeKind::WindowsRoot:
    case NodeKind::IdeRoot:
    case NodeKind::TasksRoot:
      return ClickEnd::AtOnce;
    case NodeKind::Component:
      return designers_->Component(node);
    case NodeKind::CodePane:
    case NodeKind::ObjectProcedures:
      return CodePane(node);
    case NodeKind::ObjectProcedure:
      return designers_->ObjectProcedure(node, [this](const NodeHandle& of) { return CodePane(of); });
    case NodeKind::Window:
      return files_->Window(node);
    case NodeKind::ProjectFile:
    case NodeKind::ComponentFile:
    case NodeKind::StorageFile:
      return files_->File(node);
    case NodeKind::Project:
    case NodeKind::Favorites:
    case NodeKind::Tasks:
    case NodeKind::ProjectProperties:
    case NodeKind::References:
    case NodeKind::Reference:
    case NodeKind::ReferenceObjects:
    case NodeKind::Files:
    case NodeKind::ComponentFolder:
      return files_->Project(node);
    case NodeKind::Information: {
      // A local variable stands for its procedure.
      const NodeHandle parent = node.Parent();
      if (parent && parent.Kind() == int(TreeKind(BranchKind::Member))) return Member(parent);
      return ClickEnd::Record;
    }
    default:
      break;
  }
  switch (BranchKind(kind)) {
    case BranchKind::Member:
    case BranchKind::Declare:
      return Member(node);
    case BranchKind::Block:
    case BranchKind::BlockLine:
      return Block(node);
    case BranchKind::MemberFolder:
      return MemberFolder(node);
    case BranchKind::Event:
      return events_->Event(node);
    case BranchKind::MenuItem:
      return events_->MenuItem(node);
    case BranchKind::Control:
      return designers_->Control(node);
    case BranchKind::ControlArray:
      return ClickEnd::AtOnce;
    case BranchKind::PropertyList:
      return designers_->ControlProperties(node);
    default:
      return ClickEnd::Record;
  }
}

ClickEnd NodeClick::Member(const NodeHandle& node) {
  const tree::NodeTarget target = tree::TargetOf(node);
  if (target.member.isEmpty()) return ClickEnd::Record;
  const tree::CodeLocation location = context_.Services().locator.Locate(target, context_.ShowComponentOnClick());
  if (!location.pane) return ClickEnd::Record;
  if (location.procedure.isEmpty()) return Gone(node);
  // The Properties window is left as it is: only the steps that end in ShowCodeAtLine manage it.
  return ClickEnd::Record;
}

ClickEnd NodeClick::Block(const NodeHandle& node) {
  const tree::NodeTarget target = tree::TargetOf(node);
  ide::CodePane* pane = context_.Services().locator.PaneOf(target);
  if (!pane || !pane->Module()) return ClickEnd::Record;
  const vb::Declaration* declaration = BlockDeclaration(*pane->Module(), target.member);
  if (!declaration) return Gone(node);
  int line = declaration->line;
  if (node.Kind() == int(TreeKind(BranchKind::BlockLine))) {
    // A line of the block keeps its place inside the block, wherever the block has moved since it was listed.
    const NodeHandle block = node.Parent();
    bool ok_line = false;
    bool ok_block = false;
    const int listed_line = node.Tag().toInt(&ok_line);
    const int listed_block = block ? block.Tag().toInt(&ok_block) : 0;
    if (ok_line && ok_block) {
      line = std::clamp(declaration->line + listed_line - listed_block, declaration->line,
                        std::max(declaration->line, declaration->end_line));
    }
  }
  // Found as a member is: the Properties window stays as it is.
  tree::NodeTarget at = target;
  at.member.clear();
  context_.Services().locator.Locate(at, context_.ShowComponentOnClick(), line);
  return ClickEnd::Record;
}

ClickEnd NodeClick::MemberFolder(const NodeHandle& node) {
  if (node.Children() == 0) return ClickEnd::Record;
  ide::CodePane* pane = context_.Services().locator.PaneOf(tree::TargetOf(node));
  if (!pane || !pane->Module()) return ClickEnd::Record;
  // Events (3), Methods (4) and Properties (5) begin after the declarations; the others are in them.
  const int folder = tree::keys::MemberFolderNumber(node.Key());
  const int line = folder == 3 || folder == 4 || folder == 5 ? pane->Module()->CountOfDeclarationLines() + 1 : 1;
  context_.ShowCodeAtLine(*pane, line);
  return ClickEnd::Record;
}

ClickEnd NodeClick::CodePane(const NodeHandle& node) {
  ide::CodePane* pane = tree::TargetOf(node).pane;
  if (!pane) return ClickEnd::Record;
  if (context_.ShowComponentOnClick()) pane->Show();
  context_.ManagePropertiesWindow(false);
  return ClickEnd::Record;
}

ClickEnd NodeClick::Gone(const NodeHandle& node) {
  const NodeHandle parent = node.Parent();
  controls::TreeModel* model = node.Model();
  if (parent) model->SetSelectedItem(parent);
  model->Remove(node);
  return ClickEnd::Failed;
}

}  // namespace navigation
