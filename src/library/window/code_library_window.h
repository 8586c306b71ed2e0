#pragma once
/// The code-library tool window: a toolbar of soft buttons with the find box, the library tree beside the editor
/// (the second tree shares the editor's place), and a status line. It shows the item of a clicked node, saves an
/// edited item before it leaves it (asking first when the user wants to be asked), never saves an edit into another
/// record, and answers the connection object's CallCodeLib operations.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "library/editing/snip_dialog.h"
#include "library/editing/snip_search.h"
#include "library/editing/source_parser.h"
#include "library/panes/library_node_key.h"
#include "library/store/library_store.h"
#include "library/window/current_item.h"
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
class LibraryActions;
class LibraryEditor;

class CodeLibraryWindow : public QWidget {
  Q_OBJECT
 public:
  explicit CodeLibraryWindow(core::Connect& connect, QWidget* parent = nullptr);
  ~CodeLibraryWindow() override;

  /// Opens the library: clears the current items, builds the tree, scrolls the last library into view.
  void Setup();
  /// Builds the library tree again from the database as it is now.
  void LoadLibraryTree();

  // What CallCodeLib reads.
  bool HasFunction() const { return !items_.snip.code.isEmpty(); }
  const CurrentSnip& Snip() const { return items_.snip; }
  const CurrentPackage& Package() const { return items_.package; }
  const CurrentItems& Items() const { return items_; }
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
  /// Searches the names of the snips, handlers and headers for the find box's words and shows the first hit; the
  /// same words again show the next hit.
  void SearchMe();
  QLineEdit& FindBox() const { return *find_; }
  /// Lists a source file's items in the second tree, as Add From File does after its question.
  void AddFromFile();
  /// Makes a category of each code kind in a file in the selected library.
  void CreateCategoryFromFile();
  controls::TreeView& SecondTree() const { return *second_tree_; }

  /// What the second panel shows: one thing at a time.
  enum class PanelMode { Hidden, SourceFile, ImportDatabase, ExportDatabase };
  PanelMode Panel() const { return panel_; }
  /// Asks for a second library database and shows it for import or export; a refused file changes nothing.
  void OpenSecondDatabase(PanelMode mode);
  /// Hides the panel and closes the second database.
  void HidePanel();
  /// A drag of a node of either tree begins: the window remembers what it is. Returns the text it carries outside
  /// the add-in (a snip's code, a template's body, an item's name).
  QString BeginDrag(controls::TreeView& tree, const controls::NodeHandle& node);
  /// Whether a node of a tree takes what is being dragged, or dropped text when nothing of ours is.
  bool AcceptsDrop(controls::TreeView& tree, const controls::NodeHandle& target) const;
  /// Drops what is being dragged, or the dropped text, on a node of a tree.
  void Drop(controls::TreeView& tree, const controls::NodeHandle& target, const QString& text);
  void EndDrag();
  /// Shows the text of the parsed item selected in the second panel in the editor, or leaves that preview.
  void ShowPreview(bool show);
  bool Previewing() const { return previewing_; }
  const ParsedFile& Parsed() const { return parsed_; }
  /// Applies the command mask of a node's kind, as a click on it does.
  void EnableMenusForNode(const controls::NodeHandle& node);
  /// Shows a popup at a point of the screen: the one for a node's kind, or the window's over blank space.
  void ShowPopupFor(const controls::NodeHandle& node, QPoint global_point);

  /// The hook that inserts a snip, handler, header or package into code; until it is set those commands stay off.
  using InsertHook = std::function<int(ShownKind kind, const QString& text, const QString& name, qint64 id)>;
  void SetInsertHook(InsertHook hook);
  /// Replaces the snip dialog, for unattended runs: the function answers in its place.
  using SnipAsker = std::function<std::optional<SnipFields>(const QString& title, const SnipFields& start)>;
  void SetSnipAsker(SnipAsker asker) { ask_snip_ = std::move(asker); }
  using HotkeyAsker = std::function<std::optional<QString>(const QString& code)>;
  void SetHotkeyAsker(HotkeyAsker asker) { ask_hotkey_ = std::move(asker); }

