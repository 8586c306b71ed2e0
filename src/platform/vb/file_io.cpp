#include "platform/vb/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>

#include "platform/vb/error.h"

namespace vb {

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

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
  QSaveFile file(path);
  // Never fall back to writing the target in place: a failure halfway would leave neither the old file nor the new.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    throw Error(ErrorNumber::PathFileAccess,
                QStringLiteral("Cannot write %1: %2").arg(Shown(path), file.errorString()));
  }
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    throw Error(ErrorNumber::PathFileAccess, QStringLiteral("Cannot write %1: %2").arg(Shown(path), reason));
  }
  return StampOf(QFileInfo(path), bytes);
}

}  // namespace vb
