#pragma once
/// A project's favourites file: text lines beside the project file, named after the project with ".vbf", the first
/// line a header naming the project and each further line one favourite (image, "@&", tag, "#^", text). Every
/// change rewrites the whole file through a file beside it that replaces it once complete, and keeps the lines that
/// it does not change, readable or not, as they were.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/vb/outline.h"

namespace ide {
class Project;
}

namespace commands {

struct Favorite {
  int image = 0;
  QString tag;
  QString text;
  friend bool operator==(const Favorite&, const Favorite&) = default;
};

/// The property accessor a favourite leads to. The file keeps no field for it: a favourite of an accessor was added
/// with its declaration in its text ("Total - Public Property Get  () As Long"); any other leads to a procedure.
vb::ProcKind FavoriteAccessor(const Favorite& favorite);

/// What a click on a favourite brings up, read from its tag: the task of that number for a tag without "%", else the
/// code that the tag names, project "%" component "@" procedure. A tag without "@" names its component and no
/// procedure.
struct FavoriteTarget {
  std::optional<QString> task_number;
  QString project;
  QString component;
  QString member;
  friend bool operator==(const FavoriteTarget&, const FavoriteTarget&) = default;
};
FavoriteTarget FavoriteTargetOf(const QString& tag);

/// The header that the file is written with, and the older one that is still read.
QString FavoritesHeader(const QString& project_name);
QString OldFavoritesHeader(const QString& project_name);
/// The line of a favourite.
QString FavoriteLine(const Favorite& favorite);
/// A line's favourite; none for a line without "@&" or "#^".
std::optional<Favorite> ParseFavoriteLine(const QString& line);

/// The project's own favourites file: its folder, its name and ".vbf". Empty for an unsaved project and for a name
/// that would lead out of the project's folder.
QString FavoritesPath(const ide::Project& project);

/// What a file holds.
struct FavoritesRead {
  /// The file could be read.
  bool opened = false;
  /// The first line names this project in either header.
  bool valid = false;
  QString first_line;
  /// Every line after the header, as it stands.
  QStringList lines;
  /// The lines with "@&": the count that the folder shows.
  int count = 0;
  /// The favourites of the lines that have both separators, in file order.
  std::vector<Favorite> entries;
  /// Those lines themselves.
  QStringList entry_lines;
};

FavoritesRead ReadFavorites(const QString& path, const QString& project_name);

/// The changes. Each returns the reason it failed; empty when the file was changed.
class FavoritesStore {
 public:
  FavoritesStore(QString path, QString project_name);

  /// Adds a line at the end; a missing file is made with its header first. A file that is not this project's is
  /// not touched.
  QString Add(const Favorite& favorite);
  /// Takes out the first line of that favourite and no other. A file left with nothing after its header is deleted.
  QString Remove(const Favorite& favorite);
  /// Deletes the file; a missing file is no failure.
  QString Clear();
  /// Adds the favourites of another file of this project at the end. The project's own file is refused.
  QString Merge(const QString& source);
  /// Appends this file, header included, to `target`. The project's own file is refused as a target.
  QString SaveAs(const QString& target);

  const QString& Path() const { return path_; }

 private:
  /// The file's lines after the header; an error when it exists and is not this project's.
  std::optional<QStringList> Body(QString* why) const;
  QString Write(const QStringList& body) const;

  QString path_;
  QString project_name_;
};

/// The same file, whatever the spelling of its path.
bool SameFile(const QString& a, const QString& b);

}  // namespace commands
