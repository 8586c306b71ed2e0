#pragma once
/// Small path helpers that the windows share. Both separators count, "/" and "\", since project files written on
/// the other system keep theirs.

#include <QString>

namespace core {

/// The folder part of a path with its trailing separator, cut at the last separator; the whole path when it has no
/// separator.
QString GetProjPath(const QString& path);
/// The text after the last separator; the whole path when it has none.
QString PathFileName(const QString& path);
/// Whether the file can be opened for reading.
bool FileExists(const QString& path);

}  // namespace core
