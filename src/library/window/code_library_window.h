#pragma once
/// The code-library tool window: a toolbar of soft buttons with the find box, the library tree beside the editor
/// (the second tree shares the editor's place), and a status line. It owns the parts that do the work (the editor
/// pane, the second panel, drag and drop, find, the command handlers) and wires them: a click on a node leaves the
/// edited item first and then shows the node's item or completes an armed pick, and the connection object's
/// CallCodeLib operations are answered here.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "library/editing/snip_dialog.h"
#include "library/editing/source_parser.h"
#include "library/panes/library_node_key.h"
#include "library/window/current_item.h"
#include "library/window/import_panel.h"
#include "library/window/library_commands.h"
#include "library/window/library_menus.h"
#include "library/window/pending_pick.h"
#include "platform/controls/image_list.h"
#include "platform/controls/tree_model.h"

class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class QStackedWidget;

namespace core {
class Connect;
class MasterDatabase;
}  // namespace core
namespace controls {
class SoftButton;
class TreeView;
}  // namespace controls

namespace library {

class LibraryStore;
class CodeHighlighter;
class EditorPane;
class LibraryActions;
class LibraryEditor;
class LibraryFind;
class TreeDrag;

class CodeLibraryWindow : public QWidget {
  Q_OBJECT
 public:
  explicit CodeLibraryWindow(core::Connect& connect, QWidget* parent = nullptr);
  ~CodeLibraryWindow() override;

  /// Opens the library: clears the current items, builds the tree, scrolls the last library into view.
  void Setup();
  /// Builds the library tree again from the database as it is now.
  void LoadLibraryTree();
  /// The Refresh command: the library tree, or the second tree when the window's popup was opened on that.
  void RefreshTree();

  // What CallCodeLib reads.
  bool HasFunction() const { return !Items().snip.code.isEmpty(); }
  const CurrentSnip& Snip() const { return Items().snip; }
  const CurrentPackage& Package() const { return Items().package; }
  const CurrentItems& Items() const;
  /// Text handed over by the main window: mode 1 makes it a snip of the "AutoAdd" category, 2 a handler, 3 a
  /// header; the new node is selected and shown. Returns the new record's id, 0 when nothing was added.
  qint64 AddToCodeLib(const QString& text, int mode);

  /// Shows the node's item, as a click on it does; saves or asks first when the shown item was edited.
  void ClickNode(const controls::NodeHandle& node);
  /// Saves the shown item when it was edited, asking first when option 63 is on. False when its edit could not be
  /// saved: the text and its changed state stay, and the caller must not move on.
  bool LeaveShownItem();

  /// Waits for the user to click the pick's target; replaces any pick armed before.
  void ArmPick(PendingPick pick);
  void CancelPick();
  const std::optional<PendingPick>& Pick() const { return pick_; }

  /// Runs a command as its menu item or toolbar button does; nothing when it is disabled.
  void RunCommand(LibraryCommand command, int argument = 0);
  LibraryActions& Actions() const { return *actions_; }
  LibraryEditor& Editing() const { return *editing_; }
  EditorPane& Pane() const { return *pane_; }
  ImportPanel& SecondPanel() const { return *panel_; }
  core::Connect& GetConnect() const { return connect_; }
  /// Searches the names of the snips, handlers and headers for the find box's words and shows the first hit; the
  /// same words again show the next hit.
  void SearchMe();
  void FindNext();
  QLineEdit& FindBox() const { return *find_; }
  /// The toolbar's last button, under which the main menu opens.
  const controls::SoftButton* MenuButton() const { return buttons_.back(); }
  /// Lists a source file's items in the second tree, as Add From File does after its question.
  void AddFromFile() { panel_->AddFromFile(); }
  /// Makes a category of each code kind in a file in the selected library.
  void CreateCategoryFromFile() { panel_->CreateCategoryFromFile(); }
  controls::TreeView& SecondTree() const { return *second_tree_; }

