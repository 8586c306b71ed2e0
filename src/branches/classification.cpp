#include "branches/classification.h"

#include <array>

#include "core/static_tables.h"
#include "platform/vb/lexer.h"

namespace branches {
namespace {

using vb::Token;
using vb::TokenKind;

QString TrimmedLeft(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  return text.mid(i);
}

bool IsNameToken(const Token& token) {
  return token.kind == TokenKind::Identifier || token.kind == TokenKind::BracketedName;
}

bool IsOperator(const QString& text, const Token& token, char16_t op) {
  return token.kind == TokenKind::Operator && token.length == 1 && text[token.start] == QChar(op);
}

/// The token that declares `name` in a header or a Declare or Event statement: the name after the word that opens
/// it, so that "Public Sub S()" finds the S after Sub and not the one in Sub.
std::optional<std::size_t> DeclaredNameToken(const QString& text, const std::vector<Token>& tokens,
                                             const QString& name) {
  static constexpr std::array<QLatin1StringView, 6> openers = {
      QLatin1StringView("Sub"), QLatin1StringView("Function"), QLatin1StringView("Get"),
      QLatin1StringView("Let"), QLatin1StringView("Set"),      QLatin1StringView("Event"),
  };
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    if (!IsNameToken(tokens[i]) || tokens[i].Name(text).compare(name, Qt::CaseInsensitive) != 0) continue;
    for (QLatin1StringView opener : openers) {
      if (tokens[i - 1].Is(text, opener)) return i;
    }
  }
  return std::nullopt;
}

/// Where the statement's own text ends: before a comment or a separator that follows token `from`.
qsizetype StatementEnd(const QString& text, const std::vector<Token>& tokens, std::size_t from) {
  for (std::size_t i = from; i < tokens.size(); ++i) {
    if (tokens[i].kind == TokenKind::Comment || tokens[i].kind == TokenKind::Separator) return tokens[i].start;
  }
  return text.size();
}

QString ChopTrailingBlanks(QString text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1].isSpace()) --end;
  text.truncate(end);
  return text;
}

QString LastSegment(const QString& dotted) {
  const qsizetype dot = dotted.lastIndexOf(u'.');
  return dot < 0 ? dotted : dotted.mid(dot + 1);
}

/// The lines of the declaration that classifies the name: a procedure's header, a Declare or an Event statement.
std::optional<std::pair<int, int>> DeclarationLines(const vb::ModuleOutline& outline, const QString& name,
                                                    vb::MemberType type, vb::ProcKind kind) {
  if (kind != vb::ProcKind::Proc || type == vb::MemberType::Method) {
    if (const vb::Procedure* procedure = outline.FindProcedure(name, kind)) {
      return std::pair{procedure->header.first, procedure->header.last};
    }
    if (kind != vb::ProcKind::Proc) return std::nullopt;
  }
  const vb::DeclarationKind declaration_kind =
      type == vb::MemberType::Event ? vb::DeclarationKind::Event : vb::DeclarationKind::Declare;
  if (const vb::Declaration* declaration = FindDeclaration(outline, name, declaration_kind)) {
    return std::pair{declaration->line, declaration->last_line};
  }
  return std::nullopt;
}

/// Whether the name is a handler of an implemented interface: it begins with that interface's name and "_".
bool IsImplementsProcedure(const vb::ModuleOutline& outline, const QString& name) {
  for (const vb::Declaration& declaration : outline.Declarations()) {
    if (declaration.kind != vb::DeclarationKind::Implements) continue;
    const QString interface_name = LastSegment(declaration.name.trimmed());
    if (!interface_name.isEmpty() && name.size() > interface_name.size() + 1 &&
        name.startsWith(interface_name, Qt::CaseInsensitive) && name[interface_name.size()] == u'_') {
      return true;
    }
  }
  return false;
}

/// The first part of the name before one of its underscores that the predicate accepts, shortest first.
std::optional<QString> PrefixWhere(const QString& name, const std::function<bool(const QString&)>& accepts) {
  for (qsizetype underscore = name.indexOf(u'_'); underscore > 0; underscore = name.indexOf(u'_', underscore + 1)) {
    const QString prefix = name.left(underscore);
    if (accepts(prefix)) return prefix;
  }
  return std::nullopt;
}

