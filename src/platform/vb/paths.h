#pragma once
/// Paths as project files store them, written on Windows: backslashes, `..`, any letter case, drive letters and the
/// `\\?\` prefix. Here the file system tells case apart, so a stored path is matched to a file segment by segment in
/// any case; and a path is written back as Windows expects, relative with backslashes.

#include <QString>
#include <optional>

namespace vb {

/// The existing file or folder that the stored path names, relative to `base_folder` unless it is absolute. Each
/// segment is matched exactly first, then in any letter case. A drive path (`C:\...`, `\\?\C:\...`) is tried from the
/// root of this file system. Empty when nothing matches.
std::optional<QString> ResolveStoredPath(const QString& base_folder, const QString& stored);

/// Where the stored path points on this file system, found or not: the existing segments in their disk spelling, the
/// rest as stored. For messages about a missing file and for files about to be created.
QString LocalPath(const QString& base_folder, const QString& stored);

/// How a project file in `base_folder` should store `target`: relative, with backslashes. When `previous` (the stored
/// spelling) still leads to the same file, it is kept as it was, so that an untouched entry is written unchanged.
QString StoredPathFor(const QString& base_folder, const QString& target, const QString& previous = {});

}  // namespace vb
