#include "commands/favorites_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

#include "platform/ide/project.h"
#include "platform/vb/error.h"
#include "platform/vb/file_io.h"
#include "tree/node_key.h"

namespace commands {

namespace {

const QString kImageSeparator = QStringLiteral("@&");
const QString kTextSeparator = QStringLiteral("#^");

/// The file's lines in the system's code page, each ended by CR LF; none when it cannot be read.
std::optional<QStringList> ReadLines(const QString& path) {
  QFile file(path);
  // Only a regular file: a named pipe or a device may never end.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QString& line : lines) {
    if (line.endsWith(u'\r')) line.chop(1);
  }
  return lines;
}

/// The reason, naming the file, when it could not be written; the file is then as it was.
QString WriteLines(const QString& path, const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += line.toLocal8Bit() + "\r\n";
  try {
    vb::SaveFileBytes(path, bytes, std::nullopt);
  } catch (const vb::Error& error) {
    return error.Description();
  }
  return {};
}

}  // namespace

vb::ProcKind FavoriteAccessor(const Favorite& favorite) {
  const QString& text = favorite.text;
  if (text.contains(QLatin1StringView(" Property Get"))) return vb::ProcKind::Get;
  if (text.contains(QLatin1StringView(" Property Let"))) return vb::ProcKind::Let;
  if (text.contains(QLatin1StringView(" Property Set"))) return vb::ProcKind::Set;
  return vb::ProcKind::Proc;
}

FavoriteTarget FavoriteTargetOf(const QString& tag) {
  if (!tag.contains(u'%')) return {tag, {}, {}, {}};
  if (const std::optional<tree::tags::CodeTag> code = tree::tags::ParseCode(tag)) {
    return {std::nullopt, code->project, code->component, code->member};
  }
  return {std::nullopt, tag.section(u'%', 0, 0), tag.section(u'%', 1), QString()};
}

QString FavoritesHeader(const QString& project_name) {
  return QStringLiteral("Orvane Plexwork 2.0 / Visual Basic Favorites - ") + project_name;
}

QString OldFavoritesHeader(const QString& project_name) {
  return QStringLiteral("Orvane Plexwork 1.0 / Visual Basic Favorites - ") + project_name;
}

QString FavoriteLine(const Favorite& favorite) {
  return QString::number(favorite.image) + kImageSeparator + favorite.tag + kTextSeparator + favorite.text;
}

std::optional<Favorite> ParseFavoriteLine(const QString& line) {
  const qsizetype image_end = line.indexOf(kImageSeparator);
  if (image_end < 0) return std::nullopt;
  const qsizetype tag_end = line.indexOf(kTextSeparator, image_end + kImageSeparator.size());
  if (tag_end < 0) return std::nullopt;
  Favorite favorite;
  favorite.image = line.left(image_end).trimmed().toInt();
  favorite.tag = line.mid(image_end + kImageSeparator.size(), tag_end - image_end - kImageSeparator.size());
  favorite.text = line.mid(tag_end + kTextSeparator.size());
  return favorite;
}

QString FavoritesPath(const ide::Project& project) {
  if (!project.Saved()) return {};
  const QString name = project.Name();
  if (!vb::IsPlainFileName(name)) return {};
  return QDir(QFileInfo(project.FileName()).absolutePath()).filePath(name + QStringLiteral(".vbf"));
}

FavoritesRead ReadFavorites(const QString& path, const QString& project_name) {
  FavoritesRead read;
  const std::optional<QStringList> lines = ReadLines(path);
  if (!lines) return read;
  read.opened = true;
  read.first_line = lines->value(0);
  read.valid = read.first_line == FavoritesHeader(project_name) || read.first_line == OldFavoritesHeader(project_name);
  if (!read.valid) return read;
  read.lines = lines->mid(1);
  for (const QString& line : read.lines) {
    if (!line.contains(kImageSeparator)) continue;
    ++read.count;
    if (const std::optional<Favorite> favorite = ParseFavoriteLine(line)) {
      read.entries.push_back(*favorite);
      read.entry_lines << line;
    }
  }
  return read;
}

