#include "tasks/task_sources.h"

#include "branches/branch_kinds.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/window.h"
#include "tasks/task_store.h"
#include "tree/node_key.h"

namespace tasks {
namespace {

using branches::BranchKind;
using tree::NodeKind;

enum class SourceKind { None, Project, Component, Member, CodePane };

SourceKind SourceKindOf(int kind) {
  switch (kind) {
    case int(NodeKind::Project):
    case int(NodeKind::Favorites):
    case int(NodeKind::Tasks):
    case int(NodeKind::ProjectProperties):
    case int(NodeKind::References):
    case int(NodeKind::Files):
    case int(NodeKind::ComponentFolder):
      return SourceKind::Project;
    case int(NodeKind::Component):
      return SourceKind::Component;
    case int(BranchKind::Member):
    case int(BranchKind::Event):
      return SourceKind::Member;
    case int(NodeKind::CodePane):
      return SourceKind::CodePane;
    default:
      return SourceKind::None;
  }
}

}  // namespace

bool CanBecomeTask(int kind) { return SourceKindOf(kind) != SourceKind::None; }

std::optional<TaskSource> SourceOf(const controls::NodeHandle& node) {
  if (!node) return std::nullopt;
  const SourceKind kind = SourceKindOf(node.Kind());
  if (kind == SourceKind::None) return std::nullopt;
  const tree::NodeTarget target = tree::TargetOf(node);
  ide::Component* component = target.component.data();
  if (!component && target.pane && target.pane->Module()) component = target.pane->Module()->Parent();
  ide::Project* project = target.project.data();
  // The project is the one the code belongs to, never merely the active one.
  if (component) project = component->Collection();
  if (!project) return std::nullopt;

  TaskSource source{project->Name(), kNone, kNone};
  switch (kind) {
    case SourceKind::Project:
      break;
    case SourceKind::Component:
    case SourceKind::CodePane:
      if (!component) return std::nullopt;
      source.component = component->Name();
      break;
    case SourceKind::Member:
      if (!component || target.member.isEmpty()) return std::nullopt;
      source.component = component->Name();
      source.procedure = target.member;
      break;
    case SourceKind::None:
      return std::nullopt;
  }
  return source;
}

QString TitleOf(const TaskSource& source) {
  if (source.procedure != kNone) return source.procedure;
  if (source.component != kNone) return source.component;
  return source.project;
}

}  // namespace tasks
