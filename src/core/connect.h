#pragma once
/// The add-in's connection to the IDE: it owns the settings, the static tables, the master database and the three
/// tool windows with their documents, adds the add-in's entries to the IDE's menus and toolbar, and carries every
/// call between the windows through numbered dispatchers. The windows are made by factories that the layer above
/// hands in, so that nothing here knows them.

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "core/database_link.h"
#include "core/error_report.h"
#include "core/options_dialog.h"
#include "core/settings.h"
#include "core/static_tables.h"

class QTimer;
class QWidget;

namespace ide {
class Vbe;
class Window;
class CommandBarControl;
}  // namespace ide

namespace controls {
class Prompts;
}

namespace core {

class SettingsStore;

/// The tool windows as the dispatchers and SetWindowState number them.
enum class ToolWindow : int { Main = 1, Tasks = 2, Library = 3 };

/// The fixed identity of each tool window: caption, document class and the IDE's tool-window id.
struct ToolWindowInfo {
  ToolWindow window;
  const char* title;
  const char* prog_id;
  const char* guid;
};
const ToolWindowInfo& InfoOf(ToolWindow window);

inline constexpr char kAddinProgId[] = "OrvanePlexwork.Connect";
inline constexpr char kAddinDescription[] = "A Powerful Orvane Plexwork Development Tool for the Visual Basic IDE";
/// The tag of every command-bar entry that the add-in adds, so that they can be found again.
inline constexpr char kCommandTag[] = "OrvanePlexwork+";

/// The operations of the main window that CallBrowser reaches.
enum class BrowserCall : int {
  AddFunction = 1,
  AddHandler = 2,
  AddHeader = 3,
  AddPackage = 4,
  AddToTasks = 5,
  CloseCustomize = 6,
  EraseCustomToolDiv = 7,
  FillTree = 8,
  GetHeight = 9,
  GetSelCode = 10,
  GetToolDescription = 11,
  GetToolItemData = 12,
  GetToolsID = 13,
  GetWidth = 14,
  ResetToolbar = 15,
  UpdateOptions = 16,
  UpdateToolbar = 17,
  HelpTopics = 18,
  LocateTask = 19,
  UpdateTasks = 20,
  FillCodeMenus = 22,
};

/// The operations of the code-library window that CallCodeLib reaches.
enum class CodeLibCall : int { AddFunction = 1, Functon = 2, FunctName = 3, FunctId = 4, AddToCodeLib = 9 };

/// The operations of the tasks window that CallTasks reaches.
enum class TasksCall : int { AddNewTask = 1, EditNewTask = 2, FillList = 3, DeleteTask = 4 };

/// The arguments of CallBrowser, each named for the operations that read it; an operation reads only its own.
struct BrowserArgs {
  /// AddToTasks: the node that becomes a task, and where the request came from (a task origin's number).
  QString node_key;
  int task_origin = 0;
  /// LocateTask: the two texts that locate a task's code, project "~~" component and procedure "~~" title.
  QString task_where;
  QString task_what;
  /// GetToolDescription, GetToolItemData and GetToolsID: the tool asked about.
  int tool = 0;
  /// HelpTopics and ResetToolbar: what they are to do, by the number each takes.
  int mode = 0;
  /// UpdateOptions: what the options dialog changed beside the options.
  bool toolbar_position_changed = false;
  bool reset_source_safe = false;
};

/// The arguments of CallTasks; EditNewTask writes back the colour of the node the task was made from.
struct TasksArgs {
  /// DeleteTask: the task.
  qint64 task_id = 0;
  /// EditNewTask: written back, -1 for none.
  qint64 color = 0;
  QString project;
  QString component;
  QString procedure;
};

using BrowserHandler = std::function<QVariant(BrowserArgs&)>;
using CodeLibHandler = std::function<QVariant(const QString& text, int mode)>;
using TasksHandler = std::function<bool(TasksArgs&)>;

/// What the layer above supplies: the documents of the three windows, and how a document goes into its tool window.
struct WindowHost {
  std::function<QWidget*()> make_main;
  std::function<QWidget*()> make_tasks;
  std::function<QWidget*()> make_library;
  /// Puts the document into the workbench's frame of the tool window.
  std::function<void(ide::Window*, QWidget*)> dock;
};

class Connect : public QObject {
  Q_OBJECT
 public:
  /// `data_folder` is the folder of what ships (help, tips); the database lives in the user's data folder.
  Connect(ide::Vbe& vbe, controls::Prompts& prompts, SettingsStore& store, QString data_folder = {},
          QObject* parent = nullptr);
  ~Connect() override;

