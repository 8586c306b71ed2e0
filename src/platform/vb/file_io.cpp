#include "platform/vb/file_io.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/vb/error.h"

namespace vb {

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

FileStamp StampOf(const QFileInfo& info, const QByteArray& bytes) {
  return {true, info.size(), info.lastModified(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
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
