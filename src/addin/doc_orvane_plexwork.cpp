#include "addin/doc_orvane_plexwork.h"

#include <QVBoxLayout>

#include "commands/help_commands.h"

namespace addin {

DocOrvanePlexwork::DocOrvanePlexwork(core::Connect& connect, QWidget* parent)
    : QWidget(parent),
      connect_(connect),
      tree_(new tree::MainTree(connect.Vbe(), connect.GetSettings(), this)),
      branches_(std::make_unique<branches::BranchBuilders>(*tree_, connect.Vbe())),
      commands_(std::make_unique<commands::Commands>(connect, *tree_, this)) {
  QObject::connect(&tree_->View(), &controls::TreeView::ContextMenuRequested, commands_.get(),
                   [this](const controls::NodeHandle& node, QPoint global) {
                     if (node) commands_->DisplayPopup(node, global);
                   });
  QObject::connect(commands_.get(), &commands::Commands::CodeWindowMenusChanged, commands_.get(),
                   [this] { commands_->ApplyCodeWindowMenus(); });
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
  commands_->ApplyCodeWindowMenus();
  connect_.layout_suspended = false;
}

void DocOrvanePlexwork::Terminate() {
  commands_->Terminate();
  tree_->Terminate();
}

void DocOrvanePlexwork::RegisterOperations() {
  connect_.RegisterBrowser(core::BrowserCall::FillTree, [this](core::BrowserArgs&) {
    tree_->FillTree();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::HelpTopics, [this](core::BrowserArgs& args) {
    commands_->Help().HelpTopics(args.i1, tree_->Nodes().SelectedItem());
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::FillCodeMenus, [this](core::BrowserArgs&) {
    commands_->FillCodeMenus();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::GetToolDescription,
                           [](core::BrowserArgs& args) { return QVariant(core::GetToolDescription(args.i1)); });
  connect_.RegisterBrowser(core::BrowserCall::GetWidth, [this](core::BrowserArgs&) { return QVariant(width()); });
  connect_.RegisterBrowser(core::BrowserCall::GetHeight, [this](core::BrowserArgs&) { return QVariant(height()); });
  // The options changed: the tree is filled again under them.
  connect_.RegisterBrowser(core::BrowserCall::UpdateOptions, [this](core::BrowserArgs&) {
    tree_->RefreshTree(tree::RefreshScope::Whole);
    tree_->Timers().StartTimers();
    return QVariant();
  });
}

}  // namespace addin
