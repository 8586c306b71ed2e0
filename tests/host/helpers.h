#pragma once
/// What the workbench tests share: prompts that fail the test on a question nobody expected, and running a menu
/// item of the model as an add-in does.

#include <gtest/gtest.h>

#include "platform/controls/prompts.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/vbe.h"

namespace test {

/// Scripted prompts where a question without a fitting answer fails the current test.
class StrictPrompts : public controls::ScriptedPrompts {
 public:
  StrictPrompts() {
    OnUnexpected([](const controls::Asked& asked) {
      ADD_FAILURE() << "unexpected question: " << asked.title.toStdString() << ": " << asked.text.toStdString();
    });
  }
};

/// Runs a menu item of the model's "Menu Bar" as an add-in does: by the captions of the menu, the item and, when
/// given, the sub-menu it lies in, `&` ignored. False when there is no such item or it is disabled.
inline bool RunIdeMenuCommand(ide::Vbe& vbe, const QString& menu, const QString& item, const QString& submenu = {}) {
  ide::CommandBarControl* top = vbe.GetCommandBars().Item(QStringLiteral("Menu Bar")).FindByCaption(menu);
  if (!top || !top->Controls()) return false;
  ide::CommandBar* bar = top->Controls();
  if (!submenu.isEmpty()) {
    ide::CommandBarControl* sub = bar->FindByCaption(submenu);
    if (!sub || !sub->Controls()) return false;
    bar = sub->Controls();
  }
  ide::CommandBarControl* control = bar->FindByCaption(item);
  return control && control->Execute();
}

}  // namespace test