  using PanelMode = library::PanelMode;
  PanelMode Panel() const { return panel_->Mode(); }
  /// Asks for a second library database and shows it for import or export; a refused file changes nothing.
  void OpenSecondDatabase(PanelMode mode) { panel_->OpenSecondDatabase(mode); }
  /// Hides the panel and closes the second database.
  void HidePanel() { panel_->Hide(); }
  /// Drag and drop on either tree, as the trees' own drags run it.
  QString BeginDrag(controls::TreeView& tree, const controls::NodeHandle& node);
  bool AcceptsDrop(controls::TreeView& tree, const controls::NodeHandle& target, const QString& text = {}) const;
  void Drop(controls::TreeView& tree, const controls::NodeHandle& target, const QString& text);
  void EndDrag();
  /// What the main tree is dragging (see TreeDrag); until it is set, nothing dragged from there is taken.
  using MainTreeDragHook = std::function<std::optional<QString>()>;
  void SetMainTreeDrag(MainTreeDragHook hook);
  /// Shows the text of the parsed item selected in the second panel in the editor, or leaves that preview.
  void ShowPreview(bool show) { panel_->ShowPreview(show); }
  bool Previewing() const;
  const ParsedFile& Parsed() const { return panel_->Parsed(); }
  /// Applies the command mask of a node's kind, as a click on it does.
  void EnableMenusForNode(const controls::NodeHandle& node);
  /// Shows a popup at a point of the screen: the one for a node's kind, or the window's over blank space.
  void ShowPopupFor(const controls::NodeHandle& node, QPoint global_point);

  /// The hook that inserts a snip, handler, header or package into code; until it is set those commands stay off.
  using InsertHook = LibraryCommands::InsertHook;
  void SetInsertHook(InsertHook hook) { commands_->SetInsertHook(std::move(hook)); }
  /// Replaces the snip dialog, for unattended runs: the function answers in its place.
  using SnipAsker = std::function<std::optional<SnipFields>(const QString& title, const SnipFields& start)>;
  void SetSnipAsker(SnipAsker asker) { ask_snip_ = std::move(asker); }
  using HotkeyAsker = std::function<std::optional<QString>(const QString& code)>;
  void SetHotkeyAsker(HotkeyAsker asker) { ask_hotkey_ = std::move(asker); }

  controls::TreeView& Tree() const { return *tree_; }
  CodeHighlighter& Highlighter() const;
  QPlainTextEdit& Editor() const { return *editor_; }
  QString StatusText() const;
  void SetStatus(const QString& text);
  /// The shared error report of a failure in one of the window's procedures.
  void ReportError(const std::exception& error, const QString& procedure);
  /// The editor's text with the line breaks of the item it shows.
  QString EditorText() const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  /// The pointer is over a toolbar button: the status bar says what it does.
  void HoverButton(controls::SoftButton* button);
  /// The key of a shortcut that the window has claimed from the workbench, until its key press arrives.
  std::optional<QKeyCombination> claimed_key_;
  void BuildToolbar(QWidget* bar);
  void ConnectTree();
  /// The store of the master database as it is now; null while none is loaded.
  std::unique_ptr<LibraryStore> Store() const;
  void OnDatabaseClosing();
  void OnDatabaseOpened();

  core::Connect& connect_;
  controls::ImageList images_;
  QSplitter* splitter_ = nullptr;
  controls::TreeView* tree_ = nullptr;
  controls::TreeView* second_tree_ = nullptr;
  QStackedWidget* right_ = nullptr;
  QPlainTextEdit* editor_ = nullptr;
  QLineEdit* find_ = nullptr;
  QStatusBar* status_ = nullptr;
  std::vector<controls::SoftButton*> buttons_;
  LibraryActions* actions_ = nullptr;
  LibraryKeyCounters counters_;
  std::unique_ptr<EditorPane> pane_;
  std::unique_ptr<LibraryEditor> editing_;
  std::unique_ptr<ImportPanel> panel_;
  std::unique_ptr<TreeDrag> drag_;
  std::unique_ptr<LibraryFind> find_hits_;
  std::unique_ptr<LibraryCommands> commands_;
  SnipAsker ask_snip_;
  HotkeyAsker ask_hotkey_;
  int hot_button_ = -1;
  std::optional<PendingPick> pick_;
};

}  // namespace library
