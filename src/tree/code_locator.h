#pragma once
/// The one way from a node of the main tree to code: the pane of what the node stands for, the line of its member,
/// and the cursor put there; beside it the questions every code tool asks of a module (where a member begins, how far
/// it runs, what its declaration says, which procedure holds the cursor). Everything is read from the module's
/// outline, so comments above a header, one-line procedures, labels and continued declarations do not mislead it.

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "platform/ide/code_module.h"
#include "platform/ide/vbe.h"
#include "platform/ide/window.h"
#include "platform/vb/outline.h"
#include "tree/node_key.h"

namespace tree {

struct CodeLocation {
  QPointer<ide::CodePane> pane;
  /// The member found; empty when the target names none or the member is gone.
  QString procedure;
  vb::ProcKind accessor = vb::ProcKind::Proc;
  /// The member's line; -1 when it was not found.
  int line = -1;
};

/// The procedure that holds the start of the active pane's selection.
struct CurrentProcedure {
  QPointer<ide::CodeModule> module;
  QString name;
  vb::ProcKind accessor = vb::ProcKind::Proc;
};

/// A declaration joined over its continuation lines.
struct FullDeclaration {
  QString text;
  int continuations = 0;
};

class CodeLocator {
 public:
  /// Given the module and the member, brings up the member's control in its designer instead of the code; true when
  /// it did (option 62 is on and the member is a control's event). Set by the add-in, which owns the designers.
  using ControlJump = std::function<bool(ide::CodeModule& module, const QString& procedure)>;

  explicit CodeLocator(ide::Vbe& vbe) : vbe_(vbe) {}

  void SetControlJump(ControlJump jump) { control_jump_ = std::move(jump); }

  /// The pane of what the target stands for: the code pane itself, or the code pane of the member's or component's
  /// module. Null when there is none.
  ide::CodePane* PaneOf(const NodeTarget& target) const;

  /// Finds the target's member and puts an empty selection at column 1 two lines below its line, after scrolling a
  /// full-module view to that line; shows the pane first when `show_pane`. A given `line` is used instead of the
  /// member's. When the control jump takes over, the pane is left alone. A member that is gone gives line -1 and an
  /// empty procedure, and nothing moves.
  CodeLocation Locate(const NodeTarget& target, bool show_pane, std::optional<int> line = {});

  /// The header line of a procedure or of one accessor of a property (with accessor Proc, its first accessor), the
  /// first line of any other member's declaration; -1 when the module has no such member.
  static int ProcLine(const ide::CodeModule& module, const QString& name, vb::ProcKind accessor);
  /// The line the tree scrolls to for a member, the cursor going two lines below it, as the tree has always found it:
  /// for a procedure, from the line after the previous procedure's end, over one empty line, to the header when that
  /// line names the procedure (so a comment above the header is the line itself and the cursor lands in the body);
  /// for any other member its declaration's line. -1 when the module has no such member.
  static int GetProcLine(const ide::CodeModule& module, const QString& name, vb::ProcKind accessor);
  /// The line the cursor goes to when the view begins at a member's `line` (GetProcLine's): two lines below. For a
  /// procedure its header counts as one line however often it is continued, and the cursor stays in the body: on the
  /// body's last line when the body is shorter, on the header when there is no body line at all.
  static int CursorLine(const ide::CodeModule& module, const QString& name, vb::ProcKind accessor, int line);
  /// The lines from `start_line` through the member's End line; for a declaration, through its last continued line.
  static int CountProcLines(const ide::CodeModule& module, int start_line, const QString& name, vb::ProcKind accessor);
  /// Empty without an active pane and in the declarations section.
  std::optional<CurrentProcedure> Current() const;
  /// The declaration that begins on `line`, each continued line without its final "_" and its leading blanks, the
  /// last line as it stands.
  static FullDeclaration GetFullDeclaration(const ide::CodeModule& module, int line);
  static bool PropertyKindExists(const ide::CodeModule& module, vb::ProcKind accessor, const QString& name);

 private:
  ide::Vbe& vbe_;
  ControlJump control_jump_;
};

}  // namespace tree
