#include "navigation/click_context.h"

#include <algorithm>

namespace navigation {

bool ClickContext::ShowComponentOnClick() const {
  if (On(core::Option::ShowComponentOnSingleClick)) return true;
  return double_click && On(core::Option::ShowComponentOnDoubleClick);
}

void ClickContext::ManagePropertiesWindow(bool show) {
  if (!On(core::Option::AutoManagePropertiesWindow)) return;
  if (ide::Window* window = services_.vbe.IdeWindow(ide::WindowType::PropertyWindow)) window->SetVisible(show);
}

void ClickContext::ShowCodeAtLine(ide::CodePane& pane, int line, std::optional<int> cursor_line) {
  if (ShowComponentOnClick()) pane.Show();
  ManagePropertiesWindow(false);
  // A line that was not found (-1) leaves the view where it is, and the cursor goes to the top.
  if (line >= 1 && pane.View() == ide::CodePaneView::FullModule) pane.SetTopLine(line);
  const int lines = pane.Module() ? std::max(1, pane.Module()->CountOfLines()) : std::max(1, line + 2);
  const int cursor = std::clamp(cursor_line.value_or(line + 2), 1, lines);
  pane.SetSelection(cursor, 1, cursor, 1);
}

void ClickContext::ShowProcedure(ide::CodePane& pane, const QString& name, vb::ProcKind accessor) {
  const ide::CodeModule* module = pane.Module();
  const int line = module ? tree::CodeLocator::GetProcLine(*module, name, accessor) : -1;
  if (line < 1) {
    ShowCodeAtLine(pane, -1);
    return;
  }
  ShowCodeAtLine(pane, line, tree::CodeLocator::CursorLine(*module, name, accessor, line));
}

}  // namespace navigation
