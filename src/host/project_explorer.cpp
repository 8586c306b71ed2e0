#include "host/project_explorer.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QTimer>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"

namespace host {

namespace {

enum Role { kProjectRole = Qt::UserRole + 1, kComponentRole };

/// The folders in the order the IDE lists them.
constexpr const char* kFolders[] = {"Forms",          "Modules",        "Class Modules", "User Controls",
                                    "Property Pages", "User Documents", "Designers",     "Related Documents"};

QString IconFor(ide::ComponentType type) {
  switch (type) {
    case ide::ComponentType::StdModule:
      return QStringLiteral("text-x-generic");
    case ide::ComponentType::ClassModule:
      return QStringLiteral("code-class");
    case ide::ComponentType::RelatedDocument:
    case ide::ComponentType::ResFile:
      return QStringLiteral("text-plain");
    case ide::ComponentType::UserControl:
      return QStringLiteral("code-block");
    default:
      return QStringLiteral("window");
  }
}

}  // namespace

QString ProjectExplorer::FolderOf(ide::ComponentType type) {
  switch (type) {
    case ide::ComponentType::VBForm:
    case ide::ComponentType::VBMDIForm:
    case ide::ComponentType::MSForm:
      return QLatin1String(kFolders[0]);
    case ide::ComponentType::StdModule:
      return QLatin1String(kFolders[1]);
    case ide::ComponentType::ClassModule:
      return QLatin1String(kFolders[2]);
    case ide::ComponentType::UserControl:
      return QLatin1String(kFolders[3]);
    case ide::ComponentType::PropPage:
      return QLatin1String(kFolders[4]);
    case ide::ComponentType::DocObject:
      return QLatin1String(kFolders[5]);
    case ide::ComponentType::ActiveXDesigner:
      return QLatin1String(kFolders[6]);
    default:
      return QLatin1String(kFolders[7]);
  }
}

ProjectExplorer::ProjectExplorer(ide::Vbe& vbe, QWidget* parent) : QTreeWidget(parent), vbe_(vbe) {
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setAccessibleName(QStringLiteral("Project Explorer"));
  for (auto signal : {&ide::Vbe::ProjectAdded, &ide::Vbe::ProjectRemoved, &ide::Vbe::ProjectChanged}) {
    connect(&vbe_, signal, this, &ProjectExplorer::ScheduleRebuild);
  }
  for (auto signal : {&ide::Vbe::ComponentAdded, &ide::Vbe::ComponentRemoved, &ide::Vbe::ComponentChanged}) {
    connect(&vbe_, signal, this, &ProjectExplorer::ScheduleRebuild);
  }
  connect(&vbe_, &ide::Vbe::ComponentRenamed, this, &ProjectExplorer::ScheduleRebuild);
  connect(&vbe_, &ide::Vbe::ProjectRenamed, this, &ProjectExplorer::ScheduleRebuild);
  connect(this, &QTreeWidget::currentItemChanged, this, &ProjectExplorer::OnCurrentChanged);
  connect(this, &QTreeWidget::itemActivated, this, &ProjectExplorer::OnActivated);
  Rebuild();
}

void ProjectExplorer::ScheduleRebuild() {
  if (queued_) return;
  queued_ = true;
  // Opening a group raises many events: the tree is built once after them.
  QTimer::singleShot(0, this, [this] {
    queued_ = false;
    Rebuild();
  });
}

void ProjectExplorer::Rebuild() {
  const QSignalBlocker blocker(this);
  clear();
  for (const auto& project : vbe_.Projects()) {
    auto* project_item = new QTreeWidgetItem(this);
    const QString file = project->Saved() ? QFileInfo(project->FileName()).fileName() : QString();
    project_item->setText(0, file.isEmpty() ? project->Name() : QStringLiteral("%1 (%2)").arg(project->Name(), file));
    project_item->setIcon(0, QIcon::fromTheme(QStringLiteral("project-development")));
    project_item->setData(0, kProjectRole, QVariant::fromValue<QObject*>(project.get()));
    if (project.get() == vbe_.StartProject() && vbe_.Projects().size() > 1) {
      QFont font = project_item->font(0);
      font.setBold(true);
      project_item->setFont(0, font);
    }
    std::map<QString, QTreeWidgetItem*> folders;
    for (const char* folder : kFolders) folders[QLatin1String(folder)] = nullptr;
    for (const auto& component : project->Components()) {
      const QString folder = FolderOf(component->Type());
      QTreeWidgetItem*& folder_item = folders[folder];
      if (!folder_item) {
        folder_item = new QTreeWidgetItem(project_item);
        folder_item->setText(0, folder);
        folder_item->setIcon(0, QIcon::fromTheme(QStringLiteral("folder")));
      }
      auto* item = new QTreeWidgetItem(folder_item);
      const QString mark = component->IsDirty() ? QStringLiteral(" *") : QString();
      const QString shown =
          component->FileName().isEmpty()
              ? component->Name()
              : QStringLiteral("%1 (%2)").arg(component->Name(), QFileInfo(component->FileName()).fileName());
      item->setText(0, shown + mark);
      if (!component->LoadError().isEmpty()) {
        item->setToolTip(0, component->LoadError());
        item->setIcon(0, QIcon::fromTheme(QStringLiteral("dialog-warning")));
      } else {
        item->setIcon(0, QIcon::fromTheme(IconFor(component->Type())));
      }
      item->setData(0, kComponentRole, QVariant::fromValue<QObject*>(component.get()));
    }
    // Folders in the IDE's order.
    QList<QTreeWidgetItem*> ordered;
    for (const char* folder : kFolders) {
      if (QTreeWidgetItem* item = folders[QLatin1String(folder)]) ordered << item;
    }
    for (QTreeWidgetItem* item : ordered) project_item->removeChild(item);
    project_item->addChildren(ordered);
  }
  expandAll();
  if (QTreeWidgetItem* selected = ItemOf(vbe_.SelectedComponent())) setCurrentItem(selected);
}

QTreeWidgetItem* ProjectExplorer::ItemOf(const ide::Component* component) const {
  if (!component) return nullptr;
  for (QTreeWidgetItemIterator it(const_cast<ProjectExplorer*>(this)); *it; ++it) {
    if ((*it)->data(0, kComponentRole).value<QObject*>() == component) return *it;
  }
  return nullptr;
}

void ProjectExplorer::OnCurrentChanged(QTreeWidgetItem* item) {
  if (!item) return;
  auto* component = qobject_cast<ide::Component*>(item->data(0, kComponentRole).value<QObject*>());
  QTreeWidgetItem* top = item;
  while (top->parent()) top = top->parent();
  auto* project = qobject_cast<ide::Project*>(top->data(0, kProjectRole).value<QObject*>());
  if (project) vbe_.SetActiveProject(project);
  if (component) vbe_.SetSelectedComponent(component);
}

void ProjectExplorer::OnActivated(QTreeWidgetItem* item) {
  auto* component = qobject_cast<ide::Component*>(item->data(0, kComponentRole).value<QObject*>());
  if (!component || !component->LoadError().isEmpty()) return;
  component->Activate();
}

}  // namespace host