  controls::TreeView& Tree() const { return *tree_; }
  CodeHighlighter& Highlighter() const { return *highlighter_; }
  QPlainTextEdit& Editor() const { return *editor_; }
  QString StatusText() const;
  /// The editor's text with the line breaks of the item it shows.
  QString EditorText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildToolbar(QWidget* bar);
  /// The store of the master database as it is now; null while none is loaded.
  std::unique_ptr<LibraryStore> Store() const;
  void SetStatus(const QString& text);
  /// Puts text into the editor without marking the item changed.
  void LoadEditor(const QString& text);
  void ShowSnip(const controls::NodeHandle& node);
  void ShowTemplate(const controls::NodeHandle& node, bool handler);
  void ShowPackage(const controls::NodeHandle& node);
  void InsertVariable(const controls::NodeHandle& node);
  /// Saves the editor's text into the shown record; tells and returns false on failure.
  bool SaveShown();
  void ForgetCurrentItems();
  void OnDatabaseClosing();
  void OnDatabaseOpened();
  void RegisterCommands();
  void InitMenuChecks();
  /// Saves the edit of the shown item when the selected node is of its kind (the Save commands).
  void SaveSelected(ShownKind kind);
  /// A deleted record is no longer shown nor current.
  void Forget(LibraryNodeKind kind, qint64 id);
  void ArmSnipPick(PickKind kind);
  void ChangeDatabase();
  void FindNextHit();
  QString AskSourceFile();
  std::optional<ParsedFile> ParseFile(const QString& path);
  void ShowParsedFile();
  SnipRow SnipOfParsed(const ParsedItem& item) const;
  void ArmImportPick(PickKind kind);
  /// Adds snips to a category in one transaction, and their nodes after it.
  void ImportSnips(qint64 cat_id, std::vector<SnipRow> snips);
  void ShowSecondTree();
  void DropOnSecond(const controls::NodeHandle& target);
  void DropOnLibrary(const controls::NodeHandle& target, const QString& text);

  core::Connect& connect_;
  controls::ImageList images_;
  QSplitter* splitter_ = nullptr;
  controls::TreeView* tree_ = nullptr;
  controls::TreeView* second_tree_ = nullptr;
  QStackedWidget* right_ = nullptr;
  QPlainTextEdit* editor_ = nullptr;
  QLineEdit* find_ = nullptr;
  QStatusBar* status_ = nullptr;
  CodeHighlighter* highlighter_ = nullptr;
  std::vector<controls::SoftButton*> buttons_;
  LibraryActions* actions_ = nullptr;
  std::unique_ptr<LibraryEditor> editing_;
  InsertHook insert_hook_;
  SnipAsker ask_snip_;
  HotkeyAsker ask_hotkey_;
  int hot_button_ = -1;
  QString last_search_;
  std::vector<SearchHit> hits_;
  int current_hit_ = -1;
  PanelMode panel_ = PanelMode::Hidden;
  bool previewing_ = false;
  std::unique_ptr<core::MasterDatabase> second_;
  LibraryKeyCounters second_counters_;
  /// What a drag that started in this window carries: its tree, kind, record and the record of its parent.
  struct Dragged {
    controls::TreeView* tree = nullptr;
    LibraryNodeKind kind = LibraryNodeKind::None;
    qint64 id = 0;
    qint64 parent_id = 0;
  };
  std::optional<Dragged> dragged_;
  ParsedFile parsed_;
  LibraryKeyCounters counters_;
  CurrentItems items_;
  std::optional<PendingPick> pick_;
  bool loading_ = false;
  QString line_break_ = QStringLiteral("\n");
};

}  // namespace library
