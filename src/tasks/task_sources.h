#pragma once
/// Which nodes of the main tree can become a task, and what a task made from one belongs to: its project, its
/// component and its procedure, from what the node stands for rather than from its caption.

#include <QString>
#include <optional>

#include "platform/controls/tree_model.h"

namespace tasks {

/// Whether a node of this kind can become a task: a project and its folders, a component, a member or event, a
/// code pane and its object entries.
bool CanBecomeTask(int kind);

struct TaskSource {
  QString project;
  /// "< None >" for none.
  QString component;
  QString procedure;
};

/// What a node stands for as a task; none for a node that cannot become one or whose objects are gone.
std::optional<TaskSource> SourceOf(const controls::NodeHandle& node);

/// The title of a task made from a node: its procedure, else its component, else its project.
QString TitleOf(const TaskSource& source);

}  // namespace tasks
