#include "navigation/event_procedures.h"

#include "branches/branch_kinds.h"
#include "branches/classification.h"
#include "branches/control_name.h"
#include "navigation/designer_navigation.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"
#include "platform/ide/project.h"

namespace navigation {

using branches::BranchKind;
using branches::HandlerFolder;
using branches::Image;
using controls::NodeHandle;

namespace {

HandlerFolder ControlFolder(const ide::Control* control) {
  if (!control) return HandlerFolder::ControlProcedures;
  if (control->IsMenu()) return HandlerFolder::MenuCommandHandlers;
  const QString class_name = control->ClassName();
  return class_name == QLatin1StringView("CommandButton") || class_name.endsWith(QLatin1StringView(".CommandButton"))
             ? HandlerFolder::CommandButtonHandlers
             : HandlerFolder::ControlProcedures;
}

}  // namespace

ClickEnd EventProcedures::Event(const NodeHandle& node) {
  const tree::NodeTarget target = tree::TargetOf(node);
  const NodeHandle list = node.Parent();
  if (!target.component || !target.component->GetCodeModule() || !list) return ClickEnd::Record;
  Handler handler;
  handler.component = target.component;
  handler.procedure = target.member;
  handler.anchor = node;
  handler.event_node = node;
  handler.image = int(Image::PrivateMethod);
  const ide::Designer* designer = target.component->GetDesigner();
  const tree::NodeKind list_kind = tree::KindOf(list);
  if (list_kind == tree::NodeKind::ComponentProcedures) {
    handler.folder = HandlerFolder::ComponentProcedures;
    handler.stub.bare_header = target.component->Type() == ide::ComponentType::ClassModule;
  } else if (list_kind == branches::TreeKind(BranchKind::Procedures)) {
    const branches::ControlName name = branches::ParseControlName(target.name);
    handler.control = designer ? branches::FindControl(*designer, name) : nullptr;
    handler.stub.array_element = handler.control ? handler.control->Index().has_value() : name.index.has_value();
    handler.folder = ControlFolder(handler.control);
  } else if (list_kind == tree::NodeKind::ObjectProcedure) {
    // Below a code pane the member branch is the pane's: two levels above the object's entry.
    handler.anchor = list;
    handler.grandparent = true;
    const tree::PaneObject object = tree::TargetOf(list).pane_object;
    if (object == tree::PaneObject::Component) {
      handler.folder = HandlerFolder::ComponentProcedures;
      handler.stub.bare_header = target.component->Type() == ide::ComponentType::ClassModule;
    } else if (object == tree::PaneObject::WithEvents || object == tree::PaneObject::Implements) {
      const bool implemented = object == tree::PaneObject::Implements;
      handler.folder = implemented ? HandlerFolder::ImplementedProcedures : HandlerFolder::WithEventsHandlers;
      handler.image = int(implemented ? Image::PrivateImplements : Image::WithEventsHandler);
    } else {
      const branches::ControlName name = branches::ParseControlName(tree::TargetOf(list).name);
      handler.control = designer ? branches::FindControl(*designer, name) : nullptr;
      handler.stub.array_element =
          name.whole_array || (handler.control ? handler.control->Index().has_value() : name.index.has_value());
      handler.folder = ControlFolder(handler.control);
    }
  } else {
    return ClickEnd::Record;
  }
  return Open(std::move(handler));
}

ClickEnd EventProcedures::MenuItem(const NodeHandle& node) {
  const tree::NodeTarget target = tree::TargetOf(node);
  if (!target.component || !target.component->GetDesigner() || !target.component->GetCodeModule()) {
    return ClickEnd::Record;
  }
  ide::Control* control = FindControl(*target.component->GetDesigner(), branches::ParseControlName(target.name));
  if (!control) return ClickEnd::Record;
  const std::optional<ide::ControlProperty> caption = control->FindProperty(QStringLiteral("Caption"));
  if (caption && caption->value == QLatin1StringView("-")) return ClickEnd::AtOnce;  // a separator
  // Only the items of the menu bar write their handlers; the items below them open into their own branches.
  const NodeHandle parent = node.Parent();
  if (!parent || tree::KindOf(parent) != tree::NodeKind::Menus) return ClickEnd::Record;
  Handler handler;
  handler.component = target.component;
  handler.procedure = control->Name() + QStringLiteral("_Click");
  handler.stub.array_element = control->Index().has_value();
  handler.folder = HandlerFolder::MenuCommandHandlers;
  handler.image = int(Image::PrivateMethod);
  handler.anchor = node;
  return Open(std::move(handler));
}

ClickEnd EventProcedures::Open(Handler handler) {
  ide::CodeModule& module = *handler.component->GetCodeModule();
  ClickServices& services = context_.Services();
  if (handler.control && context_.On(core::Option::JumpToControlInsteadOfCodeWindow)) {
    SelectDesignerControl(context_, *handler.component, handler.control);
    return ClickEnd::Record;
  }
  ide::CodePane* pane = services.vbe.CodePaneOf(&module);
  if (module.Outline().FindMember(handler.procedure)) {
    if (handler.event_node) handler.event_node.SetImage(int(Image::WithEvent));
    if (pane) context_.ShowProcedure(*pane, handler.procedure, vb::ProcKind::Proc);
    return ClickEnd::Record;
  }
  if (context_.keyboard) return ClickEnd::Record;
  handler.stub.procedure = handler.procedure;
  if (handler.event_node) {
    const std::optional<branches::BranchBuilders::EventSource> source =
        services.branches.EventSourceOf(handler.event_node);
    if (!source) return ClickEnd::Record;  // nothing known of the event: nothing is written
    if (source->library) {
      handler.stub.declarations = branches::HandlerDeclarations(*source->library, source->entry);
      if (handler.stub.declarations.empty()) return ClickEnd::Record;
    }
    if (context_.On(core::Option::InsertHelpStrings) && !source->entry.members.empty()) {
      handler.stub.help = source->entry.members.front()->help_string;
    }
  }
  const QString stub = EventStub(handler.stub);
  if (stub.isEmpty()) return ClickEnd::Record;
  module.AddFromString(stub);  // a write-protected module refuses, and the click says so
  if (handler.event_node) handler.event_node.SetImage(int(Image::WithEvent));

  // The new node reads as a handler's does: the name, " - Private Sub " and the parameters as the event's node
  // lists them (a menu's: none, or the element's Index).
  QString text;
  const NodeHandle help = handler.event_node ? handler.event_node.Child() : NodeHandle();
  const NodeHandle parameters = help ? help.Next() : NodeHandle();
  if (!handler.event_node) {
    text = tree::texts::Member(handler.procedure, QStringLiteral("Private Sub ") +
                                                      (handler.stub.array_element ? QStringLiteral("(Index as Integer)")
                                                                                  : QStringLiteral("()")));
  } else if (parameters) {
    text = tree::texts::Member(handler.procedure, QStringLiteral("Private Sub ") + parameters.Text());
  } else {
    const branches::ModuleCode code{module.AllLines(), module.Outline(),
                                    handler.component->Type() == ide::ComponentType::ClassModule};
    text = tree::texts::Member(handler.procedure,
                               branches::ClassifyDeclaration(code, handler.procedure, vb::MemberType::Method).text);
  }
  const QString tag =
      tree::tags::Code(handler.component->Collection()->Name(), handler.component->Name(), handler.procedure);
  services.branches.AddMethodNode(handler.folder, text, tag, handler.image, handler.anchor, handler.grandparent,
                                  handler.procedure);
  if (pane) context_.ShowProcedure(*pane, handler.procedure, vb::ProcKind::Proc);
  return ClickEnd::Record;
}

}  // namespace navigation
