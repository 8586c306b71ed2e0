#include "platform/ide/project.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <numeric>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/vbe.h"
#include "platform/typelib/references.h"
#include "platform/typelib/type_library.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"

namespace ide {

namespace {

struct KindInfo {
  ComponentType type;
  vb::ComponentKind kind;
  const char* base_name;  // what the IDE calls new ones: Form1, Module1, ...
  const char* extension;
};

constexpr KindInfo kKinds[] = {
    {ComponentType::StdModule, vb::ComponentKind::Module, "Module", "bas"},
    {ComponentType::ClassModule, vb::ComponentKind::Class, "Class", "cls"},
    {ComponentType::VBForm, vb::ComponentKind::Form, "Form", "frm"},
    {ComponentType::VBMDIForm, vb::ComponentKind::Form, "MDIForm", "frm"},
    {ComponentType::UserControl, vb::ComponentKind::UserControl, "UserControl", "ctl"},
    {ComponentType::PropPage, vb::ComponentKind::PropertyPage, "PropertyPage", "pag"},
    {ComponentType::DocObject, vb::ComponentKind::UserDocument, "UserDocument", "dob"},
    {ComponentType::ActiveXDesigner, vb::ComponentKind::Designer, "Designer", "dsr"},
    {ComponentType::MSForm, vb::ComponentKind::Designer, "UserForm", "dsr"},
    {ComponentType::RelatedDocument, vb::ComponentKind::RelatedDoc, "", ""},
    {ComponentType::ResFile, vb::ComponentKind::ResFile, "", "res"},
};

const KindInfo& InfoOf(ComponentType type) {
  for (const KindInfo& info : kKinds) {
    if (info.type == type) return info;
  }
  return kKinds[0];
}

ComponentType TypeOfKind(vb::ComponentKind kind) {
  for (const KindInfo& info : kKinds) {
    if (info.kind == kind) return info.type;
  }
  return ComponentType::StdModule;
}

/// The component type that a file's extension suggests, for files added to a project.
std::optional<ComponentType> TypeOfExtension(const QString& path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  if (extension == u"frm") return ComponentType::VBForm;
  for (const KindInfo& info : kKinds) {
    if (*info.extension && extension == QLatin1String(info.extension)) return info.type;
  }
  return std::nullopt;
}

QString BaseName(const QString& path) {
  QString name = path;
  name.replace(u'\\', u'/');
  return QFileInfo(name).completeBaseName();
}

vb::ProjectComponent ListingOf(const Component& component, vb::ComponentKind kind) {
  const bool named = kind == vb::ComponentKind::Module || kind == vb::ComponentKind::Class;
  return {kind, named ? component.Name() : QString(), component.StoredPath()};
}

void Fail(vb::ErrorNumber number, const QString& message) { throw vb::Error(number, message); }

}  // namespace

bool IsIdentifier(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,39}$"));
  return pattern.match(text).hasMatch();
}

Project::Project(Vbe* vbe, QString name, ProjectType type) : vbe_(vbe), name_(std::move(name)), type_(type) {
  file_.SetValue(QStringLiteral("Type"), TypeText());
  file_.SetValue(QStringLiteral("Name"), name_);
  // The language and the run time are part of every project and stored in none.
  for (const auto& [library, description] :
       {std::pair{"VBA", "Visual Basic For Applications"}, std::pair{"VB", "Visual Basic objects and procedures"}}) {
    Reference reference;
    reference.name = QLatin1String(library);
    reference.description = QLatin1String(description);
    reference.major = 6;
    reference.built_in = true;
    reference.full_path = QString::fromUtf16(reference.name == u"VB" ? kIntrinsicLibraryPath : kVbaLibraryPath);
    references_.push_back(reference);
  }
}

Project::~Project() = default;

QString Project::TypeText() const {
  switch (type_) {
    case ProjectType::OleDll:
      return QStringLiteral("OleDll");
    case ProjectType::Control:
      return QStringLiteral("Control");
    case ProjectType::OleExe:
      return QStringLiteral("OleExe");
    case ProjectType::Exe:
      break;
  }
  return QStringLiteral("Exe");
}

void Project::Rename(const QString& name) {
  if (name == name_) return;
  if (!IsIdentifier(name))
    Fail(vb::ErrorNumber::InvalidProcedureCall, QStringLiteral("\"%1\" is no valid project name").arg(name));
  Project* other = vbe_->FindProject(name);
  if (other && other != this) {
    Fail(vb::ErrorNumber::InvalidProcedureCall, QStringLiteral("A project named %1 is already open").arg(name));
  }
  const QString old_name = name_;
  name_ = name;
  file_.SetValue(QStringLiteral("Name"), name);
  SetDirty(true);
  vbe_->NotifyProjectRenamed(this, old_name);
}

