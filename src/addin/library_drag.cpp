#include "addin/library_drag.h"

#include "navigation/tree_drag.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "tree/node_key.h"

namespace addin {

std::optional<QString> MainTreeDragForLibrary(const navigation::TreeDrag& drag) {
  if (drag.Kind() == navigation::DragSourceKind::None) return std::nullopt;
  if (drag.Kind() != navigation::DragSourceKind::Method) return QString();
  const tree::NodeTarget target = tree::TargetOf(drag.Dragged());
  const ide::CodeModule* module = target.component ? target.component->GetCodeModule() : nullptr;
  if (!module || target.member.isEmpty()) return QString();
  const vb::Procedure* procedure = module->Outline().FindProcedure(target.member, vb::ProcKind::Proc);
  if (!procedure || procedure->end_line < procedure->header.first) return QString();
  return module->Lines(procedure->header.first, procedure->end_line - procedure->header.first + 1);
}

}  // namespace addin
