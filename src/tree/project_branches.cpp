// The roots and the branches of a project: its folders, references, files, properties and components.
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>

#include "core/static_tables.h"
#include "platform/ide/code_module.h"
#include "tree/node_images.h"
#include "tree/node_lookup.h"
#include "tree/progress.h"
#include "tree/tree_builder.h"

namespace tree {

using core::Option;

using controls::NodeHandle;

namespace {

QString YesNo(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

/// The files of folders, each listed once however many designers look into it: a project keeps hundreds of forms
/// in one folder, and listing it for each would make the Files branch grow with the square of the project.
class FolderListings {
 public:
  /// The first file of the folder, in name order and any letter case, whose name is `name` in any letter case.
  QString Find(const QDir& folder, const QString& name) {
    auto entry = listings_.find(folder.path());
    if (entry == listings_.end()) {
      entry = listings_.insert(folder.path(), {});
      // Keyed in folded case; the first in name order wins, as a walk over the sorted listing would choose.
      for (const QString& file : folder.entryList(QDir::Files)) {
        const QString key = file.toCaseFolded();
        if (!entry->contains(key)) entry->insert(key, file);
      }
    }
    const QHash<QString, QString>& files = *entry;
    const auto found = files.constFind(name.toCaseFolded());
    return found == files.constEnd() ? QString() : folder.filePath(*found);
  }

 private:
  QHash<QString, QHash<QString, QString>> listings_;
};

/// The file that keeps a designer's binary properties beside its source: frmMain.frx beside frmMain.frm.
QString StorageFileOf(const QString& path, FolderListings& listings) {
  static const std::array<std::pair<const char*, const char*>, 5> kStorage = {
      {{"frm", "frx"}, {"ctl", "ctx"}, {"dob", "dox"}, {"pag", "pgx"}, {"dsr", "dca"}}};
  const QFileInfo info(path);
  for (const auto& [source, storage] : kStorage) {
    if (info.suffix().compare(QLatin1String(source), Qt::CaseInsensitive) != 0) continue;
    const QString found = listings.Find(info.dir(), info.completeBaseName() + u'.' + QLatin1String(storage));
    if (!found.isEmpty()) return found;
  }
  return {};
}

}  // namespace

TreeBuilder::TreeBuilder(controls::TreeModel& nodes, ide::Vbe& vbe, const core::Settings& settings, TreeFreeze& freeze)
    : nodes_(nodes), vbe_(vbe), settings_(settings), freeze_(freeze) {}

NodeHandle TreeBuilder::Add(const NodeHandle& parent, const QString& key, const QString& text, int image, NodeKind kind,
                            const QString& tag, const NodeTarget& target) {
  const NodeHandle node = parent ? nodes_.Add(parent, controls::Relationship::Child, key, text, image)
                                 : nodes_.Add(NodeHandle(), controls::Relationship::Last, key, text, image);
  node.SetKind(int(kind));
  if (!tag.isEmpty()) node.SetTag(tag);
  if (target.project || target.component || target.pane || target.window || !target.name.isEmpty()) {
    SetTarget(node, target);
  }
  return node;
}

void TreeBuilder::AddPlaceholder(const NodeHandle& parent, const QString& key) {
  // Views never show it: opening the branch takes it away again, and each removal that a view hears of costs it a
  // walk over everything it holds open.
  const NodeHandle node = nodes_.AddStandIn(parent, key.isEmpty() ? keys::Placeholder(parent.Key()) : key,
                                            texts::kPlaceholder, int(Image::Project));
  node.SetKind(int(NodeKind::Placeholder));
}

void TreeBuilder::AddInformation(const NodeHandle& parent, const QStringList& lines) {
  int number = 0;
  for (const QString& line : lines) {
    Add(parent, keys::Information(parent.Key(), ++number), line, int(Image::Information), NodeKind::Information);
  }
}

int TreeBuilder::FolderImage(int plain) const {
  return settings_.options[Option::UseFolderIcons] ? int(Image::ClosedFolder) : plain;
}

void TreeBuilder::SetFolderImages(const NodeHandle& node) const {
  if (settings_.options[Option::UseFolderIcons]) node.SetExpandedImage(int(Image::OpenFolder));
}

void TreeBuilder::StepProgress() {
  if (progress_ && settings_.options[Option::ShowProgressBar]) progress_->StepProgress();
}

void TreeBuilder::AddRoot(const QString& key, const QString& text, int image, NodeKind kind, bool placeholder) {
  const NodeHandle root = Add(NodeHandle(), key, text, image, kind);
  if (placeholder) AddPlaceholder(root, keys::RootPlaceholder(key));
}

void TreeBuilder::FillTree() {
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  nodes_.Clear();
  counters_ = {};
  project_number_ = 0;
  if (progress_ && settings_.options[Option::ShowProgressBar]) progress_->Show(0, int(vbe_.Projects().size()));
  if (settings_.options[Option::Projects]) {
    AddRoot(keys::kProjects, texts::ProjectsRoot(0), int(Image::ProjectGroup), NodeKind::ProjectsRoot, false);
    for (const auto& project : vbe_.Projects()) {
      AddProjectNode(*project);
      StepProgress();
    }
    UpdateProjectCount();
  }
  if (settings_.options[Option::Addins])
    AddRoot(keys::kAddins, texts::AddinsRoot(), int(Image::Addins), NodeKind::AddinsRoot, true);
  if (settings_.options[Option::CodePanes]) {
    AddRoot(keys::kCodePanes, texts::CodePanesRoot(0), int(Image::CodePanes), NodeKind::CodePanesRoot, false);
    FillCodePanes();
  }
  if (settings_.options[Option::Windows]) {
    AddRoot(keys::kWindows, texts::WindowsRoot(), int(Image::Windows), NodeKind::WindowsRoot, true);
  }
  if (settings_.options[Option::VbIde]) AddRoot(keys::kIde, texts::IdeRoot(), int(Image::Ide), NodeKind::IdeRoot, true);
  if (settings_.options[Option::Tasks]) {
    const int tasks = global_task_count_ ? global_task_count_() : 0;
    AddRoot(keys::kTasks, texts::GlobalTasksRoot(tasks), int(Image::Task), NodeKind::TasksRoot, true);
  }
  if (progress_) progress_->HideProgress(settings_.options[Option::ShowProgressBar]);
  if (filled_) filled_();
}

void TreeBuilder::UpdateProjectCount() {
  if (const NodeHandle root = nodes_.Find(keys::kProjects)) root.SetText(texts::ProjectsRoot(root.Children()));
}

NodeHandle TreeBuilder::ProjectNode(const ide::Project* project) const {
  const NodeHandle root = nodes_.Find(keys::kProjects);
  if (!root || !project) return {};
  for (NodeHandle child = root.Child(); child; child = child.Next()) {
    if (TargetOf(child).project == project) return child;
  }
  return {};
}

NodeHandle TreeBuilder::ComponentNode(const ide::Component* component) const {
  if (!component) return {};
  const NodeHandle project = ProjectNode(component->Collection());
  if (!project) return {};
  for (NodeHandle child = project.Child(); child; child = child.Next()) {
    if (KindOf(child) == NodeKind::Component && TargetOf(child).component == component) return child;
    if (KindOf(child) != NodeKind::ComponentFolder) continue;
    for (NodeHandle item = child.Child(); item; item = item.Next()) {
      if (TargetOf(item).component == component) return item;
    }
  }
  return {};
}

NodeHandle TreeBuilder::AddProjectNode(ide::Project& project) {
  const NodeHandle root = nodes_.Find(keys::kProjects);
  if (!root) return {};
  const QString key = keys::Project(++project_number_);
  const NodeHandle node = Add(root, key, QString(), int(Image::Project), NodeKind::Project, project.Name(),
                              NodeTarget{&project, nullptr, nullptr, nullptr, {}});
  FillProject(node, project);
  return node;
}

void TreeBuilder::RebuildProject(const NodeHandle& project_node) {
  const NodeTarget target = TargetOf(project_node);
  if (!target.project) return;
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, project_node);
  FillProject(project_node, *target.project);
}

namespace {

QString ProjectText(const ide::Project& project) {
  const QString file =
      project.FileName().isEmpty() ? QStringLiteral("Unsaved") : QFileInfo(project.FileName()).fileName();
  return project.Name() + QStringLiteral(" - ") + file;
}

/// The files that a project's Files branch lists, in its order.
QStringList ListedFiles(const ide::Project& project) {
  QStringList files;
  if (project.Saved()) files << project.FileName();
  for (const auto& component : project.Components()) files << component->FileName();
  return files;
}

int FileCount(const ide::Project& project) {
  int files = project.Saved() ? 1 : 0;
  for (const auto& component : project.Components()) {
    if (!component->FileName().isEmpty()) ++files;
  }
  return files;
}

void SetIfChanged(const NodeHandle& node, const QString& text, const QString& tag) {
  if (node.Text() != text) node.SetText(text);
  if (node.Tag() != tag) node.SetTag(tag);
}

}  // namespace

void TreeBuilder::RefreshProjectFiles(const NodeHandle& project_node) {
  const NodeTarget target = TargetOf(project_node);
  if (!target.project) return;
  ide::Project& project = *target.project;
  SetIfChanged(project_node, ProjectText(project), project.Name());
  const bool flat = !settings_.options[Option::UseComponentFolders];
  const auto refresh_component = [&](const NodeHandle& node) {
    const NodeTarget of = TargetOf(node);
    if (of.component) SetIfChanged(node, texts::Component(*of.component, flat), tags::Component(*of.component));
  };
  for (NodeHandle child = project_node.Child(); child; child = child.Next()) {
    switch (KindOf(child)) {
      case NodeKind::Component:
        refresh_component(child);
        break;
      case NodeKind::ComponentFolder:
        for (NodeHandle item = child.Child(); item; item = item.Next()) refresh_component(item);
        break;
      case NodeKind::Files: {
        const int files = FileCount(project);
        const bool built = child.Children() > 0 && KindOf(child.Child()) != NodeKind::Placeholder;
        if (!built) {
          if (child.Children() == 0 && files > 0) AddPlaceholder(child);
          child.SetText(texts::Counted(QStringLiteral("Files"), files));
          break;
        }
        QStringList shown;
        for (NodeHandle item = child.Child(); item; item = item.Next()) shown << TargetOf(item).name;
        if (shown != ListedFiles(project)) {
          BuildFiles(child);
        } else {
          child.SetText(texts::Counted(QStringLiteral("Files"), files));
        }
        break;
      }
      default:
        break;
    }
  }
}

void TreeBuilder::FillProject(const NodeHandle& node, ide::Project& project) {
  const QString key = node.Key();
  node.SetText(ProjectText(project));
  node.SetTag(project.Name());
  const NodeTarget of_project{&project, nullptr, nullptr, nullptr, {}};

  if (settings_.options[Option::ProjectFavorites]) {
    const bool folders = settings_.options[Option::UseFolderIcons];
    const NodeHandle favorites =
        Add(node, keys::Favorites(key), texts::Counted(QStringLiteral("Favorites"), 0),
            int(folders ? Image::FavoritesFolder : Image::Favorites), NodeKind::Favorites, project.Name(), of_project);
    if (favorites_loader_) favorites_loader_(favorites);
    AddPlaceholder(favorites);
  }
  if (settings_.options[Option::ProjectTasks]) {
    const NodeHandle tasks = Add(node, keys::Tasks(key), QStringLiteral("Tasks"), int(Image::Tasks), NodeKind::Tasks,
                                 project.Name(), of_project);
    AddPlaceholder(tasks);
  }
  const NodeHandle properties =
      Add(node, keys::ProjectProperties(key), QStringLiteral("Properties"), FolderImage(int(Image::Properties)),
          NodeKind::ProjectProperties, project.Name(), of_project);
  SetFolderImages(properties);
  AddPlaceholder(properties);

  const int references = int(project.References().size());
  const NodeHandle reference_folder =
      Add(node, keys::References(key), texts::Counted(QStringLiteral("References"), references),
          FolderImage(int(Image::References)), NodeKind::References, project.Name(), of_project);
  SetFolderImages(reference_folder);
  if (references > 0) AddPlaceholder(reference_folder);

  const int files = FileCount(project);
  const NodeHandle file_folder =
      Add(node, keys::Files(key), texts::Counted(QStringLiteral("Files"), files),
          FolderImage(int(Image::RelatedDocuments)), NodeKind::Files, project.Name(), of_project);
  SetFolderImages(file_folder);
  if (files > 0) AddPlaceholder(file_folder);

  std::vector<ide::Component*> components;
  for (const auto& component : project.Components()) components.push_back(component.get());
  if (!settings_.options[Option::UseComponentFolders]) {
    for (ide::Component* component : components) AddComponentNode(node, *component);
    return;
  }
  // Folders come in their number's order, each only when the project has a component of its kind.
  for (const core::ComponentFolderRecord& record : core::ComponentFolderTable()) {
    const auto in_folder = [&](const ide::Component* component) {
      return core::ComponentTypeInfo(component->Type()).folder == record.folder;
    };
    const int count = int(std::count_if(components.begin(), components.end(), in_folder));
    if (count == 0) continue;
    const NodeHandle folder_node =
        Add(node, keys::ComponentFolder(key, record.folder), texts::Counted(QLatin1String(record.caption), count),
            FolderImage(record.image), NodeKind::ComponentFolder, project.Name(), of_project);
    SetFolderImages(folder_node);
    for (ide::Component* component : components) {
      if (in_folder(component)) AddComponentNode(folder_node, *component);
    }
  }
}

void TreeBuilder::AddComponentNode(const NodeHandle& parent, ide::Component& component) {
  const core::ComponentTypeRecord info = core::ComponentTypeInfo(int(component.Type()));
  const NodeHandle node =
      Add(parent, keys::Component(NextComponentNumber()),
          texts::Component(component, !settings_.options[Option::UseComponentFolders]), info.image, NodeKind::Component,
          tags::Component(component), NodeTarget{component.Collection(), &component, nullptr, nullptr, {}});
  AddPlaceholder(node);
}

void TreeBuilder::BuildReferences(const NodeHandle& folder) {
  const NodeTarget target = TargetOf(folder);
  if (!target.project) return;
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, folder);
  const QString project_key = folder.Key().chopped(3);
  int number = 0;
  for (const ide::Reference& reference : target.project->References()) {
    const QString key = keys::Reference(project_key, ++number);
    const bool broken = reference.IsBroken();
    const NodeHandle node =
        Add(folder, key, reference.name + (broken ? QStringLiteral(" < Missing >") : QString()),
            int(broken ? Image::BrokenReference : Image::Reference), NodeKind::Reference, reference.full_path,
            NodeTarget{target.project, nullptr, nullptr, nullptr, reference.name});
    const QString version = QString::number(reference.major) + QLatin1Char('.') + QString::number(reference.minor);
    AddInformation(
        node, {texts::Info(QStringLiteral("Description"), reference.description),
               texts::Info(QStringLiteral("FullPath"), reference.ShownPath()),
               texts::Info(QStringLiteral("GUID"), reference.guid), texts::Info(QStringLiteral("Version"), version),
               texts::Info(QStringLiteral("BuiltIn"), YesNo(reference.built_in))});
    if (!broken) {
      // The classes of the library open below "Objects", which the branches layer builds.
      const NodeHandle objects = Add(node, keys::ReferenceObjects(key), QStringLiteral("Objects"), int(Image::Class),
                                     NodeKind::ReferenceObjects, reference.full_path,
                                     NodeTarget{target.project, nullptr, nullptr, nullptr, reference.name});
      AddPlaceholder(objects, keys::ReferenceObjectsPlaceholder(key));
    }
  }
  folder.SetText(texts::Counted(QStringLiteral("References"), number));
}