QString Project::Folder() const {
  return file_name_.isEmpty() ? QDir::currentPath() : QFileInfo(file_name_).absolutePath();
}

QString Project::FileValue(const QString& key) const { return file_.Value(key).value_or(QString()); }

QString Project::Description() const { return FileValue(QStringLiteral("Description")); }
QString Project::HelpFile() const { return FileValue(QStringLiteral("HelpFile")); }

QString Project::BuildFileName() const {
  QString exe = FileValue(QStringLiteral("ExeName32"));
  if (exe.isEmpty()) {
    exe = name_ + (type_ == ProjectType::OleDll    ? QStringLiteral(".dll")
                   : type_ == ProjectType::Control ? QStringLiteral(".ocx")
                                                   : QStringLiteral(".exe"));
  }
  const QString folder = FileValue(QStringLiteral("Path32"));
  return vb::LocalPath(folder.isEmpty() ? Folder() : vb::LocalPath(Folder(), folder), exe);
}

bool Project::IsDirty() const {
  return dirty_ || std::any_of(components_.begin(), components_.end(), [](const auto& c) { return c->IsDirty(); });
}

void Project::SetDirty(bool dirty) {
  if (dirty == dirty_) return;
  dirty_ = dirty;
  vbe_->NotifyProjectChanged(this);
}

Component* Project::FindComponent(const QString& name) const {
  for (const auto& component : components_) {
    if (component->Name().compare(name, Qt::CaseInsensitive) == 0) return component.get();
  }
  return nullptr;
}

Component& Project::ComponentNamed(const QString& name) const {
  if (Component* component = FindComponent(name)) return *component;
  throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange,
                  QStringLiteral("Project %1 has no component %2").arg(name_, name));
}

QString Project::UniqueComponentName(ComponentType type) const {
  const QString base = QLatin1String(InfoOf(type).base_name);
  for (int n = 1;; ++n) {
    const QString name = base + QString::number(n);
    if (!FindComponent(name)) return name;
  }
}

Component* Project::Adopt(std::unique_ptr<Component> component, vb::ComponentKind kind) {
  Component* raw = component.get();
  components_.push_back(std::move(component));
  // A new component joins the project file when it is first saved and has a path.
  if (raw->StoredPath().isEmpty()) {
    unlisted_.push_back(raw);
  } else {
    file_.AddComponent(ListingOf(*raw, kind));
  }
  SetDirty(true);
  vbe_->NotifyComponentAdded(raw);
  return raw;
}

Component* Project::AddComponent(ComponentType type) {
  if (type == ComponentType::RelatedDocument || type == ComponentType::ResFile) {
    Fail(vb::ErrorNumber::InvalidProcedureCall, QStringLiteral("A new component of this type needs a file"));
  }
  if (InfoOf(type).kind == vb::ComponentKind::Designer) {
    Fail(vb::ErrorNumber::InvalidProcedureCall,
         QStringLiteral("A designer is added from its file, which names its library"));
  }
  auto component = std::make_unique<Component>(this, type, UniqueComponentName(type));
  component->SetDirty(true);
  return Adopt(std::move(component), InfoOf(type).kind);
}

Component* Project::AddFromTemplate(const QString& path) {
  const auto type = TypeOfExtension(path);
  if (!type || !HasCode(*type)) return AddFromFile(path);
  // A template is read like any source file and then becomes a new, unsaved component with a name of its own.
  auto component = std::make_unique<Component>(this, *type, QString());
  component->Load(path, QString());
  if (!component->LoadError().isEmpty()) Fail(vb::ErrorNumber::BadFileFormat, component->LoadError());
  component->SaveAs(QString(), QString());  // forget the template's file
  component->Rename(UniqueComponentName(component->Type()));
  component->SetDirty(true);
  // The kind is read first: the order in which a call's arguments are made is not fixed.
  const auto kind = InfoOf(component->Type()).kind;
  return Adopt(std::move(component), kind);
}

