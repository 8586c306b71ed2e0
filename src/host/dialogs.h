#pragma once
/// The workbench's own small dialogs: project properties, references, components and the add-in manager.

#include "host/workbench.h"

class QWidget;

namespace host {

class WorkbenchDialogBoxes : public WorkbenchDialogs {
 public:
  WorkbenchDialogBoxes(QWidget* owner, ide::Vbe& vbe, Questions& questions)
      : owner_(owner), vbe_(vbe), questions_(questions) {}

  void ProjectProperties(ide::Project& project) override;
  void References(ide::Project& project) override;
  void Components(ide::Project& project) override;
  void AddinManager() override;

 private:
  QWidget* owner_;
  ide::Vbe& vbe_;
  Questions& questions_;
};

}  // namespace host
