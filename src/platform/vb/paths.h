#pragma once
/// Paths as project files store them, written on Windows: backslashes, `..`, any letter case, drive letters and the
/// `\\?\` prefix. Here the file system tells case apart, so a stored path is matched to a file segment by segment in
/// any case; and a path is written back as Windows expects, relative with backslashes.

#include <QHash>
#include <QMutex>
#include <QString>
#include <optional>

namespace vb {

/// The listings of folders, kept while many stored paths are resolved at once: a project names hundreds of files in
/// a few folders, and a name whose letter case differs from the disk's would otherwise list its folder again each
/// time. Each folder is listed the first time it is needed. Safe to share between threads.
class FolderListings {
 public:
  /// The entry of `folder` that is named `name` in any letter case: the first in name order.
  std::optional<QString> Find(const QString& folder, const QString& name);

 private:
  QMutex mutex_;
  QHash<QString, QHash<QString, QString>> folders_;  // entries by their folded names
};

/// The existing file or folder that the stored path names, relative to `base_folder` unless it is absolute. Each
/// segment is matched exactly first, then in any letter case. A drive path (`C:\...`, `\\?\C:\...`) is tried from the
/// root of this file system. Empty when nothing matches.
/// `listings`, when given, lists each folder once for many calls.
std::optional<QString> ResolveStoredPath(const QString& base_folder, const QString& stored,
                                         FolderListings* listings = nullptr);

/// Where the stored path points on this file system, found or not: the existing segments in their disk spelling, the
/// rest as stored. For messages about a missing file and for files about to be created.
QString LocalPath(const QString& base_folder, const QString& stored, FolderListings* listings = nullptr);

/// How a project file in `base_folder` should store `target`: relative, with backslashes. When `previous` (the stored
/// spelling) still leads to the same file, it is kept as it was, so that an untouched entry is written unchanged.
QString StoredPathFor(const QString& base_folder, const QString& target, const QString& previous = {});

}  // namespace vb
