#pragma once
/// The code and designer windows of the model as sub-windows of one area: a window that the model shows gets an
/// editor or a designer view, activating, minimising, restoring and closing go both ways.

#include <QMdiArea>
#include <QPointer>
#include <map>

#include "host/command_bar_view.h"
#include "platform/ide/vbe.h"

class QMdiSubWindow;

namespace host {

class CodeEditor;
class DesignerView;

/// Keeps the model window's size and place (`Geometry`) that of the widget which shows it, in pixels, as the widget
/// is moved, resized and shown.
void FollowGeometry(QWidget* widget, ide::Window* window);

class DocumentArea : public QMdiArea {
  Q_OBJECT
 public:
  DocumentArea(ide::Vbe& vbe, ErrorSink errors, QWidget* parent = nullptr);

  /// The sub-window that shows a model window; none when it is not shown.
  QMdiSubWindow* SubWindowOf(const ide::Window* window) const;
  CodeEditor* EditorOf(const ide::Component* component) const;
  DesignerView* DesignerOf(const ide::Component* component) const;

 private:
  void Sync();
  void Show(ide::Window* window);
  void OnModelWindowChanged(ide::Window* window);
  void OnSubWindowActivated(QMdiSubWindow* sub);

  ide::Vbe& vbe_;
  ErrorSink errors_;
  std::map<const ide::Window*, QPointer<QMdiSubWindow>> subs_;
  bool syncing_ = false;
};

}  // namespace host
