#pragma once
/// The code tools in the main window's command table: the line operations, the insertions, the wizards, Sort and
/// Remove Procedure, the compile's numbering and the code window bar's undo, security and library entries. It builds
/// each command's environment, keeps the one record that Undo Insert takes back, and shows the tree's progress bar
/// while a command runs.

#include <QPointer>
#include <memory>
#include <optional>

#include "codetools/code_commands.h"
#include "codetools/encryption.h"
#include "codetools/undo_record.h"
#include "commands/commands.h"

class QObject;
class QWidget;

namespace core {
class Connect;
}
namespace library {
class LibraryStore;
}
namespace tree {
class MainTree;
}

namespace addin {

class CodeToolCommands {
 public:
  /// Everything is lent and must outlive the commands; `parent` owns the wizards.
  CodeToolCommands(core::Connect& connect, tree::MainTree& tree, commands::Commands& commands, QWidget* parent);
  ~CodeToolCommands();

  /// Fills the code tools' rows of the command table.
  void ConnectTools(commands::CommandTable& table);
  /// The snippet keys and menus, Remove Procedure, the compile's file event and the code window bar's commands.
  void ConnectActions();
  /// The code library's Insert commands: a snip, handler, header or package (its number 1 to 4, as the library
  /// numbers what it shows) into the active pane. 0 when something was inserted, -2 without a code pane, -4 when
  /// nothing was.
  int InsertFromLibrary(int kind, const QString& text, const QString& name, qint64 id);
  /// A key pressed with Alt, Control or Shift while the window has the keyboard: the snip that carries the
  /// combination goes into the active pane. True when one was inserted, and the key is then used up.
  bool PressKey(int key, Qt::KeyboardModifiers modifiers);

 private:
  /// One command with its environment built now: the settings, the prompts, the library's smart variables and the
  /// clock; the tree's progress bar follows it when the user shows progress.
  template <typename F>
  auto Run(codetools::UndoRecord& undo, F&& command);
  std::unique_ptr<library::LibraryStore> Store() const;
  static codetools::Origin OriginOf(const commands::ToolCall& call);
  static std::optional<codetools::SelectedNode> NodeOf(const commands::ToolCall& call);
  void LineOperation(const commands::ToolCall& call, codetools::FormatOperation operation);
  void InsertLibrarySnip(const commands::ToolCall& call);
  void InsertSnipRef(qint64 id);
  void RemoveProcedure(const commands::ToolCall& call);
  void Secure(codetools::SecureDirection direction);
  /// Add to Snippets, Handlers or Headers (mode 1, 2 or 3): the selection, or the procedure at the cursor.
  void AddSelectionToLibrary(int mode);
  bool NumberProject(ide::Project& project);
  /// What the compile borrows: the whole project numbered, or its numbers taken out.
  commands::Commands::LineNumbering Numbering();
  void ConnectInsertTools(commands::OwnerRows& rows);
  void ConnectBarCommands();

  core::Connect& connect_;
  tree::MainTree& tree_;
  commands::Commands& commands_;
  QPointer<QWidget> parent_;
  codetools::UndoRecord undo_;
  /// The numbers Compile With Line Numbers wrote, kept apart from the last insertion.
  codetools::UndoRecord compile_numbers_;
  /// Watches the keys that reach the window or any widget in it.
  std::unique_ptr<QObject> key_filter_;
};

}  // namespace addin
