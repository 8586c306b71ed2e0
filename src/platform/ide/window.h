#pragma once
/// The IDE's windows as the object model sees them: their caption, kind, visibility, state and place. The workbench
/// shows them; the model only keeps and announces their state.

#include <QObject>
#include <QPointer>
#include <QRect>

#include "platform/ide/component.h"
#include "platform/ide/kinds.h"

namespace ide {

class Vbe;
class CodeModule;

class Window : public QObject {
  Q_OBJECT
 public:
  Window(Vbe* vbe, WindowType type, QString caption);

  WindowType Type() const { return type_; }
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  WindowState State() const { return state_; }
  void SetState(WindowState state);
  QRect Geometry() const { return geometry_; }
  void SetGeometry(const QRect& geometry);
  /// The frame that this window is docked into, if any.
  Window* LinkedWindowFrame() const { return frame_; }
  void SetLinkedWindowFrame(Window* frame) { frame_ = frame; }

  /// Shows the window and makes it the active one.
  void SetFocus();
  /// Shows the window in front of those it shares its place with, without making it the active one.
  void BringToFront();
  /// Hides a window; a code or designer window is taken off the IDE's list of windows.
  void Close();

  /// The component whose code or designer this window shows; none for the IDE's own windows.
  Component* Owner() const { return owner_.data(); }
  void SetOwner(Component* owner) { owner_ = owner; }

 Q_SIGNALS:
  void Changed();
  /// Asked by `BringToFront`: the window is to be shown in front.
  void FrontRequested();

 private:
  Vbe* vbe_;
  WindowType type_;
  QString caption_;
  bool visible_ = false;
  WindowState state_ = WindowState::Normal;
  QRect geometry_;
  QPointer<Window> frame_;
  QPointer<Component> owner_;
};

/// A code window's view of its module: the lines at the top, the selection, and the view mode.
class CodePane : public QObject {
  Q_OBJECT
 public:
  struct Selection {
    int start_line = 1;
    int start_column = 1;
    int end_line = 1;
    int end_column = 1;
    friend bool operator==(const Selection&, const Selection&) = default;
  };

  CodePane(Vbe* vbe, CodeModule* module, Window* window);

  CodeModule* Module() const { return module_; }
  Window* GetWindow() const { return window_; }
  Selection GetSelection() const { return selection_; }
  /// Clamps to the module's lines; error 5 when the start lies after the end.
  void SetSelection(int start_line, int start_column, int end_line, int end_column);
  int TopLine() const { return top_line_; }
  void SetTopLine(int line);
  CodePaneView View() const { return view_; }
  void SetView(CodePaneView view);
  /// Shows the code window and makes this the active pane.
  void Show();

 Q_SIGNALS:
  void SelectionChanged();
  void TopLineChanged();

 private:
  Vbe* vbe_;
  CodeModule* module_;
  Window* window_;
  Selection selection_;
  int top_line_ = 1;
  CodePaneView view_ = CodePaneView::FullModule;
};

}  // namespace ide
