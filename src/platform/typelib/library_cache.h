#pragma once
/// Keeps the libraries that have been read, so that each file is read once and kept while it is unchanged on disk.
/// Owned by whoever opens libraries for a workbench session; there is no shared instance.

#include <QDateTime>
#include <QHash>
#include <memory>

#include "platform/typelib/type_library.h"

namespace typelib {

class LibraryCache {
 public:
  /// The library of that file, read now or kept from before when its size and time of change are the same.
  /// vb::Error when the file cannot be opened or read; nothing is kept then.
  std::shared_ptr<const TypeLibrary> Open(const QString& path, int resource = 1);
  /// Forgets every library; those still held elsewhere live on.
  void Clear() { entries_.clear(); }
  int Count() const { return int(entries_.size()); }

 private:
  struct Entry {
    QDateTime modified;
    qint64 size = 0;
    std::shared_ptr<const TypeLibrary> library;
  };
  QHash<QString, Entry> entries_;
};

}  // namespace typelib
