#include "commands/backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/controls/prompts.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"
#include "platform/vb/file_io.h"

namespace commands {

namespace {

const QString kBackupFolder = QStringLiteral("Backup");

/// Copies through a file beside the target that is renamed over it once complete, so that a failed copy leaves the
/// earlier backup as it was; a read-only earlier backup is never replaced. The reason on failure; empty when copied.
QString CopyWhole(const QString& source, const QString& target) {
  try {
    vb::SaveFileBytes(target, vb::ReadFileBytes(source).bytes, std::nullopt);
  } catch (const vb::Error& error) {
    return error.Description();
  }
  return {};
}

}  // namespace

BackupResult BackupFolders(const QStringList& folders) {
  BackupResult result;
  QStringList done;
  for (const QString& folder : folders) {
    const QString clean = QDir::cleanPath(folder);
    if (done.contains(clean)) continue;
    done << clean;
    const QDir dir(clean);
    const QString target = dir.filePath(kBackupFolder);
    if (!QFileInfo(target).isDir() && !dir.mkpath(kBackupFolder)) {
      result.failures << target + QStringLiteral(": the folder cannot be made");
      continue;
    }
    // Only the files that lie in the folder itself: no sub-folders, and no hidden or system files.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
      const QString why = CopyWhole(file.filePath(), QDir(target).filePath(file.fileName()));
      if (why.isEmpty()) {
        ++result.copied;
      } else {
        result.failures << file.filePath() + QStringLiteral(": ") + why;
      }
    }
  }
  return result;
}

QStringList SavedProjectFolders(const ide::Vbe& vbe) {
  QStringList folders;
  for (const auto& project : vbe.Projects()) {
    if (project && project->Saved()) folders << project->Folder();
  }
  return folders;
}

BackupResult BackupProjectFiles(const ide::Vbe& vbe, controls::Prompts& prompts, QStringList* last) {
  BackupResult result = BackupFolders(SavedProjectFolders(vbe));
  const bool told_before = last && *last == result.failures;
  if (last) *last = result.failures;
  if (!result.failures.isEmpty() && !told_before) {
    prompts.Tell(QStringLiteral("These files could not be backed up; their earlier backups are kept:\n") +
                     result.failures.join(u'\n'),
                 controls::Icon::Exclamation, QStringLiteral("Backup Project Files"));
  }
  return result;
}

}  // namespace commands
