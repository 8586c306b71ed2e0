#include "codetools/formatter.h"

#include "platform/controls/prompts.h"
#include "platform/ide/component.h"
#include "platform/vb/error.h"
#include "tree/code_locator.h"

namespace codetools {

FormatScope ScopeOfNode(const std::optional<SelectedNode>& node) {
  if (!node) return FormatScope::Selection;
  if (!node->target.member.isEmpty()) return FormatScope::Procedure;
  switch (node->kind) {
    // The project and the folders that hang below it stand for the whole project.
    case tree::NodeKind::Project:
    case tree::NodeKind::Favorites:
    case tree::NodeKind::Tasks:
    case tree::NodeKind::ProjectProperties:
    case tree::NodeKind::References:
    case tree::NodeKind::Reference:
    case tree::NodeKind::ReferenceObjects:
    case tree::NodeKind::Files:
    case tree::NodeKind::ComponentFolder:
      return FormatScope::Project;
    // So do a component and its own folders for the component.
    case tree::NodeKind::Component:
      return FormatScope::Component;
    case tree::NodeKind::Controls:
    case tree::NodeKind::Menus:
    case tree::NodeKind::ContainedControls:
    case tree::NodeKind::ComponentProcedures:
    case tree::NodeKind::ComponentProperties:
    case tree::NodeKind::ComponentPropertyList:
    case tree::NodeKind::BinaryContents:
      return node->target.component ? FormatScope::Component : FormatScope::Selection;
    default:
      return FormatScope::Selection;
  }
}

std::pair<int, int> ProcedureRangeAt(const ide::CodeModule& module, int line) {
  const vb::ModuleOutline& outline = module.Outline();
  if (const auto index = outline.ProcedureIndexOfLine(line)) {
    const vb::Procedure& procedure = outline.Procedures()[std::size_t(*index)];
    if (procedure.end_line > 0) {
      return {procedure.header.first, procedure.end_line - procedure.header.first + 1};
    }
  }
  for (const vb::Procedure& procedure : outline.Procedures()) {
    if (procedure.end_line >= line) return {line, procedure.end_line - line + 1};
  }
  return {line, line <= module.CountOfLines() ? 1 : 0};
}

std::pair<int, int> SelectionRange(const ide::CodeModule& module, const ide::CodePane::Selection& selection) {
  if (selection.start_line == selection.end_line) return ProcedureRangeAt(module, selection.start_line);
  const int first = std::max(1, selection.start_line);
  const int last = std::min(selection.end_line - 1, module.CountOfLines());
  return {first, std::max(0, last - first + 1)};
}

namespace {

ide::CodeModule* ModuleOfPane(ide::Vbe& vbe) {
  if (ide::CodePane* pane = vbe.ActiveCodePane()) return pane->Module();
  if (ide::Component* component = vbe.SelectedComponent()) return component->GetCodeModule();
  return nullptr;
}

}  // namespace

std::optional<FormatTarget> ResolveTarget(ide::Vbe& vbe, Origin origin, const std::optional<SelectedNode>& node,
                                          std::optional<FormatScope> scope) {
  FormatTarget target;
  target.scope = scope ? *scope : ScopeOfNode(node);
  const bool from_node = origin == Origin::MainWindow && node;
  switch (target.scope) {
    case FormatScope::Project:
      target.project = from_node && node->target.project ? node->target.project.data() : vbe.ActiveProject();
      if (!target.project) return std::nullopt;
      return target;
    case FormatScope::Component:
      if (from_node) {
        if (node->target.component) target.module = node->target.component->GetCodeModule();
      } else {
        target.module = ModuleOfPane(vbe);
      }
      if (!target.module) return std::nullopt;
      target.count = target.module->CountOfLines();
      return target;
    case FormatScope::Procedure:
      if (from_node) {
        if (!node->target.component || !node->target.component->GetCodeModule()) return std::nullopt;
        target.module = node->target.component->GetCodeModule();
        const int line = tree::CodeLocator::ProcLine(*target.module, node->target.member, node->target.accessor);
        if (line < 1) return std::nullopt;
        std::tie(target.first, target.count) = ProcedureRangeAt(*target.module, line);
      } else {
        target.module = ModuleOfPane(vbe);
        if (!target.module) return std::nullopt;
        const ide::CodePane* pane = vbe.ActiveCodePane();
        const int line = pane && pane->Module() == target.module ? pane->GetSelection().start_line : 1;
        std::tie(target.first, target.count) = ProcedureRangeAt(*target.module, line);
      }
      return target;
    case FormatScope::Selection: {
      ide::CodePane* pane = vbe.ActiveCodePane();
      if (!pane || !pane->Module()) return std::nullopt;
      target.module = pane->Module();
      std::tie(target.first, target.count) = SelectionRange(*target.module, pane->GetSelection());
      return target;
    }
  }
  return std::nullopt;
}

namespace {

QString NameOf(const ide::CodeModule& module) { return module.Parent() ? module.Parent()->Name() : QString(); }

/// Runs the job over one module's lines and writes the result; false when the module cannot be written.
void RunModule(ide::CodeModule& module, int first, int count, const FormatRun& run, FormatResult& result) {
  if (module.IsReadOnly()) {
    result.read_only << NameOf(module);
    return;
  }
  const ModuleRange range{module.AllLines(), module.Outline(), first, count};
  const std::optional<Rewrite> rewrite = run.job(module, range);
  if (!rewrite) return;
  try {
    // A rewrite that only takes lines out writes no line, yet changes the module.
    const bool changes = !rewrite->SameAs(range.RangeLines());
    std::vector<WrittenLine> written = WriteRewrite(module, first, count, *rewrite);
    if (changes) ++result.modules_changed;
    if (!written.empty()) result.writes.push_back({&module, std::move(written)});
  } catch (const vb::Error& error) {
    if (error.Number() != vb::ErrorNumber::ModuleReadOnly) throw;
    result.read_only << NameOf(module);
  }
}

void RunWholeModule(ide::CodeModule& module, const FormatRun& run, FormatResult& result) {
  const int n = module.CountOfLines();
  if (n < 2) return;
  const int first = run.lines == ModuleLines::Whole ? 1 : module.CountOfDeclarationLines() + 1;
  if (first > n) return;
  RunModule(module, first, n - first + 1, run, result);
}

}  // namespace

FormatResult RunFormat(const FormatTarget& target, const FormatRun& run, controls::Prompts& prompts) {
  FormatResult result;
  const QString question = QStringLiteral("Are you sure you want to continue?");
  switch (target.scope) {
    case FormatScope::Project: {
      if (!target.project) return result;
      if (prompts.Ask(QStringLiteral("This command is set to work on the entire project\r\n") + question,
                      controls::Buttons::YesNo, controls::Icon::Question,
                      QStringLiteral("Formatter / Project Scope")) != controls::Answer::Yes) {
        result.declined = true;
        return result;
      }
      std::vector<QPointer<ide::Component>> components;
      for (const auto& component : target.project->Components()) components.emplace_back(component.get());
      const int total = int(components.size());
      for (int i = 0; i < total; ++i) {
        ide::Component* component = components[std::size_t(i)];
        if (component && ide::HasCode(component->Type()) && component->GetCodeModule() &&
            component->LoadError().isEmpty()) {
          RunWholeModule(*component->GetCodeModule(), run, result);
        }
        if (run.progress) run.progress(i + 1, total);
      }
      return result;
    }
    case FormatScope::Component: {
      if (!target.module || target.module->CountOfLines() < 2) return result;
      if (!run.confirmed &&
          prompts.Ask(QStringLiteral("This command is set to work on the entire component\r\n") + question,
                      controls::Buttons::YesNo, controls::Icon::Question,
                      QStringLiteral("Formatter / Component Scope")) != controls::Answer::Yes) {
        result.declined = true;
        return result;
      }
      RunWholeModule(*target.module, run, result);
      if (run.progress) run.progress(1, 1);
      return result;
    }
    case FormatScope::Procedure:
    case FormatScope::Selection: {
      if (!target.module || target.first < 1 || target.count < 1) return result;
      if (target.scope == FormatScope::Procedure && target.count < 2) return result;
      const int count = std::min(target.count, target.module->CountOfLines() - target.first + 1);
      if (count > 0) RunModule(*target.module, target.first, count, run, result);
      if (run.progress) run.progress(1, 1);
      return result;
    }
  }
  return result;
}

void ReportReadOnly(controls::Prompts& prompts, const QString& title, const QStringList& names) {
  if (names.isEmpty()) return;
  const QString text = names.size() == 1 ? QStringLiteral("%1 is read-only and was not changed.").arg(names.front())
                                         : QStringLiteral("These modules are read-only and were not changed:\r\n%1")
                                               .arg(names.join(QStringLiteral("\r\n")));
  prompts.Tell(text, controls::Icon::Exclamation, title);
}

FormatRun TransformRun(FormatOperation operation, const TransformSettings& settings) {
  FormatRun run;
  switch (operation) {
    case FormatOperation::RemoveBlanks:
      run.job = [](ide::CodeModule&, const ModuleRange& range) { return std::optional(RemoveBlankLines(range)); };
      break;
    case FormatOperation::RemoveComments:
      run.job = [](ide::CodeModule&, const ModuleRange& range) { return std::optional(RemoveComments(range)); };
      break;
    case FormatOperation::InsertLineNumbers:
      run.lines = ModuleLines::AfterDeclarations;
      run.job = [numbering = settings.numbering](ide::CodeModule&, const ModuleRange& range) {
        return std::optional(NumberLines(range, numbering));
      };
      break;
    case FormatOperation::RemoveLineNumbers:
      run.lines = ModuleLines::AfterDeclarations;
      run.job = [](ide::CodeModule&, const ModuleRange& range) { return std::optional(RemoveLineNumbers(range)); };
      break;
    case FormatOperation::AutoIndent:
      run.lines = ModuleLines::AfterDeclarations;
      run.job = [indent = settings.indent](ide::CodeModule&, const ModuleRange& range) {
        return std::optional(IndentLines(range, indent));
      };
      break;
  }
  return run;
}

}  // namespace codetools
