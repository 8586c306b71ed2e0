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

/// Writes the bytes whole to a new file beside `path`, forces them to the disk and renames the new file over `path`,
/// so that the file is the old one or the new one whatever fails. Every write's result is checked: a full disk is
/// seen before the old file is replaced. Throws a vb::Error naming the file.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

/// Whether `name` can stand for a file of its own in a folder: not empty, no separator, not `.` or `..`. A project's
/// `Name` read from a file must pass before it names a file beside the project.
bool IsPlainFileName(const QString& name);

/// A seam for tests: while one exists, the `nth` write to the disk made by WriteFileAtomically (counted from 1,
/// forcing the file to the disk included) and every write after it fail as on a full disk. Not for use in the
/// program itself; one at a time.
class ScopedWriteFault {
 public:
  explicit ScopedWriteFault(int nth);
  ~ScopedWriteFault();
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;

  /// The writes asked for so far, the failed ones included.
  int Writes() const { return writes_; }
  /// Whether any write has failed.
  bool Struck() const { return writes_ >= nth_; }
  /// Counts a write and tells whether it must fail.
  bool Fails() { return ++writes_ >= nth_; }
  /// For writers that do not go through WriteFileAtomically (the engine of the database, whose files it writes
  /// itself): counts a write on the active seam and tells whether it must fail; false while there is none.
  static bool StrikesNext();

 private:
  int nth_;
  int writes_ = 0;
};

}  // namespace vb
