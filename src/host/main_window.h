#pragma once
/// The workbench's main window: the model's menu bar and "Standard" bar, the code and designer windows, the project
/// explorer and Properties window, and the docks of add-ins' tool windows. Its places are remembered between runs.
/// An add-in reaches it only through the object model and the seam below.

#include <QMainWindow>
#include <map>
#include <memory>

#include "host/dialogs.h"
#include "host/help_desk.h"
#include "host/ide_menus.h"
#include "host/workbench.h"
#include "host/workbench_settings.h"

class QDockWidget;

namespace host {

class DocumentArea;
class ProjectExplorer;
class PropertiesView;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  /// `prompts` answers every question the window asks; `settings` keeps its places (none: nothing kept).
  /// The settings are written when the window closes and when the workbench's options change; a failure is told.
  MainWindow(ide::Vbe& vbe, controls::Prompts& prompts, WorkbenchSettings* settings, QWidget* parent = nullptr);
  ~MainWindow() override;

  ide::Vbe& Vbe() const { return vbe_; }
  Workbench& Commands() { return workbench_; }
  HelpDesk& Help() { return help_; }
  IdeMenus& Menus() { return *menus_; }
  DocumentArea* Documents() const { return documents_; }
  ProjectExplorer* Explorer() const { return explorer_; }
  PropertiesView* Properties() const { return properties_; }

  /// The dock that shows a tool window the model created (Vbe::CreateToolWindow); made on first use.
  QDockWidget* DockFor(ide::Window* tool_window);
  /// Puts an add-in's widget into its tool window's dock.
  void SetToolWindowWidget(ide::Window* tool_window, QWidget* widget);

  /// Places and docking as they were when the window last closed.
  void RestorePlaces();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildDocks();
  void BindWindowCommands();
  void ShowError(const QString& title, const QString& text);
  /// The workbench's options: the programs of Make and Start, kept in the settings.
  void ShowOptions();
  /// Writes the settings file, telling under `title` when it cannot be written.
  void SaveSettings(const QString& title);
  void UpdateTitle();
  void SyncToolWindows();
  QWidget* FocusedEditor() const;

  ide::Vbe& vbe_;
  WorkbenchSettings* settings_;
  Workbench workbench_;
  WorkbenchDialogBoxes dialogs_;
  HelpDesk help_;
  std::unique_ptr<IdeMenus> menus_;
  DocumentArea* documents_ = nullptr;
  ProjectExplorer* explorer_ = nullptr;
  PropertiesView* properties_ = nullptr;
  QDockWidget* explorer_dock_ = nullptr;
  QDockWidget* properties_dock_ = nullptr;
  std::map<const ide::Window*, QDockWidget*> tool_docks_;
};

}  // namespace host