  // Life cycle
  /// Keeps the IDE, registers the add-in with it, looks for the help file and loads the settings. When the IDE is
  /// already running the start-up follows at once.
  void OnConnection(bool ide_running = true);
  /// The start-up when the IDE finishes starting after the add-in connected.
  void OnStartupComplete();
  /// Records which windows are open (unless RecordOpenWindows did), closes them, takes the add-in's entries away,
  /// closes (and when asked compacts) the database, saves the settings and shows the IDE's project window again.
  void OnDisconnection();
  /// Records which windows the user sees, to open them again at the next start; the workbench calls it as it
  /// begins to close, before its windows are hidden. The code library, once closed by its own command, keeps what
  /// that command recorded.
  void RecordOpenWindows();
  bool Connected() const { return connected_; }

  void SetWindowHost(WindowHost host) { host_ = std::move(host); }
  ide::Vbe& Vbe() const { return vbe_; }
  controls::Prompts& GetPrompts() const { return prompts_; }
  Settings& GetSettings() { return settings_; }
  /// Writes the settings to the store; reports a refused write.
  void SaveSettings();

  // Windows
  /// Creates once and shows the main window, opening the database first.
  void Show();
  /// Creates once and shows the tasks window, opening the database first.
  void ShowTasksWindow();
  /// Creates once the code-library window and shows it when `show`; refuses while the database is not loaded.
  void ShowLibWindow(bool show = true);
  bool WindowExists(ToolWindow window) const;
  ide::Window* ToolWindowOf(ToolWindow window) const;
  QWidget* DocumentOf(ToolWindow window) const;
  /// Each existing window's caption: its title, " - " and the active project's name.
  void UpdateCaptions();
  /// Shows or hides the main or the tasks window; for the code library, closes it and records whether it opens at
  /// the next start.
  void SetWindowState(bool state, ToolWindow window);
  /// Docks (when `current` says undocked) or undocks the window; the new state.
  bool SetDockState(bool current, ToolWindow window);
  /// Whether the window is docked.
  bool GetDockState(ToolWindow window) const;

  // Dispatchers. A window registers its operations when it is made; they go with it.
  void RegisterBrowser(BrowserCall call, BrowserHandler handler);
  void RegisterCodeLib(CodeLibCall call, CodeLibHandler handler);
  void RegisterTasks(TasksCall call, TasksHandler handler);
  /// Nothing happens and an empty value comes back while the main window does not exist.
  QVariant CallBrowser(int call, BrowserArgs& args);
  QVariant CallBrowser(int call);
  QVariant CallCodeLib(int call, const QString& text = {}, int mode = 0);
  bool CallTasks(int call, TasksArgs& args);

  /// Adds, or hides, the add-in's button on the IDE's "Standard" toolbar.
  void UpdateToolbar(bool state);

  // Database
  DatabaseLink& Database() { return database_; }
  bool DbLoaded() const { return database_.Loaded(); }
  /// Opens the master database once; later calls do nothing. A failure is told and leaves it unloaded.
  bool EnsureDatabase();
  QString DatabasePath() const;
  /// The project's row id; -1 when none could be found or made.
  qint64 GetProjID(const QString& project_name);
  /// Compacts the database; mode 1 silently, any other after asking.
  void CompactDb(int mode);
  /// Switches to another database file and offers to make it the default.
  void OpenDatabase(const QString& path);

