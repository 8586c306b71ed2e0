#pragma once
/// The add-in's main tool window: the project tree and what hangs off it. It only owns and wires the collaborators
/// below it; each of them does its own work.

#include <QWidget>
#include <memory>

#include "branches/branch_builders.h"
#include "core/connect.h"
#include "toolbar/tool_band.h"
#include "tree/code_locator.h"
#include "tree/main_tree.h"

namespace addin {

class DocOrvanePlexwork : public QWidget {
  Q_OBJECT
 public:
  DocOrvanePlexwork(core::Connect& connect, QWidget* parent = nullptr);
  ~DocOrvanePlexwork() override;

  /// Fills the tree and starts following the object model, as the window's start-up does.
  void Init();
  void Terminate();

  tree::MainTree& Tree() { return *tree_; }
  tree::CodeLocator& Locator() { return locator_; }
  branches::BranchBuilders& Branches() { return *branches_; }
  /// The band of soft buttons around the tree.
  toolbar::ToolBand& Band() { return *band_; }
  /// Wide enough for a component's name and file beside its icon when the window first docks.
  QSize sizeHint() const override { return {320, 600}; }

 private:
  /// The operations that the other windows reach through the connection's dispatcher.
  void RegisterOperations();

  core::Connect& connect_;
  tree::MainTree* tree_;
  toolbar::ToolBand* band_;
  /// What opens below components, code panes and references.
  std::unique_ptr<branches::BranchBuilders> branches_;
  /// From a node to its code, for every command that needs it.
  tree::CodeLocator locator_;
};

}  // namespace addin
