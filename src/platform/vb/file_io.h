#pragma once
/// Reading a file whole, and saving it whole or not at all. A save refuses to overwrite a file that has changed on
/// disk since it was read, so that nobody else's edit is lost; every failure leaves the old file as it was.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace vb {

/// What a file looked like when it was read: enough to tell later whether someone else has written it since.
struct FileStamp {
  bool exists = false;
  qint64 size = 0;
  QDateTime modified;
  QByteArray hash;  // of the content

  /// The stamp of a file that was not there: saving with it refuses to overwrite one that has appeared since.
  static FileStamp Absent() { return {}; }
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct FileContents {
  QByteArray bytes;
  FileStamp stamp;
};

/// The whole file. A missing file is FileNotFound, an unreadable one PathFileAccess; both name the file.
FileContents ReadFileBytes(const QString& path);
/// The stamp of the file as it is now (Absent when there is none).
FileStamp StampFile(const QString& path);

/// Writes the bytes to a temporary file beside the target and renames it over the target. With an expected stamp,
/// refuses (FileChangedOnDisk) when the file on disk differs from it in existence, size, time or content. Also fails
/// with a vb::Error naming the file when the file or folder is read-only or the write fails (a full disk).
/// Returns the stamp of the file just written.
FileStamp SaveFileBytes(const QString& path, const QByteArray& bytes, const std::optional<FileStamp>& expected);

}  // namespace vb