Component* Project::AddFromFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) Fail(vb::ErrorNumber::FileNotFound, QStringLiteral("File not found: %1").arg(path));
  const ComponentType type = TypeOfExtension(path).value_or(ComponentType::RelatedDocument);
  const QString stored = StoredPathFor(info.absoluteFilePath());
  auto component = std::make_unique<Component>(this, type, BaseName(path));
  component->Load(info.absoluteFilePath(), stored);
  if (!component->LoadError().isEmpty()) Fail(vb::ErrorNumber::BadFileFormat, component->LoadError());
  if (HasCode(component->Type()) && FindComponent(component->Name())) {
    Fail(vb::ErrorNumber::InvalidProcedureCall,
         QStringLiteral("A component named %1 is already in project %2").arg(component->Name(), name_));
  }
  // The kind is read first: the order in which a call's arguments are made is not fixed.
  const auto kind = InfoOf(component->Type()).kind;
  return Adopt(std::move(component), kind);
}

void Project::RemoveComponent(Component* component) {
  const auto found =
      std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; });
  if (found == components_.end()) return;
  vbe_->NotifyComponentRemoved(component);
  if (!component->StoredPath().isEmpty()) file_.RemoveComponent(component->StoredPath());
  unlisted_.erase(std::remove(unlisted_.begin(), unlisted_.end(), component), unlisted_.end());
  auto keep = std::move(*found);
  components_.erase(found);
  SetDirty(true);
}

Reference Project::ResolveReference(const QString& key, const QString& value) const {
  Reference reference;
  const auto line = typelib::ParseReferenceLine(key, value);
  if (!line) return reference;
  reference.kind = line->kind == typelib::ReferenceKind::Project ? ReferenceKind::Project : ReferenceKind::TypeLib;
  reference.guid = line->guid.isNull() ? QString() : line->guid.toString(QUuid::WithBraces).toUpper();
  const qsizetype dot = line->version.indexOf(u'.');
  reference.major = line->version.left(dot).toInt(nullptr, 16);
  reference.minor = dot < 0 ? 0 : line->version.mid(dot + 1).toInt(nullptr, 16);
  reference.lcid = line->lcid;
  reference.stored_path = line->stored_path;
  reference.description = line->description;
  reference.resource = line->resource;
  reference.name = BaseName(line->stored_path);
  if (reference.name.isEmpty()) reference.name = line->description;

  typelib::SearchPlaces places{Folder(), vbe_->Settings().library_folder, {}};
  for (const auto& project : vbe_->Projects()) {
    if (project.get() != this && !project->FileName().isEmpty()) places.open_projects << project->FileName();
  }
  reference.full_path = typelib::ResolveReference(*line, places);
  if (reference.full_path.isEmpty()) return reference;
  if (reference.kind == ReferenceKind::Project) {
    for (const auto& project : vbe_->Projects()) {
      if (QFileInfo(project->FileName()) == QFileInfo(reference.full_path)) reference.name = project->Name();
    }
    return reference;
  }
  // The library names itself; a file that cannot be read as one is still referenced, under its file's name.
  try {
    reference.name = vbe_->Libraries().Open(reference.full_path, reference.resource)->Name();
  } catch (const vb::Error&) {
    // Expected for a file that is missing or no type library: the reference keeps its file's name, and the
    // References dialog shows it as the user's to mend.
  }
  return reference;
}

void Project::ReadReferences() {
  references_.erase(
      std::remove_if(references_.begin(), references_.end(), [](const Reference& r) { return !r.built_in; }),
      references_.end());
  for (const vb::ProjectReference& stored : file_.References()) {
    references_.push_back(ResolveReference(QStringLiteral("Reference"), stored.ToValue()));
  }
  objects_.clear();
  for (const vb::ProjectObject& object : file_.Objects()) {
    objects_.push_back(ResolveReference(QStringLiteral("Object"), object.ToValue()));
  }
}

const Reference& Project::AddReference(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) Fail(vb::ErrorNumber::FileNotFound, QStringLiteral("File not found: %1").arg(path));
  for (const Reference& reference : references_) {
    if (!reference.full_path.isEmpty() && QFileInfo(reference.full_path) == info) {
      Fail(vb::ErrorNumber::InvalidProcedureCall, QStringLiteral("%1 is referenced already").arg(path));
    }
  }
  vb::ProjectReference stored;
  stored.is_project = info.suffix().compare(u"vbp", Qt::CaseInsensitive) == 0;
  stored.path = StoredPathFor(info.absoluteFilePath());
  stored.description = info.completeBaseName();
  if (!stored.is_project) {
    // A type library is listed by what it says of itself; a file that is none is refused (vb::Error from the reader).
    const auto library = vbe_->Libraries().Open(info.absoluteFilePath());
    const typelib::LibraryAttributes& attributes = library->Attributes();
    stored.guid = attributes.guid.toString(QUuid::WithBraces).toUpper();
    stored.major = attributes.major;
    stored.minor = attributes.minor;
    stored.lcid = QString::number(attributes.lcid, 16);
    if (!attributes.help_string.isEmpty()) stored.description = attributes.help_string;
  }
  file_.AddReference(stored);
  references_.push_back(ResolveReference(QStringLiteral("Reference"), stored.ToValue()));
  SetDirty(true);
  vbe_->NotifyReferenceAdded(this, references_.back());
  return references_.back();
}

