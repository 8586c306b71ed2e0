#pragma once
/// The workbench's own small dialogs: project properties, references, components and the add-in manager.

#include "host/workbench.h"

class QWidget;

namespace host {

class WorkbenchDialogBoxes : public WorkbenchDialogs {
 public:
  WorkbenchDialogBoxes(QWidget* owner, Workbench& workbench) : owner_(owner), workbench_(workbench) {}

  void ProjectProperties(ide::Project& project) override;
  void References(ide::Project& project) override;
  void Components(ide::Project& project) override;
  void AddinManager() override;

 private:
  QWidget* owner_;
  Workbench& workbench_;
};

}  // namespace host