void TreeBuilder::BuildFiles(const NodeHandle& folder) {
  const NodeTarget target = TargetOf(folder);
  if (!target.project) return;
  ide::Project& project = *target.project;
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, folder);
  const int project_number = keys::ProjectNumber(folder.Key().chopped(3));
  int files = 0;
  if (project.Saved()) {
    const core::FileKind kind = core::FileKindText(project.FileName());
    const NodeHandle node = Add(folder, keys::ProjectFile(project_number),
                                QFileInfo(project.FileName()).fileName() + QStringLiteral(" - ") + kind.text,
                                kind.image, NodeKind::ProjectFile, tags::ProjectFile(project.FileName()),
                                NodeTarget{&project, nullptr, nullptr, nullptr, project.FileName()});
    AddInformation(node, {texts::Info(QStringLiteral("Path"), project.FileName())});
    ++files;
  }
  int number = 0;
  FolderListings listings;
  for (const auto& component : project.Components()) {
    ++number;
    const QString path = component->FileName();
    const core::FileKind kind = core::FileKindText(path);
    const QString text = path.isEmpty() ? QString(component->Name() + QStringLiteral(" - Unsaved"))
                                        : QString(QFileInfo(path).fileName() + QStringLiteral(" - ") + kind.text);
    const NodeHandle node =
        Add(folder, keys::ComponentFile(project_number, number), text,
            path.isEmpty() ? int(Image::UnknownFile) : kind.image, NodeKind::ComponentFile,
            tags::InComponent(*component), NodeTarget{&project, component.get(), nullptr, nullptr, path});
    if (path.isEmpty()) continue;
    ++files;
    // The click opens the file named by the first child's tag.
    const NodeHandle path_node = Add(node, keys::Information(node.Key(), 1), texts::Info(QStringLiteral("Path"), path),
                                     int(Image::Information), NodeKind::Information, path);
    Q_UNUSED(path_node);
    const QString storage = StorageFileOf(path, listings);
    if (!storage.isEmpty()) {
      const core::FileKind storage_kind = core::FileKindText(storage);
      Add(node, keys::StorageFile(project_number, number),
          QFileInfo(storage).fileName() + QStringLiteral(" - ") + storage_kind.text, storage_kind.image,
          NodeKind::StorageFile, storage, NodeTarget{&project, component.get(), nullptr, nullptr, storage});
    }
  }
  folder.SetText(texts::Counted(QStringLiteral("Files"), files));
}

