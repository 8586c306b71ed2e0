#include "core/connect.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include "core/error_report_dialog.h"
#include "core/master_database.h"
#include "core/settings_store.h"
#include "core/views.h"
#include "platform/controls/prompts.h"
#include "platform/db/error.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/vbe.h"
#include "platform/ide/window.h"
#include "platform/vb/error.h"

namespace core {

namespace {

constexpr ToolWindowInfo kToolWindows[] = {
    {ToolWindow::Main, "Orvane Plexwork+", "OrvanePlexwork.docOrvanePlexwork",
     "{78B5BCC1-161D-436f-9539-183A83615F8B}"},
    {ToolWindow::Tasks, "Tasks", "OrvanePlexwork.docTasks", "{78B5BCC1-161D-436f-9539-183A83615F8C}"},
    {ToolWindow::Library, "Code Library & Template Editor", "OrvanePlexwork.docCodeLibrary",
     "{78B5BCC1-161D-436f-9539-183A83615F8D}"},
};

constexpr int kMenuCommandTries = 10;
const QString kDatabaseFileName = QStringLiteral("OrvanePlexwork+.db");
const QString kHelpFile = QStringLiteral("help/index.html");

}  // namespace

const ToolWindowInfo& InfoOf(ToolWindow window) { return kToolWindows[int(window) - 1]; }

Connect::Connect(ide::Vbe& vbe, controls::Prompts& prompts, SettingsStore& store, QString data_folder, QObject* parent)
    : QObject(parent),
      vbe_(vbe),
      prompts_(prompts),
      store_(store),
      data_folder_(std::move(data_folder)),
      url_opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  error_reporter_ = [this](const ErrorReport& report) {
    ErrorReportDialog dialog(report, settings_.support_mail, url_opener_, prompts_,
                             qobject_cast<QWidget*>(DocumentOf(ToolWindow::Main)));
    dialog.exec();
  };
  // A group opens many projects at once, and a removed project is still listed while it is told: the windows
  // follow once, when the event loop runs again.
  projects_changed_ = new QTimer(this);
  projects_changed_->setSingleShot(true);
  projects_changed_->setInterval(0);
  connect(projects_changed_, &QTimer::timeout, this, &Connect::ProjectsChanged);
  const auto schedule = [this] {
    if (started_) projects_changed_->start();
  };
  connect(&vbe_, &ide::Vbe::ProjectAdded, this, schedule);
  connect(&vbe_, &ide::Vbe::ProjectActivated, this, schedule);
  connect(&vbe_, &ide::Vbe::ProjectRemoved, this, schedule);
  connect(&vbe_, &ide::Vbe::ProjectRenamed, this, schedule);
}

Connect::~Connect() {
  if (connected_) OnDisconnection();
}

// ---------------------------------------------------------------------------------------------------------------
// Life cycle

void Connect::OnConnection(bool ide_running) {
  if (connected_) return;
  connected_ = true;
  if (!vbe_.FindAddin(QString::fromLatin1(kAddinProgId))) {
    vbe_.RegisterAddin({QString::fromLatin1(kAddinProgId), QString::fromLatin1(kAddinDescription), {}, true});
  } else {
    vbe_.FindAddin(QString::fromLatin1(kAddinProgId))->connected = true;
  }
  settings_ = LoadSettings(store_);
  settings_.current_view = settings_.last_view = DefaultViewString(BuiltInView::Default);
  if (ide_running) StartAddIn();
}

void Connect::OnStartupComplete() {
  if (connected_) StartAddIn();
}

void Connect::StartAddIn() {
  if (started_) return;
  started_ = true;
  code_window_bar_built = false;
  AddCommandBarEntries();
  if (settings_.use_toolbar) UpdateToolbar(true);
  // A first run shows the main window whatever was stored.
  if (settings_.startup > 0 || settings_.first_run) Show();
  if (settings_.startup2) ShowTasksWindow();
  if (settings_.startup3) ShowLibWindow(true);
}

void Connect::ProjectsChanged() {
  if (!started_) return;
  UpdateCaptions();
  TasksArgs args;
  CallTasks(int(TasksCall::FillList), args);
}

