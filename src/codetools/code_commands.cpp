#include "codetools/code_commands.h"

#include "codetools/procedures.h"
#include "platform/controls/prompts.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/vb/error.h"

namespace codetools {

namespace {

QString NameOf(const ide::CodeModule* module) {
  return module && module->Parent() ? module->Parent()->Name() : QString();
}

QString TitleOf(FormatOperation operation) { return core::GetToolInfo(ToolOf(operation)).caption; }

/// Line numbers are taken out again by Undo Insert, and so is an indent, line by line as it was written; the other
/// operations leave the record of the last insertion as it was.
void RecordForUndo(UndoRecord& undo, FormatOperation operation, const FormatResult& result) {
  if (result.declined) return;
  if (operation == FormatOperation::InsertLineNumbers) {
    undo.Begin(InsertKind::LineNumbers);
  } else if (operation == FormatOperation::AutoIndent) {
    undo.Begin(InsertKind::Plain);
  } else {
    return;
  }
  for (const ModuleWrites& writes : result.writes) {
    if (writes.module) undo.Add(*writes.module, writes.lines);
  }
}

}  // namespace

core::Tool ToolOf(FormatOperation operation) {
  switch (operation) {
    case FormatOperation::RemoveBlanks:
      return core::Tool::RemoveBlanks;
    case FormatOperation::RemoveComments:
      return core::Tool::RemoveComments;
    case FormatOperation::InsertLineNumbers:
      return core::Tool::InsertLineNumbers;
    case FormatOperation::RemoveLineNumbers:
      return core::Tool::RemoveLineNumbers;
    case FormatOperation::AutoIndent:
      return core::Tool::AutoIndent;
  }
  return core::Tool::AutoIndent;
}

TransformSettings TransformSettingsOf(const core::Settings& settings) {
  TransformSettings out;
  out.numbering.interval = settings.line_num_int;
  out.numbering.actual_position = settings.options[core::Option::UseActualPosition];
  out.indent.unit = settings.auto_indent != 0 ? QStringLiteral("\t") : QStringLiteral(" ");
  return out;
}

FormatResult RunLineOperation(InsertCommand& command, FormatOperation operation, Origin origin,
                              const std::optional<SelectedNode>& node, bool whole_project) {
  controls::Prompts& prompts = command.environment.prompts;
  FormatRun run = TransformRun(operation, TransformSettingsOf(command.environment.settings));
  run.progress = command.progress;
  std::optional<FormatScope> scope;
  if (whole_project) scope = FormatScope::Project;
  if (!whole_project && operation == FormatOperation::AutoIndent && ScopeOfNode(node) == FormatScope::Component) {
    const controls::Answer answer = prompts.Ask(
        QStringLiteral("Do you want to insert this autoindent into all of the procedures in this component?"),
        controls::Buttons::YesNoCancel, controls::Icon::Question, QStringLiteral("Verify Scope of Insert"));
    if (answer == controls::Answer::Cancel) return {true, 0, {}, {}};
    if (answer == controls::Answer::Yes) {
      run.confirmed = true;
    } else {
      // The procedure at the cursor of that component's own pane.
      const auto component = ResolveTarget(command.vbe, origin, node);
      ide::CodeModule* module = component ? component->module.data() : nullptr;
      if (!module) return {};
      FormatTarget target;
      target.scope = FormatScope::Procedure;
      target.module = module;
      std::tie(target.first, target.count) =
          ProcedureRangeAt(*module, command.vbe.CodePaneOf(module)->GetSelection().start_line);
      const FormatResult result = RunFormat(target, run, prompts);
      RecordForUndo(command.undo, operation, result);
      ReportReadOnly(prompts, TitleOf(operation), result.read_only);
      return result;
    }
  }
  const auto target = ResolveTarget(command.vbe, origin, node, scope);
  if (!target) return {};
  FormatResult result = RunFormat(*target, run, prompts);
  RecordForUndo(command.undo, operation, result);
  ReportReadOnly(prompts, TitleOf(operation), result.read_only);
  return result;
}

void InsertDefaultTemplate(InsertCommand& command, library::TemplateKind kind, const library::LibraryStore* store,
                           Origin origin, const std::optional<SelectedNode>& node) {
  const auto code = DefaultTemplate(kind, command.environment.settings, store, command.environment.prompts);
  if (code) InsertTemplateCommand(command, *code, origin, node);
}

bool InsertSnipCommand(InsertCommand& command, Origin origin, const std::optional<SelectedNode>& node,
                       const QString& code, const QString& name, std::optional<qint64> recent_id,
                       std::array<core::SnipRef, core::kSnipSlotCount>& recent) {
  ide::CodeModule* module = InsertionModule(command.vbe, origin, node, !recent_id.has_value());
  if (!module) return false;
  try {
    InsertSnip(command, module, code, name);
  } catch (const vb::Error& error) {
    if (error.Number() != vb::ErrorNumber::ModuleReadOnly) throw;
    ReportReadOnly(command.environment.prompts, QStringLiteral("Insert Function"), {NameOf(module)});
    return false;
  }
  if (recent_id) AddToRecent(recent, name, *recent_id);
  return true;
}

bool InsertPackageCommand(InsertCommand& command, const library::LibraryStore* store, Origin origin,
                          const std::optional<SelectedNode>& node) {
  const qint64 id = command.environment.settings.default_package;
  if (!store || !store->FindPackage(id)) {
    command.environment.prompts.Tell(QStringLiteral("Error in database - can't find default package id [%1]").arg(id),
                                     controls::Icon::Critical, QStringLiteral("Add Package"));
    return false;
  }
  ide::CodeModule* module = InsertionModule(command.vbe, origin, node);
  try {
    return InsertPackage(command, module, *store, id);
  } catch (const vb::Error& error) {
    if (error.Number() != vb::ErrorNumber::ModuleReadOnly) throw;
    ReportReadOnly(command.environment.prompts, QStringLiteral("Add Package"), {NameOf(module)});
    return false;
  }
}

bool InsertFromFileCommand(InsertCommand& command) {
  controls::Prompts& prompts = command.environment.prompts;
  const QString title = QStringLiteral("Insert From File");
  if (!command.vbe.ActiveCodePane()) {
    prompts.Tell(QStringLiteral("You must first open a codepane"), controls::Icon::Information, title);
    return false;
  }
  controls::FileQuestion question;
  question.title = title;
  question.filter = InsertFileFilter();
  if (command.vbe.ActiveProject()) question.initial_folder = command.vbe.ActiveProject()->Folder();
  const QString path = prompts.OpenFile(question);
  if (path.isEmpty()) return false;
  try {
    return InsertFromFile(command, path);
  } catch (const vb::Error& error) {
    prompts.Tell(error.Description(), controls::Icon::Exclamation, title);
    return false;
  }
}

UndoResult UndoInsertCommand(InsertCommand& command) {
  UndoResult result = UndoInsert(command.undo);
  ReportReadOnly(command.environment.prompts, QStringLiteral("Undo Insert"), result.read_only);
  return result;
}

std::optional<RemovedProcedure> RemoveProcedureCommand(ide::Vbe& vbe, controls::Prompts& prompts, Origin origin,
                                                       const std::optional<SelectedNode>& node) {
  RemovedProcedure removed;
  if (origin == Origin::CodeWindow || !node) {
    const auto target = ProcedureAtCursor(vbe);
    if (!target || !target->module) return std::nullopt;
    const vb::Procedure& procedure = target->module->Outline().Procedures()[std::size_t(target->procedure)];
    removed = {target->module, procedure.name, procedure.kind};
  } else {
    if (!node->target.component || node->target.member.isEmpty()) return std::nullopt;
    removed = {node->target.component->GetCodeModule(), node->target.member, node->target.accessor};
  }
  if (!removed.module) return std::nullopt;
  try {
    if (!RemoveProcedure(*removed.module, removed.name, removed.accessor)) return std::nullopt;
  } catch (const vb::Error& error) {
    if (error.Number() != vb::ErrorNumber::ModuleReadOnly) throw;
    ReportReadOnly(prompts, QStringLiteral("Remove Procedure"), {NameOf(removed.module)});
    return std::nullopt;
  }
  return removed;
}

bool SortComponentCommand(ide::Vbe& vbe, controls::Prompts& prompts, const std::function<void(int, int)>& progress) {
  ide::CodePane* pane = vbe.ActiveCodePane();
  if (!pane || !pane->Module()) return false;
  try {
    const int procedures = int(pane->Module()->Outline().Procedures().size());
    const bool sorted = SortComponent(*pane->Module());
    // The module is written in one replacement; the bar goes one step for each procedure put in its place.
    if (progress) {
      for (int done = 1; done <= procedures; ++done) progress(done, procedures);
    }
    return sorted;
  } catch (const vb::Error& error) {
    if (error.Number() != vb::ErrorNumber::ModuleReadOnly) throw;
    ReportReadOnly(prompts, QStringLiteral("Sort Component"), {NameOf(pane->Module())});
    return false;
  }
}

QString SelectionForLibrary(ide::Vbe& vbe) {
  ide::CodePane* pane = vbe.ActiveCodePane();
  if (!pane || !pane->Module()) return {};
  const ide::CodeModule& module = *pane->Module();
  const ide::CodePane::Selection selection = pane->GetSelection();
  int first = selection.start_line;
  int count = selection.end_line - selection.start_line + 1;
  if (selection.start_line == selection.end_line) std::tie(first, count) = ProcedureRangeAt(module, first);
  first = std::max(1, first);
  count = std::min(count, module.CountOfLines() - first + 1);
  return count > 0 ? module.Lines(first, count) : QString();
}

QString ProcedureCode(ide::Vbe& vbe) {
  ide::CodePane* pane = vbe.ActiveCodePane();
  if (!pane || !pane->Module()) return {};
  const ide::CodeModule& module = *pane->Module();
  const auto [first, count] = ProcedureRangeAt(module, pane->GetSelection().start_line);
  if (first < 1 || count < 2 || first + count - 1 > module.CountOfLines()) return {};
  return module.Lines(first, count);
}

}  // namespace codetools
