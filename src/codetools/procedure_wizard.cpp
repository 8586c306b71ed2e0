#include "codetools/procedure_wizard.h"

#include <algorithm>

#include "codetools/insertion.h"
#include "codetools/smart_variables.h"
#include "platform/ide/code_module.h"
#include "platform/vb/lexer.h"

namespace codetools {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString ScopeText(const ProcedureSpec& spec) {
  if (spec.type == ProcedureType::Event) return QStringLiteral("Public ");
  QString text;
  switch (spec.scope) {
    case ProcedureScope::Friend:
      text = QStringLiteral("Friend ");
      break;
    case ProcedureScope::Global:
    case ProcedureScope::Public:
      text = QStringLiteral("Public ");
      break;
    case ProcedureScope::Private:
      text = QStringLiteral("Private ");
      break;
  }
  if (spec.is_static) text += QStringLiteral("Static ");
  return text;
}

/// Directive depth after each line.
std::vector<int> DirectiveDepths(const QStringList& lines) {
  std::vector<int> depth(std::size_t(lines.size()), 0);
  vb::LexState state;
  int d = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const bool continued = state.continued;
    const vb::LexedLine lexed = vb::Tokenize(lines[i], state);
    state = lexed.next;
    if (!continued && !lexed.tokens.empty() && lexed.tokens.front().kind == vb::TokenKind::Directive) {
      const QStringView word = lexed.tokens.front().Text(lines[i]);
      if (word.compare(u"#If", Qt::CaseInsensitive) == 0) ++d;
      if (word.compare(u"#End", Qt::CaseInsensitive) == 0) --d;
    }
    depth[std::size_t(i)] = d;
  }
  return depth;
}

}  // namespace

bool CanBuild(const ProcedureSpec& spec) {
  if (spec.name.trimmed().isEmpty()) return false;
  if (spec.type == ProcedureType::Event && spec.event_object.trimmed().isEmpty()) return false;
  if (spec.type == ProcedureType::Function && spec.return_type.trimmed().isEmpty()) return false;
  return true;
}

QString RefusalFor(const ProcedureSpec& spec, ide::ComponentType module_type) {
  if (module_type != ide::ComponentType::StdModule) return {};
  if (spec.type == ProcedureType::Event) {
    return QStringLiteral("An Event can only be declared in a class, form or user control, not in a standard module");
  }
  if (spec.scope == ProcedureScope::Friend) {
    return QStringLiteral("Friend is only valid in a class, form or user control, not in a standard module");
  }
  return {};
}

QString ArgumentNames(const QString& parameters) {
  QStringList names;
  for (const QString& parameter : DeclaredParameters(u'(' + parameters + u')')) {
    const vb::LexedLine lexed = vb::Tokenize(parameter);
    for (const vb::Token& token : lexed.tokens) {
      if (token.kind != vb::TokenKind::Identifier && token.kind != vb::TokenKind::BracketedName) continue;
      const QStringView word = token.Text(parameter);
      static const char* const modifiers[] = {"ByVal", "ByRef", "Optional", "ParamArray"};
      bool modifier = false;
      for (const char* m : modifiers)
        modifier = modifier || word.compare(QLatin1StringView(m), Qt::CaseInsensitive) == 0;
      if (modifier) continue;
      names << word.toString();
      break;
    }
  }
  return names.join(QStringLiteral(", "));
}

BuiltProcedure BuildProcedure(const ProcedureSpec& spec) {
  BuiltProcedure built;
  const QString scope = ScopeText(spec);
  const QString& name = spec.name;
  built.placement_name = name;
  switch (spec.type) {
    case ProcedureType::Function: {
      const QString declaration = scope + QStringLiteral("Function ") + name + u'(' + spec.parameters +
                                  QStringLiteral(") As ") + spec.return_type;
      built.text = declaration + kCrLf + kCrLf + QStringLiteral("End Function");
      built.declarations << declaration;
      break;
    }
    case ProcedureType::Sub: {
      const QString declaration = scope + QStringLiteral("Sub ") + name + u'(' + spec.parameters + u')';
      built.text = declaration + kCrLf + kCrLf + QStringLiteral("End Sub");
      built.declarations << declaration;
      break;
    }
    case ProcedureType::Property: {
      if (spec.get) {
        const QString declaration =
            scope + QStringLiteral("Property Get ") + name + QStringLiteral("() As ") + spec.property_type;
        built.text = declaration + kCrLf + kCrLf + QStringLiteral("End Property");
        built.declarations << declaration;
      }
      const QString kind = spec.let ? QStringLiteral("Let ") : spec.set ? QStringLiteral("Set ") : QString();
      if (!kind.isEmpty()) {
        const QString declaration = scope + QStringLiteral("Property ") + kind + name +
                                    QStringLiteral("(ByVal NewPropValue As ") + spec.property_type + u')';
        if (!built.text.isEmpty()) built.text += kCrLf + kCrLf;
        built.text += declaration + kCrLf + kCrLf + QStringLiteral("End Property");
        built.declarations << declaration;
      }
      break;
    }
    case ProcedureType::Event: {
      built.event_declaration = QStringLiteral("Public Event ") + name + u'(' + spec.parameters + u')';
      const QString handler = spec.event_object + u'_' + name;
      const QString declaration = QStringLiteral("Private Sub ") + handler + u'(' + spec.parameters + u')';
      built.text = declaration + kCrLf + kCrLf + QStringLiteral(" RaiseEvent ") + name + u'(' +
                   ArgumentNames(spec.parameters) + u')' + kCrLf + QStringLiteral("End Sub");
      built.declarations << declaration;
      built.placement_name = handler;
      break;
    }
  }
  return built;
}