void Connect::RecordOpenWindows() {
  if (!connected_) return;
  const auto visible = [this](ToolWindow window) {
    const ide::Window* tool = ToolWindowOf(window);
    return tool && tool->Visible() && DocumentOf(window);
  };
  settings_.startup = visible(ToolWindow::Main) ? 1 : 0;
  settings_.startup2 = visible(ToolWindow::Tasks);
  // A library that its E&xit or Close closed has no window; what the command recorded stands.
  if (WindowExists(ToolWindow::Library)) settings_.startup3 = visible(ToolWindow::Library);
  open_windows_recorded_ = true;
}

void Connect::OnDisconnection() {
  if (!connected_) return;
  if (!open_windows_recorded_) RecordOpenWindows();
  open_windows_recorded_ = false;
  projects_changed_->stop();
  layout_suspended = true;
  for (ToolWindow window : {ToolWindow::Main, ToolWindow::Tasks, ToolWindow::Library}) CloseWindow(window);
  RemoveCommandBarEntries();
  CloseDatabase(settings_.options[Option::CompactDatabaseOnExit]);
  settings_.first_run = false;
  SaveSettings();
  if (ide::Window* explorer = vbe_.IdeWindow(ide::WindowType::ProjectWindow)) explorer->SetVisible(true);
  if (ide::Addin* addin = vbe_.FindAddin(QString::fromLatin1(kAddinProgId))) addin->connected = false;
  browser_.clear();
  code_lib_.clear();
  tasks_.clear();
  connected_ = false;
  started_ = false;
}

