#include "platform/typelib/references.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace typelib {

namespace {

// Paths are stored with the separators of the machine that saved the project.
QString Portable(QString path) { return path.replace(u'\\', u'/').trimmed(); }

bool IsWindowsAbsolute(const QString& path) {
  return (path.size() >= 2 && path[1] == u':' && path[0].isLetter()) || path.startsWith(QLatin1String("//"));
}

// The entry of a folder whose name matches in any letter case; the exact spelling wins when there are several.
QString FindEntry(const QDir& folder, const QString& name, QDir::Filters filters) {
  if (name.isEmpty() || !folder.exists()) return {};
  const QFileInfo exact(folder.filePath(name));
  if ((filters & QDir::Files) ? exact.isFile() : exact.isDir()) return exact.filePath();
  const QStringList entries = folder.entryList(filters | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
  }
  return {};
}

// A relative path followed from a folder, each step in any letter case.
QString FollowIgnoringCase(const QString& folder, const QString& relative) {
  QStringList steps = relative.split(u'/', Qt::SkipEmptyParts);
  if (steps.isEmpty()) return {};
  const QString file = steps.takeLast();
  QDir dir(folder);
  for (const QString& step : steps) {
    if (step == QLatin1String(".")) continue;
    if (step == QLatin1String("..")) {
      if (!dir.cdUp()) return {};
      continue;
    }
    const QString next = FindEntry(dir, step, QDir::Dirs | QDir::NoDotAndDotDot);
    if (next.isEmpty()) return {};
    dir.setPath(next);
  }
  return FindEntry(dir, file, QDir::Files);
}

QString Clean(const QString& path) {
  return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

std::optional<ReferenceLine> ParseReferenceLine(const QString& key, const QString& value) {
  ReferenceLine line;
  if (key.compare(QLatin1String("Object"), Qt::CaseInsensitive) == 0) {
    // {guid}#version#lcid; FILE.OCX
    const qsizetype semicolon = value.indexOf(u';');
    if (semicolon < 0) return std::nullopt;
    const QStringList parts = value.left(semicolon).split(u'#');
    if (parts.size() < 3) return std::nullopt;
    line.kind = ReferenceKind::Control;
    line.guid = QUuid(parts[0].trimmed());
    line.version = parts[1];
    line.lcid = parts[2];
    line.stored_path = value.mid(semicolon + 1).trimmed();
    return line;
  }
  if (key.compare(QLatin1String("Reference"), Qt::CaseInsensitive) != 0) return std::nullopt;
  if (value.startsWith(QLatin1String("*\\A"), Qt::CaseInsensitive)) {
    line.kind = ReferenceKind::Project;
    line.stored_path = value.mid(3).section(u'#', 0, 0).trimmed();
    return line;
  }
  if (!value.startsWith(QLatin1String("*\\G"), Qt::CaseInsensitive)) return std::nullopt;
  const QStringList parts = value.mid(3).split(u'#');
  if (parts.size() < 4) return std::nullopt;
  line.guid = QUuid(parts[0]);
  line.version = parts[1];
  line.lcid = parts[2];
  line.stored_path = parts[3];
  line.description = parts.mid(4).join(u'#');  // a description may itself hold '#'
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

// The stored path itself; relative ones from the project's folder, letter case ignored on the way.
QString FindAtStoredPath(const QString& stored_path, const SearchPlaces& places) {
  const QString path = Portable(stored_path);
  if (path.isEmpty() || IsWindowsAbsolute(path)) return {};
  const bool relative = QDir::isRelativePath(path);
  const QString direct = relative ? QDir(places.project_folder).filePath(path) : path;
  if (QFileInfo(direct).isFile()) return Clean(direct);
  if (relative && !places.project_folder.isEmpty()) return Clean(FollowIgnoringCase(places.project_folder, path));
  return {};
}

QString FindByName(const QString& stored_path, const SearchPlaces& places) {
  const QString name = Portable(stored_path).section(u'/', -1);
  for (const QString& folder : {places.project_folder, places.library_folder}) {
    if (folder.isEmpty()) continue;
    const QString found = FindEntry(QDir(folder), name, QDir::Files);
    if (!found.isEmpty()) return Clean(found);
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
