#pragma once
/// The outline of a code module, computed once from its visible lines: the declarations section, the procedures with
/// their extents, and the module-level declarations and members. Queries on it are cheap, so that callers ask it again
/// rather than parse code themselves. Lines are 1-based, as in the IDE's CodeModule.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

#include "platform/vb/conditional.h"
#include "platform/vb/lexer.h"

namespace vb {

/// The kind of a procedure as the IDE numbers it: Sub and Function are Proc.
enum class ProcKind { Proc = 0, Let = 1, Set = 2, Get = 3 };
enum class ProcType { Sub, Function, Property };

/// Scope as the IDE numbers it for members.
enum class Scope { Private = 1, Public = 2, Friend = 3 };
/// The scope word as written, which decides the scope together with the kind of declaration.
enum class ScopeWord { None, Private, Public, Friend, Global, Dim, Static };

/// The physical lines of one procedure header, which may be continued.
struct HeaderLines {
  int first = 0;
  int last = 0;
};

struct Procedure {
  QString name;
  ProcKind kind = ProcKind::Proc;
  ProcType type = ProcType::Sub;
  ScopeWord scope_word = ScopeWord::None;
  Scope scope = Scope::Public;
  bool is_static = false;
  bool inactive = false;  // every header is in a branch of #If that is not compiled
  QString params;         // between the parentheses of the header, as written
  QString return_type;    // after `As`, empty for a Sub or when not written

  int start_line = 0;  // after the previous procedure's End, or after the declarations
  HeaderLines header;  // the body line is header.first
  /// Other headers of the same procedure in other branches of an `#If`, sharing its body and End.
  std::vector<HeaderLines> alternative_headers;
  int end_line = 0;  // the End Sub/Function/Property line, or the line before the next header when it has none
  bool has_end = false;
  int last_line = 0;  // end_line, or the module's last line for the last procedure

  int BodyLine() const { return header.first; }
  int CountLines() const { return last_line - start_line + 1; }
};

enum class DeclarationKind {
  Option,
  DefType,
  CompilerConstant,
  Variable,
  Constant,
  Declare,
  Event,
  Implements,
  Enum,
  Type
};

/// A member of an Enum (name and value text) or a field of a Type (name, type, bounds, length).
struct BlockMember {
  QString name;
  QString type_name;
  QString value;
  QString bounds;
  QString string_length;
  int line = 0;
};

/// One module-level declaration. A statement that declares several names gives one of these for each.
struct Declaration {
  DeclarationKind kind = DeclarationKind::Variable;
  QString name;  // the name declared; for Option and Def* the keyword (`Explicit`, `DefInt`); for Implements the class
  ScopeWord scope_word = ScopeWord::None;
  Scope scope = Scope::Private;
  int line = 0;              // first physical line of the statement
  int last_line = 0;         // last physical line of the statement: hidden attributes follow it
  bool conditional = false;  // inside an #If
  bool inactive = false;     // in a branch of #If that is not compiled: not a member

  QString type_name;  // as written after As; otherwise implied by the suffix or a Def* statement (Variant by default)
  bool type_written = false;
  QString string_length;  // As String * 8 gives "8"
  QString bounds;         // Dim a(1 To 10) gives "1 To 10"
  bool is_array = false;
  bool is_new = false;
  bool with_events = false;
  QString value;  // Const and #Const: the value text; Option and Def*: what follows the keyword

  // Declare
  bool is_function = false;
  bool ptr_safe = false;
  QString lib;
  QString alias;
  QString params;  // Declare and Event

  // Enum and Type blocks
  std::vector<BlockMember> members;
  int end_line = 0;
};

enum class MemberType { Method = 1, Property = 2, Variable = 3, Event = 4, Constant = 5 };

/// A member as the IDE lists it: one for each name, property accessors merged.
struct Member {
  QString name;
  MemberType type = MemberType::Method;
  Scope scope = Scope::Public;
  int code_location = 0;
};

/// What ProcOfLine answers: an empty name in the declarations section.
struct ProcRef {
  QString name;
  ProcKind kind = ProcKind::Proc;
};

class ModuleOutline {
 public:
  int LineCount() const { return line_count_; }
  int CountOfDeclarationLines() const { return declaration_lines_; }
  const std::vector<Procedure>& Procedures() const { return procedures_; }
  const std::vector<Declaration>& Declarations() const { return declarations_; }
  const std::vector<Member>& Members() const { return members_; }

  /// Case-insensitive; the first of duplicate procedures.
  const Procedure* FindProcedure(QStringView name, ProcKind kind) const;
  /// These three raise error 35 for an unknown name or kind, as the IDE does.
  int ProcStartLine(QStringView name, ProcKind kind) const;
  int ProcBodyLine(QStringView name, ProcKind kind) const;
  int ProcCountLines(QStringView name, ProcKind kind) const;
  /// The procedure that owns the line; an empty name in the declarations section and outside the module.
  ProcRef ProcOfLine(int line) const;
  /// The index in Procedures() of the procedure owning the line.
  std::optional<int> ProcedureIndexOfLine(int line) const;
  const Member* FindMember(QStringView name) const;
  /// The last physical line of the first declaration of a module-level name; see FindDeclarationLine.
  std::optional<int> DeclarationLastLine(QStringView member) const;

 private:
  friend class OutlineBuilder;
  void Index();

  int line_count_ = 0;
  int declaration_lines_ = 0;
  std::vector<Procedure> procedures_;
  std::vector<Declaration> declarations_;
  std::vector<Member> members_;
  std::vector<int> start_lines_;                             // of procedures_, ascending, for the search by line
  QHash<QString, int> procedure_by_key_;                     // lower-case name and kind
  QHash<QString, int> member_by_name_;                       // lower-case name
  QHash<QString, std::pair<int, int>> declaration_by_name_;  // lower-case name: first and last line
};

/// The shape of an If: `If x Then` with nothing but a comment after Then opens a block; `If x Then y` and
/// `If x Then:` keep the rest of the line to themselves, so that no End If belongs to them.
enum class IfForm { NotIf, Block, SingleLine };
/// `statement.tokens[begin, end)` is one simple statement: no label or line number before it, no separator or
/// comment in it. `separator_follows` tells whether a `:` ends it.
IfForm IfFormOf(const Statement& statement, int begin, int end, bool separator_follows);

/// Outlines the visible lines of a module (hidden Attribute lines already removed). Linear in the size of the module.
/// The constants decide which #If branches are compiled; give the project's (CompileConstants::FromProject), since
/// an undefined constant counts as 0. Every branch is outlined; only compiled declarations become members.
ModuleOutline Outline(const QStringList& lines, const CompileConstants& constants = CompileConstants::BuiltIn());

/// The line after which the hidden attributes of a module-level member belong: the last physical line of its
/// declaration (for a procedure, of its first header). Empty when no such member is declared.
std::optional<int> FindDeclarationLine(const ModuleOutline& outline, QStringView member);
/// The same for one accessor of a property, or a Sub or Function (kind Proc).
std::optional<int> FindDeclarationLine(const ModuleOutline& outline, QStringView member, ProcKind kind);
std::optional<int> FindDeclarationLine(const QStringList& lines, QStringView member);

}  // namespace vb
