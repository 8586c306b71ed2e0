#include "addin/code_links.h"

#include "commands/favorites_file.h"
#include "core/connect.h"
#include "core/master_database.h"
#include "navigation/node_click.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "tasks/task_node_kinds.h"
#include "tasks/task_store.h"
#include "tree/node_key.h"

namespace addin {

using navigation::ClickEnd;

std::optional<CodeShow> ShowFor(ide::Vbe& vbe, const tasks::TaskCode& code) {
  if (code.component == tasks::kNone) return std::nullopt;
  ide::Project* project = vbe.FindProject(code.project);
  ide::Component* component = project ? project->FindComponent(code.component) : nullptr;
  ide::CodeModule* module = component ? component->GetCodeModule() : nullptr;
  ide::CodePane* pane = module ? vbe.CodePaneOf(module) : nullptr;
  if (!pane) return std::nullopt;
  if (code.procedure == tasks::kNone) return CodeShow{pane, true, {}, vb::ProcKind::Proc};
  return CodeShow{pane, false, code.procedure, code.accessor};
}

FavoriteLink LinkOfFavorite(const QString& tag, vb::ProcKind accessor) {
  const commands::FavoriteTarget target = commands::FavoriteTargetOf(tag);
  if (target.task_number) return {target.task_number, {}};
  return {std::nullopt, {target.project, target.component, target.member, accessor}};
}

QString TaskNumberOf(const controls::NodeHandle& node) {
  const controls::NodeHandle task = node.Kind() == int(tasks::TaskNodeKind::Detail) ? node.Parent() : node;
  return task ? task.Tag() : QString();
}

std::optional<tasks::TaskCode> CodeOfTaskNumber(tasks::TaskStore& store, const QString& number_text) {
  bool number = false;
  const qint64 id = number_text.toLongLong(&number);
  if (!number) return std::nullopt;
  const std::optional<tasks::TaskRecord> record = store.Find(id);
  if (!record) return std::nullopt;
  return tasks::CodeOfTask(*record);
}

QString TaskNotFoundText(const QString& number_text) { return QStringLiteral("Can't find taskid - ") + number_text; }

void CodeLinks::Connect() {
  clicks_.SetKindHandler(int(tree::NodeKind::FavoriteEntry),
                         [this](const controls::NodeHandle& node) { return ClickFavorite(node); });
  for (const tasks::TaskNodeKind kind : {tasks::TaskNodeKind::Task, tasks::TaskNodeKind::Detail}) {
    clicks_.SetKindHandler(int(kind), [this](const controls::NodeHandle& node) { return ClickTask(node); });
  }
}

ClickEnd CodeLinks::ClickFavorite(const controls::NodeHandle& node) {
  const FavoriteLink link = LinkOfFavorite(node.Tag(), tree::TargetOf(node).accessor);
  if (link.task_number) return LocateTaskNumber(*link.task_number);
  return GoToCode(link.code);
}

ClickEnd CodeLinks::ClickTask(const controls::NodeHandle& node) { return LocateTaskNumber(TaskNumberOf(node)); }

ClickEnd CodeLinks::GoToCode(const tasks::TaskCode& code) {
  const std::optional<CodeShow> show = ShowFor(connect_.Vbe(), code);
  if (!show) return ClickEnd::Record;
  // A procedure that is gone leaves the view where it is and puts the cursor on the first line.
  if (show->top) {
    clicks_.Context().ShowCodeAtLine(*show->pane, 1);
  } else {
    clicks_.Context().ShowProcedure(*show->pane, show->member, show->accessor);
  }
  return ClickEnd::Record;
}

ClickEnd CodeLinks::LocateTaskNumber(const QString& number_text) {
  core::MasterDatabase* master = connect_.Database().Db();
  std::optional<tasks::TaskStore> store;
  if (master) store.emplace(master->Db());
  const std::optional<tasks::TaskCode> code = store ? CodeOfTaskNumber(*store, number_text) : std::nullopt;
  if (!code) {
    connect_.GetPrompts().Ask(TaskNotFoundText(number_text), controls::Buttons::Ok, controls::Icon::Critical,
                              kLocateTaskTitle);
    return ClickEnd::AtOnce;
  }
  return GoToCode(*code);
}

}  // namespace addin
