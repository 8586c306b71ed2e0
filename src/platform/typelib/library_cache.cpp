#include "platform/typelib/library_cache.h"

#include <QFileInfo>
#include <QRegularExpression>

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

std::optional<ExternalType> LibraryCache::FollowImport(const TypeLibrary& from, const TypeRef& ref,
                                                       const SearchPlaces& places) {
  const std::vector<ImportedType>& imported_types = from.ImportedTypes();
  if (ref.import < 0 || ref.import >= int(imported_types.size())) return std::nullopt;
  const ImportedType& imported = imported_types[std::size_t(ref.import)];
  const std::vector<ImportedLibrary>& libraries = from.ImportedLibraries();
  if (imported.library < 0 || imported.library >= int(libraries.size())) return std::nullopt;
  const ImportedLibrary& named = libraries[std::size_t(imported.library)];

  // A library that is not the first of its program is named with its resource number: "shapes.dll\2".
  static const QRegularExpression numbered(QStringLiteral(R"(^(.*)\\(\d{1,4})$)"));
  QString file_name = named.file_name;
  int resource = 1;
  if (const QRegularExpressionMatch match = numbered.match(file_name); match.hasMatch()) {
    file_name = match.captured(1);
    resource = match.captured(2).toInt();
  }
  const QString path = FindReferenceFile(file_name, places);
  if (path.isEmpty()) return std::nullopt;
  std::shared_ptr<const TypeLibrary> library = Open(path, resource);
  if (!named.guid.isNull() && library->Attributes().guid != named.guid) return std::nullopt;

  std::optional<int> index;
  if (!imported.guid.isNull()) {
    index = library->FindType(imported.guid);
  } else if (imported.index >= 0 && imported.index < int(library->Types().size())) {
    index = imported.index;
  }
  if (!index) return std::nullopt;
  return ExternalType{std::move(library), *index};
}

}  // namespace typelib
