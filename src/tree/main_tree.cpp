#include "tree/main_tree.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "tree/node_images.h"

namespace tree {

MainTree::MainTree(ide::Vbe& vbe, const core::Settings& settings, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      view_(new controls::TreeView(this)),
      bar_(new QProgressBar(this)),
      freeze_(view_),
      progress_(bar_),
      builder_(view_->Nodes(), vbe, settings, freeze_),
      dispatch_(builder_, settings),
      refresh_(builder_),
      timers_(settings),
      events_(vbe, builder_, refresh_, timers_, settings) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(view_, 1);
  layout->addWidget(bar_);
  bar_->setVisible(false);
  bar_->setTextVisible(false);
  bar_->setMaximumHeight(fontMetrics().height());

  // Long texts (paths, declarations) scroll sideways instead of being cut short in a narrow tool window.
  view_->setTextElideMode(Qt::ElideNone);
  view_->SetFitColumnToTexts(true);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  tree::FillImageList(images_);
  view_->Nodes().SetImageList(&images_);
  view_->setIconSize(images_.Size());
  builder_.SetProgress(&progress_);
  progress_.SetShowDelay(250);

  dispatch_.SetVisibleCount([this] { return view_->VisibleCount(); });
  dispatch_.SetEnsureVisible([](const controls::NodeHandle& node) { node.EnsureVisible(); });
  connect(&view_->Nodes(), &controls::TreeModel::NodeExpanded, this,
          [this](const controls::NodeHandle& node) { dispatch_.Expand(node); });
  timers_.SetRefreshHook([this] {
    refresh_.RefreshTree(RefreshScope::Whole);
    events_.ProjectsChanged();
  });
  // Expanding everything from the keyboard shows how far it has got.
  connect(view_, &controls::TreeView::ExpandAllProgress, this, [this](int done, int known) {
    if (!settings_.options[core::Option::ShowProgressBar]) return;
    if (known == 0) {
      progress_.HideProgress(true);
      return;
    }
    progress_.Show(0, known);
    bar_->setValue(std::min(done, known));
    if (bar_->isHidden()) {
      bar_->setVisible(true);
      this->layout()->activate();
    }
  });
  // The window gives the bar's room back when it hides.
  progress_.SetRelayout([this] { this->layout()->activate(); });
}

MainTree::~MainTree() { Terminate(); }

void MainTree::FillImageList(int width) {
  const QSize size(width == 24 ? 24 : 16, 16);
  if (size == images_.Size()) return;
  images_ = controls::ImageList(size);
  tree::FillImageList(images_);
  view_->setIconSize(size);
  view_->viewport()->update();
}

void MainTree::Init() {
  builder_.FillTree();
  events_.BindIdeEvents();
  timers_.StartTimers();
}

void MainTree::Terminate() {
  timers_.StopTimers();
  events_.BindIdeEvents(true);
}

}  // namespace tree
