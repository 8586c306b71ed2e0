#include "platform/typelib/references.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/vb/paths.h"
#include "platform/vb/project_file.h"

namespace typelib {

namespace {

// Paths are stored with the separators of the machine that saved the project.
QString Portable(QString path) { return path.replace(u'\\', u'/').trimmed(); }

bool IsWindowsAbsolute(const QString& path) {
  return (path.size() >= 2 && path[1] == u':' && path[0].isLetter()) || path.startsWith(QLatin1String("//"));
}

QString Clean(const QString& path) {
  return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

/// A file found from a folder, each step in any letter case; empty for a folder or nothing.
QString FindFile(const QString& folder, const QString& stored) {
  if (folder.isEmpty() || stored.isEmpty()) return {};
  const auto found = vb::ResolveStoredPath(folder, stored);
  return found && QFileInfo(*found).isFile() ? Clean(*found) : QString();
}

}  // namespace

std::optional<ReferenceLine> ParseReferenceLine(const QString& key, const QString& value) {
  ReferenceLine line;
  if (key.compare(QLatin1String("Object"), Qt::CaseInsensitive) == 0) {
    const auto object = vb::ProjectObject::FromValue(value);
    if (!object) return std::nullopt;
    line.kind = object->is_project ? ReferenceKind::Project : ReferenceKind::Control;
    line.guid = QUuid(object->guid.trimmed());
    line.version = object->version;
    line.lcid = object->lcid;
    line.stored_path = object->file.trimmed();
    return line;
  }
  if (key.compare(QLatin1String("Reference"), Qt::CaseInsensitive) != 0) return std::nullopt;
  const auto reference = vb::ProjectReference::FromValue(value);
  if (!reference) return std::nullopt;
  if (reference->is_project) {
    line.kind = ReferenceKind::Project;
    line.stored_path = reference->path.section(u'#', 0, 0).trimmed();
    return line;
  }
  line.guid = QUuid(reference->guid);
  line.version = QString::number(reference->major, 16) + u'.' + QString::number(reference->minor, 16);
  line.lcid = reference->lcid;
  line.stored_path = reference->path;
  line.description = reference->description;
  // "file.dll\3" names the third library of that program.
  static const QRegularExpression resource(QStringLiteral(R"(^(.*\.\w+)\\(\d+)$)"));
  const QRegularExpressionMatch match = resource.match(line.stored_path);
  if (match.hasMatch()) {
    line.stored_path = match.captured(1);
    line.resource = match.captured(2).toInt();
  }
  return line;
}

namespace {

// The stored path itself; relative ones from the project's folder, letter case ignored on the way. A drive path was
// written on another machine and is not followed here.
QString FindAtStoredPath(const QString& stored_path, const SearchPlaces& places) {
  const QString path = Portable(stored_path);
  if (path.isEmpty() || IsWindowsAbsolute(path)) return {};
  if (!QDir::isRelativePath(path)) return QFileInfo(path).isFile() ? Clean(path) : QString();
  return FindFile(places.project_folder, stored_path);
}

QString FindByName(const QString& stored_path, const SearchPlaces& places) {
  const QString name = Portable(stored_path).section(u'/', -1);
  for (const QString& folder : {places.project_folder, places.library_folder}) {
    if (const QString found = FindFile(folder, name); !found.isEmpty()) return found;
  }
  return {};
}

}  // namespace

QString FindReferenceFile(const QString& stored_path, const SearchPlaces& places) {
  const QString found = FindAtStoredPath(stored_path, places);
  return found.isEmpty() ? FindByName(stored_path, places) : found;
}

QString ResolveReference(const ReferenceLine& reference, const SearchPlaces& places) {
  if (reference.kind != ReferenceKind::Project) return FindReferenceFile(reference.stored_path, places);
  // An open project answers for its path; a file at the stored path comes before an open namesake.
  const QString path = Portable(reference.stored_path);
  const QString direct =
      QDir::isRelativePath(path) && !IsWindowsAbsolute(path) ? Clean(QDir(places.project_folder).filePath(path)) : path;
  for (const QString& open : places.open_projects) {
    if (Clean(open) == direct) return Clean(open);
  }
  if (const QString found = FindAtStoredPath(reference.stored_path, places); !found.isEmpty()) return found;
  const QString name = path.section(u'/', -1);
  for (const QString& open : places.open_projects) {
    if (QFileInfo(open).fileName().compare(name, Qt::CaseInsensitive) == 0) return Clean(open);
  }
  return FindByName(reference.stored_path, places);
}

}  // namespace typelib
