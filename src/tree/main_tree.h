#pragma once
/// The main tool window's tree: the tree view with the node images, the progress bar under it, and the
/// collaborators that fill the tree, build branches when they open, follow the object model's events and run the
/// timers. The add-in layer puts it into the main tool window and wires the hooks of the layers above.

#include <QProgressBar>
#include <QWidget>
#include <memory>

#include "core/settings.h"
#include "platform/controls/image_list.h"
#include "platform/controls/tree_view.h"
#include "platform/ide/vbe.h"
#include "tree/expand_dispatch.h"
#include "tree/ide_events.h"
#include "tree/progress.h"
#include "tree/tree_builder.h"
#include "tree/tree_freeze.h"
#include "tree/tree_refresh.h"
#include "tree/tree_timers.h"

namespace tree {

class MainTree : public QWidget {
  Q_OBJECT
 public:
  /// The settings are lent: the owner keeps them alive and tells the tree when they change (RefreshTree, Timers).
  MainTree(ide::Vbe& vbe, const core::Settings& settings, QWidget* parent = nullptr);
  ~MainTree() override;

  /// Fills the tree, follows the object model's events and starts the timers.
  void Init();
  /// Stops the timers and the subscriptions.
  void Terminate();

  void FillTree() { builder_.FillTree(); }
  void RefreshTree(RefreshScope scope) { refresh_.RefreshTree(scope); }
  /// Runs the rebuilds that events have asked for and that wait for the event loop.
  void FlushPendingRefresh() { refresh_.Flush(); }

  controls::TreeView& View() { return *view_; }
  controls::TreeModel& Nodes() { return view_->Nodes(); }
  controls::ImageList& Images() { return images_; }
  /// Reloads the node images 16 pixels wide, or 24 wide with room for a source-control mark beside the picture.
  void FillImageList(int width);
  TreeBuilder& Builder() { return builder_; }
  TreeRefresh& Refresher() { return refresh_; }
  ExpandDispatch& Dispatch() { return dispatch_; }
  IdeEvents& Events() { return events_; }
  TreeTimers& Timers() { return timers_; }
  TreeFreeze& Freeze() { return freeze_; }
  Progress& ProgressBar() { return progress_; }
  QProgressBar& ProgressWidget() { return *bar_; }

 private:
  const core::Settings& settings_;
  controls::ImageList images_;
  controls::TreeView* view_;
  QProgressBar* bar_;
  TreeFreeze freeze_;
  Progress progress_;
  TreeBuilder builder_;
  ExpandDispatch dispatch_;
  TreeRefresh refresh_;
  TreeTimers timers_;
  IdeEvents events_;
};

}  // namespace tree
