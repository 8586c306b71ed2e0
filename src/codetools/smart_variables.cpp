#include "codetools/smart_variables.h"

#include <QRegularExpression>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/vb/lexer.h"

namespace codetools {

namespace {

const QString kInput = QStringLiteral("[%%INPUT%%]");

bool IsWord(QStringView text, const vb::Token& token, QLatin1StringView word) {
  return token.kind == vb::TokenKind::Identifier && token.Text(text).compare(word, Qt::CaseInsensitive) == 0;
}

/// The offsets of the parameter list's parentheses in the declaration; empty without one.
std::optional<std::pair<int, int>> ParameterParentheses(const QString& declaration,
                                                        std::vector<vb::Token>* tokens_out = nullptr) {
  const vb::LexedLine lexed = vb::Tokenize(declaration);
  const auto& tokens = lexed.tokens;
  if (tokens_out) *tokens_out = tokens;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != vb::TokenKind::Operator || tokens[i].Text(declaration) != u"(") continue;
    int depth = 0;
    for (std::size_t j = i; j < tokens.size(); ++j) {
      if (tokens[j].kind != vb::TokenKind::Operator) continue;
      const QStringView op = tokens[j].Text(declaration);
      if (op == u"(") ++depth;
      if (op == u")" && --depth == 0) return std::pair{tokens[i].start, tokens[j].start};
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

QString FirstLine(const QString& text) {
  const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  return end < 0 ? text : text.left(end);
}

QStringList DeclaredParameters(const QString& declaration) {
  const auto parentheses = ParameterParentheses(declaration);
  if (!parentheses) return {};
  const QString inside = declaration.mid(parentheses->first + 1, parentheses->second - parentheses->first - 1);
  QStringList out;
  const vb::LexedLine lexed = vb::Tokenize(inside);
  int depth = 0;
  int begin = 0;
  for (const vb::Token& token : lexed.tokens) {
    if (token.kind != vb::TokenKind::Operator) continue;
    const QStringView op = token.Text(inside);
    if (op == u"(") ++depth;
    if (op == u")") --depth;
    if (op == u"," && depth == 0) {
      out << inside.mid(begin, token.start - begin);
      // The list parts at ", ": the blank after the comma goes, and what a continued line had before its
      // parameter stays with it.
      begin = token.End();
      if (begin < inside.size() && inside[begin] == u' ') ++begin;
    }
  }
  const QString last = inside.mid(begin);
  if (!last.trimmed().isEmpty() || !out.isEmpty()) out << last;
  return out;
}

QString DeclaredReturnType(const QString& declaration) {
  std::vector<vb::Token> tokens;
  const auto parentheses = ParameterParentheses(declaration, &tokens);
  if (!parentheses) return {};
  for (const vb::Token& token : tokens) {
    if (token.start <= parentheses->second) continue;
    if (token.kind == vb::TokenKind::Comment) break;
    if (IsWord(declaration, token, QLatin1StringView("as"))) {
      QString rest = declaration.mid(token.End());
      for (const vb::Token& t : tokens) {
        if (t.kind == vb::TokenKind::Comment && t.start > token.start) {
          rest = declaration.mid(token.End(), t.start - token.End());
          break;
        }
      }
      return rest.trimmed();
    }
  }
  return {};
}

SmartContext ContextFor(const ide::CodeModule* module, const QString& procedure, const QString& declaration,
                        const QString& programmer, const QDateTime& now) {
  SmartContext context;
  context.programmer = programmer;
  context.now = now;
  context.procedure = procedure;
  context.declaration = declaration;
  if (module && module->Parent()) {
    context.component = module->Parent()->Name();
    if (module->Parent()->Collection()) context.project = module->Parent()->Collection()->Name();
  }
  if (procedure.isEmpty()) return context;
  if (module) {
    if (const auto member = module->FindMember(procedure)) {
      context.help_id = member->help_context_id;
      switch (member->type) {
        case vb::MemberType::Method: {
          context.procedure_type = QStringLiteral("Method");
          const vb::ModuleOutline& outline = module->Outline();
          if (const vb::Procedure* proc = outline.FindProcedure(procedure, vb::ProcKind::Proc)) {
            context.procedure_type =
                proc->type == vb::ProcType::Function ? QStringLiteral("Function") : QStringLiteral("Sub");
          }
          return context;
        }
        case vb::MemberType::Property:
          context.procedure_type = QStringLiteral("Property");
          return context;
        case vb::MemberType::Variable:
          context.procedure_type = QStringLiteral("Variable");
          return context;
        case vb::MemberType::Event:
          context.procedure_type = QStringLiteral("Event");
          return context;
        case vb::MemberType::Constant:
          context.procedure_type = QStringLiteral("Constant");
          return context;
      }
    }
  }
  // Not a member (a snip about to be inserted): its kind is what its declaration says.
  const vb::LexedLine lexed = vb::Tokenize(declaration);
  for (const vb::Token& token : lexed.tokens) {
    if (IsWord(declaration, token, QLatin1StringView("sub"))) {
      context.procedure_type = QStringLiteral("Sub");
      return context;
    }
    if (IsWord(declaration, token, QLatin1StringView("function"))) {
      context.procedure_type = QStringLiteral("Function");
      return context;
    }
    if (IsWord(declaration, token, QLatin1StringView("property"))) {
      context.procedure_type = QStringLiteral("Property");
      return context;
    }
    if (IsWord(declaration, token, QLatin1StringView("declare"))) return context;
  }
  return context;
}

QString BuiltInValue(const QString& token, const QString& text, const SmartContext& context) {
  if (token == u"[%%NAME%%]") return context.programmer;
  if (token == u"[%%DATE%%]") return context.now.toString(QStringLiteral("MM-dd-yyyy"));
  if (token == u"[%%TIME%%]") return context.now.toString(QStringLiteral("HH:mm:ss"));
  if (token == u"[%%PROCPAR%%]") return context.component;
  if (token == u"[%%PROJNAME%%]") return context.project;
  if (token == u"[%%PROCNAME%%]") return context.procedure;
  if (token == u"[%%PROCTYPE%%]") return context.procedure.isEmpty() ? QString() : context.procedure_type;
  if (token == u"[%%HELPID%%]") return QString::number(context.procedure.isEmpty() ? 0 : std::abs(context.help_id));
  if (token == u"[%%INPUT%%]") {
    // Each parameter on a line of its own, the next lines starting as the token's line does.
    QString prefix = QStringLiteral("\t");
    const qsizetype at = text.indexOf(kInput);
    if (at >= 0) {
      const qsizetype lf = text.lastIndexOf(u'\n', at);
      if (lf >= 0) {
        const qsizetype begin = lf > 0 && text[lf - 1] == u'\r' ? lf - 1 : lf;
        prefix = text.mid(begin, at - begin);
      }
    }
    return DeclaredParameters(context.declaration).join(QStringLiteral(" - ") + prefix);
  }
  if (token == u"[%%OUTPUT%%]") {
    const QString type = DeclaredReturnType(context.declaration);
    return type.isEmpty() ? QString() : context.procedure + QStringLiteral(" As ") + type;
  }
  return QStringLiteral("Unknown");
}

QString ApplySmartVariables(const QString& text, const std::vector<library::VariableRow>& rows,
                            const SmartContext& context) {
  QString out = text;
  for (const library::VariableRow& row : rows) {
    if (row.tag.isEmpty()) continue;
    qsizetype at = out.indexOf(row.tag);
    if (at < 0) continue;
    const QString value = row.value == u"AUTO" ? BuiltInValue(row.tag, out, context) : row.value;
    while (at >= 0) {
      out.replace(at, row.tag.size(), value);
      at = out.indexOf(row.tag, at + value.size());
    }
  }
  return out;
}

}  // namespace codetools
