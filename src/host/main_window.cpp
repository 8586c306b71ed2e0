#include "host/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "host/code_editor.h"
#include "host/command_bar_view.h"
#include "host/dock_tab_titles.h"
#include "host/document_area.h"
#include "host/project_explorer.h"
#include "host/properties_view.h"
#include "host/workbench_options.h"
#include "platform/ide/project.h"
#include "platform/vb/error.h"

namespace host {

namespace {
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kStateKey = QStringLiteral("window/state");
const char kSizePending[] = "plexwork_size_pending";
const QString kMakeCommandKey = QStringLiteral("build/make_command");
const QString kStartCommandKey = QStringLiteral("build/start_command");
}  // namespace

MainWindow::MainWindow(ide::Vbe& vbe, controls::Prompts& prompts, WorkbenchSettings* settings, QWidget* parent)
    : QMainWindow(parent), vbe_(vbe), settings_(settings), workbench_(vbe, prompts), dialogs_(this, workbench_) {
  setObjectName(QStringLiteral("MainWindow"));
  workbench_.SetDialogs(&dialogs_);
  menus_ = std::make_unique<IdeMenus>(workbench_);
  const ErrorSink errors = [this](const QString& title, const QString& text) { ShowError(title, text); };

  documents_ = new DocumentArea(vbe_, errors, this);
  setCentralWidget(documents_);
  ide::CommandBars& bars = vbe_.GetCommandBars();
  CommandBarView::ForMenuBar(bars.Item(QStringLiteral("Menu Bar")), menuBar(), errors);
  auto* standard = new QToolBar(QStringLiteral("Standard"), this);
  standard->setObjectName(QStringLiteral("StandardToolBar"));
  addToolBar(standard);
  CommandBarView::ForToolBar(bars.Item(QStringLiteral("Standard")), standard, errors);
  BuildDocks();
  new DockTabTitles(*this);
  BindWindowCommands();
  statusBar();

  connect(&vbe_, &ide::Vbe::ProjectAdded, this, &MainWindow::UpdateTitle);
  connect(&vbe_, &ide::Vbe::ProjectRemoved, this, &MainWindow::UpdateTitle, Qt::QueuedConnection);
  connect(&vbe_, &ide::Vbe::ProjectChanged, this, &MainWindow::UpdateTitle);
  connect(&vbe_, &ide::Vbe::ComponentChanged, this, &MainWindow::UpdateTitle);
  connect(&vbe_, &ide::Vbe::ProjectActivated, this, &MainWindow::UpdateTitle);
  connect(&vbe_, &ide::Vbe::ProjectRenamed, this, &MainWindow::UpdateTitle);
  connect(&workbench_, &Workbench::ProjectsReplaced, this, &MainWindow::UpdateTitle);
  connect(&vbe_, &ide::Vbe::WindowsChanged, this, &MainWindow::SyncToolWindows);
  UpdateTitle();
  resize(1100, 720);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildDocks() {
  const ErrorSink errors = [this](const QString& title, const QString& text) { ShowError(title, text); };
  explorer_ = new ProjectExplorer(vbe_, this);
  explorer_dock_ = new QDockWidget(QStringLiteral("Project"), this);
  explorer_dock_->setObjectName(QStringLiteral("ProjectDock"));
  explorer_dock_->setWidget(explorer_);
  addDockWidget(Qt::RightDockWidgetArea, explorer_dock_);

  properties_ = new PropertiesView(vbe_, errors, this);
  properties_dock_ = new QDockWidget(QStringLiteral("Properties"), this);
  properties_dock_->setObjectName(QStringLiteral("PropertiesDock"));
  properties_dock_->setWidget(properties_);
  addDockWidget(Qt::RightDockWidgetArea, properties_dock_);
  splitDockWidget(explorer_dock_, properties_dock_, Qt::Vertical);

  // The model's IDE windows follow the docks' visibility.
  const auto follow = [this](QDockWidget* dock, ide::WindowType type) {
    if (ide::Window* window = vbe_.IdeWindow(type)) {
      FollowGeometry(dock, window);
      connect(dock, &QDockWidget::visibilityChanged, window, [window, dock] { window->SetVisible(dock->isVisible()); });
      connect(window, &ide::Window::Changed, dock, [window, dock] {
        if (window->Visible() != dock->isVisible()) dock->setVisible(window->Visible());
      });
    }
  };
  follow(explorer_dock_, ide::WindowType::ProjectWindow);
  follow(properties_dock_, ide::WindowType::PropertyWindow);
}

QWidget* MainWindow::FocusedEditor() const { return qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()); }

void MainWindow::BindWindowCommands() {
  menus_->SetHandler(Command::Exit, [this] { close(); });
  const auto edit = [this](void (QPlainTextEdit::*member)()) {
    return [this, member] {
      if (auto* editor = qobject_cast<QPlainTextEdit*>(FocusedEditor())) (editor->*member)();
    };
  };
  // In a code window, Undo and Redo go by the user's steps; elsewhere Undo takes back the active pane's last edit.
  menus_->SetHandler(Command::Undo, [this] {
    if (auto* editor = qobject_cast<CodeEditor*>(FocusedEditor())) return editor->UndoStep();
    workbench_.Undo();
  });
  menus_->SetHandler(Command::Redo, [this] {
    if (auto* editor = qobject_cast<CodeEditor*>(FocusedEditor())) editor->RedoStep();
  });
  menus_->SetHandler(Command::Cut, edit(&QPlainTextEdit::cut));
  menus_->SetHandler(Command::Copy, edit(&QPlainTextEdit::copy));
  menus_->SetHandler(Command::Paste, edit(&QPlainTextEdit::paste));
  menus_->SetHandler(Command::ProjectExplorer, [this] {
    explorer_dock_->show();
    explorer_dock_->raise();
    explorer_->setFocus();
  });
  menus_->SetHandler(Command::PropertiesWindow, [this] {
    properties_dock_->show();
    properties_dock_->raise();
    properties_->setFocus();
  });
  menus_->SetHandler(Command::Cascade, [this] { documents_->cascadeSubWindows(); });
  menus_->SetHandler(Command::TileHorizontally, [this] { documents_->tileSubWindows(); });
  menus_->SetHandler(Command::TileVertically, [this] { documents_->tileSubWindows(); });
  menus_->SetHandler(Command::WorkbenchOptions, [this] { ShowOptions(); });
  menus_->SetHandler(Command::HelpContents, [this] { help_.Show(); });
  menus_->SetHandler(Command::HelpOnWindow, [this] { help_.ShowForFocus(); });
  menus_->SetHandler(Command::About, [this] {
    workbench_.Prompts().Tell(
        QStringLiteral("Orvane Plexwork+ Workbench %1\n\nOpens Visual Basic 6 projects and groups, and hosts the "
                       "Plexwork add-in.")
            .arg(QApplication::applicationVersion()),
        controls::Icon::Information, QStringLiteral("About Plexwork Workbench"));
  });
}

void MainWindow::ShowOptions() {
  ide::VbeSettings model = vbe_.Settings();
  WorkbenchOptionsDialog dialog({model.make_command, model.start_command}, workbench_.Prompts(), this);
  if (workbench_.Prompts().Exec(dialog) != QDialog::Accepted) return;
  const BuildPrograms programs = dialog.Programs();
  model.make_command = programs.make;
  model.start_command = programs.start;
  vbe_.SetSettings(model);
  if (settings_) {
    settings_->Values().setValue(kMakeCommandKey, programs.make);
    settings_->Values().setValue(kStartCommandKey, programs.start);
    SaveSettings(QStringLiteral("Workbench Options"));
  }
}

void MainWindow::SaveSettings(const QString& title) {
  try {
    settings_->Save();
  } catch (const vb::Error& error) {
    // The values stay in memory and are tried again at the next save; the file is as it was.
    workbench_.Prompts().Tell(error.Description(), controls::Icon::Exclamation, title);
  }
}

void MainWindow::ShowError(const QString& title, const QString& text) { workbench_.ReportError(title, text); }

void MainWindow::UpdateTitle() {
  QString name;
  if (!vbe_.GroupFileName().isEmpty() && vbe_.Projects().size() > 1) {
    name = QFileInfo(vbe_.GroupFileName()).completeBaseName();
  } else if (ide::Project* project = vbe_.ActiveProject()) {
    name = project->Name();
  } else if (vbe_.Projects().size() == 1) {
    name = vbe_.Projects().front()->Name();
  }
  const bool dirty = workbench_.HasUnsavedWork();
  setWindowTitle(name.isEmpty() ? QStringLiteral("Plexwork Workbench")
                                : QStringLiteral("%1%2 - Plexwork Workbench").arg(name, dirty ? u"*" : u""));
}

QDockWidget* MainWindow::DockFor(ide::Window* tool_window) {
  if (!tool_window || tool_window->Type() != ide::WindowType::ToolWindow) return nullptr;
  if (const auto found = tool_docks_.find(tool_window); found != tool_docks_.end()) return found->second;
  auto* dock = new QDockWidget(tool_window->Caption(), this);
  // The class's id names the dock, so that its place is remembered across runs.
  dock->setObjectName(tool_window->objectName().isEmpty() ? tool_window->Caption() : tool_window->objectName());
  // The first tool window stands beside the code, as a tree does; the others lie below it, tabbed together, as
  // the IDE's own output windows do, so that none of them cuts the code windows in half.
  QDockWidget* below = nullptr;
  bool beside_taken = false;
  for (const auto& [window, other] : tool_docks_) {
    if (dockWidgetArea(other) == Qt::LeftDockWidgetArea) beside_taken = true;
    if (dockWidgetArea(other) == Qt::BottomDockWidgetArea && !below) below = other;
  }
  const Qt::DockWidgetArea area = beside_taken ? Qt::BottomDockWidgetArea : Qt::LeftDockWidgetArea;
  addDockWidget(area, dock);
  if (below) tabifyDockWidget(below, dock);
  dock->setVisible(tool_window->Visible());
  tool_docks_[tool_window] = dock;
  FollowGeometry(dock, tool_window);
  // Linked into the main window's frame, the window is docked; unlinked, it floats on its own. Only a change of the
  // link moves it, never the user's own drag.
  const auto follow_link = [dock](bool linked) {
    // Taken back into the frame the dock is hidden on the way; an open window stays open.
    const bool open = !dock->isHidden();
    dock->setFloating(!linked);
    if (open) dock->show();
  };
  follow_link(tool_window->LinkedWindowFrame() != nullptr);
  connect(tool_window, &ide::Window::Changed, dock,
          [tool_window, dock, follow_link, linked = tool_window->LinkedWindowFrame() != nullptr]() mutable {
            dock->setWindowTitle(tool_window->Caption());
            if (dock->isHidden() == tool_window->Visible()) dock->setVisible(tool_window->Visible());
            if (const bool now = tool_window->LinkedWindowFrame() != nullptr; now != linked) {
              linked = now;
              follow_link(linked);
            }
          });
  // A dock behind another's tab is still open; only one that is closed hides its window.
  connect(dock, &QDockWidget::visibilityChanged, tool_window,
          [tool_window, dock] { tool_window->SetVisible(!dock->isHidden()); });
  connect(tool_window, &ide::Window::FrontRequested, dock, [dock] {
    dock->show();
    dock->raise();
  });
  connect(tool_window, &QObject::destroyed, this, [this, tool_window, dock] {
    tool_docks_.erase(tool_window);
    dock->deleteLater();
  });
  // A dock whose place was not remembered gets a useful size once its window is in it.
  dock->setProperty(kSizePending, !(settings_ && restoreDockWidget(dock)));
  return dock;
}

void MainWindow::SetToolWindowWidget(ide::Window* tool_window, QWidget* widget) {
  QDockWidget* dock = DockFor(tool_window);
  if (!dock) return;
  dock->setWidget(widget);
  if (!dock->property(kSizePending).toBool()) return;
  dock->setProperty(kSizePending, false);
  // A third of the window's width beside the code, two fifths of its height below it.
  QTimer::singleShot(0, dock, [this, dock] {
    if (dockWidgetArea(dock) == Qt::LeftDockWidgetArea) {
      resizeDocks({dock}, {std::max(260, width() / 3)}, Qt::Horizontal);
    } else if (dockWidgetArea(dock) == Qt::BottomDockWidgetArea) {
      resizeDocks({dock}, {std::max(200, height() * 2 / 5)}, Qt::Vertical);
    }
  });
}

void MainWindow::SyncToolWindows() {
  for (ide::Window* window : vbe_.Windows()) {
    if (window->Type() == ide::WindowType::ToolWindow) DockFor(window);
  }
}

void MainWindow::RestorePlaces() {
  if (!settings_) return;
  restoreGeometry(settings_->Values().value(kGeometryKey).toByteArray());
  restoreState(settings_->Values().value(kStateKey).toByteArray());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!workbench_.ConfirmDiscard()) {
    event->ignore();
    return;
  }
  if (settings_) {
    settings_->Values().setValue(kGeometryKey, saveGeometry());
    settings_->Values().setValue(kStateKey, saveState());
    SaveSettings(QStringLiteral("Plexwork Workbench"));
  }
  for (QMdiSubWindow* sub : documents_->subWindowList()) sub->close();
  vbe_.CloseAll();
  event->accept();
}

}  // namespace host
