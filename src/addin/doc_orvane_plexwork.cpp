#include "addin/doc_orvane_plexwork.h"

#include <QVBoxLayout>

namespace addin {

DocOrvanePlexwork::DocOrvanePlexwork(core::Connect& connect, QWidget* parent)
    : QWidget(parent),
      connect_(connect),
      tree_(new tree::MainTree(connect.Vbe(), connect.GetSettings(), this)),
      branches_(std::make_unique<branches::BranchBuilders>(*tree_, connect.Vbe())),
      locator_(connect.Vbe()) {
  tasks_ = std::make_unique<tasks::TreeTasks>(*tree_, connect_, locator_);
  branches_->SetProcedureTask([this](const ide::CodeModule& module, const QString& procedure) -> std::optional<QColor> {
    const std::optional<qint64> colour = tasks_->FindProcedureTask(procedure, module);
    if (!colour) return std::nullopt;
    return tasks::ScreenColor(*colour);
  });
  locator_.SetControlJump([this](ide::CodeModule& module, const QString& procedure) {
    return branches_->JumpToControl(module, procedure);
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);
  setMinimumWidth(220);
}

DocOrvanePlexwork::~DocOrvanePlexwork() { Terminate(); }

void DocOrvanePlexwork::Init() {
  RegisterOperations();
  connect_.layout_suspended = true;
  tree_->Init();
  connect_.layout_suspended = false;
}

void DocOrvanePlexwork::Terminate() { tree_->Terminate(); }

void DocOrvanePlexwork::RegisterOperations() {
  tasks_->Register();
  connect_.RegisterBrowser(core::BrowserCall::FillTree, [this](core::BrowserArgs&) {
    tree_->FillTree();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::GetWidth, [this](core::BrowserArgs&) { return QVariant(width()); });
  connect_.RegisterBrowser(core::BrowserCall::GetHeight, [this](core::BrowserArgs&) { return QVariant(height()); });
  // The options changed: the tree is filled again under them.
  connect_.RegisterBrowser(core::BrowserCall::UpdateOptions, [this](core::BrowserArgs&) {
    tree_->RefreshTree(tree::RefreshScope::Whole);
    return QVariant();
  });
}

}  // namespace addin