  // Shared routines
  /// Runs the item of the IDE's menu bar; waits at most ten tries while it is disabled; executes it once.
  void RunIdeMenuCommand(const QString& menu, const QString& item, const QString& sub_menu = {});
  /// Brings the IDE's selected component forward: its designer, else its code.
  void ActivateSelectedComponent();
  /// The low-resources warning of old systems; there is none here, so always the empty text.
  QString CheckSystemResources() const { return {}; }
  /// Opens a file or link with the desktop; false when nothing could open it.
  bool ShellOpen(const QString& file);
  bool OpenLink(const QString& target);
  void SetUrlOpener(std::function<bool(const QUrl&)> opener) { url_opener_ = std::move(opener); }
  /// Shows the error report; the layer above or a test may take the reports instead.
  void ShowErrorReport(const ErrorReport& report);
  void SetErrorReporter(std::function<void(const ErrorReport&)> reporter) { error_reporter_ = std::move(reporter); }
  QString DataFolder() const { return data_folder_; }
  /// The pages that other parts of the program add to the options dialog.
  OptionsPages& OptionPages() { return option_pages_; }

  // Process-wide states that more than one window reads.
  /// Set before the main window is made; the window clears it before its first layout.
  bool layout_suspended = false;
  bool code_window_bar_built = false;
  bool options_refresh_needed = false;

 Q_SIGNALS:
  /// A window's document was made; its operations can be registered now.
  void WindowCreated(core::ToolWindow window, QWidget* document);
  /// A window's document is about to go.
  void WindowClosing(core::ToolWindow window, QWidget* document);

 private:
  struct WindowSlot {
    QPointer<ide::Window> window;
    QPointer<QWidget> document;
  };
  void StartAddIn();
  /// After a project is opened, added, made active or removed: the captions and the tasks list follow, once the
  /// IDE has settled.
  void ProjectsChanged();
  void AddCommandBarEntries();
  void RemoveCommandBarEntries();
  ide::CommandBarControl* AddEntry(const QString& bar_or_menu, bool is_menu, const QString& caption, const QString& tip,
                                   std::function<void()> action);
  /// Makes the window once; false when no document could be made.
  bool CreateWindow(ToolWindow window);
  void CloseWindow(ToolWindow window);
  /// Writes the defaults and favourites back, compacts when asked, and closes.
  void CloseDatabase(bool compact = false);
  void ReadDatabaseDefaults();
  void WriteDatabaseDefaults();
  void TellDatabaseError(const QString& title, const std::exception& error);
  WindowSlot& Slot(ToolWindow window) { return windows_[std::size_t(int(window) - 1)]; }
  const WindowSlot& Slot(ToolWindow window) const { return windows_[std::size_t(int(window) - 1)]; }

  ide::Vbe& vbe_;
  controls::Prompts& prompts_;
  SettingsStore& store_;
  QString data_folder_;
  bool connected_ = false;
  bool started_ = false;
  /// The open windows as the user saw them, recorded before the workbench hid them to close.
  bool open_windows_recorded_ = false;
  QTimer* projects_changed_ = nullptr;
  Settings settings_;
  DatabaseLink database_;
  bool database_tried_ = false;
  WindowHost host_;
  std::array<WindowSlot, 3> windows_;
  std::vector<QPointer<ide::CommandBarControl>> entries_;
  QPointer<ide::CommandBarControl> toolbar_button_;
  std::map<int, BrowserHandler> browser_;
  std::map<int, CodeLibHandler> code_lib_;
  std::map<int, TasksHandler> tasks_;
  std::function<bool(const QUrl&)> url_opener_;
  std::function<void(const ErrorReport&)> error_reporter_;
  OptionsPages option_pages_;
};

}  // namespace core
