#include "platform/ide/window.h"

#include <algorithm>

#include "platform/ide/code_module.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"

namespace ide {

Window::Window(Vbe* vbe, WindowType type, QString caption) : vbe_(vbe), type_(type), caption_(std::move(caption)) {}

void Window::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Q_EMIT Changed();
}

void Window::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Q_EMIT Changed();
}

void Window::SetState(WindowState state) {
  if (state == state_) return;
  state_ = state;
  Q_EMIT Changed();
}

void Window::SetGeometry(const QRect& geometry) {
  if (geometry == geometry_) return;
  geometry_ = geometry;
  Q_EMIT Changed();
}

void Window::SetFocus() {
  SetVisible(true);
  if (state_ == WindowState::Minimized) SetState(WindowState::Normal);
  vbe_->SetActiveWindow(this);
}

void Window::BringToFront() {
  SetVisible(true);
  Q_EMIT FrontRequested();
}

void Window::Close() {
  SetVisible(false);
  if (type_ == WindowType::CodeWindow || type_ == WindowType::Designer) vbe_->ForgetWindow(this);
}

CodePane::CodePane(Vbe* vbe, CodeModule* module, Window* window) : vbe_(vbe), module_(module), window_(window) {}

void CodePane::SetSelection(int start_line, int start_column, int end_line, int end_column) {
  if (start_line > end_line || (start_line == end_line && start_column > end_column)) {
    throw vb::Error(vb::ErrorNumber::InvalidProcedureCall, QStringLiteral("The selection ends before it starts"));
  }
  const int last = std::max(1, module_->CountOfLines());
  Selection selection{std::clamp(start_line, 1, last), std::max(1, start_column), std::clamp(end_line, 1, last),
                      std::max(1, end_column)};
  if (selection == selection_) return;
  selection_ = selection;
  Q_EMIT SelectionChanged();
}

void CodePane::SetTopLine(int line) {
  line = std::clamp(line, 1, std::max(1, module_->CountOfLines()));
  if (line == top_line_) return;
  top_line_ = line;
  Q_EMIT TopLineChanged();
}

void CodePane::SetView(CodePaneView view) { view_ = view; }

void CodePane::Show() {
  window_->SetFocus();
  vbe_->SetActiveCodePane(this);
}

}  // namespace ide
