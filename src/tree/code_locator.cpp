#include "tree/code_locator.h"

#include <algorithm>

#include "platform/ide/component.h"
#include "platform/vb/lexer.h"

namespace tree {

namespace {

const vb::Procedure* FindAccessor(const vb::ModuleOutline& outline, const QString& name, vb::ProcKind accessor) {
  if (accessor != vb::ProcKind::Proc) return outline.FindProcedure(name, accessor);
  if (const vb::Procedure* procedure = outline.FindProcedure(name, vb::ProcKind::Proc)) return procedure;
  for (const vb::ProcKind kind : {vb::ProcKind::Get, vb::ProcKind::Let, vb::ProcKind::Set}) {
    if (const vb::Procedure* procedure = outline.FindProcedure(name, kind)) return procedure;
  }
  return nullptr;
}

const vb::Declaration* FindDeclaration(const vb::ModuleOutline& outline, const vb::Member& member) {
  for (const vb::Declaration& declaration : outline.Declarations()) {
    if (declaration.line == member.code_location && declaration.name.compare(member.name, Qt::CaseInsensitive) == 0)
      return &declaration;
  }
  return nullptr;
}

}  // namespace

ide::CodePane* CodeLocator::PaneOf(const NodeTarget& target) const {
  if (target.pane) return target.pane;
  if (!target.component) return nullptr;
  ide::CodeModule* module = target.component->GetCodeModule();
  return module ? vbe_.CodePaneOf(module) : nullptr;
}

CodeLocation CodeLocator::Locate(const NodeTarget& target, bool show_pane, std::optional<int> line) {
  CodeLocation location;
  location.pane = PaneOf(target);
  if (!location.pane || !location.pane->Module()) return location;
  ide::CodeModule& module = *location.pane->Module();
  if (target.member.isEmpty() && !line) return location;
  if (!target.member.isEmpty() && control_jump_ && control_jump_(module, target.member)) {
    location.procedure = target.member;
    location.accessor = target.accessor;
    return location;
  }
  location.line = line ? *line : GetProcLine(module, target.member, target.accessor);
  if (location.line < 1) {
    location.line = -1;
    return location;
  }
  location.procedure = target.member;
  location.accessor = target.accessor;
  if (show_pane) location.pane->Show();
  if (location.pane->View() == ide::CodePaneView::FullModule) location.pane->SetTopLine(location.line);
  const int cursor = line ? std::min(location.line + 2, std::max(1, module.CountOfLines()))
                          : CursorLine(module, target.member, target.accessor, location.line);
  location.pane->SetSelection(cursor, 1, cursor, 1);
  return location;
}

int CodeLocator::ProcLine(const ide::CodeModule& module, const QString& name, vb::ProcKind accessor) {
  if (name.isEmpty()) return -1;
  const vb::ModuleOutline& outline = module.Outline();
  const vb::Member* member = outline.FindMember(name);
  if (!member) return -1;
  if (member->type == vb::MemberType::Method || member->type == vb::MemberType::Property) {
    if (const vb::Procedure* procedure = FindAccessor(outline, name, accessor)) return procedure->header.first;
  }
  return std::max(1, member->code_location);
}

int CodeLocator::GetProcLine(const ide::CodeModule& module, const QString& name, vb::ProcKind accessor) {
  if (name.isEmpty()) return -1;
  const vb::ModuleOutline& outline = module.Outline();
  const vb::Member* member = outline.FindMember(name);
  if (!member) return -1;
  const vb::Procedure* procedure = nullptr;
  if (member->type == vb::MemberType::Method || member->type == vb::MemberType::Property) {
    procedure = FindAccessor(outline, name, accessor);
  }
  if (!procedure) return std::max(1, member->code_location);
  const int lines = module.CountOfLines();
  const auto text = [&](int line) { return line >= 1 && line <= lines ? module.Line(line) : QString(); };
  const int start = std::clamp(procedure->start_line, 1, std::max(1, lines));
  if (procedure->kind != vb::ProcKind::Proc) {
    return text(start).isEmpty() ? start + 1 : start;
  }
  // A module that opens with an Option line starts its procedures a line later, unless that line is empty.
  int line = start;
  if (text(1).startsWith(QLatin1String("Option "))) ++line;
  if (text(line).isEmpty()) ++line;
  if (text(line).contains(name)) return line;
  line = start;
  if (text(line).isEmpty() || text(line) == QLatin1String("\t")) ++line;
  return line;
}

int CodeLocator::CursorLine(const ide::CodeModule& module, const QString& name, vb::ProcKind accessor, int line) {
  const int lines = std::max(1, module.CountOfLines());
  const vb::Procedure* procedure = name.isEmpty() ? nullptr : FindAccessor(module.Outline(), name, accessor);
  if (!procedure || line < procedure->start_line || line > procedure->header.first) {
    return std::clamp(line + 2, 1, lines);
  }
  // Headers in other branches of an #If come before the body too.
  int header_end = procedure->header.last;
  for (const vb::HeaderLines& other : procedure->alternative_headers) header_end = std::max(header_end, other.last);
  int cursor = line + 2;
  if (cursor > procedure->header.first) cursor += procedure->header.last - procedure->header.first;
  const int body_first = header_end + 1;
  const int body_last = std::min((procedure->end_line > 0 ? procedure->end_line : procedure->last_line + 1) - 1, lines);
  if (body_first > body_last) return std::clamp(procedure->header.first, 1, lines);
  return std::clamp(cursor, body_first, body_last);
}

int CodeLocator::CountProcLines(const ide::CodeModule& module, int start_line, const QString& name,
                                vb::ProcKind accessor) {
  const vb::ModuleOutline& outline = module.Outline();
  int last = 0;
  if (const vb::Procedure* procedure = FindAccessor(outline, name, accessor)) {
    last = procedure->end_line > 0 ? procedure->end_line : procedure->last_line;
  } else if (const vb::Member* member = outline.FindMember(name)) {
    if (const vb::Declaration* declaration = FindDeclaration(outline, *member)) last = declaration->last_line;
  }
  return last >= start_line ? last - start_line + 1 : 1;
}

std::optional<CurrentProcedure> CodeLocator::Current() const {
  ide::CodePane* pane = vbe_.ActiveCodePane();
  if (!pane || !pane->Module()) return std::nullopt;
  const vb::ProcRef ref = pane->Module()->Outline().ProcOfLine(pane->GetSelection().start_line);
  if (ref.name.isEmpty()) return std::nullopt;
  return CurrentProcedure{pane->Module(), ref.name, ref.kind};
}

FullDeclaration CodeLocator::GetFullDeclaration(const ide::CodeModule& module, int line) {
  FullDeclaration declaration;
  vb::LexState state;
  for (int at = line; at >= 1 && at <= module.CountOfLines(); ++at) {
    const QString& text = module.Line(at);
    state = vb::Tokenize(text, state).next;
    if (!state.continued) {
      declaration.text += text;
      break;
    }
    // Leading blanks go; the "_" goes, and the blank before it stays to part the words.
    QString joined = text.trimmed();
    joined.chop(1);
    declaration.text += joined;
    ++declaration.continuations;
  }
  return declaration;
}

bool CodeLocator::PropertyKindExists(const ide::CodeModule& module, vb::ProcKind accessor, const QString& name) {
  return accessor != vb::ProcKind::Proc && module.Outline().FindProcedure(name, accessor) != nullptr;
}

}  // namespace tree