void TreeBuilder::BuildProjectProperties(const NodeHandle& node) {
  const NodeTarget target = TargetOf(node);
  if (!target.project) return;
  const ide::Project& project = *target.project;
  FrozenTree frozen(freeze_);
  controls::TreeModel::Update update(nodes_);
  DeleteChildNodes(nodes_, node);
  const auto value = [&](const char* key) { return project.FileValue(QLatin1String(key)); };
  const QString version =
      value("MajorVer") + QLatin1Char('.') + value("MinorVer") + QLatin1Char('.') + value("RevisionVer");
  const std::array<std::pair<const char*, QString>, 22> properties = {{
      {"AutoIncrementVer", value("AutoIncrementVer")},
      {"BuildFileName", project.BuildFileName()},
      {"CompatibleMode", value("CompatibleMode")},
      {"CondComp", value("CondComp")},
      {"Description", project.Description()},
      {"ExeName32", value("ExeName32")},
      {"FileName", project.FileName()},
      {"HelpContextID", value("HelpContextID")},
      {"HelpFile", project.HelpFile()},
      {"IconForm", value("IconForm")},
      {"IsDirty", YesNo(project.IsDirty())},
      {"MajorVer", value("MajorVer")},
      {"MinorVer", value("MinorVer")},
      {"Name", project.Name()},
      {"Path32", value("Path32")},
      {"RevisionVer", value("RevisionVer")},
      {"StartMode", value("StartMode")},
      {"Startup", value("Startup")},
      {"Title", value("Title")},
      {"Type", project.TypeText()},
      {"VersionCompanyName", value("VersionCompanyName")},
      {"Version", version},
  }};
  int number = 0;
  for (const auto& [name, text] : properties) {
    Add(node, keys::Information(node.Key(), ++number), texts::Info(QLatin1String(name), text), int(Image::Value),
        NodeKind::Information);
  }
}

}  // namespace tree
