#pragma once
/// The timed backup: the files that lie directly in each saved project's folder are copied into its sub-folder
/// "Backup", one generation deep. Each copy replaces the earlier one only once it is complete, a failure does not
/// stop the other files or projects, and what failed is told once.

#include <QString>
#include <QStringList>
#include <vector>

namespace controls {
class Prompts;
}
namespace ide {
class Vbe;
}

namespace commands {

struct BackupResult {
  int copied = 0;
  /// One line for each file or folder that could not be backed up: its path and why.
  QStringList failures;
};

/// Backs up the folders given, each once, whatever the order or repetition.
BackupResult BackupFolders(const QStringList& folders);
/// The folders of the IDE's saved projects, in the IDE's order; unsaved projects have none.
QStringList SavedProjectFolders(const ide::Vbe& vbe);
/// Runs the backup of every saved project and tells the failures in one message; the same failures as the run
/// before (`last`) are not told again, so that a folder that stays unwritable does not ask every few minutes.
BackupResult BackupProjectFiles(const ide::Vbe& vbe, controls::Prompts& prompts, QStringList* last = nullptr);

}  // namespace commands
