#include "tree/ide_events.h"

#include "platform/ide/designer.h"
#include "tree/tree_builder.h"
#include "tree/tree_refresh.h"
#include "tree/tree_timers.h"

namespace tree {

using core::Option;

IdeEvents::IdeEvents(ide::Vbe& vbe, TreeBuilder& builder, TreeRefresh& refresh, TreeTimers& timers,
                     const core::Settings& settings, QObject* parent)
    : QObject(parent), vbe_(vbe), builder_(builder), refresh_(refresh), timers_(timers), settings_(settings) {}

void IdeEvents::BindIdeEvents(bool release) {
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  if (release) return;
  const auto follow = [this](auto signal, auto slot) { connections_.push_back(connect(&vbe_, signal, this, slot)); };

  if (settings_.options[Option::SyncProjectEvents]) {
    follow(&ide::Vbe::ProjectAdded, [this](ide::Project* project) { OnProjectAdded(project); });
    follow(&ide::Vbe::ProjectRemoved, [this](ide::Project* project) { OnProjectRemoved(project); });
    follow(&ide::Vbe::ProjectRenamed, [this](ide::Project* project, const QString&) { refresh_.Schedule(project); });
    follow(&ide::Vbe::ProjectActivated, [this](ide::Project*) { ProjectsChanged(); });
    // A save changes no branch but what names files: rebuilding the project would build its open tree again.
    follow(&ide::Vbe::FileWritten, [this](ide::Project* project, const QString&) { refresh_.ScheduleFiles(project); });
  }
  if (settings_.options[Option::SyncComponentEvents]) {
    // A removed component is still in its project while the event runs: the rebuild waits until it has gone.
    const auto project_of = [this](ide::Component* component) { refresh_.Schedule(component->Collection()); };
    follow(&ide::Vbe::ComponentAdded, project_of);
    follow(&ide::Vbe::ComponentRemoved, project_of);
    follow(&ide::Vbe::ComponentRenamed,
           [project_of](ide::Component* component, const QString&) { project_of(component); });
    // A component that becomes changed or saved shows it in its branch.
    follow(&ide::Vbe::ComponentChanged, [this](ide::Component* component) { refresh_.Schedule(component); });
    follow(&ide::Vbe::WindowsChanged, [this] { refresh_.ScheduleCodePanes(); });
  }
  if (settings_.options[Option::SyncReferenceEvents]) {
    const auto project_of = [this](ide::Project* project, const ide::Reference&) { refresh_.Schedule(project); };
    follow(&ide::Vbe::ReferenceAdded, project_of);
    follow(&ide::Vbe::ReferenceRemoved, project_of);
  }
  if (settings_.options[Option::SyncControlEvents]) {
    const auto component_of = [this](ide::Control* control) {
      if (control->Parent()) refresh_.Schedule(control->Parent()->GetComponent());
    };
    follow(&ide::Vbe::ControlAdded, component_of);
    follow(&ide::Vbe::ControlRemoved, component_of);
    follow(&ide::Vbe::ControlRenamed, [component_of](ide::Control* control, const QString&) { component_of(control); });
  }
}

void IdeEvents::OnProjectAdded(ide::Project* project) {
  if (builder_.AddProjectNode(*project)) builder_.UpdateProjectCount();
  ProjectsChanged();
}

void IdeEvents::OnProjectRemoved(ide::Project* project) {
  // The project is still open while the event runs; its node goes now and the rest follows once it has gone.
  const controls::NodeHandle node = builder_.ProjectNode(project);
  if (node) builder_.Nodes().Remove(node);
  builder_.UpdateProjectCount();
  timers_.ProjectRemoved();
}

void IdeEvents::ProjectsChanged() {
  if (projects_changed_) projects_changed_();
}

}  // namespace tree
