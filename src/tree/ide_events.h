#pragma once
/// The main tree's subscriptions to the object model's events: projects, components, controls, references and
/// written files. Each event rebuilds the branches it touches, keeping open branches open; which groups are followed
/// is up to the event options.

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <vector>

#include "core/settings.h"
#include "platform/ide/vbe.h"

namespace tree {

class TreeBuilder;
class TreeRefresh;
class TreeTimers;

class IdeEvents : public QObject {
  Q_OBJECT
 public:
  IdeEvents(ide::Vbe& vbe, TreeBuilder& builder, TreeRefresh& refresh, TreeTimers& timers,
            const core::Settings& settings, QObject* parent = nullptr);

  /// (Re)binds the subscriptions as the options say; with `release` only drops them.
  void BindIdeEvents(bool release = false);
  bool Bound() const { return !connections_.empty(); }

  /// Run when the projects change (one is added, removed or made active), so that the tasks can follow.
  void SetProjectsChangedHook(std::function<void()> hook) { projects_changed_ = std::move(hook); }
  /// Runs that hook; also after the refresh that follows a removed project.
  void ProjectsChanged();

 private:
  void OnProjectAdded(ide::Project* project);
  void OnProjectRemoved(ide::Project* project);

  ide::Vbe& vbe_;
  TreeBuilder& builder_;
  TreeRefresh& refresh_;
  TreeTimers& timers_;
  const core::Settings& settings_;
  std::vector<QMetaObject::Connection> connections_;
  std::function<void()> projects_changed_;
};

}  // namespace tree
