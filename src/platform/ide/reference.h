#pragma once
/// A project's reference to a type library or to another project, and an add-in that the IDE knows.

#include <QString>

#include "platform/ide/kinds.h"

namespace ide {

struct Reference {
  QString name;         // the library's or project's name; the file's base name until a reader knows better
  QString description;  // as stored
  QString guid;         // with braces; empty for a project reference
  int major = 0;
  int minor = 0;
  QString lcid;
  QString stored_path;  // as the project file has it
  QString full_path;    // where the file was found here; empty when it was not
  int resource = 1;     // which type library of a program file it is
  ReferenceKind kind = ReferenceKind::TypeLib;
  /// Built into every project and never removed: the language and the run time.
  bool built_in = false;

  bool IsBroken() const { return full_path.isEmpty() && !built_in; }
  /// The file a user is shown: none for the built-in libraries, which the program carries inside itself.
  QString ShownPath() const { return built_in ? QString() : full_path; }
};

struct Addin {
  QString prog_id;
  QString description;
  QString guid;
  bool connected = false;
};

}  // namespace ide