bool IsWithEventsHandler(const vb::ModuleOutline& outline, const QString& name) {
  return PrefixWhere(name,
                     [&](const QString& prefix) {
                       return prefix.compare(name, Qt::CaseInsensitive) != 0 && outline.FindMember(prefix) != nullptr;
                     })
      .has_value();
}

}  // namespace

QString JoinLines(const QStringList& lines, int first, int last) {
  QString joined;
  for (int line = first; line <= last && line >= 1 && line <= lines.size(); ++line) {
    if (line > first && joined.endsWith(u'_')) joined.chop(1);
    joined += TrimmedLeft(lines[line - 1]);
  }
  return joined;
}

const vb::Declaration* FindDeclaration(const vb::ModuleOutline& outline, const QString& name,
                                       vb::DeclarationKind kind) {
  for (const vb::Declaration& declaration : outline.Declarations()) {
    if (declaration.kind == kind && declaration.name.compare(name, Qt::CaseInsensitive) == 0) return &declaration;
  }
  return nullptr;
}

QString Classification::Packed() const {
  if (code == DeclarationKindCode::None) return text;
  return text + QChar(u'0' + int(code)) + u'~';
}

Classification ClassifyDeclaration(const ModuleCode& code, const QString& name, vb::MemberType type,
                                   vb::ProcKind kind) {
  Classification result;
  const std::optional<std::pair<int, int>> range = DeclarationLines(code.outline, name, type, kind);
  if (!range) return result;
  const QString joined = JoinLines(code.lines, range->first, range->second);
  const std::vector<Token> tokens = vb::Tokenize(joined).tokens;
  const std::optional<std::size_t> name_token = DeclaredNameToken(joined, tokens, name);
  if (!name_token) return result;

  // The words before the name, without a line number or label that stands in front of them.
  qsizetype head_start = 0;
  for (const Token& token : tokens) {
    if (token.kind != TokenKind::LineNumber && token.kind != TokenKind::Label) break;
    head_start = token.End();
  }
  const Token& declared = tokens[*name_token];
  const QString head = TrimmedLeft(joined.mid(head_start, declared.start - head_start));
  const qsizetype end = StatementEnd(joined, tokens, *name_token);

  if (head.contains(QLatin1StringView("Declare"))) {
    const qsizetype lib = joined.indexOf(QLatin1StringView(" Lib "), declared.End());
    result.text = lib < 0 || lib >= end ? head : head + ChopTrailingBlanks(joined.mid(lib, end - lib));
  } else if (*name_token + 1 < tokens.size() && IsOperator(joined, tokens[*name_token + 1], u'(')) {
    const qsizetype open = tokens[*name_token + 1].start;
    result.text = head + u' ' + ChopTrailingBlanks(joined.mid(open, end - open));
  } else {
    result.text = head;
  }
  result.found = true;

  if (head.contains(QLatin1StringView("Declare "))) {
    result.code = head.contains(QLatin1StringView("Function ")) ? DeclarationKindCode::DeclareFunction
                                                                : DeclarationKindCode::DeclareSub;
    return result;
  }
  if (type == vb::MemberType::Method && kind == vb::ProcKind::Proc && name.contains(u'_')) {
    if (code.is_class_module && IsImplementsProcedure(code.outline, name)) {
      result.code = DeclarationKindCode::ImplementsProcedure;
      return result;
    }
    if (IsWithEventsHandler(code.outline, name)) {
      result.code = DeclarationKindCode::WithEventsHandler;
      return result;
    }
  }
  if (head.contains(QLatin1StringView("Function "))) {
    result.code = DeclarationKindCode::Function;
  } else if (head.contains(QLatin1StringView("Sub "))) {
    result.code = DeclarationKindCode::Sub;
  }
  return result;
}

