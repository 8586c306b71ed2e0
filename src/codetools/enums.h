#pragma once
/// The enumerations a Select Case can be built from: those that the project's components declare, read from each
/// module's outline (comment and blank lines are no members), and those of the project's type libraries.

#include <QString>
#include <QStringList>
#include <vector>

namespace ide {
class Project;
class Vbe;
struct Reference;
}  // namespace ide

namespace codetools {

struct EnumInfo {
  QString name;
  QStringList members;  // in declaration order
};

struct ComponentEnums {
  QString component;
  std::vector<EnumInfo> enums;
};

/// Every component that declares an enumeration in compiled code, in the project's order; resource files and
/// documents are skipped.
std::vector<ComponentEnums> ProjectEnums(const ide::Project& project);

/// The enumerations of a reference's type library; vb::Error when its file is missing or no type library.
std::vector<EnumInfo> LibraryEnums(ide::Vbe& vbe, const ide::Reference& reference);

}  // namespace codetools
