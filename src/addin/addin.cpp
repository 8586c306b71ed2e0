#include "addin/addin.h"

#include <QEvent>
#include <QWidget>

#include "addin/library_drag.h"
#include "library/window/code_library_window.h"
#include "tasks/tasks_window.h"

namespace addin {

namespace {

/// Calls back when the watched window is asked to close; the window itself decides whether it does.
class CloseWatcher : public QObject {
 public:
  explicit CloseWatcher(std::function<void()> closing) : closing_(std::move(closing)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) closing_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> closing_;
};

}  // namespace

Addin::Addin(ide::Vbe& vbe, controls::Prompts& prompts, Dock dock, controls::Printer* printer)
    : store_(std::make_unique<core::SettingsStore>()),
      connect_(std::make_unique<core::Connect>(vbe, prompts, *store_)) {
  core::WindowHost host;
  host.make_main = [this, printer]() -> QWidget* {
    auto* document = new DocOrvanePlexwork(*connect_, nullptr, printer);
    main_ = document;
    return document;
  };
  host.make_library = [this]() -> QWidget* {
    auto* window = new library::CodeLibraryWindow(*connect_);
    // The library's Insert commands write through the main window's code tools, which keep the undo record.
    window->SetInsertHook([this](library::ShownKind kind, const QString& text, const QString& name, qint64 id) {
      if (!main_) return -3;
      return main_->CodeTools().InsertFromLibrary(int(kind), text, name, id);
    });
    // A method dragged from the main tree arrives as its own code, whole.
    window->SetMainTreeDrag([this]() -> std::optional<QString> {
      if (!main_) return std::nullopt;
      return MainTreeDragForLibrary(main_->Drag());
    });
    return window;
  };
  host.make_tasks = [this]() -> QWidget* { return new tasks::TasksWindow(*connect_); };
  host.dock = [dock = std::move(dock), this](ide::Window* window, QWidget* document) {
    dock(window, document);
    if (document == main_) main_->Init();
  };
  connect_->SetWindowHost(std::move(host));
}

Addin::~Addin() { Disconnect(); }

void Addin::Connect() {
  if (!connect_->Connected()) connect_->OnConnection(/*ide_running=*/true);
}

void Addin::Disconnect() {
  if (connect_->Connected()) connect_->OnDisconnection();
}

void Addin::WatchClosing(QWidget* workbench) {
  if (!workbench) return;
  close_watcher_ = std::make_unique<CloseWatcher>([this] { connect_->RecordOpenWindows(); });
  workbench->installEventFilter(close_watcher_.get());
}

}  // namespace addin