HandlerFolder HandlerFolderOf(DeclarationKindCode kind, const QString& name, const ComponentContext& context) {
  switch (kind) {
    case DeclarationKindCode::None:
      return HandlerFolder::None;
    case DeclarationKindCode::DeclareSub:
    case DeclarationKindCode::DeclareFunction:
      return HandlerFolder::ExternalDeclares;
    case DeclarationKindCode::WithEventsHandler:
      return HandlerFolder::WithEventsHandlers;
    case DeclarationKindCode::ImplementsProcedure:
      return HandlerFolder::ImplementedProcedures;
    case DeclarationKindCode::Sub:
    case DeclarationKindCode::Function:
      break;
  }
  const qsizetype underscore = name.indexOf(u'_');
  if (underscore < 0) return HandlerFolder::UserDefinedMethods;
  // The component's own object is named by its class, exactly: Form_Load, Class_Initialize.
  if (!context.object_class.isEmpty() && name.left(underscore) == context.object_class) {
    return HandlerFolder::ComponentProcedures;
  }
  if (!context.control_class) return HandlerFolder::UserDefinedMethods;
  std::optional<QString> control_class;
  PrefixWhere(name, [&](const QString& prefix) {
    control_class = context.control_class(prefix);
    return control_class.has_value();
  });
  if (!control_class) return HandlerFolder::UserDefinedMethods;
  if (*control_class == QLatin1StringView("Menu")) return HandlerFolder::MenuCommandHandlers;
  if (*control_class == QLatin1StringView("CommandButton")) return HandlerFolder::CommandButtonHandlers;
  return HandlerFolder::ControlProcedures;
}

HandlerFolder ClassifyProcedure(const ModuleCode& code, const QString& name, const ComponentContext& context) {
  const vb::Member* member = code.outline.FindMember(name);
  const vb::MemberType type = member ? member->type : vb::MemberType::Method;
  return HandlerFolderOf(ClassifyDeclaration(code, name, type).code, name, context);
}

MemberFolder MemberFolderOf(vb::MemberType type) { return MemberTypeText(int(type)).folder; }

MemberTypeName MemberTypeText(int member_type) {
  switch (member_type) {
    case int(vb::MemberType::Method):
      return {QStringLiteral("Method"), MemberFolder::Methods};
    case int(vb::MemberType::Property):
      return {QStringLiteral("Property"), MemberFolder::Properties};
    case int(vb::MemberType::Variable):
      return {QStringLiteral("Variable"), MemberFolder::Variables};
    case int(vb::MemberType::Event):
      return {QStringLiteral("Event"), MemberFolder::Events};
    case int(vb::MemberType::Constant):
      return {QStringLiteral("Constant"), MemberFolder::Constants};
    default:
      return {QStringLiteral("Unknown"), MemberFolder::Members};
  }
}

QString ConstValueText(const ModuleCode& code, const QString& name) {
  const vb::Declaration* declaration = FindDeclaration(code.outline, name, vb::DeclarationKind::Constant);
  if (!declaration) return {};
  const QString joined = JoinLines(code.lines, declaration->line, declaration->last_line);
  const std::vector<Token> tokens = vb::Tokenize(joined).tokens;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!IsNameToken(tokens[i]) || tokens[i].Name(joined).compare(name, Qt::CaseInsensitive) != 0) continue;
    if (i == 0 || !(tokens[i - 1].Is(joined, QLatin1StringView("Const")) || IsOperator(joined, tokens[i - 1], u','))) {
      continue;
    }
    // The value runs from the "=" to the comma that starts the next constant, or to the end of the statement.
    int depth = 0;
    qsizetype value_start = -1;
    for (std::size_t j = i + 1; j < tokens.size(); ++j) {
      const Token& token = tokens[j];
      if (token.kind == TokenKind::Comment || token.kind == TokenKind::Separator) {
        return value_start < 0 ? joined : ChopTrailingBlanks(joined.mid(value_start, token.start - value_start));
      }
      if (IsOperator(joined, token, u'(')) ++depth;
      if (IsOperator(joined, token, u')')) --depth;
      if (value_start < 0 && depth == 0 && IsOperator(joined, token, u'=')) value_start = token.End();
      if (value_start >= 0 && depth == 0 && IsOperator(joined, token, u',')) {
        return ChopTrailingBlanks(joined.mid(value_start, token.start - value_start));
      }
    }
    return value_start < 0 ? joined : ChopTrailingBlanks(joined.mid(value_start));
  }
  return joined;
}