void Project::RemoveReference(const QString& name) {
  const auto found = std::find_if(references_.begin(), references_.end(),
                                  [&](const Reference& r) { return r.name.compare(name, Qt::CaseInsensitive) == 0; });
  if (found == references_.end()) {
    Fail(vb::ErrorNumber::SubscriptOutOfRange, QStringLiteral("Project %1 has no reference %2").arg(name_, name));
  }
  if (found->built_in) {
    Fail(vb::ErrorNumber::InvalidProcedureCall, QStringLiteral("%1 is built in and cannot be removed").arg(name));
  }
  const Reference gone = *found;
  for (const vb::ProjectReference& stored : file_.References()) {
    if ((gone.kind == ReferenceKind::Project) == stored.is_project &&
        (stored.is_project ? stored.path == gone.stored_path : stored.guid == gone.guid)) {
      file_.RemoveReference(stored);
      break;
    }
  }
  references_.erase(found);
  SetDirty(true);
  vbe_->NotifyReferenceRemoved(this, gone);
}

std::optional<QString> Project::FindProperty(const QString& section, const QString& key) const {
  return file_.ReadProperty(section, key);
}

QString Project::ReadProperty(const QString& section, const QString& key) const {
  if (auto value = FindProperty(section, key)) return *value;
  throw vb::Error(vb::ErrorNumber::InvalidProcedureCall,
                  QStringLiteral("Project %1 holds no value %2 in %3").arg(name_, key, section));
}

void Project::WriteProperty(const QString& section, const QString& key, const QString& value) {
  if (FindProperty(section, key) == value) return;
  file_.WriteProperty(section, key, value);
  dirty_ = true;
  vbe_->NotifyProjectChanged(this);
}

QString Project::ResolvePath(const QString& stored) const {
  return vb::ResolveStoredPath(Folder(), stored).value_or(vb::LocalPath(Folder(), stored));
}

QString Project::StoredPathFor(const QString& path, const QString& previous) const {
  return vb::StoredPathFor(Folder(), path, previous);
}

std::vector<LoadProblem> Project::Load(const QString& path) {
  const vb::FileContents contents = vb::ReadFileBytes(path);
  file_ = vb::ProjectFile::Parse(contents.bytes, vbe_->Settings().codepage, path);
  stamp_ = contents.stamp;
  file_name_ = QFileInfo(path).absoluteFilePath();
  name_ = file_.Name().isEmpty() ? BaseName(path) : file_.Name();
  constants_ = vb::CompileConstants::FromProject(file_.CondComp());
  const QString type = file_.Type();
  type_ = type.compare(u"OleDll", Qt::CaseInsensitive) == 0    ? ProjectType::OleDll
          : type.compare(u"Control", Qt::CaseInsensitive) == 0 ? ProjectType::Control
          : type.compare(u"OleExe", Qt::CaseInsensitive) == 0  ? ProjectType::OleExe
                                                               : ProjectType::Exe;
  std::vector<LoadProblem> problems;
  components_.clear();
  const std::vector<vb::ProjectComponent> listed = file_.Components();
  // The files are read and outlined side by side, as values; the objects are made here, in order.
  std::vector<ComponentFile> read(listed.size());
  std::vector<std::size_t> indexes(listed.size());
  std::iota(indexes.begin(), indexes.end(), std::size_t(0));
  const vb::Codepage codepage = vbe_->Settings().codepage;
  const vb::CompileConstants constants = constants_;
  // The folders are listed once for the files whose names differ in case from the disk's.
  vb::FolderListings listings;
  const QString folder = Folder();
  QtConcurrent::blockingMap(indexes, [&](std::size_t i) {
    const QString& stored = listed[i].path;
    const std::optional<QString> found = vb::ResolveStoredPath(folder, stored, &listings);
    read[i] = ReadComponentFile(found ? *found : vb::LocalPath(folder, stored, &listings), codepage, constants);
  });
  for (std::size_t i = 0; i < listed.size(); ++i) {
    QString name = listed[i].name;
    if (name.isEmpty()) name = BaseName(listed[i].path);
    auto component = std::make_unique<Component>(this, TypeOfKind(listed[i].kind), name);
    component->Load(std::move(read[i]), listed[i].path);
    if (!component->LoadError().isEmpty()) problems.push_back({component->FileName(), component->LoadError()});
    components_.push_back(std::move(component));
  }
  ReadReferences();
  dirty_ = false;
  return problems;
}

