#include "platform/vb/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/vb/error.h"

namespace vb {

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

ScopedWriteFault* active_fault = nullptr;

/// Each chunk goes to the disk in a call of its own, so that a full disk is seen at the chunk it strikes.
constexpr qint64 kChunk = 1 << 16;

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

/// Writes all of `size` bytes to the descriptor; the system's error number when it could not.
int WriteAll(int fd, const char* data, qint64 size) {
  while (size > 0) {
    if (active_fault && active_fault->Fails()) return ENOSPC;
    const ssize_t wrote = ::write(fd, data, std::size_t(std::min(size, kChunk)));
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (wrote == 0) return ENOSPC;
    data += wrote;
    size -= wrote;
  }
  return 0;
}

int SyncFile(int fd) {
  if (active_fault && active_fault->Fails()) return EIO;
  return ::fsync(fd) == 0 ? 0 : errno;
}

/// The stamp only tells whether someone else wrote the file while it was open here, within one run of the program,
/// so a fast 64-bit hash with a fixed seed does; a cryptographic one cost more than parsing the file.
FileStamp StampOf(const QFileInfo& info, const QByteArray& bytes) {
  const std::size_t hash = qHash(QByteArrayView(bytes), std::size_t(0x5eed));
  return {true, info.size(), info.lastModified(), QByteArray::number(quint64(hash), 16)};
}

}  // namespace

FileContents ReadFileBytes(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) {
    throw Error(ErrorNumber::FileNotFound, QStringLiteral("File not found: %1").arg(Shown(path)));
  }
  if (info.isDir()) {
    throw Error(ErrorNumber::PathFileAccess, QStringLiteral("%1 is a folder, not a file").arg(Shown(path)));
  }
  // A named pipe or a device may never end, or block the opening itself: only regular files are read.
  if (!info.isFile()) {
    throw Error(ErrorNumber::PathFileAccess, QStringLiteral("%1 is not a regular file").arg(Shown(path)));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw Error(ErrorNumber::PathFileAccess, QStringLiteral("Cannot read %1: %2").arg(Shown(path), file.errorString()));
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw Error(ErrorNumber::PathFileAccess, QStringLiteral("Cannot read %1: %2").arg(Shown(path), file.errorString()));
  }
  // The time is taken after reading, as the content we hold is at least that new.
  FileStamp stamp = StampOf(QFileInfo(path), bytes);
  return {std::move(bytes), std::move(stamp)};
}

FileStamp StampFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() || info.isDir()) return FileStamp::Absent();
  if (!info.isFile()) return {true, info.size(), info.lastModified(), {}};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {true, info.size(), info.lastModified(), {}};
  return StampOf(info, file.readAll());
}

FileStamp SaveFileBytes(const QString& path, const QByteArray& bytes, const std::optional<FileStamp>& expected) {
  const QFileInfo info(path);
  if (expected && StampFile(path) != *expected) {
    throw Error(ErrorNumber::FileChangedOnDisk,
                QStringLiteral("%1 has been changed by another program since it was read; it was not overwritten")
                    .arg(Shown(path)));
  }
  if (info.exists() && !info.isWritable()) {
    throw Error(ErrorNumber::PathFileAccess, QStringLiteral("%1 is read-only").arg(Shown(path)));
  }
  WriteFileAtomically(path, bytes);
  return StampOf(QFileInfo(path), bytes);
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  const QFileInfo info(path);
  auto fail = [&](const QString& reason) {
    return Error(ErrorNumber::PathFileAccess, QStringLiteral("Cannot write %1: %2").arg(Shown(path), reason));
  };
  if (info.isDir()) throw fail(QStringLiteral("it is a folder"));
  // The new file is written beside the old one, so that the rename stays on one file system and replaces it whole.
  QTemporaryFile file(info.absolutePath() + u'/' + u'.' + info.fileName() + QStringLiteral(".XXXXXX"));
  if (!file.open()) throw fail(file.errorString());
  const QFileDevice::Permissions keep = info.exists() ? info.permissions()
                                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ReadGroup | QFileDevice::ReadOther;
  file.setPermissions(keep);
  const int fd = file.handle();
  if (const int error = WriteAll(fd, bytes.constData(), bytes.size())) throw fail(Reason(error));
  if (const int error = SyncFile(fd)) throw fail(Reason(error));
  // Everything is on the disk; only now may the old file go.
  const QString temporary = file.fileName();
  if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(info.absoluteFilePath()).constData())) {
    throw fail(Reason(errno));
  }
  file.setAutoRemove(false);
  // The rename itself is made lasting with the folder; a failure here leaves either file whole, so it is not told.
  const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u".." &&
         !name.contains(QChar(0));
}

ScopedWriteFault::ScopedWriteFault(int nth) : nth_(nth) { active_fault = this; }

ScopedWriteFault::~ScopedWriteFault() { active_fault = nullptr; }

bool ScopedWriteFault::StrikesNext() { return active_fault && active_fault->Fails(); }

}  // namespace vb
