#include "codetools/insertion.h"

#include <QFile>

#include "codetools/smart_variables.h"
#include "platform/ide/component.h"
#include "platform/vb/error.h"
#include "platform/vb/lexer.h"
#include "platform/vb/module_file.h"

namespace codetools {

void AddToRecent(std::array<core::SnipRef, core::kSnipSlotCount>& recent, const QString& title, qint64 id) {
  for (const core::SnipRef& entry : recent) {
    if (entry.title == title) return;
  }
  for (std::size_t i = recent.size() - 1; i > 0; --i) recent[i] = recent[i - 1];
  recent[0] = {id, title};
}

ide::CodeModule* InsertionModule(ide::Vbe& vbe, Origin origin, const std::optional<SelectedNode>& node,
                                 bool active_pane) {
  if (active_pane || origin == Origin::CodeWindow || !node) {
    ide::CodePane* pane = vbe.ActiveCodePane();
    return pane ? pane->Module() : nullptr;
  }
  if (node->target.pane) return node->target.pane->Module();
  if (node->target.component) return node->target.component->GetCodeModule();
  return nullptr;
}

QStringList TextLines(const QString& text) {
  QStringList lines = ide::SplitCodeText(text);
  if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

namespace {

/// Inserts lines in front of a line (1-based; past the end appends) as one write recorded for Undo Insert.
void InsertAt(InsertCommand& command, ide::CodeModule& module, int line, const QStringList& text) {
  const QStringList lines = module.AllLines();
  const int before = std::clamp(line - 1, 0, int(lines.size()));
  std::vector<WrittenLine> written =
      WriteRewrite(module, 1, int(lines.size()), ApplyInsertions(lines, {{before, text}}));
  command.undo.Begin(InsertKind::Plain);
  command.undo.Add(module, std::move(written));
}

/// The declaration that a snip's smart variables describe: its first procedure header, continuation lines joined;
/// its first line when it declares no procedure.
QString SnipDeclaration(const QString& code) {
  const QStringList lines = ide::SplitCodeText(code);
  const vb::ModuleOutline outline = vb::Outline(lines);
  if (outline.Procedures().empty()) return FirstLine(code);
  const vb::HeaderLines header = outline.Procedures().front().header;
  for (const vb::Statement& statement :
       vb::LogicalStatements(lines.mid(header.first - 1, header.last - header.first + 1))) {
    if (!statement.IsBlank()) return statement.text;
  }
  return FirstLine(code);
}

int PackageLine(const ide::CodeModule& module) {
  return module.Outline().Procedures().empty() ? module.CountOfLines() + 1 : module.CountOfDeclarationLines() + 1;
}

}  // namespace

bool InsertSnip(InsertCommand& command, ide::CodeModule* module, const QString& code, const QString& name) {
  if (!module) return false;
  const SmartContext context = ContextFor(module, name, SnipDeclaration(code),
                                          command.environment.settings.programmers_name, command.environment.now);
  const QString text = ApplySmartVariables(code, command.environment.variables, context);
  ide::CodePane* pane = command.vbe.CodePaneOf(module);
  const int line = pane->GetSelection().end_line;
  InsertAt(command, *module, line, TextLines(text));
  pane->Show();
  return true;
}

bool InsertBlock(InsertCommand& command, ide::CodeModule* module, const QString& block) {
  if (!module || block.isEmpty()) return false;
  ide::CodePane* pane = command.vbe.CodePaneOf(module);
  InsertAt(command, *module, pane->GetSelection().end_line, TextLines(block));
  pane->Show();
  return true;
}

bool InsertPackage(InsertCommand& command, ide::CodeModule* module, const library::LibraryStore& store,
                   qint64 package_id) {
  if (!module) return false;
  const std::vector<library::PackedCode> snips = store.PackedCodeOf(package_id);
  if (snips.empty()) return false;
  QStringList text;
  for (const library::PackedCode& snip : snips) {
    const SmartContext context = ContextFor(module, snip.name, SnipDeclaration(snip.code),
                                            command.environment.settings.programmers_name, command.environment.now);
    text << TextLines(ApplySmartVariables(snip.code, command.environment.variables, context)) << QString();
  }
  InsertAt(command, *module, PackageLine(*module), text);
  command.vbe.CodePaneOf(module)->Show();
  return true;
}

QStringList CodeOfFile(const QString& path, const vb::Codepage& codepage) {
  if (vb::ModuleKindOfPath(path)) return vb::ModuleFile::Read(path, codepage).VisibleLines();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw vb::Error(vb::ErrorNumber::FileNotFound, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
  }
  return TextLines(codepage.Decode(file.readAll()));
}

bool InsertFromFile(InsertCommand& command, const QString& path) {
  ide::CodePane* pane = command.vbe.ActiveCodePane();
  if (!pane || !pane->Module()) return false;
  const QStringList text = CodeOfFile(path, command.vbe.Settings().codepage);
  InsertAt(command, *pane->Module(), PackageLine(*pane->Module()), text);
  pane->Show();
  return true;
}

QString InsertFileFilter() {
  return QStringLiteral(
      "VB Files (*.bas;*.cls;*.ctl;*.dob;*.frm;*.pag;*.txt)|*.bas;*.cls;*.ctl;*.dob;*.frm;*.pag;*.txt|Modules "
      "(*.bas)|*.bas|Class Modules (*.cls)|*.cls|User Controls (*.ctl)|*.ctl|User Documents (*.dob)|*.dob|Forms "
      "(*.frm)|*.frm|Property Pages (*.pag)|*.pag|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
}

}  // namespace codetools
