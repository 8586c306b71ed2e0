#pragma once
/// The commands that change the library: create, rename, delete, move and package items, and choose the defaults.
/// Each writes its rows first and then changes the tree in place: the node of a record is found by its kind and
/// id, never by a position kept from before. A refusal or a failure is told in the words of its command; nothing
/// is silent.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "library/editing/snip_dialog.h"
#include "library/panes/library_node_key.h"
#include "platform/controls/tree_model.h"

namespace controls {
class Prompts;
}
namespace core {
struct Settings;
}

namespace library {

class LibraryStore;

/// What the editing commands ask of the window that shows the tree.
struct EditorHooks {
  /// The store of the master database as it is now; null while none is loaded.
  std::function<std::unique_ptr<LibraryStore>()> store;
  /// Treats a node as clicked: shows its item and applies its mask.
  std::function<void(const controls::NodeHandle&)> show;
  /// Starts editing a node's label.
  std::function<void(const controls::NodeHandle&)> edit_label;
  /// A record was deleted: it is no longer shown or current.
  std::function<void(LibraryNodeKind kind, qint64 id)> forget;
  std::function<void(const QString&)> status;
  /// Shows the shared error report of a failure in a procedure; until it is set, the failure is told in a message.
  std::function<void(const std::exception&, const QString& procedure)> report_error;
  /// Asks for a snip's fields under a title, starting from the given ones; nothing when the user cancelled.
  std::function<std::optional<SnipFields>(const QString& title, const SnipFields& start)> ask_snip;
  /// Asks for a hot key, starting from a stored code; nothing when the user cancelled.
  std::function<std::optional<QString>(const QString& code)> ask_hotkey;
};

/// The kind word of a delete's title and question ("Library", "Function", ...).
QString KindWord(LibraryNodeKind kind);

/// The name of a label without the count that the tree shows behind it.
QString BareName(const controls::NodeHandle& node);

/// The number that a text begins with, 0 when it begins with none: how a typed Value2 is read.
double LeadingNumber(const QString& text);
/// Whether a node's label shows the count of its children behind the name.
bool IsCounted(LibraryNodeKind kind);
/// Whether a library or category node is the program's own (its label begins with "AutoAdd"), which the user does
/// not rename, delete or drag.
bool IsSystemNode(const controls::NodeHandle& node);
/// Every node of a record of a kind.
std::vector<controls::NodeHandle> RecordNodes(const controls::TreeModel& tree, LibraryNodeKind kind, qint64 id);

class LibraryEditor {
 public:
  LibraryEditor(controls::TreeModel& tree, LibraryKeyCounters& counters, controls::Prompts& prompts,
                core::Settings& settings, EditorHooks hooks);

  // Creating. Each adds its row, its node under its root (a category under the selected library, or beside the
  // selected category), selects and shows it and starts the label edit. Empty when nothing was made.
  controls::NodeHandle AddNewLibrary();
  controls::NodeHandle AddNewCategory();
  /// A handler or header with `body`; `edit` starts the label edit. Under the root whatever `target` was.
  controls::NodeHandle AddNewTemplate(bool handler, const QString& body, bool edit);
  controls::NodeHandle AddVariable();
  controls::NodeHandle AddNewPackage();

  /// A new snip with `code` in the category of `target` (a category, or a snip of one), its fields asked for.
  controls::NodeHandle AddNewSnip(const QString& code, const controls::NodeHandle& target);
  /// Shows the detail lines of a snip that opens, read afresh from its row; a snip that is gone keeps its children.
  void ExpandSnip(const controls::NodeHandle& node);
  /// Asks for a new hot key for the snip of a HotKey line and stores it; the line shows what was stored.
  void EditHotkey(const controls::NodeHandle& hotkey_line);

  /// Asks for the fields of the selected snip (or of the snip of a selected detail line) and stores them.
  void EditSnipProperties();

  // Renaming, the label edit's two halves. `BeforeRename` refuses what may not be renamed and tells the hint.
  bool CanRename(const controls::NodeHandle& node);
  /// Stores the typed text and sets `text` to the label the node now shows; false keeps the old label.
  bool Rename(const controls::NodeHandle& node, QString& text);
  /// The text an edit of the node starts with: its stored name, without count or prefix; a variable's value as its
  /// row holds it, empty when the row cannot be read.
  QString EditText(const controls::NodeHandle& node) const;

  // Deleting the selected node's item, by its kind.
  void DeleteSelected(LibraryNodeKind kind);

  // Defaults: the selected handler, header or package becomes the default and shows bold.
  void SetDefault(LibraryNodeKind kind);
  /// Makes the default nodes bold as the settings say, and no other.
  void MarkDefaults();

  /// Moves a snip into a category: its row, then its node. False when it was not moved.
  bool MoveSnip(qint64 func_id, qint64 cat_id);
  /// Adds a snip to a package: a new entry row, then a node under the package.
  bool AddSnipToPackage(qint64 func_id, qint64 package_id);

 private:
  controls::NodeHandle Root(LibraryNodeKind root) const;
  /// Adds an item node under a parent with its record, selects it, updates the count and shows it.
  controls::NodeHandle Place(const controls::NodeHandle& parent, const QString& key, const QString& name, int image,
                             int expanded_image, LibraryNodeKind kind, qint64 id, bool counted);
  bool ConfirmDelete(const controls::NodeHandle& node, const QString& word);
  void RemoveNode(const controls::NodeHandle& node);
  void Fail(const std::exception& error, const QString& title);
  /// A failure that the shared error report shows, under the procedure's name.
  void Report(const std::exception& error, const QString& procedure);

  controls::TreeModel& tree_;
  LibraryKeyCounters& counters_;
  controls::Prompts& prompts_;
  core::Settings& settings_;
  EditorHooks hooks_;
};

}  // namespace library
