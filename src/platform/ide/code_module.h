#pragma once
/// The code of one component as the IDE shows it: visible lines only, numbered from 1. Hidden attribute lines are
/// kept beside the code, anchored to the member they describe, so that they survive every edit. The module's outline
/// is computed on demand, once per revision.

#include <QObject>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/ide/kinds.h"
#include "platform/ide/member.h"
#include "platform/vb/module_file.h"
#include "platform/vb/outline.h"

namespace ide {

class Component;

/// Where Find found its target: lines and columns from 1; `end_column` is one past the hit.
struct FindHit {
  int start_line = 0;
  int start_column = 0;
  int end_line = 0;
  int end_column = 0;
};

struct FindOptions {
  bool whole_word = false;
  bool match_case = false;
  /// The target is a pattern with the wildcards of Like: ? * # [list] [!list].
  bool pattern = false;
};

struct ProcAtLine {
  QString name;  // empty in the declarations section
  ProcKind kind = ProcKind::Proc;
};

class CodeModule : public QObject {
  Q_OBJECT
 public:
  explicit CodeModule(Component* parent);
  ~CodeModule() override;

  Component* Parent() const { return parent_; }

  /// Replaces the whole content with the code section of a file as read; clears the undo history. The visible lines
  /// and their outline may be given when they are known already.
  void Load(const std::vector<vb::CodeLine>& lines, const QStringList* visible = nullptr,
            std::optional<vb::ModuleOutline> outline = std::nullopt);
  /// The code section to write: visible lines with their hidden attributes under the declarations they belong to.
  std::vector<vb::CodeLine> Save() const;

  int CountOfLines() const { return int(lines_.size()); }
  int CountOfDeclarationLines() const;
  /// Lines [start, start + count) joined by CRLF, without one at the end. Error 9 when the range is outside.
  QString Lines(int start, int count) const;
  /// One line; error 9 outside the module.
  const QString& Line(int line) const;
  const QStringList& AllLines() const { return lines_; }

  /// Inserts text (split at CRLF, CR or LF) so that its first line becomes `line`; past the end appends.
  void InsertLines(int line, const QString& text);
  void DeleteLines(int start, int count = 1);
  void ReplaceLine(int line, const QString& text);
  /// Replaces lines [start, start + count) by `replacement`, whole or not at all, as one undo step.
  void ReplaceLines(int start, int count, const QStringList& replacement);
  /// The same, where line i of the replacement is the line `sources[i]` of the range (an offset from `start`, each
  /// used once) rewritten or moved, or -1 for a new line: a line keeps its identity, and so its hidden attributes
  /// and its bytes on disk when its text comes back. Error 5 when `sources` does not fit the replacement.
  void ReplaceLinesKeeping(int start, int count, const QStringList& replacement, const std::vector<int>& sources);
  /// The identity of every line, in line order: it stays with a line through edits that keep it.
  const std::vector<quint64>& LineIds() const { return ids_; }
  /// Inserts ahead of the first procedure, or at the end when there is none.
  void AddFromString(const QString& text);
  /// Inserts a text file's lines as AddFromString does, read in the project's code page.
  void AddFromFile(const QString& path);

  /// Error 35 when the module has no such procedure or accessor.
  int ProcStartLine(const QString& name, ProcKind kind) const;
  int ProcBodyLine(const QString& name, ProcKind kind) const;
  int ProcCountLines(const QString& name, ProcKind kind) const;
  ProcAtLine ProcOfLine(int line) const;

  /// Searches the inclusive range; -1 for end line or end column means the last.
  std::optional<FindHit> Find(const QString& target, int start_line, int start_column, int end_line, int end_column,
                              FindOptions options = {}) const;

  std::vector<Member> Members() const;
  std::optional<Member> FindMember(const QString& name) const;

  /// The outline of the current revision, computed on first use after a change.
  const vb::ModuleOutline& Outline() const;
  /// Raised by one on every change.
  quint64 Revision() const { return revision_; }
  /// How often the outline has been computed: it is computed only when asked for after a change.
  int OutlineCount() const { return outline_count_; }

  /// Every edit is one step; Undo takes back the last.
  bool CanUndo() const { return !undo_.empty(); }
  /// How many steps Undo can take back; an editor that groups steps counts with it.
  int UndoCount() const { return int(undo_.size()); }
  void Undo();

  /// A module whose file cannot be written refuses every edit with error 40198.
  bool IsReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only) { read_only_ = read_only; }

  /// The hidden attribute lines of a member, as written in the file.
  QStringList AttributesOf(const QString& member) const;

 Q_SIGNALS:
  /// Lines from `first` were replaced: `removed` went, `inserted` came.
  void Changed(int first, int removed, int inserted);

 private:
  struct Edit {
    int index = 0;
    QStringList removed_text;
    std::vector<quint64> removed_ids;
    std::vector<qsizetype> removed_origins;
    int inserted = 0;
  };
  struct AttributeGroup {
    QString member;
    QStringList lines;
    std::vector<qsizetype> origins;
    quint64 anchor = 0;  // id of the visible line they follow; 0 for the top of the code
  };

  void CheckWritable() const;
  void CheckRange(int start, int count) const;
  /// Applies one change at `index` and records it for undo.
  void Apply(int index, int remove, const QStringList& insert, bool record);
  const vb::Procedure& FindProc(const QString& name, ProcKind kind) const;
  QString DisplayName() const;

  Component* parent_;
  QStringList lines_;
  std::vector<quint64> ids_;
  quint64 next_id_ = 1;
  /// For each visible line, its index in the file as read, or -1 for a line written since.
  std::vector<qsizetype> origins_;
  std::vector<AttributeGroup> attributes_;
  QMultiHash<QString, int> attributes_by_member_;  // lower-case member name -> index in attributes_
  std::vector<Edit> undo_;
  quint64 revision_ = 0;
  bool read_only_ = false;
  mutable std::optional<vb::ModuleOutline> outline_;
  mutable quint64 outline_revision_ = ~quint64(0);
  mutable int outline_count_ = 0;
};

/// Splits text at CRLF, CR or LF into lines, as InsertLines takes it.
QStringList SplitCodeText(const QString& text);

/// The member that a hidden attribute line describes ("Total" for `Attribute Total.VB_Description = ...`), or empty for
/// a module attribute.
QString AttributeMember(const QString& line);

}  // namespace ide