bool SameFile(const QString& a, const QString& b) {
  const QFileInfo left(a);
  const QFileInfo right(b);
  const QString canonical_left = left.canonicalFilePath();
  const QString canonical_right = right.canonicalFilePath();
  if (!canonical_left.isEmpty() && !canonical_right.isEmpty()) return canonical_left == canonical_right;
  return QDir::cleanPath(left.absoluteFilePath()) == QDir::cleanPath(right.absoluteFilePath());
}

FavoritesStore::FavoritesStore(QString path, QString project_name)
    : path_(std::move(path)), project_name_(std::move(project_name)) {}

std::optional<QStringList> FavoritesStore::Body(QString* why) const {
  if (!QFileInfo::exists(path_)) return QStringList();
  const FavoritesRead read = ReadFavorites(path_, project_name_);
  if (!read.opened) {
    *why = path_ + QStringLiteral(" cannot be read");
    return std::nullopt;
  }
  if (!read.valid) {
    *why = path_ + QStringLiteral(" is not a favorites file of ") + project_name_ +
           QStringLiteral("; it is left as it is");
    return std::nullopt;
  }
  return read.lines;
}

QString FavoritesStore::Write(const QStringList& body) const {
  if (path_.isEmpty()) return QStringLiteral("The project has no folder for its favorites");
  return WriteLines(path_, QStringList{FavoritesHeader(project_name_)} + body);
}

QString FavoritesStore::Add(const Favorite& favorite) {
  QString why;
  std::optional<QStringList> body = Body(&why);
  if (!body) return why;
  body->append(FavoriteLine(favorite));
  return Write(*body);
}

QString FavoritesStore::Remove(const Favorite& favorite) {
  QString why;
  std::optional<QStringList> body = Body(&why);
  if (!body) return why;
  for (qsizetype i = 0; i < body->size(); ++i) {
    if (ParseFavoriteLine(body->at(i)) == favorite) {
      body->removeAt(i);
      // The last line gone, the file goes too: the project is then as it was before its first favourite.
      if (std::all_of(body->begin(), body->end(), [](const QString& line) { return line.isEmpty(); })) {
        return Clear();
      }
      return Write(*body);
    }
  }
  return {};  // already gone
}

QString FavoritesStore::Clear() {
  if (!QFileInfo::exists(path_)) return {};
  QFile file(path_);
  return file.remove() ? QString() : path_ + QStringLiteral(": ") + file.errorString();
}

QString FavoritesStore::Merge(const QString& source) {
  if (SameFile(source, path_)) {
    return QStringLiteral("This favorites file is being used by this project. Please select another name");
  }
  const FavoritesRead read = ReadFavorites(source, project_name_);
  if (!read.opened) return source + QStringLiteral(" cannot be read");
  if (!read.valid) {
    return QStringLiteral("This is not a valid Visual Basic Favorites 2.0 File\n") + read.first_line;
  }
  QString why;
  std::optional<QStringList> body = Body(&why);
  if (!body) return why;
  return Write(*body + read.entry_lines);
}

QString FavoritesStore::SaveAs(const QString& target) {
  if (SameFile(target, path_)) {
    return QStringLiteral("This favorites file is being used by this project. Please select another name");
  }
  const std::optional<QStringList> own = ReadLines(path_);
  if (!own) return {};  // no favourites to copy
  QStringList lines;
  if (QFileInfo::exists(target)) {
    const std::optional<QStringList> existing = ReadLines(target);
    if (!existing) return target + QStringLiteral(" cannot be read");
    lines = *existing;
  }
  // The copy goes after what the target held: appending is kept, a second header and all.
  return WriteLines(target, lines + *own);
}

}  // namespace commands
