#pragma once
/// The kinds of the nodes that the tasks branches add to the main tree, numbered after the branches' own kinds.

#include "tree/node_key.h"

namespace tasks {

enum class TaskNodeKind : int {
  ProjectGroup = 2000,  // a project's tasks under Global Tasks; its tag is the project's row
  Task,                 // its tag is the task's id
  Detail,               // one field of a task
};

inline tree::NodeKind TreeKind(TaskNodeKind kind) { return static_cast<tree::NodeKind>(int(kind)); }

}  // namespace tasks
