#pragma once
/// One run of the workbench as the program makes it: the settings, the object model, the prompts, the printer and
/// the main window, built in that order and torn down in reverse. The program and the test driver both start here,
/// so that the driver tries exactly what a user gets.

#include <QSettings>
#include <memory>

#include "host/main_window.h"
#include "host/window_places.h"
#include "host/workbench_settings.h"
#include "platform/controls/printer.h"
#include "platform/controls/prompts.h"
#include "platform/ide/vbe.h"

namespace host {

/// Names the application, picks the icon theme and the window icon; once, after the QApplication is made.
void PrepareApplication(const QString& version);

/// What the object model takes from the settings: templates, library folder, code page, make and start commands.
ide::VbeSettings ModelSettings(const QSettings& settings);

class Session {
 public:
  /// Whether the window's places are read at the start and kept at the end.
  enum class Places { Remember, Forget };

  /// `prompts` answers every question; none: the desktop's dialogs, owned by the main window.
  explicit Session(std::unique_ptr<controls::Prompts> prompts = nullptr, Places places = Places::Remember);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// The workbench's own settings: the user's configuration, or plexwork.ini in $PLEXWORK_HOME when that is set.
  WorkbenchSettings& Settings() { return settings_; }
  ide::Vbe& Vbe() { return vbe_; }
  controls::Prompts& Prompts() const { return *prompts_; }
  controls::Printer& Printer() { return printer_; }
  MainWindow& Window() const { return *window_; }

  /// Puts the window where it was last and shows it.
  void Show();
  /// Opens a project or group as File > Open Project does; false, after telling the user, when nothing opened.
  bool Open(const QString& path);

 private:
  // The window, made last, goes first: it holds the prompts and the model.
  WorkbenchSettings settings_;
  /// Every window of the run opens on its screen, and the dialogs' sizes are kept while places are remembered.
  WindowPlaces window_places_;
  ide::Vbe vbe_;
  std::unique_ptr<controls::Prompts> prompts_;
  controls::Printer printer_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace host
