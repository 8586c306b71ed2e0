#include "codetools/templates.h"

#include <algorithm>

#include "codetools/procedures.h"
#include "codetools/smart_variables.h"
#include "platform/controls/prompts.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/vb/error.h"
#include "tree/code_locator.h"

namespace codetools {

namespace {

QString Replaced(QString text, const QString& token, const QString& value) {
  for (qsizetype at = text.indexOf(token); at >= 0; at = text.indexOf(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
  return text;
}

QString ComponentName(const ide::CodeModule& module) { return module.Parent() ? module.Parent()->Name() : QString(); }
QString ProjectName(const ide::CodeModule& module) {
  return module.Parent() && module.Parent()->Collection() ? module.Parent()->Collection()->Name() : QString();
}

/// Whether the body already sets an error handler: the statement On Error GoTo, as tokens.
bool HasErrorHandler(const QStringList& lines, int first, int last) {
  for (int line = first; line <= last; ++line) {
    const QString& text = lines[line - 1];
    const auto tokens = vb::Tokenize(text).tokens;
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
      if (tokens[i].Is(text, QLatin1StringView("On")) && tokens[i + 1].Is(text, QLatin1StringView("Error")) &&
          tokens[i + 2].Is(text, QLatin1StringView("GoTo"))) {
        return true;
      }
    }
  }
  return false;
}

std::optional<int> FindProcedureIndex(const vb::ModuleOutline& outline, const QString& name, vb::ProcKind accessor) {
  const auto& procedures = outline.Procedures();
  const vb::ProcKind order[] = {vb::ProcKind::Proc, vb::ProcKind::Get, vb::ProcKind::Let, vb::ProcKind::Set};
  for (const vb::ProcKind kind : order) {
    if (accessor != vb::ProcKind::Proc && kind != accessor) continue;
    for (std::size_t i = 0; i < procedures.size(); ++i) {
      if (procedures[i].kind == kind && procedures[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    }
  }
  return std::nullopt;
}

}  // namespace

HandlerPieces BuiltInHandler(const core::ErrorHandlerTemplate& settings, const QString& procedure, vb::ProcType type,
                             const QString& component, const QString& project) {
  const QString indent = QString(settings.use_tab ? u'\t' : u' ').repeated(std::max(0, settings.indent));
  QString error_label, exit_label;
  switch (settings.option) {
    case 0:
      error_label = settings.text1;
      exit_label = settings.text2;
      break;
    case 1:
      error_label = settings.text1 + procedure;
      exit_label = settings.text2 + procedure;
      break;
    case 2:
      error_label = procedure + settings.text1;
      exit_label = procedure + settings.text2;
      break;
    default:
      break;
  }
  QString message = Replaced(settings.message, QStringLiteral("[%%PROCNAME%%]"), procedure);
  message = Replaced(message, QStringLiteral("[%%PROCPAR%%]"), component);
  message = Replaced(message, QStringLiteral("[%%PROJNAME%%]"), project);
  const QString exit_word = type == vb::ProcType::Function   ? QStringLiteral("Function")
                            : type == vb::ProcType::Property ? QStringLiteral("Property")
                                                             : QStringLiteral("Sub");
  HandlerPieces pieces;
  pieces.top << indent + QStringLiteral("On Error GoTo ") + error_label;
  if (settings.exit_flag) {
    pieces.bottom << exit_label + u':' << indent + QStringLiteral("'TODO - Insert cleanup code here")
                  << indent + QStringLiteral("Exit ") + exit_word;
  }
  pieces.bottom << error_label + u':' << indent + message;
  if (settings.exit_flag) pieces.bottom << indent + QStringLiteral("Resume ") + exit_label;
  return pieces;
}

std::vector<Insertion> TemplateInsertions(const ide::CodeModule& module, int index, const CodeTemplate& code,
                                          InsertEnvironment& environment) {
  const vb::ModuleOutline& outline = module.Outline();
  if (index < 0 || index >= int(outline.Procedures().size())) return {};
  const vb::Procedure& procedure = outline.Procedures()[std::size_t(index)];
  if (procedure.inactive || procedure.end_line <= 0) return {};
  if (procedure.end_line - procedure.header.first + 1 <= 2) return {};
  const QStringList& lines = module.AllLines();
  const int body = BodyFirstLine(lines, procedure);
  const QString declaration = tree::CodeLocator::GetFullDeclaration(module, procedure.header.first).text;

  if (code.kind == library::TemplateKind::Header) {
    const SmartContext context =
        ContextFor(&module, procedure.name, declaration, environment.settings.programmers_name, environment.now);
    const QStringList text = ide::SplitCodeText(ApplySmartVariables(code.body, environment.variables, context));
    int at = body;
    if (!environment.settings.options[core::Option::InsertHeaderAfterDeclaration]) {
      const auto extent = ProcedureLines(module, procedure.name, procedure.kind);
      at = extent ? extent->first : procedure.header.first;
    }
    return {{at - 1, text}};
  }

  if (HasErrorHandler(lines, body, procedure.end_line - 1) &&
      environment.prompts.Ask(
          QStringLiteral("The %1 procedure already has an error handler. Continue?").arg(procedure.name),
          controls::Buttons::YesNo, controls::Icon::Question,
          QStringLiteral("Insert Error Handler")) != controls::Answer::Yes) {
    return {};
  }
  std::vector<Insertion> insertions;
  if (code.IsBuiltInHandler()) {
    const HandlerPieces pieces = BuiltInHandler(environment.settings.error_handler, procedure.name, procedure.type,
                                                ComponentName(module), ProjectName(module));
    insertions.push_back({body - 1, pieces.top});
    insertions.push_back({procedure.end_line - 1, pieces.bottom});
  } else {
    const SmartContext context =
        ContextFor(&module, procedure.name, declaration, environment.settings.programmers_name, environment.now);
    insertions.push_back(
        {procedure.end_line - 1, ide::SplitCodeText(ApplySmartVariables(code.body, environment.variables, context))});
  }
  return insertions;
}

std::vector<WrittenLine> InsertTemplate(ide::CodeModule& module, const std::vector<int>& procedures,
                                        const CodeTemplate& code, InsertEnvironment& environment) {
  std::vector<Insertion> insertions;
  for (const int procedure : procedures) {
    std::vector<Insertion> more = TemplateInsertions(module, procedure, code, environment);
    insertions.insert(insertions.end(), more.begin(), more.end());
  }
  if (insertions.empty()) return {};
  const QStringList lines = module.AllLines();
  return WriteRewrite(module, 1, int(lines.size()), ApplyInsertions(lines, std::move(insertions)));
}

FormatRun TemplateRun(const CodeTemplate& code, InsertEnvironment& environment) {
  FormatRun run;
  run.lines = ModuleLines::Whole;
  run.job = [code, &environment](ide::CodeModule& module, const ModuleRange& range) -> std::optional<Rewrite> {
    std::vector<Insertion> insertions;
    const int procedures = int(module.Outline().Procedures().size());
    for (int i = 0; i < procedures; ++i) {
      std::vector<Insertion> more = TemplateInsertions(module, i, code, environment);
      insertions.insert(insertions.end(), more.begin(), more.end());
    }
    if (insertions.empty()) return std::nullopt;
    return ApplyInsertions(range.RangeLines(), std::move(insertions));
  };
  return run;
}

std::optional<CodeTemplate> DefaultTemplate(library::TemplateKind kind, const core::Settings& settings,
                                            const library::LibraryStore* store, controls::Prompts& prompts) {
  const bool handler = kind == library::TemplateKind::Handler;
  const qint64 id = handler ? settings.default_handler : settings.default_header;
  if (handler && id == -1) return CodeTemplate{kind, -1, {}};
  std::optional<library::TemplateRow> row;
  if (store) row = store->FindTemplate(kind, id);
  if (!row) {
    prompts.Tell(QStringLiteral("Error in database - can't find %1 id [%2]")
                     .arg(handler ? QStringLiteral("handler") : QStringLiteral("header"))
                     .arg(id),
                 controls::Icon::Critical, handler ? QStringLiteral("Add Handler") : QStringLiteral("Add Header"));
    return std::nullopt;
  }
  if (row->body.isEmpty()) return std::nullopt;
  return CodeTemplate{kind, row->id, row->body};
}

std::optional<ProcedureTarget> ProcedureOfNode(const SelectedNode& node) {
  if (!node.target.component || node.target.member.isEmpty()) return std::nullopt;
  ide::CodeModule* module = node.target.component->GetCodeModule();
  if (!module) return std::nullopt;
  const auto index = FindProcedureIndex(module->Outline(), node.target.member, node.target.accessor);
  if (!index) return std::nullopt;
  return ProcedureTarget{module, *index};
}

std::optional<ProcedureTarget> ProcedureAtCursor(ide::Vbe& vbe) {
  ide::CodePane* pane = vbe.ActiveCodePane();
  if (!pane || !pane->Module()) return std::nullopt;
  const auto index = pane->Module()->Outline().ProcedureIndexOfLine(pane->GetSelection().start_line);
  if (!index) return std::nullopt;
  return ProcedureTarget{pane->Module(), *index};
}

void InsertTemplateCommand(InsertCommand& command, const CodeTemplate& code, Origin origin,
                           const std::optional<SelectedNode>& node) {
  controls::Prompts& prompts = command.environment.prompts;
  const bool header = code.kind == library::TemplateKind::Header;
  const QString title = header ? QStringLiteral("Insert Header") : QStringLiteral("Insert Error Handler");
  auto into_one = [&](const std::optional<ProcedureTarget>& target) {
    if (!target || !target->module) return;
    command.undo.Begin(header ? InsertKind::Header : InsertKind::Handler);
    try {
      command.undo.Add(*target->module,
                       InsertTemplate(*target->module, {target->procedure}, code, command.environment));
    } catch (const vb::Error& error) {
      if (error.Number() != vb::ErrorNumber::ModuleReadOnly) throw;
      ReportReadOnly(prompts, title, {target->module->Parent() ? target->module->Parent()->Name() : QString()});
    }
  };
  const FormatScope scope = ScopeOfNode(node);
  if (scope == FormatScope::Selection) {
    into_one(ProcedureAtCursor(command.vbe));
    return;
  }
  if (scope == FormatScope::Procedure) {
    into_one(origin == Origin::CodeWindow ? ProcedureAtCursor(command.vbe) : ProcedureOfNode(*node));
    return;
  }
  const auto target = ResolveTarget(command.vbe, origin, node);
  if (!target) return;
  FormatRun run = TemplateRun(code, command.environment);
  run.progress = command.progress;
  if (scope == FormatScope::Component) {
    const controls::Answer answer =
        prompts.Ask(QStringLiteral("Do you want to insert this %1 into all of the procedures in this component?")
                        .arg(header ? QStringLiteral("header") : QStringLiteral("handler")),
                    controls::Buttons::YesNoCancel, controls::Icon::Question, QStringLiteral("Verify Scope of Insert"));
    if (answer == controls::Answer::Cancel) return;
    if (answer == controls::Answer::No) {
      // Only the procedure at the component's own cursor.
      ide::CodeModule* module = target->module;
      if (!module) return;
      ide::CodePane* pane = command.vbe.CodePaneOf(module);
      const auto index = module->Outline().ProcedureIndexOfLine(pane->GetSelection().start_line);
      if (index) into_one(ProcedureTarget{module, *index});
      return;
    }
    run.confirmed = true;
  }
  const FormatResult result = RunFormat(*target, run, prompts);
  if (result.declined) return;
  command.undo.Begin(header ? InsertKind::Header : InsertKind::Handler);
  for (const ModuleWrites& writes : result.writes) {
    if (writes.module) command.undo.Add(*writes.module, writes.lines);
  }
  ReportReadOnly(prompts, title, result.read_only);
}

}  // namespace codetools
