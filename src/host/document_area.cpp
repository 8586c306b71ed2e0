#include "host/document_area.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QScrollArea>

#include "host/code_editor.h"
#include "host/designer_view.h"
#include "host/window_places.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"

namespace host {

namespace {

/// A sub-window that tells the model when the user closes it.
class DocumentWindow : public QMdiSubWindow {
 public:
  DocumentWindow(ide::Window* window, QWidget* parent) : QMdiSubWindow(parent), window_(window) {
    setAttribute(Qt::WA_DeleteOnClose);
  }
  ide::Window* Model() const { return window_; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    setProperty("closing", true);  // it deletes itself; the area must not close it again
    if (window_) {
      ide::Window* window = window_;
      window_ = nullptr;
      window->Close();
    }
    QMdiSubWindow::closeEvent(event);
  }

 private:
  QPointer<ide::Window> window_;
};

class GeometryFollower : public QObject {
 public:
  GeometryFollower(QWidget* widget, ide::Window* window) : QObject(widget), widget_(widget), window_(window) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == widget_ && window_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
      window_->SetGeometry(widget_->geometry());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* widget_;
  QPointer<ide::Window> window_;
};

}  // namespace

void FollowGeometry(QWidget* widget, ide::Window* window) {
  if (widget && window) new GeometryFollower(widget, window);
}

DocumentArea::DocumentArea(ide::Vbe& vbe, ErrorSink errors, QWidget* parent)
    : QMdiArea(parent), vbe_(vbe), errors_(std::move(errors)) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(&vbe_, &ide::Vbe::WindowsChanged, this, &DocumentArea::Sync);
  connect(&vbe_, &ide::Vbe::ActiveWindowChanged, this, [this](ide::Window* window) {
    if (window && !syncing_) Show(window);
  });
  connect(this, &QMdiArea::subWindowActivated, this, &DocumentArea::OnSubWindowActivated);
  Sync();
}

QMdiSubWindow* DocumentArea::SubWindowOf(const ide::Window* window) const {
  const auto found = subs_.find(window);
  return found == subs_.end() ? nullptr : found->second.data();
}

CodeEditor* DocumentArea::EditorOf(const ide::Component* component) const {
  for (const auto& [window, sub] : subs_) {
    if (sub && window->Owner() == component && window->Type() == ide::WindowType::CodeWindow) {
      return qobject_cast<CodeEditor*>(sub->widget());
    }
  }
  return nullptr;
}

DesignerView* DocumentArea::DesignerOf(const ide::Component* component) const {
  for (const auto& [window, sub] : subs_) {
    if (sub && window->Owner() == component && window->Type() == ide::WindowType::Designer) {
      auto* scroll = qobject_cast<QScrollArea*>(sub->widget());
      return scroll ? qobject_cast<DesignerView*>(scroll->widget()) : nullptr;
    }
  }
  return nullptr;
}

void DocumentArea::Sync() {
  // Windows the model gave up: their sub-windows go.
  for (auto it = subs_.begin(); it != subs_.end();) {
    if (!it->second) {
      it = subs_.erase(it);
      continue;
    }
    const auto windows = vbe_.Windows();
    if (std::find(windows.begin(), windows.end(), it->first) == windows.end()) {
      QPointer<QMdiSubWindow> sub = it->second;
      it = subs_.erase(it);
      if (sub && !sub->property("closing").toBool()) sub->close();
      continue;
    }
    ++it;
  }
}

void DocumentArea::Show(ide::Window* window) {
  if (window->Type() != ide::WindowType::CodeWindow && window->Type() != ide::WindowType::Designer) return;
  ide::Component* component = window->Owner();
  if (!component) return;
  QMdiSubWindow* sub = SubWindowOf(window);
  if (!sub) {
    QWidget* content = nullptr;
    ide::CommandBars& bars = vbe_.GetCommandBars();
    if (window->Type() == ide::WindowType::CodeWindow) {
      if (!component->GetCodeModule()) return;
      content = new CodeEditor(vbe_.CodePaneOf(component->GetCodeModule()), bars.Find(QStringLiteral("Code Window")),
                               errors_);
    } else {
      if (!component->GetDesigner()) return;
      auto* scroll = new QScrollArea;
      scroll->setBackgroundRole(QPalette::Mid);
      scroll->setWidget(new DesignerView(component->GetDesigner(), bars.Find(QStringLiteral("Controls")), errors_));
      content = scroll;
    }
    auto* document = new DocumentWindow(window, this);
    document->setWidget(content);
    document->setWindowTitle(window->Caption());
    document->setWindowIcon(QIcon::fromTheme(
        window->Type() == ide::WindowType::CodeWindow ? QStringLiteral("text-x-generic") : QStringLiteral("window")));
    addSubWindow(document);
    subs_[window] = document;
    connect(window, &ide::Window::Changed, this, [this, window] { OnModelWindowChanged(window); });
    connect(document, &QMdiSubWindow::windowStateChanged, this,
            [this, tracked = QPointer<ide::Window>(window)](Qt::WindowStates, Qt::WindowStates now) {
              if (!tracked || syncing_) return;
              syncing_ = true;
              tracked->SetState(now.testFlag(Qt::WindowMinimized)   ? ide::WindowState::Minimized
                                : now.testFlag(Qt::WindowMaximized) ? ide::WindowState::Maximized
                                                                    : ide::WindowState::Normal);
              syncing_ = false;
            });
    const QRect stored = window->Geometry();
    if (stored.isValid()) {
      document->setGeometry(stored);
    } else {
      document->resize(QSize(640, 420).boundedTo(size() * 0.9).expandedTo(QSize(320, 200)));
    }
    FollowGeometry(document, window);
    sub = document;
  }
  syncing_ = true;
  // Inside the area, title bar and buttons too, however large the text is set or however small the area has become
  // since the window's place was remembered.
  if (!sub->isMaximized() && !sub->isMinimized()) sub->setGeometry(FitOnScreen(sub->geometry(), viewport()->rect()));
  sub->show();
  if (window->State() == ide::WindowState::Minimized) window->SetState(ide::WindowState::Normal);
  setActiveSubWindow(sub);
  sub->widget()->setFocus();
  syncing_ = false;
}

void DocumentArea::OnModelWindowChanged(ide::Window* window) {
  QMdiSubWindow* sub = SubWindowOf(window);
  if (!sub || syncing_) return;
  syncing_ = true;
  sub->setWindowTitle(window->Caption());
  if (!window->Visible()) {
    sub->hide();
  } else {
    switch (window->State()) {
      case ide::WindowState::Minimized:
        if (!sub->isMinimized()) sub->showMinimized();
        break;
      case ide::WindowState::Maximized:
        if (!sub->isMaximized()) sub->showMaximized();
        break;
      case ide::WindowState::Normal:
        if (sub->isMinimized() || sub->isMaximized() || !sub->isVisible()) sub->showNormal();
        break;
    }
  }
  syncing_ = false;
}

void DocumentArea::OnSubWindowActivated(QMdiSubWindow* sub) {
  if (syncing_ || !sub) return;
  auto* document = dynamic_cast<DocumentWindow*>(sub);
  if (!document || !document->Model()) return;
  syncing_ = true;
  ide::Window* window = document->Model();
  window->SetState(sub->isMinimized()   ? ide::WindowState::Minimized
                   : sub->isMaximized() ? ide::WindowState::Maximized
                                        : ide::WindowState::Normal);
  vbe_.SetActiveWindow(window);
  syncing_ = false;
}

}  // namespace host
