#include "platform/typelib/library_cache.h"

#include <QFileInfo>

#include "platform/typelib/reader.h"

namespace typelib {

std::shared_ptr<const TypeLibrary> LibraryCache::Open(const QString& path, int resource) {
  const QFileInfo info(path);
  const QString key = info.absoluteFilePath() + u'|' + QString::number(resource);
  const QDateTime modified = info.lastModified();
  const qint64 size = info.size();
  const auto found = entries_.constFind(key);
  if (found != entries_.cend() && info.exists() && found->modified == modified && found->size == size) {
    return found->library;
  }
  entries_.remove(key);
  auto library = std::make_shared<const TypeLibrary>(ReadTypeLibraryFile(path, resource));
  entries_.insert(key, {modified, size, library});
  return library;
}

}  // namespace typelib
