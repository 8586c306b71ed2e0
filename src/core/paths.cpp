#include "core/paths.h"

#include <QFile>
#include <QFileInfo>

namespace core {

namespace {

qsizetype LastSeparator(const QString& path) { return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')); }

}  // namespace

QString GetProjPath(const QString& path) {
  const qsizetype cut = LastSeparator(path);
  return cut < 0 ? path : path.left(cut + 1);
}

QString PathFileName(const QString& path) { return path.mid(LastSeparator(path) + 1); }

bool FileExists(const QString& path) {
  if (path.isEmpty() || QFileInfo(path).isDir()) return false;
  QFile file(path);
  return file.open(QIODevice::ReadOnly);
}

}  // namespace core