void Project::Save(bool force) {
  if (file_name_.isEmpty()) Fail(vb::ErrorNumber::BadFileName, QStringLiteral("Project %1 has no file yet").arg(name_));
  std::optional<vb::Error> first_failure;
  for (const auto& component : components_) {
    try {
      if (!component->LoadError().isEmpty()) continue;  // never overwrite a file that could not be read
      if (component->FileName().isEmpty()) {
        const QString path =
            QDir(Folder()).filePath(component->Name() + u'.' + QLatin1String(InfoOf(component->Type()).extension));
        component->SaveAs(path, StoredPathFor(path));
      } else if (component->IsDirty() || force) {
        component->Save(force);
      } else {
        continue;
      }
      vbe_->NotifyFileWritten(this, component->FileName());
    } catch (const vb::Error& error) {
      if (!first_failure) first_failure = error;
    }
  }
  for (auto it = unlisted_.begin(); it != unlisted_.end();) {
    if ((*it)->StoredPath().isEmpty()) {
      ++it;
      continue;
    }
    file_.AddComponent(ListingOf(**it, InfoOf((*it)->Type()).kind));
    dirty_ = true;
    it = unlisted_.erase(it);
  }
  if (dirty_ || force || !stamp_) {
    try {
      stamp_ = vb::SaveFileBytes(file_name_, file_.Serialize(), stamp_);
      dirty_ = false;
      vbe_->NotifyFileWritten(this, file_name_);
      vbe_->NotifyProjectChanged(this);
    } catch (const vb::Error& error) {
      if (!first_failure) first_failure = error;
    }
  }
  if (first_failure) throw *first_failure;
}

void Project::SaveAs(const QString& path) {
  const QString old_folder = Folder();
  const QString target = QFileInfo(path).absoluteFilePath();
  const bool same_file = QFileInfo(target) == QFileInfo(file_name_);
  if (!same_file) {
    // Relative entries are written anew for the new folder.
    for (const auto& component : components_) {
      if (component->StoredPath().isEmpty()) continue;
      const QString absolute = vb::LocalPath(old_folder, component->StoredPath());
      const QString stored = vb::StoredPathFor(QFileInfo(target).absolutePath(), absolute);
      file_.SetComponentPath(component->StoredPath(), stored);
      component->SetStoredPath(stored);
    }
    stamp_ = vb::StampFile(target);
    if (stamp_->exists) stamp_.reset();  // the user chose to replace that file
  }
  file_name_ = target;
  dirty_ = true;
  Save();
}

void Project::SaveComponentAs(Component* component, const QString& path) {
  const QString old_stored = component->StoredPath();
  const QString stored = StoredPathFor(path, old_stored);
  component->SaveAs(path, stored, /*replace=*/true);  // the user chose the file in the dialog
  if (old_stored.isEmpty() || !file_.SetComponentPath(old_stored, stored)) {
    file_.AddComponent(ListingOf(*component, InfoOf(component->Type()).kind));
  }
  unlisted_.erase(std::remove(unlisted_.begin(), unlisted_.end(), component), unlisted_.end());
  dirty_ = true;
  vbe_->NotifyFileWritten(this, component->FileName());
  vbe_->NotifyProjectChanged(this);
}

void Project::ComponentChanged(Component* component) {
  if (std::any_of(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; })) {
    vbe_->NotifyComponentChanged(component);
  }
}

void Project::ComponentRenamed(Component* component, const QString& old_name) {
  if (std::none_of(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; })) {
    return;  // one that is being made
  }
  if (component->Type() == ComponentType::StdModule || component->Type() == ComponentType::ClassModule) {
    file_.RenameComponent(old_name, component->Name());
  }
  SetDirty(true);
  vbe_->NotifyComponentRenamed(component, old_name);
}

}  // namespace ide
