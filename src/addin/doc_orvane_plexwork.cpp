#include "addin/doc_orvane_plexwork.h"

#include <QVBoxLayout>

#include "addin/node_masks.h"

namespace addin {

DocOrvanePlexwork::DocOrvanePlexwork(core::Connect& connect, QWidget* parent)
    : QWidget(parent),
      connect_(connect),
      tree_(new tree::MainTree(connect.Vbe(), connect.GetSettings(), this)),
      // The tool table's texts come with the commands; until then the buttons carry their pictures alone.
      band_(new toolbar::ToolBand(connect.GetSettings(), connect.GetPrompts(), {}, this)),
      branches_(std::make_unique<branches::BranchBuilders>(*tree_, connect.Vbe())),
      locator_(connect.Vbe()) {
  locator_.SetControlJump([this](ide::CodeModule& module, const QString& procedure) {
    return branches_->JumpToControl(module, procedure);
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  band_->SetCentralWidget(tree_, tree_->View().viewport());
  band_->SetDockedState([this] { return connect_.GetDockState(1); });
  layout->addWidget(band_);
  // The selected node decides which commands the band offers.
  QObject::connect(&tree_->View(), &controls::TreeView::NodeClick, band_,
                   [this](const controls::NodeHandle& node, controls::ClickSource) {
                     band_->ApplyCommandMask(MaskFor(MaskNodeOf(node)));
                   });
  setMinimumWidth(220);
}

DocOrvanePlexwork::~DocOrvanePlexwork() { Terminate(); }

void DocOrvanePlexwork::Init() {
  RegisterOperations();
  connect_.layout_suspended = true;
  tree_->Init();
  connect_.layout_suspended = false;
  band_->ApplyCommandMask(MaskFor(MaskNodeOf(tree_->Nodes().SelectedItem())));
}

void DocOrvanePlexwork::Terminate() { tree_->Terminate(); }

void DocOrvanePlexwork::RegisterOperations() {
  connect_.RegisterBrowser(core::BrowserCall::FillTree, [this](core::BrowserArgs&) {
    tree_->FillTree();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::GetWidth, [this](core::BrowserArgs&) { return QVariant(width()); });
  connect_.RegisterBrowser(core::BrowserCall::GetHeight, [this](core::BrowserArgs&) { return QVariant(height()); });
  // The band's operations, for the commands and the other windows.
  connect_.RegisterBrowser(core::BrowserCall::ResetToolbar, [this](core::BrowserArgs& args) {
    band_->ResetToolbar(args.i1);
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::UpdateToolbar, [this](core::BrowserArgs&) {
    band_->UpdateToolbar();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::EraseCustomToolDiv, [this](core::BrowserArgs&) {
    band_->EraseMarker();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::CloseCustomize, [this](core::BrowserArgs&) {
    if (toolbar::Customizer* customizer = band_->OpenCustomizer()) customizer->close();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::GetToolItemData,
                           [this](core::BrowserArgs& args) { return QVariant(band_->ToolItemData(args.i1)); });
  connect_.RegisterBrowser(core::BrowserCall::GetToolsID, [this](core::BrowserArgs& args) {
    return QVariant(toolbar::PositionOf(band_->CurrentLayout(), args.i1));
  });
  // The options changed: the tree is filled again under them.
  connect_.RegisterBrowser(core::BrowserCall::UpdateOptions, [this](core::BrowserArgs&) {
    tree_->RefreshTree(tree::RefreshScope::Whole);
    band_->SettingsChanged();
    return QVariant();
  });
}

}  // namespace addin
