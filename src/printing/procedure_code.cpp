#include "printing/procedure_code.h"

#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "tree/node_key.h"

namespace printing {

std::optional<ProcedureCode> ProcedureCodeOf(const ide::CodeModule& module, const QString& name,
                                             vb::ProcKind accessor) {
  if (name.isEmpty()) return std::nullopt;
  const int start = tree::CodeLocator::ProcLine(module, name, accessor);
  if (start < 1) return std::nullopt;
  const int count = tree::CodeLocator::CountProcLines(module, start, name, accessor);
  if (count < 1 || start + count - 1 > module.CountOfLines()) return std::nullopt;
  ProcedureCode code;
  code.text = module.Lines(start, count);
  const ide::Component* component = module.Parent();
  if (component && component->Collection()) code.project = component->Collection()->Name();
  return code;
}

std::optional<ProcedureCode> FindProcedureCode(const tree::CodeLocator& locator, const controls::NodeHandle& selected,
                                               bool from_code_window) {
  if (!selected || from_code_window) {
    const std::optional<tree::CurrentProcedure> current = locator.Current();
    if (!current || !current->module) return std::nullopt;
    return ProcedureCodeOf(*current->module, current->name, current->accessor);
  }
  const tree::NodeTarget target = tree::TargetOf(selected);
  if (!target.component || target.member.isEmpty()) return std::nullopt;
  const ide::CodeModule* module = target.component->GetCodeModule();
  if (!module) return std::nullopt;
  return ProcedureCodeOf(*module, target.member, target.accessor);
}

}  // namespace printing
