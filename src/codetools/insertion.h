#pragma once
/// Whole pieces of code written into a module: a snip of the library at the cursor, every snip of a package ahead of
/// the first procedure, or the code of a file. Each is one write that becomes the undo record, and an inserted snip
/// enters the recent list.

#include <QString>
#include <array>
#include <optional>

#include "codetools/formatter.h"
#include "codetools/templates.h"
#include "core/settings.h"

namespace codetools {

/// Puts a snip at the front of the recent list, unless a snip of that title is in it already; the eleventh goes.
void AddToRecent(std::array<core::SnipRef, core::kSnipSlotCount>& recent, const QString& title, qint64 id);

/// The module a snip or package goes into: the active pane's when the command came from the code window, when no
/// node is selected or when `active_pane` says so; otherwise the module of the node's component or pane.
ide::CodeModule* InsertionModule(ide::Vbe& vbe, Origin origin, const std::optional<SelectedNode>& node,
                                 bool active_pane = false);

/// Lines ready to go into a module: the text split at its line breaks, a final line break ending the last line.
QStringList TextLines(const QString& text);

/// Inserts a snip's code, its smart variables replaced (the snip's name as the procedure, its first procedure
/// header, or else its first line, as the declaration), in front of the line that holds the end of the module's
/// selection, and shows the pane. False when there is no module. Raises vb::Error ModuleReadOnly for a module that
/// cannot be changed.
bool InsertSnip(InsertCommand& command, ide::CodeModule* module, const QString& code, const QString& name);

/// Inserts a block as it stands (no smart variables) in front of the line that holds the end of the module's
/// selection, and shows the pane. False when there is no module or no block.
bool InsertBlock(InsertCommand& command, ide::CodeModule* module, const QString& block);

/// Inserts the snips of a package, each followed by an empty line, ahead of the module's first procedure (at its end
/// when it has none). False when there is no module or the package has no snips.
bool InsertPackage(InsertCommand& command, ide::CodeModule* module, const library::LibraryStore& store,
                   qint64 package_id);

/// The code of a file as it would be inserted: the visible code of a source file (header, designer and attributes
/// left out), or a text file's lines, read in the code page. vb::Error naming the file when it cannot be read.
QStringList CodeOfFile(const QString& path, const vb::Codepage& codepage);

/// Inserts a file's code into the active pane's module as a package is inserted. False without an active pane.
bool InsertFromFile(InsertCommand& command, const QString& path);

/// The filter of the Insert From File dialog.
QString InsertFileFilter();

}  // namespace codetools
