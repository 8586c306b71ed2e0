#pragma once
/// Snippet shortcut keys: a key pressed with Alt, Control or Shift while the main window has the keyboard inserts
/// the snip that carries that combination into the active code pane.

#include <QString>
#include <Qt>

#include "codetools/templates.h"
#include "core/settings.h"

namespace codetools {

/// A snip's hot key as the library stores it: "1" or "0" for Alt, Control and Shift, then the key's character
/// (a letter as a capital, a digit; nothing for a key without one, such as the space bar).
QString HotkeyCode(int key, Qt::KeyboardModifiers modifiers);

/// Looks the combination up and inserts its snip into the active pane's module, entering it in the recent list.
/// False when no modifier is held, there is no active pane or library, or no snip carries the combination; a
/// read-only module is told.
bool PressSnipKey(InsertCommand& command, const library::LibraryStore* store, int key, Qt::KeyboardModifiers modifiers,
                  std::array<core::SnipRef, core::kSnipSlotCount>& recent);

}  // namespace codetools
