#pragma once
/// One component of a project: a module, class, form, user control, property page, user document, designer,
/// related document or resource file, with its code module, its designer and the file it was read from.

#include <QObject>
#include <memory>
#include <optional>

#include "platform/ide/kinds.h"
#include "platform/vb/conditional.h"
#include "platform/vb/file_io.h"
#include "platform/vb/module_file.h"
#include "platform/vb/outline.h"

namespace ide {

class CodeModule;
class Designer;

/// A component's file as read and outlined, apart from any object: reading many of them can go on in parallel.
struct ComponentFile {
  QString path;
  std::optional<vb::ModuleFile> file;
  QStringList visible_lines;
  std::optional<vb::ModuleOutline> outline;
  bool writable = false;
  /// Why the file could not be read; empty when it was.
  QString error;
};

/// Reads a component's file and outlines its code. Never throws: a failure is in `error`. Touches no object.
ComponentFile ReadComponentFile(const QString& path, const vb::Codepage& codepage,
                                const vb::CompileConstants& constants);
class Project;
class Window;

class Component : public QObject {
  Q_OBJECT
 public:
  Component(Project* project, ComponentType type, QString name);
  ~Component() override;

  Project* Collection() const { return project_; }
  QString Name() const { return name_; }
  /// Renames the component; error 5 when the name is no identifier or another component has it.
  void Rename(const QString& name);
  ComponentType Type() const { return type_; }
  /// The file's absolute path; empty for a component that was never saved.
  QString FileName() const { return file_name_; }
  /// The path as the project file stores it.
  QString StoredPath() const { return stored_path_; }
  void SetStoredPath(const QString& stored) { stored_path_ = stored; }
  bool IsDirty() const { return dirty_; }
  void SetDirty(bool dirty);
  /// Why the component's file could not be read; empty when it was read. Such a component is kept in the project
  /// as it was listed, shows no code and is never written.
  QString LoadError() const { return load_error_; }
  /// The text of the module's VB_Description attribute.
  QString Description() const;

  /// None for a resource file or a related document.
  CodeModule* GetCodeModule() const { return code_.get(); }
  /// None for a component without a designer.
  Designer* GetDesigner() const { return designer_.get(); }
  QString DesignerID() const;
  /// The window of its designer, created on first use; none without a designer.
  Window* DesignerWindow();
  /// Brings the component's designer forward, or its code window when it has none.
  void Activate();

  /// Reads the component's file. A file that is missing or cannot be parsed leaves the component empty, with
  /// LoadError saying why.
  void Load(const QString& path, const QString& stored_path);
  /// The same with a file read beforehand.
  void Load(ComponentFile read, const QString& stored_path);
  /// Writes the file when it changed (or always, with `force`), keeping every untouched byte. Error naming the file
  /// when it cannot be written; the file on disk and the code in memory both survive that.
  void Save(bool force = false);
  /// Saves under a new path; the component is then that file. A file already there is replaced only when
  /// `replace` says so (the user chose it); otherwise the save is refused, naming it.
  void SaveAs(const QString& path, const QString& stored_path, bool replace = false);
  /// The bytes that Save would write.
  QByteArray Serialize();

  /// The source file as read (header, designer block, attributes).
  const vb::ModuleFile* File() const { return file_ ? &*file_ : nullptr; }

 private:
  void CreateParts(const QStringList* visible = nullptr, std::optional<vb::ModuleOutline> outline = std::nullopt);
  void WatchCode();

  Project* project_;
  ComponentType type_;
  QString name_;
  QString file_name_;
  QString stored_path_;
  QString load_error_;
  bool dirty_ = false;
  std::optional<vb::ModuleFile> file_;
  /// What the file looked like when read or last written; none for a file that was never there.
  std::optional<vb::FileStamp> stamp_;
  /// A document or resource file: kept as bytes, never rewritten.
  std::unique_ptr<CodeModule> code_;
  std::unique_ptr<Designer> designer_;
};

}  // namespace ide
