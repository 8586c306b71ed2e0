#include "platform/ide/component.h"

#include <QFileInfo>

#include "platform/ide/code_module.h"
#include "platform/ide/designer.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/ide/window.h"
#include "platform/vb/error.h"

namespace ide {

namespace {

std::optional<vb::ModuleKind> ModuleKindOf(ComponentType type) {
  switch (type) {
    case ComponentType::StdModule:
      return vb::ModuleKind::Standard;
    case ComponentType::ClassModule:
      return vb::ModuleKind::Class;
    case ComponentType::VBForm:
      return vb::ModuleKind::Form;
    case ComponentType::VBMDIForm:
      return vb::ModuleKind::MdiForm;
    case ComponentType::UserControl:
      return vb::ModuleKind::UserControl;
    case ComponentType::PropPage:
      return vb::ModuleKind::PropertyPage;
    case ComponentType::DocObject:
      return vb::ModuleKind::UserDocument;
    case ComponentType::ActiveXDesigner:
    case ComponentType::MSForm:
      return vb::ModuleKind::Designer;
    case ComponentType::ResFile:
    case ComponentType::RelatedDocument:
      break;
  }
  return std::nullopt;
}

ComponentType TypeOf(vb::ModuleKind kind) {
  switch (kind) {
    case vb::ModuleKind::Standard:
      return ComponentType::StdModule;
    case vb::ModuleKind::Class:
      return ComponentType::ClassModule;
    case vb::ModuleKind::Form:
      return ComponentType::VBForm;
    case vb::ModuleKind::MdiForm:
      return ComponentType::VBMDIForm;
    case vb::ModuleKind::UserControl:
      return ComponentType::UserControl;
    case vb::ModuleKind::PropertyPage:
      return ComponentType::PropPage;
    case vb::ModuleKind::UserDocument:
      return ComponentType::DocObject;
    case vb::ModuleKind::Designer:
      return ComponentType::ActiveXDesigner;
  }
  return ComponentType::StdModule;
}

}  // namespace

Component::Component(Project* project, ComponentType type, QString name)
    : project_(project), type_(type), name_(std::move(name)) {
  // A designer is only ever read from its file, which names its class's library; Load gives it its parts.
  if (const auto kind = ModuleKindOf(type); kind && !name_.isEmpty() && *kind != vb::ModuleKind::Designer) {
    file_ = vb::ModuleFile::Create(*kind, name_, project_->GetVbe()->Settings().codepage, QString());
    CreateParts();
  }
}

Component::~Component() {
  // The designer's controls point into the file's designer block: they go first.
  designer_.reset();
}

void Component::CreateParts(const QStringList* visible, std::optional<vb::ModuleOutline> outline) {
  designer_.reset();
  code_.reset();
  if (!file_) return;
  code_ = std::make_unique<CodeModule>(this);
  code_->Load(file_->Code(), visible, std::move(outline));
  WatchCode();
  if (vb::Designer* block = file_->GetDesigner()) {
    designer_ = std::make_unique<Designer>(this, block);
    // The form's designer tells an MDI form and a designer's own type.
    if (type_ == ComponentType::VBForm && file_->Kind() == vb::ModuleKind::MdiForm) type_ = ComponentType::VBMDIForm;
  }
}

void Component::WatchCode() {
  connect(code_.get(), &CodeModule::Changed, this, [this] { SetDirty(true); });
}

void Component::SetDirty(bool dirty) {
  if (dirty == dirty_) return;
  dirty_ = dirty;
  project_->ComponentChanged(this);
}

void Component::Rename(const QString& name) {
  if (name == name_) return;
  if (!IsIdentifier(name)) {
    throw vb::Error(vb::ErrorNumber::InvalidProcedureCall, QStringLiteral("\"%1\" is no valid name").arg(name));
  }
  if (Component* other = project_->FindComponent(name); other && other != this) {
    throw vb::Error(vb::ErrorNumber::InvalidProcedureCall,
                    QStringLiteral("A component named %1 is already in project %2").arg(name, project_->Name()));
  }
  const QString old_name = name_;
  name_ = name;
  if (file_) file_->SetName(name);
  if (old_name.isEmpty()) return;  // naming a component that is being made
  SetDirty(true);
  project_->ComponentRenamed(this, old_name);
}

QString Component::Description() const {
  if (!file_) return {};
  const vb::ModuleAttribute* attribute = file_->FindAttribute(QStringLiteral("VB_Description"));
  return attribute ? attribute->Value() : QString();
}

QString Component::DesignerID() const {
  if (!designer_) return {};
  const QString prog_id = designer_->Root().ClassName();
  // Forms and their kin name their class ("VB.Form"); an ActiveX designer gives its GUID.
  return prog_id;
}

Window* Component::DesignerWindow() {
  if (!designer_) return nullptr;
  return project_->GetVbe()->WindowFor(this, WindowType::Designer);
}

void Component::Activate() {
  Vbe* vbe = project_->GetVbe();
  if (Window* window = DesignerWindow()) {
    window->SetFocus();
  } else if (code_) {
    vbe->CodePaneOf(code_.get())->Show();
  }
  vbe->SetSelectedComponent(this);
}

ComponentFile ReadComponentFile(const QString& path, const vb::Codepage& codepage,
                                const vb::CompileConstants& constants) {
  ComponentFile read;
  read.path = path;
  const auto kind = vb::ModuleKindOfPath(path);
  if (!kind) {
    // A resource file or related document is listed, opened by its own program, and never written here.
    if (!QFileInfo(path).isFile()) read.error = QStringLiteral("File not found: %1").arg(path);
    return read;
  }
  try {
    read.file = vb::ModuleFile::Read(path, codepage);
    read.visible_lines = read.file->VisibleLines();
    read.outline = vb::Outline(read.visible_lines, constants);
    read.writable = QFileInfo(path).isWritable();
  } catch (const vb::Error& error) {
    read.file.reset();
    read.error = error.Description();
  } catch (const std::bad_alloc&) {
    read.file.reset();
    read.error = QStringLiteral("%1 is too large to read").arg(path);
  }
  return read;
}

void Component::Load(const QString& path, const QString& stored_path) {
  const Project& project = *project_;
  Load(ReadComponentFile(path, project.GetVbe()->Settings().codepage, project.CompileConstants()), stored_path);
}

void Component::Load(ComponentFile read, const QString& stored_path) {
  file_name_ = read.path;
  stored_path_ = stored_path;
  load_error_ = read.error;
  dirty_ = false;
  const auto kind = vb::ModuleKindOfPath(read.path);
  if (!kind || !HasCode(type_)) {
    file_.reset();
    CreateParts();
    return;
  }
  if (read.file) {
    file_ = std::move(read.file);
    stamp_ = file_->Stamp();
    type_ = TypeOf(file_->Kind());
    if (!file_->Name().isEmpty()) name_ = file_->Name();
    CreateParts(&read.visible_lines, std::move(read.outline));
    code_->SetReadOnly(!read.writable);
    return;
  }
  // Kept as listed, without code: nothing can be written into it, and it is never saved. A designer that was not
  // read has no library to make its header from; it is held as bare code, which is never written either.
  const vb::ModuleKind held = *kind == vb::ModuleKind::Designer ? vb::ModuleKind::Class : *kind;
  file_ = vb::ModuleFile::Create(held, name_, project_->GetVbe()->Settings().codepage, read.path);
  CreateParts();
  code_->SetReadOnly(true);
}

QByteArray Component::Serialize() {
  if (!file_) return {};
  if (code_) file_->SetCode(code_->Save());
  return file_->Serialize();
}

void Component::Save(bool force) {
  if (!load_error_.isEmpty()) {
    throw vb::Error(vb::ErrorNumber::PathFileAccess,
                    QStringLiteral("%1 was not read and is not written: %2").arg(file_name_, load_error_));
  }
  if (!file_ || file_name_.isEmpty() || (!dirty_ && !force)) return;
  const QByteArray bytes = Serialize();  // throws CannotEncode before anything is written
  stamp_ = vb::SaveFileBytes(file_name_, bytes, stamp_.value_or(vb::FileStamp::Absent()));
  // The file keeps the bytes it was read from; lines written since are rendered the same way every time, so the
  // next save gives the same bytes again without reading the file back.
  file_->SetStamp(*stamp_);
  if (code_) code_->SetReadOnly(false);
  SetDirty(false);
}

void Component::SaveAs(const QString& path, const QString& stored_path, bool replace) {
  if (path.isEmpty()) {  // a template's copy forgets where it came from
    file_name_.clear();
    stored_path_.clear();
    stamp_.reset();
    return;
  }
  const QString old_name = file_name_, old_stored = stored_path_;
  const std::optional<vb::FileStamp> old_stamp = stamp_;
  file_name_ = path;
  stored_path_ = stored_path;
  stamp_ = replace && QFileInfo::exists(path) ? vb::StampFile(path) : vb::FileStamp::Absent();
  try {
    Save(true);
  } catch (const vb::Error&) {
    file_name_ = old_name;
    stored_path_ = old_stored;
    stamp_ = old_stamp;
    throw;
  }
}

}  // namespace ide
