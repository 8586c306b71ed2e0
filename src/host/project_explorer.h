#pragma once
/// The workbench's own project explorer: projects, their folders by kind, and components. A click selects, a
/// double click opens the code or the designer.

#include <QPointer>
#include <QTreeWidget>

#include "platform/ide/vbe.h"

namespace host {

class ProjectExplorer : public QTreeWidget {
  Q_OBJECT
 public:
  explicit ProjectExplorer(ide::Vbe& vbe, QWidget* parent = nullptr);

  /// The item of a component; none when it is not shown.
  QTreeWidgetItem* ItemOf(const ide::Component* component) const;
  /// The folder caption under which components of a type stand.
  static QString FolderOf(ide::ComponentType type);

 private:
  void Rebuild();
  void ScheduleRebuild();
  void OnCurrentChanged(QTreeWidgetItem* item);
  void OnActivated(QTreeWidgetItem* item);

  ide::Vbe& vbe_;
  bool queued_ = false;
};

}  // namespace host