void Connect::SaveSettings() {
  try {
    core::SaveSettings(settings_, store_);
  } catch (const vb::Error& error) {
    prompts_.Tell(error.Description(), controls::Icon::Exclamation, QStringLiteral("Save Settings"));
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Command-bar entries

ide::CommandBarControl* Connect::AddEntry(const QString& name, bool is_menu, const QString& caption, const QString& tip,
                                          std::function<void()> action) {
  ide::CommandBar* bar = nullptr;
  if (is_menu) {
    ide::CommandBar* menu_bar = vbe_.GetCommandBars().Find(QStringLiteral("Menu Bar"));
    ide::CommandBarControl* menu = menu_bar ? menu_bar->FindByCaption(name) : nullptr;
    bar = menu ? menu->Controls() : nullptr;
  } else {
    bar = vbe_.GetCommandBars().Find(name);
  }
  if (!bar) return nullptr;
  ide::CommandBarControl* control = bar->Add(ide::CommandBarControlType::Button, -1, true);
  control->SetCaption(caption);
  control->SetTag(QString::fromLatin1(kCommandTag));
  control->SetToolTip(tip);
  control->SetFaceIcon(QStringLiteral("view-list-tree"));
  connect(control, &ide::CommandBarControl::Click, this,
          [action = std::move(action)](ide::CommandBarControl*, bool* handled, bool* cancel_default) {
            if (handled && *handled) return;
            if (handled) *handled = true;
            if (cancel_default) *cancel_default = true;
            action();
          });
  entries_.emplace_back(control);
  return control;
}

void Connect::AddCommandBarEntries() {
  const QString tip = QStringLiteral("Show the Orvane Plexwork+ window");
  AddEntry(QStringLiteral("Add-Ins"), true, QStringLiteral("Orvane &Plexwork+"), tip, [this] { Show(); });
  AddEntry(QStringLiteral("View"), true, QStringLiteral("Orvane Plexwork+ &Window"), tip, [this] { Show(); });
  // A window that this build does not make has its entry, disabled.
  if (auto* tasks = AddEntry(QStringLiteral("View"), true, QStringLiteral("Plexwork+ &Tasks"),
                             QStringLiteral("Show the tasks"), [this] { ShowTasksWindow(); })) {
    tasks->SetEnabled(bool(host_.make_tasks));
  }
  if (auto* library = AddEntry(QStringLiteral("View"), true, QStringLiteral("Plexwork+ Code &Library"),
                               QStringLiteral("Show the code library"), [this] { ShowLibWindow(true); })) {
    library->SetEnabled(bool(host_.make_library));
  }
}

void Connect::RemoveCommandBarEntries() {
  for (const QPointer<ide::CommandBarControl>& control : entries_) {
    if (control) control->Delete();
  }
  entries_.clear();
  toolbar_button_.clear();
}

void Connect::UpdateToolbar(bool state) {
  if (state) {
    if (toolbar_button_) {
      toolbar_button_->SetVisible(true);
      return;
    }
    toolbar_button_ = AddEntry(QStringLiteral("Standard"), false, QStringLiteral("Orvane Plexwork+"),
                               QStringLiteral("Orvane Plexwork+"), [this] { Show(); });
  } else if (toolbar_button_) {
    toolbar_button_->SetVisible(false);
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Windows

bool Connect::CreateWindow(ToolWindow window) {
  WindowSlot& slot = Slot(window);
  if (slot.document) return true;
  const std::function<QWidget*()>& make = window == ToolWindow::Main    ? host_.make_main
                                          : window == ToolWindow::Tasks ? host_.make_tasks
                                                                        : host_.make_library;
  if (!make) return false;
  const ToolWindowInfo& info = InfoOf(window);
  slot.window = vbe_.CreateToolWindow(QString::fromLatin1(info.title), QString::fromLatin1(info.prog_id),
                                      QString::fromLatin1(info.guid));
  if (window == ToolWindow::Main) layout_suspended = true;
  QWidget* document = make();
  if (!document) return false;
  slot.document = document;
  if (host_.dock) host_.dock(slot.window, document);
  Q_EMIT WindowCreated(window, document);
  return true;
}

void Connect::CloseWindow(ToolWindow window) {
  WindowSlot& slot = Slot(window);
  if (slot.document) {
    Q_EMIT WindowClosing(window, slot.document);
    switch (window) {
      case ToolWindow::Main:
        browser_.clear();
        break;
      case ToolWindow::Tasks:
        tasks_.clear();
        break;
      case ToolWindow::Library:
        code_lib_.clear();
        break;
    }
    delete slot.document.data();
  }
  if (slot.window) slot.window->SetVisible(false);
  slot = {};
}

void Connect::Show() {
  if (!CreateWindow(ToolWindow::Main)) return;
  EnsureDatabase();
  Slot(ToolWindow::Main).window->BringToFront();
  UpdateCaptions();
}

void Connect::ShowTasksWindow() {
  const bool existed = WindowExists(ToolWindow::Tasks);
  if (!existed) EnsureDatabase();
  if (!CreateWindow(ToolWindow::Tasks)) return;
  Slot(ToolWindow::Tasks).window->BringToFront();
  if (!existed) {
    TasksArgs args;
    CallTasks(int(TasksCall::FillList), args);
    UpdateCaptions();
  }
}

void Connect::ShowLibWindow(bool show) {
  EnsureDatabase();
  if (!database_.Loaded()) {
    prompts_.Tell(QStringLiteral("The database is not loaded"), controls::Icon::Exclamation,
                  QStringLiteral("Open Code Library"));
    return;
  }
  const bool existed = WindowExists(ToolWindow::Library);
  if (!CreateWindow(ToolWindow::Library)) return;
  if (show) Slot(ToolWindow::Library).window->BringToFront();
  if (!existed) UpdateCaptions();
}

bool Connect::WindowExists(ToolWindow window) const { return !Slot(window).document.isNull(); }

ide::Window* Connect::ToolWindowOf(ToolWindow window) const { return Slot(window).window; }

QWidget* Connect::DocumentOf(ToolWindow window) const { return Slot(window).document; }

void Connect::UpdateCaptions() {
  const ide::Project* project = vbe_.ActiveProject();
  const QString name = project ? project->Name() : QString();
  for (ToolWindow window : {ToolWindow::Main, ToolWindow::Tasks, ToolWindow::Library}) {
    ide::Window* tool = ToolWindowOf(window);
    if (!tool || !WindowExists(window)) continue;
    const QString title = QString::fromLatin1(InfoOf(window).title);
    // The tasks and library windows always name the project after their " - ", which stays when there is none.
    const bool named = !name.isEmpty() || window != ToolWindow::Main;
    tool->SetCaption(named ? title + QStringLiteral(" - ") + name : title);
  }
}

void Connect::SetWindowState(bool state, ToolWindow window) {
  switch (window) {
    case ToolWindow::Main:
    case ToolWindow::Tasks:
      if (ide::Window* tool = ToolWindowOf(window); tool && WindowExists(window)) tool->SetVisible(state);
      break;
    case ToolWindow::Library:
      settings_.startup3 = state;
      try {
        store_.Write(QStringLiteral("Settings"), QStringLiteral("Startup3"),
                     state ? QStringLiteral("1") : QStringLiteral("0"));
      } catch (const vb::Error& error) {
        prompts_.Tell(error.Description(), controls::Icon::Exclamation, QStringLiteral("Save Settings"));
      }
      CloseWindow(ToolWindow::Library);
      break;
  }
}

bool Connect::GetDockState(ToolWindow window) const {
  const ide::Window* tool = ToolWindowOf(window);
  if (!tool) return false;
  const ide::Window* frame = tool->LinkedWindowFrame();
  return frame && frame->Caption() != tool->Caption();
}

bool Connect::SetDockState(bool current, ToolWindow window) {
  ide::Window* tool = ToolWindowOf(window);
  if (!tool) {
    prompts_.Tell(QStringLiteral("The window is not open"), controls::Icon::Exclamation,
                  QStringLiteral("Method / SetDockState failed"));
    return current;
  }
  tool->SetLinkedWindowFrame(current ? nullptr : vbe_.MainWindow());
  Q_EMIT tool->Changed();
  return !current;
}

// ---------------------------------------------------------------------------------------------------------------
// Dispatchers

void Connect::RegisterBrowser(BrowserCall call, BrowserHandler handler) { browser_[int(call)] = std::move(handler); }

void Connect::RegisterCodeLib(CodeLibCall call, CodeLibHandler handler) { code_lib_[int(call)] = std::move(handler); }

void Connect::RegisterTasks(TasksCall call, TasksHandler handler) { tasks_[int(call)] = std::move(handler); }

QVariant Connect::CallBrowser(int call, BrowserArgs& args) {
  if (!WindowExists(ToolWindow::Main)) return {};
  const auto found = browser_.find(call);
  if (found == browser_.end() || !found->second) return {};
  return found->second(args);
}

QVariant Connect::CallBrowser(int call) {
  BrowserArgs args;
  return CallBrowser(call, args);
}

QVariant Connect::CallCodeLib(int call, const QString& text, int mode) {
  if (!WindowExists(ToolWindow::Library)) return {};
  const auto found = code_lib_.find(call);
  if (found == code_lib_.end() || !found->second) return {};
  return found->second(text, mode);
}

bool Connect::CallTasks(int call, TasksArgs& args) {
  if (!WindowExists(ToolWindow::Tasks)) return false;
  const auto found = tasks_.find(call);
  if (found == tasks_.end() || !found->second) return false;
  return found->second(args);
}

// ---------------------------------------------------------------------------------------------------------------
// Database

QString Connect::DatabasePath() const {
  if (!settings_.db_path.isEmpty()) return settings_.db_path;
  return UserDataFolder() + u'/' + kDatabaseFileName;
}

void Connect::TellDatabaseError(const QString& title, const std::exception& error) {
  QString text;
  if (const auto* db_error = dynamic_cast<const db::Error*>(&error)) {
    text = db_error->Description();
  } else if (const auto* vb_error = dynamic_cast<const vb::Error*>(&error)) {
    text = vb_error->Description();
  } else {
    text = QString::fromLocal8Bit(error.what());
  }
  prompts_.Tell(text, controls::Icon::Exclamation, title);
}

void Connect::ReadDatabaseDefaults() {
  const DatabaseDefaults defaults = database_.Db()->ReadDefaults();
  settings_.default_handler = defaults.default_handler;
  settings_.default_header = defaults.default_header;
  settings_.default_package = defaults.default_package;
  for (std::size_t i = 0; i < settings_.favorite_snips.size(); ++i) {
    settings_.favorite_snips[i] = {defaults.favorites[i].func_id, defaults.favorites[i].title};
  }
}

void Connect::WriteDatabaseDefaults() {
  if (!database_.Loaded() || database_.Db()->Db().IsReadOnly()) return;
  try {
    DatabaseDefaults defaults;
    defaults.default_handler = settings_.default_handler;
    defaults.default_header = settings_.default_header;
    defaults.default_package = settings_.default_package;
    for (std::size_t i = 0; i < settings_.favorite_snips.size(); ++i) {
      defaults.favorites[i] = {settings_.favorite_snips[i].id, settings_.favorite_snips[i].title};
    }
    database_.Db()->WriteDefaults(defaults);
  } catch (const std::exception&) {
    // The defaults are in the settings as well; the database keeps what it had.
  }
}

bool Connect::EnsureDatabase() {
  if (database_.Loaded()) return true;
  // One try a connection: a database that failed is told once, and the windows go on without it.
  if (database_tried_) return false;
  database_tried_ = true;
  try {
    database_.Open(DatabasePath(), DatabasePassword(settings_.db_password),
                   settings_.options[Option::OpenDatabaseExclusively]);
    ReadDatabaseDefaults();
    return true;
  } catch (const std::exception& error) {
    TellDatabaseError(QStringLiteral("Open Database"), error);
    return false;
  }
}

void Connect::CloseDatabase(bool compact) {
  if (!database_.Loaded()) return;
  WriteDatabaseDefaults();
  if (compact) {
    try {
      database_.CompactDb();
    } catch (const std::exception&) {
      // A failed compaction leaves the file as it was, and at disconnection there is nobody left to tell.
    }
  }
  database_.Close();
}

qint64 Connect::GetProjID(const QString& project_name) {
  if (!EnsureDatabase()) return -1;
  try {
    return core::GetProjID(*database_.Db(), vbe_, project_name);
  } catch (const std::exception&) {
    // Callers tell the user that the project has no row; -1 is how they learn it.
    return -1;
  }
}

void Connect::CompactDb(int mode) {
  if (!database_.Loaded()) {
    prompts_.Tell(QStringLiteral("The database is not loaded"), controls::Icon::Exclamation,
                  QStringLiteral("Compact Database"));
    return;
  }
  if (mode != 1 &&
      prompts_.Ask(QStringLiteral("Compact and repair the database now?"), controls::Buttons::YesNo,
                   controls::Icon::Question, QStringLiteral("Compact Database")) != controls::Answer::Yes) {
    return;
  }
  try {
    database_.CompactDb();
  } catch (const std::exception& error) {
    TellDatabaseError(QStringLiteral("Compact Database"), error);
  }
}

void Connect::OpenDatabase(const QString& path) {
  EnsureDatabase();
  WriteDatabaseDefaults();
  try {
    // The other file is checked before the current one is let go; on failure the current one stays.
    if (!database_.OpenDatabase(path)) return;
  } catch (const std::exception& error) {
    TellDatabaseError(QStringLiteral("Open Database"), error);
    return;
  }
  database_tried_ = true;
  try {
    ReadDatabaseDefaults();
  } catch (const std::exception& error) {
    TellDatabaseError(QStringLiteral("Open Database"), error);
  }
  const QString chosen = QFileInfo(path).absoluteFilePath();
  if (chosen != QFileInfo(DatabasePath()).absoluteFilePath() &&
      prompts_.Ask(QStringLiteral("Make this database the default?"), controls::Buttons::YesNo,
                   controls::Icon::Question, QStringLiteral("Open Database")) == controls::Answer::Yes) {
    settings_.db_path = chosen;
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Shared routines

void Connect::RunIdeMenuCommand(const QString& menu, const QString& item, const QString& sub_menu) {
  ide::CommandBar* menu_bar = vbe_.GetCommandBars().Find(QStringLiteral("Menu Bar"));
  ide::CommandBarControl* top = menu_bar ? menu_bar->FindByCaption(menu) : nullptr;
  ide::CommandBar* items = top ? top->Controls() : nullptr;
  if (items && !sub_menu.isEmpty()) {
    ide::CommandBarControl* sub = items->FindByCaption(sub_menu);
    items = sub ? sub->Controls() : nullptr;
  }
  const QPointer<ide::CommandBarControl> control = items ? items->FindByCaption(item) : nullptr;
  if (!control) return;
  for (int tries = 0; tries < kMenuCommandTries && !control->Enabled(); ++tries) {
    ActivateSelectedComponent();
    QCoreApplication::processEvents();
    if (!control) return;  // the item went while events ran
  }
  if (!control->Execute()) QApplication::beep();
}

void Connect::ActivateSelectedComponent() {
  if (ide::Component* component = vbe_.SelectedComponent()) component->Activate();
}

bool Connect::ShellOpen(const QString& file) {
  if (file.isEmpty()) return false;
  return url_opener_ && url_opener_(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

bool Connect::OpenLink(const QString& target) {
  if (target.isEmpty()) return false;
  const QUrl url = QUrl::fromUserInput(target);
  return url.isValid() && url_opener_ && url_opener_(url);
}

void Connect::ShowErrorReport(const ErrorReport& report) {
  QApplication::restoreOverrideCursor();
  if (error_reporter_) error_reporter_(report);
}

}  // namespace core
