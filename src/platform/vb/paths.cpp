#include "platform/vb/paths.h"

#include <QDir>
#include <QFileInfo>

namespace vb {

namespace {

struct Split {
  QString root;  // where the walk starts: the base folder, or "/" for an absolute path
  QStringList segments;
};

Split SplitStored(const QString& base_folder, QString stored) {
  stored.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (stored.startsWith(u"//?/")) stored.remove(0, 4);
  if (stored.startsWith(u"UNC/", Qt::CaseInsensitive)) stored = QStringLiteral("//") + stored.mid(4);
  Split split{base_folder, {}};
  if (stored.size() >= 2 && stored[1] == QLatin1Char(':') && stored[0].isLetter()) {
    // No drives here: a drive path is taken from the root.
    stored.remove(0, 2);
    split.root = QStringLiteral("/");
  } else if (stored.startsWith(QLatin1Char('/'))) {
    split.root = QStringLiteral("/");
  }
  split.segments = stored.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  return split;
}

QStringList ListFolder(const QDir& dir) {
  return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The entry of `folder` named `segment`: exact first, then the first in any case, sorted so the choice is stable.
std::optional<QString> FindEntry(const QString& folder, const QString& segment, FolderListings* listings) {
  const QDir dir(folder);
  if (QFileInfo::exists(dir.filePath(segment))) {
    // An exact hit, though the file system may still have matched it loosely; either way the name works.
    return dir.filePath(segment);
  }
  if (listings) return listings->Find(folder, segment);
  for (const QString& entry : ListFolder(dir)) {
    if (entry.compare(segment, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  }
  return std::nullopt;
}

// Walks the segments; returns how far the disk matched and the path reached, with the rest appended as stored.
std::pair<bool, QString> Walk(const QString& base_folder, const QString& stored, FolderListings* listings) {
  const Split split = SplitStored(base_folder, stored);
  QString path = split.root;
  bool found = true;
  for (const QString& segment : split.segments) {
    if (segment == u".") continue;
    if (segment == u"..") {
      path = QDir::cleanPath(QDir(path).filePath(QStringLiteral("..")));
      continue;
    }
    std::optional<QString> entry = found ? FindEntry(path, segment, listings) : std::nullopt;
    found = found && entry.has_value();
    path = entry ? *entry : QDir(path).filePath(segment);
  }
  return {found, QDir::cleanPath(path)};
}

}  // namespace

std::optional<QString> FolderListings::Find(const QString& folder, const QString& name) {
  const QDir dir(folder);
  const QString path = dir.absolutePath();
  QMutexLocker lock(&mutex_);
  auto entries = folders_.find(path);
  if (entries == folders_.end()) {
    entries = folders_.insert(path, {});
    // In name order, so that of two entries that differ only in case the first is kept, as a walk would choose.
    for (const QString& entry : ListFolder(dir)) {
      const QString folded = entry.toCaseFolded();
      if (!entries->contains(folded)) entries->insert(folded, entry);
    }
  }
  const auto found = entries->constFind(name.toCaseFolded());
  if (found == entries->constEnd()) return std::nullopt;
  return dir.filePath(*found);
}

std::optional<QString> ResolveStoredPath(const QString& base_folder, const QString& stored, FolderListings* listings) {
  if (stored.trimmed().isEmpty()) return std::nullopt;
  auto [found, path] = Walk(base_folder, stored.trimmed(), listings);
  if (!found) return std::nullopt;
  return path;
}

QString LocalPath(const QString& base_folder, const QString& stored, FolderListings* listings) {
  return Walk(base_folder, stored.trimmed(), listings).second;
}

QString StoredPathFor(const QString& base_folder, const QString& target, const QString& previous) {
  if (!previous.isEmpty()) {
    const std::optional<QString> resolved = ResolveStoredPath(base_folder, previous);
    const QString wanted = QFileInfo(target).absoluteFilePath();
    if (resolved) {
      const QString canonical = QFileInfo(*resolved).canonicalFilePath();
      const bool same = canonical.isEmpty() ? QDir::cleanPath(*resolved) == QDir::cleanPath(wanted)
                                            : canonical == QFileInfo(wanted).canonicalFilePath();
      if (same) return previous;
    }
  }
  const QString relative = QDir(base_folder).relativeFilePath(QFileInfo(target).absoluteFilePath());
  return QDir::toNativeSeparators(relative).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

}  // namespace vb
