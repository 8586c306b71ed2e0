#pragma once
/// An open project: its components and references, the values that add-ins keep in it, and its project file, which
/// is written back with every untouched line as it was.

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ide/kinds.h"
#include "platform/ide/reference.h"
#include "platform/vb/conditional.h"
#include "platform/vb/file_io.h"
#include "platform/vb/project_file.h"

namespace ide {

class Component;
class Vbe;

/// A component that could not be read, or another failure while opening, named by its file.
struct LoadProblem {
  QString file;
  QString message;
};

class Project : public QObject {
  Q_OBJECT
 public:
  Project(Vbe* vbe, QString name, ProjectType type);
  ~Project() override;

  Vbe* GetVbe() const { return vbe_; }
  QString Name() const { return name_; }
  /// Error 5 when the name is no identifier or another open project has it.
  void Rename(const QString& name);
  ProjectType Type() const { return type_; }
  QString TypeText() const;
  QString FileName() const { return file_name_; }
  /// The folder that the project's relative paths start from.
  QString Folder() const;
  QString Description() const;
  QString HelpFile() const;
  QString BuildFileName() const;
  /// A key of the project file, as stored (quotes taken off); empty when absent.
  QString FileValue(const QString& key) const;
  const vb::ProjectFile& File() const { return file_; }
  /// The conditional-compilation constants of the project (its CondComp over the built-in ones), which decide the
  /// `#If` branches that count.
  const vb::CompileConstants& CompileConstants() const { return constants_; }

  bool IsDirty() const;
  void SetDirty(bool dirty);
  /// Whether the project has been saved to a file.
  bool Saved() const { return !file_name_.isEmpty(); }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// None when no component has that name (in any letter case).
  Component* FindComponent(const QString& name) const;
  /// Error 9 when no component has that name.
  Component& ComponentNamed(const QString& name) const;
  /// A new empty component of the type, named as the IDE names them (Form1, Module2, ...).
  Component* AddComponent(ComponentType type);
  /// A copy of a template file, renamed as a new component would be.
  Component* AddFromTemplate(const QString& path);
  /// An existing file added as it is (a source file, a resource file or any document).
  Component* AddFromFile(const QString& path);
  /// Takes the component out of the project; its file stays on disk.
  void RemoveComponent(Component* component);

  const std::vector<Reference>& References() const { return references_; }
  const std::vector<Reference>& Objects() const { return objects_; }
  /// Adds a reference to a type library file or, for a .vbp, to that project. Error 5 when it is there already.
  const Reference& AddReference(const QString& path);
  /// Error 5 for a built-in reference.
  void RemoveReference(const QString& name);

  /// A value that an add-in keeps in the project; error 5 when the key is absent.
  QString ReadProperty(const QString& section, const QString& key) const;
  std::optional<QString> FindProperty(const QString& section, const QString& key) const;
  /// Stores a value of any characters and marks the project changed.
  void WriteProperty(const QString& section, const QString& key, const QString& value);

  /// Reads the project file and every component it lists; a component that cannot be read is kept and reported.
  std::vector<LoadProblem> Load(const QString& path);
  /// Writes changed components and the project file (every file with `force`). The first failure throws, naming
  /// the file; the others are still written.
  void Save(bool force = false);
  /// Writes the project file under a new name; components keep their files.
  void SaveAs(const QString& path);
  /// Writes the component under a new path that the user chose (a file there is replaced) and lists it there in the
  /// project file, which is then unsaved.
  void SaveComponentAs(Component* component, const QString& path);

  /// Resolves a path stored in the project file against the project's folder, in any letter case.
  QString ResolvePath(const QString& stored) const;
  /// The path that the project file should store for a file here.
  QString StoredPathFor(const QString& path, const QString& previous = {}) const;

  /// Called by components when they change, so that the project knows it has unsaved work.
  void ComponentChanged(Component* component);
  void ComponentRenamed(Component* component, const QString& old_name);

 private:
  QString UniqueComponentName(ComponentType type) const;
  Component* Adopt(std::unique_ptr<Component> component, vb::ComponentKind kind);
  void ReadReferences();
  /// A `Reference=` or `Object=` value, with the file found for it here.
  Reference ResolveReference(const QString& key, const QString& value) const;

  Vbe* vbe_;
  QString name_;
  ProjectType type_;
  QString file_name_;
  vb::ProjectFile file_;
  std::optional<vb::FileStamp> stamp_;
  bool dirty_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  /// New components that the project file does not list yet: they join it once they have a file.
  std::vector<Component*> unlisted_;
  std::vector<Reference> references_;
  std::vector<Reference> objects_;
  vb::CompileConstants constants_ = vb::CompileConstants::BuiltIn();
};

/// Whether text is a valid Visual Basic identifier (letter first, then letters, digits and underscores, at most 40).
bool IsIdentifier(const QString& text);

}  // namespace ide
