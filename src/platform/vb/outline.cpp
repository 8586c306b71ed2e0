#include "platform/vb/outline.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/vb/error.h"
#include "platform/vb/lexer.h"

namespace vb {
namespace {

/// One simple statement: the tokens of a logical statement between separators, without labels, line numbers and
/// comments.
class Piece {
 public:
  Piece(const Statement& statement, int begin, int end, bool separator_follows)
      : statement_(&statement), begin_(begin), end_(end), separator_follows_(separator_follows) {}

  int Size() const { return end_ - begin_; }
  const Token& At(int i) const { return statement_->tokens[std::size_t(begin_) + std::size_t(i)]; }
  QStringView Text(int i) const { return i < Size() ? At(i).Text(statement_->text) : QStringView(); }
  QStringView Name(int i) const { return At(i).Name(statement_->text); }
  bool Is(int i, QLatin1StringView word) const { return i < Size() && At(i).Is(statement_->text, word); }
  bool IsOperator(int i, char16_t op) const {
    return i < Size() && At(i).kind == TokenKind::Operator && At(i).length == 1 &&
           statement_->text[At(i).start] == QChar(op);
  }
  bool IsName(int i) const {
    return i < Size() && (At(i).kind == TokenKind::Identifier || At(i).kind == TokenKind::BracketedName);
  }
  /// The source text from token `from` up to (not including) token `to`, trimmed.
  QString Slice(int from, int to) const {
    to = std::min(to, Size());
    if (from >= to) return {};
    const int start = At(from).start;
    return statement_->text.mid(start, At(to - 1).End() - start).trimmed();
  }
  /// The index of the parenthesis that closes the one at `open`, or Size() when it is never closed.
  int MatchingParen(int open) const {
    int depth = 0;
    for (int i = open; i < Size(); ++i) {
      if (IsOperator(i, u'(')) ++depth;
      if (IsOperator(i, u')') && --depth == 0) return i;
    }
    return Size();
  }
  /// Splits [from, Size()) at commas outside parentheses.
  std::vector<std::pair<int, int>> Items(int from) const {
    std::vector<std::pair<int, int>> items;
    int depth = 0, start = from;
    for (int i = from; i < Size(); ++i) {
      if (IsOperator(i, u'(')) ++depth;
      if (IsOperator(i, u')')) depth = std::max(0, depth - 1);
      if (depth == 0 && IsOperator(i, u',')) {
        items.emplace_back(start, i);
        start = i + 1;
      }
    }
    items.emplace_back(start, Size());
    return items;
  }
  int FindOperator(int from, int to, char16_t op) const {
    for (int i = from; i < to; ++i) {
      if (IsOperator(i, op)) return i;
    }
    return to;
  }
  IfForm ShapeOfIf() const { return IfFormOf(*statement_, begin_, end_, separator_follows_); }

