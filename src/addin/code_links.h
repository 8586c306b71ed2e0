#pragma once
/// What a click on a favourite or a task of the main tree brings up. A favourite's tag names its code or the number
/// of a task; a task, or one of its detail lines, brings up its task's code, and a number that is no task's is told.
/// The decisions are functions over values; `CodeLinks` hands them to the tree's click handling.

#include <QString>
#include <optional>

#include "navigation/click_context.h"
#include "platform/vb/outline.h"
#include "tasks/task_store.h"

namespace controls {
class NodeHandle;
}
namespace core {
class Connect;
}
namespace ide {
class CodePane;
class Vbe;
}  // namespace ide
namespace navigation {
class NodeClick;
}

namespace addin {

/// The code that a favourite or a task names is a `tasks::TaskCode`: project, component and procedure, "< None >"
/// standing for no component or no procedure, with the procedure's property accessor.

/// Where named code comes up: its component's pane, and the procedure to show in it, or the module's top.
struct CodeShow {
  ide::CodePane* pane = nullptr;
  /// The module's first line rather than a procedure.
  bool top = false;
  QString member;
  vb::ProcKind accessor = vb::ProcKind::Proc;
  friend bool operator==(const CodeShow&, const CodeShow&) = default;
};

/// The pane that shows the named code; none when no component is named, or the workbench has no such project or
/// component, or the component has no code.
std::optional<CodeShow> ShowFor(ide::Vbe& vbe, const tasks::TaskCode& code);

/// What a favourite leads to, from its tag and the accessor of the node's target: the task of a number, or code.
struct FavoriteLink {
  std::optional<QString> task_number;
  tasks::TaskCode code;
  friend bool operator==(const FavoriteLink&, const FavoriteLink&) = default;
};
FavoriteLink LinkOfFavorite(const QString& tag, vb::ProcKind accessor);

/// The number a task's node or one of its detail lines stands for: the task node's tag; empty for a detail line
/// that has lost its task.
QString TaskNumberOf(const controls::NodeHandle& node);
/// The code of the task whose number the text is; none for a text that is no number or the number of no task.
std::optional<tasks::TaskCode> CodeOfTaskNumber(tasks::TaskStore& store, const QString& number_text);

/// What is said, under kLocateTaskTitle, for a number that is no task's.
QString TaskNotFoundText(const QString& number_text);
inline const QString kLocateTaskTitle = QStringLiteral("Locate Task");

class CodeLinks {
 public:
  /// Both are lent and must outlive the links.
  CodeLinks(core::Connect& connect, navigation::NodeClick& clicks) : connect_(connect), clicks_(clicks) {}

  /// Has the tree's clicks on favourites, tasks and detail lines come here.
  void Connect();

  navigation::ClickEnd ClickFavorite(const controls::NodeHandle& node);
  navigation::ClickEnd ClickTask(const controls::NodeHandle& node);

 private:
  /// The code comes up as a member's does: behind the window in front unless the click brings components forward.
  navigation::ClickEnd GoToCode(const tasks::TaskCode& code);
  navigation::ClickEnd LocateTaskNumber(const QString& number_text);

  core::Connect& connect_;
  navigation::NodeClick& clicks_;
};

}  // namespace addin
