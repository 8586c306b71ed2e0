#pragma once
/// The formatter engine: one job (a line transform, or handlers or headers for every procedure) over one scope: a
/// whole project, a component, the procedure around the cursor or the selected lines. The scope comes from the node
/// selected in the main tree; each module is read once, rewritten in memory and written back with one replacement,
/// whole or not at all. A module that cannot be written is named afterwards while the others are still done.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "codetools/line_transforms.h"
#include "codetools/undo_record.h"
#include "platform/ide/code_module.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "tree/node_key.h"

namespace controls {
class Prompts;
}

namespace codetools {

enum class FormatScope { Project = 1, Component = 2, Procedure = 3, Selection = 4 };

/// Where a command was started: a menu or button of the main window (the selected node is the target), or the
/// add-in's entries on the code window's bar (the node picks the kind of scope, the active project or pane is the
/// target).
enum class Origin { MainWindow, CodeWindow };

/// The selected node, as the scope rule reads it; none when nothing is selected.
struct SelectedNode {
  tree::NodeKind kind = tree::NodeKind::Unknown;
  tree::NodeTarget target;
};

/// The kind of scope a node stands for: a project node and the folders below it (components, references, files,
/// properties, favourites, tasks) the project, a component node and its own folders the component, a node that
/// names a member (a procedure, an accessor, an object's event) its procedure, anything else, or no node, the
/// selected lines.
FormatScope ScopeOfNode(const std::optional<SelectedNode>& node);

/// A scope with its objects found: the project, or the module and (for a procedure or selection) its lines.
struct FormatTarget {
  FormatScope scope = FormatScope::Selection;
  QPointer<ide::Project> project;
  QPointer<ide::CodeModule> module;
  int first = 1;  // 1-based; scopes 3 and 4
  int count = 0;
};

/// The lines of the procedure that holds `line`, from its header through its End line. In the declarations section,
/// from the line through the End line of the first procedure below it; the line alone when there is none.
std::pair<int, int> ProcedureRangeAt(const ide::CodeModule& module, int line);

/// The selected lines of a pane: its first through the line before its last (the last line of a selection is not
/// part of it); the procedure around the cursor when the selection lies on one line.
std::pair<int, int> SelectionRange(const ide::CodeModule& module, const ide::CodePane::Selection& selection);

/// Finds the objects of a scope. From the main window, the node's own project, component or member; from the code
/// window, the active project or the active pane (else the component selected in the IDE). Empty when the scope has
/// no object to work on.
std::optional<FormatTarget> ResolveTarget(ide::Vbe& vbe, Origin origin, const std::optional<SelectedNode>& node,
                                          std::optional<FormatScope> scope = std::nullopt);

/// What a job makes of one module: the new text of lines [range.first, range.first + range.count), or nothing to
/// leave the module as it is.
using ModuleJob = std::function<std::optional<Rewrite>(ide::CodeModule& module, const ModuleRange& range)>;

/// Which lines of a whole module a job reads in the project and component scopes.
enum class ModuleLines { Whole, AfterDeclarations };

struct FormatRun {
  ModuleJob job;
  ModuleLines lines = ModuleLines::Whole;
  /// The component scope's question is already answered.
  bool confirmed = false;
  /// Called after each module is written (done, total), so the bar moves while nothing else runs.
  std::function<void(int, int)> progress;
};

struct FormatResult {
  /// The user declined the scope's question; nothing was changed.
  bool declined = false;
  int modules_changed = 0;
  /// Modules that could not be written, by name; the others were done.
  QStringList read_only;
  /// What was written, module by module, for Undo Insert.
  std::vector<ModuleWrites> writes;
};

/// Asks the scope's question (always for a project, for a component unless confirmed) and runs the job over every
/// module of the scope: in a project every component with code, resource files and documents skipped.
FormatResult RunFormat(const FormatTarget& target, const FormatRun& run, controls::Prompts& prompts);

/// Tells the user which modules could not be changed; nothing when there are none.
void ReportReadOnly(controls::Prompts& prompts, const QString& title, const QStringList& names);

/// The formatter's line operations, as the commands number them.
enum class FormatOperation {
  RemoveBlanks = 1,
  RemoveComments = 2,
  InsertLineNumbers = 3,
  RemoveLineNumbers = 4,
  AutoIndent = 6,
};

struct TransformSettings {
  NumberingOptions numbering;
  IndentOptions indent;
};

/// The run of one line operation: its transform and the lines it reads.
FormatRun TransformRun(FormatOperation operation, const TransformSettings& settings);

}  // namespace codetools