 private:
  const Statement* statement_;
  int begin_;
  int end_;
  bool separator_follows_;
};

QString StringValue(QStringView quoted) {
  QStringView inner = quoted.mid(1);
  if (inner.endsWith(u'"')) inner.chop(1);
  return inner.toString().replace(QLatin1StringView("\"\""), QLatin1StringView("\""));
}

QString SuffixType(char16_t suffix) {
  switch (suffix) {
    case '%':
      return QStringLiteral("Integer");
    case '&':
      return QStringLiteral("Long");
    case '!':
      return QStringLiteral("Single");
    case '#':
      return QStringLiteral("Double");
    case '@':
      return QStringLiteral("Currency");
    case '$':
      return QStringLiteral("String");
    default:
      return {};
  }
}

QString DefType(QStringView keyword) {
  struct Entry {
    QLatin1StringView keyword;
    QLatin1StringView type;
  };
  static constexpr Entry def_types[] = {
      {QLatin1StringView("DefBool"), QLatin1StringView("Boolean")},
      {QLatin1StringView("DefByte"), QLatin1StringView("Byte")},
      {QLatin1StringView("DefInt"), QLatin1StringView("Integer")},
      {QLatin1StringView("DefLng"), QLatin1StringView("Long")},
      {QLatin1StringView("DefLngLng"), QLatin1StringView("LongLong")},
      {QLatin1StringView("DefLngPtr"), QLatin1StringView("LongPtr")},
      {QLatin1StringView("DefCur"), QLatin1StringView("Currency")},
      {QLatin1StringView("DefSng"), QLatin1StringView("Single")},
      {QLatin1StringView("DefDbl"), QLatin1StringView("Double")},
      {QLatin1StringView("DefDec"), QLatin1StringView("Decimal")},
      {QLatin1StringView("DefDate"), QLatin1StringView("Date")},
      {QLatin1StringView("DefStr"), QLatin1StringView("String")},
      {QLatin1StringView("DefObj"), QLatin1StringView("Object")},
      {QLatin1StringView("DefVar"), QLatin1StringView("Variant")},
  };
  for (const Entry& entry : def_types) {
    if (keyword.compare(entry.keyword, Qt::CaseInsensitive) == 0) return entry.type;
  }
  return {};
}

std::optional<ScopeWord> ScopeWordOf(const Piece& piece, int i) {
  if (piece.Is(i, QLatin1StringView("Public"))) return ScopeWord::Public;
  if (piece.Is(i, QLatin1StringView("Private"))) return ScopeWord::Private;
  if (piece.Is(i, QLatin1StringView("Friend"))) return ScopeWord::Friend;
  if (piece.Is(i, QLatin1StringView("Global"))) return ScopeWord::Global;
  if (piece.Is(i, QLatin1StringView("Dim"))) return ScopeWord::Dim;
  if (piece.Is(i, QLatin1StringView("Static"))) return ScopeWord::Static;
  return std::nullopt;
}

Scope ScopeOf(DeclarationKind kind, ScopeWord word) {
  switch (word) {
    case ScopeWord::Public:
    case ScopeWord::Global:
      return Scope::Public;
    case ScopeWord::Friend:
      return Scope::Friend;
    case ScopeWord::Private:
    case ScopeWord::Dim:
    case ScopeWord::Static:
      return Scope::Private;
    case ScopeWord::None:
      break;
  }
  switch (kind) {
    case DeclarationKind::Declare:
    case DeclarationKind::Event:
    case DeclarationKind::Enum:
    case DeclarationKind::Type:
      return Scope::Public;
    default:
      return Scope::Private;
  }
}

struct Header {
  QString name;
  ProcKind kind = ProcKind::Proc;
  ProcType type = ProcType::Sub;
  ScopeWord scope_word = ScopeWord::None;
  bool is_static = false;
  QString params;
  QString return_type;
};

std::optional<Header> ParseHeader(const Piece& piece) {
  // Asked of every statement in every body: most start with no word of a header, which shows in the first letter.
  if (piece.Size() < 2 || piece.At(0).kind != TokenKind::Identifier) return std::nullopt;
  switch (piece.Text(0)[0].toLower().unicode()) {
    case 'p':
    case 'f':
    case 's':
    case 'g':
      break;
    default:
      return std::nullopt;
  }
  Header header;
  int i = 0;
  for (; i < piece.Size(); ++i) {
    const std::optional<ScopeWord> word = ScopeWordOf(piece, i);
    if (!word || *word == ScopeWord::Dim) break;
    if (*word == ScopeWord::Static) {
      header.is_static = true;
    } else {
      header.scope_word = *word;
    }
  }
  if (piece.Is(i, QLatin1StringView("Sub"))) {
    header.type = ProcType::Sub;
  } else if (piece.Is(i, QLatin1StringView("Function"))) {
    header.type = ProcType::Function;
  } else if (piece.Is(i, QLatin1StringView("Property"))) {
    header.type = ProcType::Property;
    ++i;
    if (piece.Is(i, QLatin1StringView("Get"))) {
      header.kind = ProcKind::Get;
    } else if (piece.Is(i, QLatin1StringView("Let"))) {
      header.kind = ProcKind::Let;
    } else if (piece.Is(i, QLatin1StringView("Set"))) {
      header.kind = ProcKind::Set;
    } else {
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  ++i;
  if (!piece.IsName(i)) return std::nullopt;
  header.name = piece.Name(i).toString();
  ++i;
  if (piece.IsOperator(i, u'(')) {
    const int close = piece.MatchingParen(i);
    header.params = piece.Slice(i + 1, close);
    i = close + 1;
  }
  if (piece.Is(i, QLatin1StringView("As"))) header.return_type = piece.Slice(i + 1, piece.Size());
  return header;
}

bool IsProcedureEnd(const Piece& piece) {
  return piece.Is(0, QLatin1StringView("End")) &&
         (piece.Is(1, QLatin1StringView("Sub")) || piece.Is(1, QLatin1StringView("Function")) ||
          piece.Is(1, QLatin1StringView("Property")));
}

// The words that start a module-level statement; in an Enum or Type block they mean that its End was left out.
bool StartsModuleStatement(const Piece& piece) {
  static constexpr std::array<QLatin1StringView, 15> module_words = {
      QLatin1StringView("Public"), QLatin1StringView("Private"), QLatin1StringView("Friend"),
      QLatin1StringView("Global"), QLatin1StringView("Dim"),     QLatin1StringView("Static"),
      QLatin1StringView("Const"),  QLatin1StringView("Declare"), QLatin1StringView("Event"),
      QLatin1StringView("Enum"),   QLatin1StringView("Type"),    QLatin1StringView("Implements"),
      QLatin1StringView("Option"), QLatin1StringView("Sub"),     QLatin1StringView("Function"),
  };
  if (piece.Is(0, QLatin1StringView("Property"))) return true;
  return std::any_of(module_words.begin(), module_words.end(),
                     [&](QLatin1StringView word) { return piece.Is(0, word); });
}

QString Key(QStringView name, ProcKind kind) { return name.toString().toCaseFolded() + QChar(u'0' + int(kind)); }

/// One `#If` block that is open: its identity and the branch that the lines are in.
struct Group {
  int id = 0;
  int branch = 0;
  bool inactive = false;  // the lines of the current branch are certainly not compiled
  bool taken = false;     // an earlier branch was compiled (or the parent is not)
};

}  // namespace

/// Reads the statements in order once, keeping what is open: a procedure, an Enum or Type block, #If blocks.
class OutlineBuilder {
 public:
  OutlineBuilder(const QStringList& lines, CompileConstants constants) : constants_(std::move(constants)) {
    out_.line_count_ = int(lines.size());
  }

  ModuleOutline Build(const QStringList& lines) {
    StatementReader reader(lines);
    while (reader.Next()) Take(reader.Current());
    Finish();
    return std::move(out_);
  }

 private:
  void Take(const Statement& statement) {
    if (statement.tokens.empty()) return;
    if (statement.tokens.front().kind == TokenKind::Directive) {
      TakeDirective(statement);
      return;
    }
    pieces_.clear();
    int begin = 0;
    const int count = int(statement.tokens.size());
    for (int i = 0; i <= count; ++i) {
      const bool boundary = i == count || statement.tokens[std::size_t(i)].kind == TokenKind::Separator ||
                            statement.tokens[std::size_t(i)].kind == TokenKind::Comment;
      if (!boundary) continue;
      int first = begin;
      while (first < i && (statement.tokens[std::size_t(first)].kind == TokenKind::Label ||
                           statement.tokens[std::size_t(first)].kind == TokenKind::LineNumber)) {
        ++first;
      }
      const bool separator = i < count && statement.tokens[std::size_t(i)].kind == TokenKind::Separator;
      if (first < i) pieces_.emplace_back(statement, first, i, separator);
      begin = i + 1;
    }
    for (const Piece& piece : pieces_) {
      if (!TakePiece(statement, piece)) break;
    }
  }

  // False when the rest of the statement belongs to this piece (a single-line If).
  bool TakePiece(const Statement& statement, const Piece& piece) {
    if (open_block_ >= 0) {
      if (out_.procedures_.empty()) last_declaration_line_ = statement.last_line;
      if (TakeBlockLine(statement, piece)) return true;
    }
    if (open_procedure_ >= 0) {
      if (IsProcedureEnd(piece)) {
        out_.procedures_[std::size_t(open_procedure_)].has_end = true;
        CloseProcedure(statement.last_line);
      } else if (std::optional<Header> header = ParseHeader(piece)) {
        if (IsAlternativeHeader()) {
          Procedure& procedure = out_.procedures_[std::size_t(open_procedure_)];
          procedure.alternative_headers.push_back({statement.first_line, statement.last_line});
          procedure.inactive = procedure.inactive && Inactive();
        } else {
          CloseProcedure(statement.first_line - 1);  // its End is missing
          OpenProcedure(statement, std::move(*header));
        }
      }
      return piece.ShapeOfIf() != IfForm::SingleLine;
    }
    if (std::optional<Header> header = ParseHeader(piece)) {
      OpenProcedure(statement, std::move(*header));
      return true;
    }
    if (out_.procedures_.empty()) last_declaration_line_ = statement.last_line;
    if (piece.ShapeOfIf() == IfForm::SingleLine) return false;
    TakeDeclaration(statement, piece);
    return true;
  }

  void TakeDirective(const Statement& statement) {
    const Directive directive = DirectiveOf(statement.text, statement.tokens.front());
    const bool in_declarations = out_.procedures_.empty();
    if (directive == Directive::If) {
      Group group{next_group_id_++, 0, true, true};
      if (!Inactive()) {
        const bool value = Condition(statement);
        group.inactive = !value;
        group.taken = value;
      }
      groups_.push_back(group);
    } else if (directive == Directive::ElseIf || directive == Directive::Else) {
      if (groups_.empty()) return;
      Group& group = groups_.back();
      ++group.branch;
      if (group.taken) {
        group.inactive = true;
      } else {
        const bool value = directive == Directive::Else || Condition(statement);
        group.inactive = !value;
        group.taken = value;
      }
    } else if (directive == Directive::End) {
      if (!groups_.empty()) groups_.pop_back();
      // A closed #If block before the first procedure is part of the declarations; an open one around the first
      // header belongs to that procedure.
      if (in_declarations) last_declaration_line_ = statement.last_line;
    } else if (directive == Directive::Const) {
      const Piece piece(statement, 1,
                        int(statement.tokens.size()) - (statement.tokens.back().kind == TokenKind::Comment ? 1 : 0),
                        false);
      if (piece.IsName(0)) {
        Declaration declaration = NewDeclaration(DeclarationKind::CompilerConstant, statement, ScopeWord::None);
        declaration.name = piece.Name(0).toString();
        declaration.value = piece.Slice(piece.FindOperator(1, piece.Size(), u'=') + 1, piece.Size());
        if (!declaration.inactive) {
          if (std::optional<qint64> value = EvaluateDirectiveExpression(declaration.value, constants_)) {
            constants_.Set(declaration.name, *value);
          }
        }
        out_.declarations_.push_back(std::move(declaration));
      }
      if (in_declarations) last_declaration_line_ = statement.last_line;
    }
  }

  bool Inactive() const { return !groups_.empty() && groups_.back().inactive; }

  // The condition of an #If or #ElseIf, between the keyword and Then. One that cannot be evaluated counts as true, so
  // that nothing is hidden that might be compiled.
  bool Condition(const Statement& statement) const {
    const std::vector<Token>& tokens = statement.tokens;
    if (tokens.size() < 2) return true;
    std::size_t last = tokens.size();
    while (last > 1 && (tokens[last - 1].kind == TokenKind::Comment ||
                        tokens[last - 1].Is(statement.text, QLatin1StringView("Then")))) {
      --last;
    }
    if (last <= 1) return true;
    const int from = tokens[1].start;
    const std::optional<qint64> value =
        EvaluateDirectiveExpression(QStringView(statement.text).mid(from, tokens[last - 1].End() - from), constants_);
    return !value || *value != 0;
  }

  bool IsAlternativeHeader() const {
    const OpenHeader& open = open_header_;
    if (open.depth == 0 || int(groups_.size()) < open.depth) return false;
    const Group& group = groups_[std::size_t(open.depth - 1)];
    return group.id == open.group_id && group.branch != open.branch;
  }

  void OpenProcedure(const Statement& statement, Header header) {
    Procedure procedure;
    procedure.name = std::move(header.name);
    procedure.kind = header.kind;
    procedure.type = header.type;
    procedure.scope_word = header.scope_word;
    procedure.scope = header.scope_word == ScopeWord::Private  ? Scope::Private
                      : header.scope_word == ScopeWord::Friend ? Scope::Friend
                                                               : Scope::Public;
    procedure.is_static = header.is_static;
    procedure.params = std::move(header.params);
    procedure.return_type = std::move(header.return_type);
    procedure.header = {statement.first_line, statement.last_line};
    procedure.inactive = Inactive();
    if (out_.procedures_.empty()) {
      out_.declaration_lines_ = std::min(last_declaration_line_, statement.first_line - 1);
      procedure.start_line = out_.declaration_lines_ + 1;
    } else {
      procedure.start_line = std::min(out_.procedures_.back().end_line + 1, statement.first_line);
    }
    open_header_ =
        groups_.empty() ? OpenHeader{} : OpenHeader{int(groups_.size()), groups_.back().id, groups_.back().branch};
    open_procedure_ = int(out_.procedures_.size());
    out_.procedures_.push_back(std::move(procedure));
  }

  void CloseProcedure(int end_line) {
    Procedure& procedure = out_.procedures_[std::size_t(open_procedure_)];
    procedure.end_line = std::max(end_line, procedure.header.last);
    procedure.last_line = procedure.end_line;
    open_procedure_ = -1;
  }

  Declaration NewDeclaration(DeclarationKind kind, const Statement& statement, ScopeWord word) const {
    Declaration declaration;
    declaration.kind = kind;
    declaration.scope_word = word;
    declaration.scope = ScopeOf(kind, word);
    declaration.line = statement.first_line;
    declaration.last_line = statement.last_line;
    declaration.conditional = !groups_.empty();
    declaration.inactive = Inactive();
    return declaration;
  }

  void TakeDeclaration(const Statement& statement, const Piece& piece) {
    if (piece.Is(0, QLatin1StringView("Option")) || piece.Is(0, QLatin1StringView("Implements")) ||
        (piece.IsName(0) && !DefType(piece.Text(0)).isNull())) {
      const DeclarationKind kind = piece.Is(0, QLatin1StringView("Option"))       ? DeclarationKind::Option
                                   : piece.Is(0, QLatin1StringView("Implements")) ? DeclarationKind::Implements
                                                                                  : DeclarationKind::DefType;
      Declaration declaration = NewDeclaration(kind, statement, ScopeWord::None);
      if (kind == DeclarationKind::Implements) {
        declaration.name = piece.Slice(1, piece.Size());
      } else {
        declaration.name = piece.Text(kind == DeclarationKind::Option ? 1 : 0).toString();
        declaration.value = piece.Slice(1, piece.Size());
      }
      out_.declarations_.push_back(std::move(declaration));
      return;
    }
    int i = 0;
    ScopeWord word = ScopeWord::None;
    if (std::optional<ScopeWord> scope = ScopeWordOf(piece, 0)) {
      word = *scope;
      i = 1;
    }
    if (piece.Is(i, QLatin1StringView("Const"))) {
      TakeConstants(statement, piece, i + 1, word);
    } else if (piece.Is(i, QLatin1StringView("Declare"))) {
      TakeDeclare(statement, piece, i + 1, word);
    } else if (piece.Is(i, QLatin1StringView("Event"))) {
      Declaration declaration = NewDeclaration(DeclarationKind::Event, statement, word);
      if (!piece.IsName(i + 1)) return;
      declaration.name = piece.Name(i + 1).toString();
      if (piece.IsOperator(i + 2, u'(')) declaration.params = piece.Slice(i + 3, piece.MatchingParen(i + 2));
      out_.declarations_.push_back(std::move(declaration));
    } else if (piece.Is(i, QLatin1StringView("Enum")) || piece.Is(i, QLatin1StringView("Type"))) {
      if (!piece.IsName(i + 1)) return;
      const DeclarationKind kind =
          piece.Is(i, QLatin1StringView("Enum")) ? DeclarationKind::Enum : DeclarationKind::Type;
      Declaration declaration = NewDeclaration(kind, statement, word);
      declaration.name = piece.Name(i + 1).toString();
      open_block_ = int(out_.declarations_.size());
      out_.declarations_.push_back(std::move(declaration));
    } else if (word != ScopeWord::None) {
      TakeVariables(statement, piece, i, word);
    }
  }

  void TakeVariables(const Statement& statement, const Piece& piece, int from, ScopeWord word) {
    for (const auto& [begin, end] : piece.Items(from)) {
      int i = begin;
      Declaration declaration = NewDeclaration(DeclarationKind::Variable, statement, word);
      if (piece.Is(i, QLatin1StringView("WithEvents"))) {
        declaration.with_events = true;
        ++i;
      }
      if (i >= end || !piece.IsName(i)) continue;
      declaration.name = piece.Name(i).toString();
      declaration.type_name = SuffixType(piece.At(i).suffix);
      ++i;
      if (i < end && piece.IsOperator(i, u'(')) {
        const int close = std::min(piece.MatchingParen(i), end);
        declaration.is_array = true;
        declaration.bounds = piece.Slice(i + 1, close);
        i = close + 1;
      }
      if (i < end && piece.Is(i, QLatin1StringView("As"))) {
        ++i;
        if (i < end && piece.Is(i, QLatin1StringView("New"))) {
          declaration.is_new = true;
          ++i;
        }
        const int star = piece.FindOperator(i, end, u'*');
        declaration.type_name = piece.Slice(i, star);
        declaration.type_written = true;
        if (star < end) declaration.string_length = piece.Slice(star + 1, end);
      }
      out_.declarations_.push_back(std::move(declaration));
    }
  }

  void TakeConstants(const Statement& statement, const Piece& piece, int from, ScopeWord word) {
    for (const auto& [begin, end] : piece.Items(from)) {
      if (begin >= end || !piece.IsName(begin)) continue;
      Declaration declaration = NewDeclaration(DeclarationKind::Constant, statement, word);
      declaration.name = piece.Name(begin).toString();
      declaration.type_name = SuffixType(piece.At(begin).suffix);
      const int equals = piece.FindOperator(begin + 1, end, u'=');
      if (piece.Is(begin + 1, QLatin1StringView("As")) && begin + 1 < end) {
        declaration.type_name = piece.Slice(begin + 2, equals);
        declaration.type_written = true;
      }
      declaration.value = piece.Slice(equals + 1, end);
      out_.declarations_.push_back(std::move(declaration));
    }
  }

  void TakeDeclare(const Statement& statement, const Piece& piece, int i, ScopeWord word) {
    Declaration declaration = NewDeclaration(DeclarationKind::Declare, statement, word);
    if (piece.Is(i, QLatin1StringView("PtrSafe"))) {
      declaration.ptr_safe = true;
      ++i;
    }
    if (piece.Is(i, QLatin1StringView("Function"))) {
      declaration.is_function = true;
    } else if (!piece.Is(i, QLatin1StringView("Sub"))) {
      return;
    }
    ++i;
    if (!piece.IsName(i)) return;
    declaration.name = piece.Name(i).toString();
    declaration.type_name = SuffixType(piece.At(i).suffix);
    ++i;
    if (piece.Is(i, QLatin1StringView("Lib")) && i + 1 < piece.Size() && piece.At(i + 1).kind == TokenKind::String) {
      declaration.lib = StringValue(piece.Text(i + 1));
      i += 2;
    }
    if (piece.Is(i, QLatin1StringView("Alias")) && i + 1 < piece.Size() && piece.At(i + 1).kind == TokenKind::String) {
      declaration.alias = StringValue(piece.Text(i + 1));
      i += 2;
    }
    if (piece.IsOperator(i, u'(')) {
      const int close = piece.MatchingParen(i);
      declaration.params = piece.Slice(i + 1, close);
      i = close + 1;
    }
    if (piece.Is(i, QLatin1StringView("As"))) {
      declaration.type_name = piece.Slice(i + 1, piece.Size());
      declaration.type_written = true;
    }
    out_.declarations_.push_back(std::move(declaration));
  }

  // True when the piece was a line of the open Enum or Type block; false when the block has ended without its End and
  // the piece is to be read as a module-level statement.
  bool TakeBlockLine(const Statement& statement, const Piece& piece) {
    Declaration& block = out_.declarations_[std::size_t(open_block_)];
    const bool is_enum = block.kind == DeclarationKind::Enum;
    // `End As Long` and `End = 3` are a field and a member; only `End` with something else ends the block.
    const bool member_form = piece.Is(1, QLatin1StringView("As")) || piece.IsOperator(1, u'=');
    if (piece.Is(0, QLatin1StringView("End")) && !member_form) {
      const bool own_end = piece.Is(1, is_enum ? QLatin1StringView("Enum") : QLatin1StringView("Type"));
      block.end_line = own_end ? statement.last_line : statement.first_line - 1;
      open_block_ = -1;
      return own_end;
    }
    if (piece.IsName(0)) {
      BlockMember member;
      member.name = piece.Name(0).toString();
      member.line = statement.first_line;
      if (is_enum && (piece.Size() == 1 || piece.IsOperator(1, u'='))) {
        member.value = piece.Slice(2, piece.Size());
        block.members.push_back(std::move(member));
        return true;
      }
      // Fields may be named like keywords: `Type As Long`, `sub As Long`.
      if (!is_enum && (piece.Is(1, QLatin1StringView("As")) || piece.IsOperator(1, u'('))) {
        int i = 1;
        member.type_name = SuffixType(piece.At(0).suffix);
        if (piece.IsOperator(1, u'(')) {
          const int close = piece.MatchingParen(1);
          member.bounds = piece.Slice(2, close);
          i = close + 1;
        }
        if (piece.Is(i, QLatin1StringView("As"))) {
          const int star = piece.FindOperator(i + 1, piece.Size(), u'*');
          member.type_name = piece.Slice(i + 1, star);
          if (star < piece.Size()) member.string_length = piece.Slice(star + 1, piece.Size());
        }
        block.members.push_back(std::move(member));
        return true;
      }
    }
    if (StartsModuleStatement(piece)) {
      block.end_line = statement.first_line - 1;
      open_block_ = -1;
      return false;
    }
    return true;  // something the block cannot hold; skip it
  }

  void Finish() {
    const int last = out_.line_count_;
    if (open_procedure_ >= 0) CloseProcedure(last);
    if (open_block_ >= 0) out_.declarations_[std::size_t(open_block_)].end_line = last;
    if (out_.procedures_.empty()) {
      out_.declaration_lines_ = last;
    } else {
      out_.procedures_.back().last_line = std::max(out_.procedures_.back().end_line, last);
    }
    ApplyDefTypes();
    out_.Index();
  }

  // Variables declared without a type or suffix take theirs from the Def statements of the module, else Variant.
  void ApplyDefTypes() {
    std::array<QString, 26> by_letter;
    for (const Declaration& declaration : out_.declarations_) {
      if (declaration.kind != DeclarationKind::DefType) continue;
      const QString type = DefType(declaration.name);
      const QString& ranges = declaration.value;
      for (qsizetype i = 0; i < ranges.size(); ++i) {
        const char16_t from = ranges[i].toUpper().unicode();
        if (from < 'A' || from > 'Z') continue;
        char16_t to = from;
        qsizetype j = i + 1;
        while (j < ranges.size() && ranges[j] == u' ') ++j;
        if (j < ranges.size() && ranges[j] == u'-') {
          ++j;
          while (j < ranges.size() && ranges[j] == u' ') ++j;
          if (j < ranges.size() && ranges[j].toUpper().unicode() >= from && ranges[j].toUpper().unicode() <= 'Z') {
            to = ranges[j].toUpper().unicode();
            i = j;
          }
        }
        for (char16_t c = from; c <= to; ++c) by_letter[std::size_t(c - 'A')] = type;
      }
    }
    for (Declaration& declaration : out_.declarations_) {
      if (declaration.kind != DeclarationKind::Variable || !declaration.type_name.isEmpty()) continue;
      const char16_t first = declaration.name.isEmpty() ? 0 : declaration.name[0].toUpper().unicode();
      const QString& implied = first >= 'A' && first <= 'Z' ? by_letter[std::size_t(first - 'A')] : QString();
      declaration.type_name = implied.isEmpty() ? QStringLiteral("Variant") : implied;
    }
  }

  struct OpenHeader {
    int depth = 0;  // of the #If block around the header, 0 when there is none
    int group_id = 0;
    int branch = 0;
  };

  ModuleOutline out_;
  CompileConstants constants_;
  std::vector<Piece> pieces_;
  std::vector<Group> groups_;
  int next_group_id_ = 1;
  int open_procedure_ = -1;
  OpenHeader open_header_;
  int open_block_ = -1;
  int last_declaration_line_ = 0;
};

void ModuleOutline::Index() {
  start_lines_.clear();
  start_lines_.reserve(procedures_.size());
  procedure_by_key_.reserve(qsizetype(procedures_.size()));
  for (std::size_t i = 0; i < procedures_.size(); ++i) {
    start_lines_.push_back(procedures_[i].start_line);
    const QString key = Key(procedures_[i].name, procedures_[i].kind);
    if (!procedure_by_key_.contains(key)) procedure_by_key_.insert(key, int(i));
  }

  members_.clear();
  for (const Procedure& procedure : procedures_) {
    if (procedure.inactive) continue;
    members_.push_back({procedure.name,
                        procedure.type == ProcType::Property ? MemberType::Property : MemberType::Method,
                        procedure.scope, procedure.BodyLine()});
  }
  for (const Declaration& declaration : declarations_) {
    if (declaration.inactive) continue;
    MemberType type;
    switch (declaration.kind) {
      case DeclarationKind::Variable:
        type = MemberType::Variable;
        break;
      case DeclarationKind::Constant:
        type = MemberType::Constant;
        break;
      case DeclarationKind::Declare:
        type = MemberType::Method;
        break;
      case DeclarationKind::Event:
        type = MemberType::Event;
        break;
      default:
        continue;
    }
    members_.push_back({declaration.name, type, declaration.scope, declaration.line});
  }
  std::stable_sort(members_.begin(), members_.end(),
                   [](const Member& a, const Member& b) { return a.code_location < b.code_location; });
  // One member for each name: the accessors of a property, and a name declared in both branches of an #If, merge.
  std::vector<Member> unique;
  unique.reserve(members_.size());
  for (Member& member : members_) {
    if (member_by_name_.contains(member.name.toCaseFolded())) continue;
    member_by_name_.insert(member.name.toCaseFolded(), int(unique.size()));
    unique.push_back(std::move(member));
  }
  members_ = std::move(unique);

  // For each name its first declaration, whose last line the hidden attributes follow.
  auto consider = [&](const QString& name, int first, int last) {
    const QString key = name.toCaseFolded();
    const auto found = declaration_by_name_.find(key);
    if (found == declaration_by_name_.end()) {
      declaration_by_name_.insert(key, {first, last});
    } else if (first < found->first) {
      *found = {first, last};
    }
  };
  for (const Procedure& procedure : procedures_)
    consider(procedure.name, procedure.header.first, procedure.header.last);
  for (const Declaration& declaration : declarations_) {
    switch (declaration.kind) {
      case DeclarationKind::Option:
      case DeclarationKind::DefType:
      case DeclarationKind::Implements:
      case DeclarationKind::CompilerConstant:
        continue;
      default:
        consider(declaration.name, declaration.line, declaration.last_line);
    }
  }
}

std::optional<int> ModuleOutline::DeclarationLastLine(QStringView member) const {
  const auto found = declaration_by_name_.constFind(member.toString().toCaseFolded());
  if (found == declaration_by_name_.cend()) return std::nullopt;
  return found->second;
}

const Procedure* ModuleOutline::FindProcedure(QStringView name, ProcKind kind) const {
  const auto found = procedure_by_key_.constFind(Key(name, kind));
  return found == procedure_by_key_.cend() ? nullptr : &procedures_[std::size_t(*found)];
}

namespace {

const Procedure& RequireProcedure(const ModuleOutline& outline, QStringView name, ProcKind kind) {
  const Procedure* procedure = outline.FindProcedure(name, kind);
  if (!procedure) {
    throw Error(ErrorNumber::SubOrFunctionNotDefined,
                QStringLiteral("Sub or Function not defined: %1 (kind %2)").arg(name).arg(int(kind)));
  }
  return *procedure;
}

}  // namespace

int ModuleOutline::ProcStartLine(QStringView name, ProcKind kind) const {
  return RequireProcedure(*this, name, kind).start_line;
}

int ModuleOutline::ProcBodyLine(QStringView name, ProcKind kind) const {
  return RequireProcedure(*this, name, kind).BodyLine();
}

int ModuleOutline::ProcCountLines(QStringView name, ProcKind kind) const {
  return RequireProcedure(*this, name, kind).CountLines();
}

std::optional<int> ModuleOutline::ProcedureIndexOfLine(int line) const {
  if (line < 1 || line > line_count_ || line <= declaration_lines_ || procedures_.empty()) return std::nullopt;
  const auto after = std::upper_bound(start_lines_.begin(), start_lines_.end(), line);
  if (after == start_lines_.begin()) return std::nullopt;
  const int index = int(after - start_lines_.begin()) - 1;
  if (line > procedures_[std::size_t(index)].last_line) return std::nullopt;
  return index;
}

ProcRef ModuleOutline::ProcOfLine(int line) const {
  const std::optional<int> index = ProcedureIndexOfLine(line);
  if (!index) return {};
  const Procedure& procedure = procedures_[std::size_t(*index)];
  return {procedure.name, procedure.kind};
}

const Member* ModuleOutline::FindMember(QStringView name) const {
  const auto found = member_by_name_.constFind(name.toString().toCaseFolded());
  return found == member_by_name_.cend() ? nullptr : &members_[std::size_t(*found)];
}

IfForm IfFormOf(const Statement& statement, int begin, int end, bool separator_follows) {
  const auto is = [&](int i, QLatin1StringView word) {
    return statement.tokens[std::size_t(i)].Is(statement.text, word);
  };
  if (begin >= end || !is(begin, QLatin1StringView("If"))) return IfForm::NotIf;
  for (int i = begin + 1; i < end; ++i) {
    if (is(i, QLatin1StringView("Then"))) {
      return i + 1 < end || separator_follows ? IfForm::SingleLine : IfForm::Block;
    }
  }
  return IfForm::NotIf;
}

ModuleOutline Outline(const QStringList& lines, const CompileConstants& constants) {
  return OutlineBuilder(lines, constants).Build(lines);
}

std::optional<int> FindDeclarationLine(const ModuleOutline& outline, QStringView member) {
  return outline.DeclarationLastLine(member);
}

std::optional<int> FindDeclarationLine(const ModuleOutline& outline, QStringView member, ProcKind kind) {
  const Procedure* procedure = outline.FindProcedure(member, kind);
  if (!procedure) return std::nullopt;
  return procedure->header.last;
}

std::optional<int> FindDeclarationLine(const QStringList& lines, QStringView member) {
  return FindDeclarationLine(Outline(lines, CompileConstants::BuiltIn()), member);
}

}  // namespace vb