QString VariableType::Packed() const {
  switch (mark) {
    case VariableMark::WithEvents:
      return text + QStringLiteral("~^");
    case VariableMark::Array:
      return text + QStringLiteral("^~");
    case VariableMark::None:
      break;
  }
  return text;
}

VariableType VariableTypeText(const ModuleCode& code, const QString& name) {
  VariableType result;
  const vb::Declaration* declaration = FindDeclaration(code.outline, name, vb::DeclarationKind::Variable);
  if (!declaration) return result;
  result.found = true;
  const QString dimensions = declaration->is_array ? u'(' + declaration->bounds + u')' : QString();
  QString type = declaration->type_name;
  if (declaration->type_written) {
    if (declaration->is_new) type = QStringLiteral("New ") + type;
    if (!declaration->string_length.isEmpty()) type += QStringLiteral(" * ") + declaration->string_length;
  }
  result.text = dimensions + QStringLiteral(" - ") + type;
  if (declaration->with_events) {
    result.mark = VariableMark::WithEvents;
  } else if (declaration->is_array) {
    result.mark = VariableMark::Array;
  }
  return result;
}

Image MethodImage(DeclarationKindCode kind, vb::Scope scope) {
  const bool is_public = scope == vb::Scope::Public;
  switch (kind) {
    case DeclarationKindCode::Function:
      return is_public ? Image::PublicFunction : Image::PrivateFunction;
    case DeclarationKindCode::DeclareSub:
      return is_public ? Image::PublicDeclare : Image::PrivateDeclare;
    case DeclarationKindCode::DeclareFunction:
      return Image::DeclareFunction;
    case DeclarationKindCode::WithEventsHandler:
      return Image::WithEventsHandler;
    case DeclarationKindCode::ImplementsProcedure:
      return is_public ? Image::PublicImplements : Image::PrivateImplements;
    case DeclarationKindCode::Sub:
    case DeclarationKindCode::None:
      break;
  }
  return is_public ? Image::PublicMethod : Image::PrivateMethod;
}

Image VariableImage(vb::Scope scope, VariableMark mark) {
  const bool is_private = scope == vb::Scope::Private;
  switch (mark) {
    case VariableMark::WithEvents:
      return Image::WithEvent;
    case VariableMark::Array:
      return is_private ? Image::PrivateArray : Image::PublicArray;
    case VariableMark::None:
      break;
  }
  return is_private ? Image::PrivateVariable : Image::PublicVariable;
}

Image ConstantImage(vb::Scope scope) {
  return scope == vb::Scope::Public ? Image::PublicConstant : Image::PrivateConstant;
}

Image HandlerFolderImage(HandlerFolder folder) { return Image(core::HandlerFolderTable()[std::size_t(folder)].image); }

Image MemberFolderImage(MemberFolder folder) { return Image(core::MemberFolderTable()[std::size_t(folder)].image); }

Image ReportImage(const ModuleCode& code, const vb::Member& member, const QString& object_class, bool method_categories,
                  bool variable_types) {
  switch (member.type) {
    case vb::MemberType::Method: {
      const Classification classification = ClassifyDeclaration(code, member.name, member.type);
      const Image image = MethodImage(classification.code, member.scope);
      if (!method_categories || classification.code == DeclarationKindCode::None) return image;
      // The report asks no designer: a handler that is not the component's own is taken for a control's.
      ComponentContext context{object_class, [](const QString&) { return std::optional<QString>(QString()); }};
      const HandlerFolder folder = HandlerFolderOf(classification.code, member.name, context);
      return folder == HandlerFolder::None ? image : HandlerFolderImage(folder);
    }
    case vb::MemberType::Property:
      return Image::Property;
    case vb::MemberType::Event:
      return Image::Event;
    case vb::MemberType::Constant:
      return ConstantImage(member.scope);
    case vb::MemberType::Variable:
      return VariableImage(member.scope,
                           variable_types ? VariableTypeText(code, member.name).mark : VariableMark::None);
  }
  return Image::PublicVariable;
}

}  // namespace branches
