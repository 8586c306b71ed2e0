#include "codetools/snip_keys.h"

#include "codetools/insertion.h"
#include "platform/controls/prompts.h"
#include "platform/ide/component.h"
#include "platform/vb/error.h"

namespace codetools {

QString HotkeyCode(int key, Qt::KeyboardModifiers modifiers) {
  QString code;
  code += modifiers & Qt::AltModifier ? u'1' : u'0';
  code += modifiers & Qt::ControlModifier ? u'1' : u'0';
  code += modifiers & Qt::ShiftModifier ? u'1' : u'0';
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) code += QChar(key);
  return code;
}

bool PressSnipKey(InsertCommand& command, const library::LibraryStore* store, int key, Qt::KeyboardModifiers modifiers,
                  std::array<core::SnipRef, core::kSnipSlotCount>& recent) {
  if (!(modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier))) return false;
  ide::CodePane* pane = command.vbe.ActiveCodePane();
  if (!pane || !pane->Module() || !store) return false;
  const std::optional<library::SnipRow> snip = store->FindSnipByHotKey(HotkeyCode(key, modifiers));
  if (!snip) return false;
  try {
    InsertSnip(command, pane->Module(), snip->code, snip->name);
  } catch (const vb::Error& error) {
    if (error.Number() != vb::ErrorNumber::ModuleReadOnly) throw;
    command.environment.prompts.Tell(error.Description(), controls::Icon::Exclamation,
                                     QStringLiteral("Method / AddFunction failed"));
    return false;
  }
  AddToRecent(recent, snip->name, snip->func_id);
  return true;
}

}  // namespace codetools