void FixPropertyBoxes(ProcedureSpec& spec, int clicked) {
  if (!spec.get && !spec.let && !spec.set) {
    if (clicked == 1) {
      spec.set = true;
    } else {
      spec.let = true;
    }
  } else if (spec.get && spec.let && spec.set) {
    if (clicked == 1) {
      spec.set = false;
    } else {
      spec.let = false;
    }
  }
}

Placement PlaceProcedure(const QStringList& lines, const vb::ModuleOutline& outline, const QString& name) {
  Placement placement;
  const std::vector<int> depth = DirectiveDepths(lines);
  auto depth_before = [&](int line) { return line >= 2 ? depth[std::size_t(line - 2)] : 0; };
  // The Event goes after the last declaration, outside any #If block that the declarations end in.
  int event_line = outline.CountOfDeclarationLines();
  while (event_line < int(lines.size()) && event_line > 0 && depth[std::size_t(event_line - 1)] > 0) ++event_line;
  if (outline.Procedures().empty()) event_line = int(lines.size());
  placement.event_line = event_line;
  placement.procedure_line = int(lines.size());
  placement.at_end = true;
  // In front of the header of the procedure that sorts next, never inside #If: a procedure that stands in an #If
  // block, or whose headers do, is passed over.
  const vb::Procedure* next = nullptr;
  int next_line = 0;
  for (const vb::Procedure& procedure : outline.Procedures()) {
    if (procedure.name.compare(name, Qt::CaseInsensitive) <= 0) continue;
    const int line = procedure.header.first;
    if (depth_before(line) != 0) continue;
    if (!next || procedure.name.compare(next->name, Qt::CaseInsensitive) < 0) {
      next = &procedure;
      next_line = line;
    }
  }
  if (next) {
    placement.procedure_line = next_line - 1;
    placement.at_end = false;
  }
  return placement;
}

void AddProcedure(InsertCommand& command, ide::CodeModule& module, const ProcedureSpec& spec,
                  const CodeTemplate* handler, const CodeTemplate* header) {
  const BuiltProcedure built = BuildProcedure(spec);
  const QStringList lines = module.AllLines();
  const Placement placement = PlaceProcedure(lines, module.Outline(), built.placement_name);
  std::vector<Insertion> insertions;
  if (!built.event_declaration.isEmpty()) insertions.push_back({placement.event_line, {built.event_declaration}});
  // The procedure and one empty line after it, at the end or in front of the next.
  QStringList text = ide::SplitCodeText(built.text);
  text << QString();
  insertions.push_back({placement.procedure_line, text});
  command.undo.Begin(InsertKind::Plain);
  command.undo.Add(module, WriteRewrite(module, 1, int(lines.size()), ApplyInsertions(lines, insertions)));

  // The cursor goes two lines below the first header built, column 1; each procedure gets the handler and header
  // asked for.
  const vb::ModuleOutline& outline = module.Outline();
  for (const auto& procedure : outline.Procedures()) {
    if (procedure.name.compare(built.placement_name, Qt::CaseInsensitive) != 0) continue;
    ide::CodePane* pane = command.vbe.CodePaneOf(&module);
    const int line = std::min(procedure.header.first + 2, module.CountOfLines());
    pane->SetSelection(line, 1, line, 1);
    break;
  }
  for (const CodeTemplate* code : {handler, header}) {
    if (!code) continue;
    std::vector<int> procedures;
    const auto& all = module.Outline().Procedures();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].name.compare(built.placement_name, Qt::CaseInsensitive) == 0) procedures.push_back(int(i));
    }
    // A new procedure has three lines; the rule that leaves shorter ones alone does not hold it back.
    command.undo.Add(module, InsertTemplate(module, procedures, *code, command.environment));
  }
}

}  // namespace codetools
