#pragma once
/// The second panel of the code-library window, which shares the editor's place: the items parsed from a source
/// file, to be previewed and imported as snips, or a second library database to import from or export to. It
/// shows one of them at a time, and each import reaches the library in one transaction.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "library/editing/source_parser.h"
#include "library/panes/library_node_key.h"
#include "library/store/library_store.h"
#include "library/store/second_database.h"
#include "library/window/pending_pick.h"
#include "library/window/window_services.h"

class QStackedWidget;

namespace core {
class MasterDatabase;
}

namespace library {

class EditorPane;
class LibraryActions;

/// What the second panel shows.
enum class PanelMode { Hidden, SourceFile, ImportDatabase, ExportDatabase };

class ImportPanel {
 public:
  /// What the panel asks of the window: to build the library tree anew, and to wait for a pick's target.
  struct Hooks {
    std::function<void()> reload_tree;
    std::function<void(PendingPick)> arm_pick;
  };
  ImportPanel(WindowServices services, controls::TreeView& second_tree, QStackedWidget& place, EditorPane& pane,
              LibraryActions& actions, Hooks hooks);
  ~ImportPanel();

  PanelMode Mode() const { return mode_; }
  controls::TreeView& Tree() const { return second_tree_; }
  const ParsedFile& Parsed() const { return parsed_; }
  /// The second database while one is shown; null otherwise.
  core::MasterDatabase* Second() const { return second_.get(); }
  LibraryKeyCounters& SecondCounters() { return second_counters_; }

  /// Lists a source file's items, as Add From File does after its question.
  void AddFromFile();
  /// Makes a category of each code kind in a file in the selected library.
  void CreateCategoryFromFile();
  /// Asks for a second library database and shows it for import or export; a refused file changes nothing.
  void OpenSecondDatabase(PanelMode mode);
  /// Builds the second database's tree anew.
  void ShowSecondTree();
  /// Shows what the panel shows afresh: the second database as it is now, or the listed file's items.
  void Refresh();
  /// Shows the text of the parsed item selected in the panel in the editor, or leaves that preview.
  void ShowPreview(bool show);
  /// Hides the panel and closes the second database.
  void Hide();

  /// The snip that a parsed item becomes.
  /// The snip that a listed item of a file becomes.
  static SnipRow SnipOfParsed(const ParsedItem& item, const QString& path);
  /// The snips of the parsed item numbered `index`, or of every parsed item of the code kind `index`.
  std::vector<SnipRow> ParsedSnips(bool whole_kind, qint64 index) const;
  /// Adds snips to a category in one transaction, and their nodes after it.
  void ImportSnips(qint64 cat_id, std::vector<SnipRow> snips);

  /// How a chosen file is opened as the second database; the window opens it for writing. The opener may open it
  /// otherwise, as a file that cannot be written opens.
  using SecondOpener = std::function<SecondOpen(const QString& path)>;
  void SetSecondOpener(SecondOpener opener) { open_second_ = std::move(opener); }

  /// Import Code, Import Category, Exit Import, the preview and the second database's commands.
  void RegisterCommands(LibraryActions& actions);

 private:
  QString AskSourceFile();
  std::optional<ParsedFile> ParseFile(const QString& path);
  void ShowParsedFile();
  void ArmImportPick(PickKind kind);

  WindowServices services_;
  controls::TreeView& second_tree_;
  QStackedWidget& place_;
  EditorPane& pane_;
  LibraryActions& actions_;
  Hooks hooks_;
  SecondOpener open_second_;
  PanelMode mode_ = PanelMode::Hidden;
  std::unique_ptr<core::MasterDatabase> second_;
  LibraryKeyCounters second_counters_;
  ParsedFile parsed_;
};

}  // namespace library
