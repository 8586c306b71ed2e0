#pragma once
/// Keeps the libraries that have been read, so that each file is read once and kept while it is unchanged on disk.
/// Owned by whoever opens libraries for a workbench session; there is no shared instance.

#include <QDateTime>
#include <QHash>
#include <memory>

#include "platform/typelib/references.h"
#include "platform/typelib/type_library.h"

namespace typelib {

/// A type of another library, with that library kept alive as long as it is held.
struct ExternalType {
  std::shared_ptr<const TypeLibrary> library;
  int index = -1;  // in library->Types()

  const TypeInfo& Info() const { return library->Type(index); }
  const QString& Name() const { return Info().name; }
};

class LibraryCache {
 public:
  /// The library of that file, read now or kept from before when its size and time of change are the same.
  /// vb::Error when the file cannot be opened or read; nothing is kept then.
  std::shared_ptr<const TypeLibrary> Open(const QString& path, int resource = 1);
  /// Follows a type that `from` imports into the library it comes from: the file that `from` names for it is looked
  /// for as a reference's file is (FindReferenceFile), read through this cache, and must be the library that `from`
  /// names (same GUID); the type is then taken by its index there or found by its GUID. Empty for a local or empty
  /// reference, or when the library is not found, is another one or lacks the type; vb::Error when the file found
  /// cannot be read.
  std::optional<ExternalType> FollowImport(const TypeLibrary& from, const TypeRef& ref, const SearchPlaces& places);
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
