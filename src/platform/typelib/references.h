#pragma once
/// Finds the files behind a project's references, as real projects need: the path stored in the project, then the
/// file's name in any letter case in the project's folder and in the library folder of the settings. A reference
/// that is not found is broken and harms nothing else. Plain values in and out; the object model calls these.

#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace typelib {

enum class ReferenceKind {
  Library,  // Reference=*\G{guid}#version#lcid#path#description
  Project,  // Reference=*\A path of another project
  Control,  // Object={guid}#version#lcid; file name
};

struct ReferenceLine {
  ReferenceKind kind = ReferenceKind::Library;
  QUuid guid;
  QString version;  // as stored, "2.0"
  QString lcid;
  QString stored_path;  // as stored, with the separators and letter case of the machine that saved it
  QString description;
  int resource = 1;  // a library that is not the first resource of its program is stored as "file.dll\2"
};

/// Reads the value of a `Reference=` or an `Object=` line of a project file; empty when it is of neither form.
std::optional<ReferenceLine> ParseReferenceLine(const QString& key, const QString& value);

/// Where references are looked for.
struct SearchPlaces {
  QString project_folder;
  QString library_folder;     // from the settings; may be empty
  QStringList open_projects;  // paths of the projects open beside this one
};

/// The file of a stored path: the path itself (relative ones from the project's folder, letter case ignored on the
/// way), then its file name in the project's folder, then in the library folder. Empty when none has it.
QString FindReferenceFile(const QString& stored_path, const SearchPlaces& places);

/// The file a reference stands for; empty for a broken one. A project reference is first matched against the open
/// projects, by path and then by file name.
QString ResolveReference(const ReferenceLine& reference, const SearchPlaces& places);

}  // namespace typelib
