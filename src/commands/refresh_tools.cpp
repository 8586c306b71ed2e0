// The tools that fill the tree again, by the whole, a project, a component or the code panes, and what follows the
// display toggles; the tree's pictures as source control asks them; the timed backup.

#include "commands/backup.h"
#include "commands/commands.h"
#include "core/connect.h"
#include "tree/main_tree.h"
#include "tree/node_key.h"

namespace commands {

using core::Tool;

namespace {

/// The component and project that a node or the nearest of its ancestors stands for.
tree::NodeTarget ProjectAndComponentOf(controls::NodeHandle node) {
  tree::NodeTarget found;
  for (; node; node = node.Parent()) {
    const tree::NodeTarget target = tree::TargetOf(node);
    if (!found.component) found.component = target.component;
    if (!found.project) found.project = target.project;
    if (found.project) break;
  }
  return found;
}

}  // namespace

void Commands::ConnectRefreshTools(OwnerRows& rows) {
  auto refresh = [this](tree::RefreshScope scope) {
    return [this, scope](const ToolCall&) { tree_.RefreshTree(scope); };
  };
  rows.Connect(Tool::RefreshTreeview, refresh(tree::RefreshScope::Whole));
  rows.Connect(Tool::RefreshCodepanes, refresh(tree::RefreshScope::CodePanes));
  // From a popup these act on the node the popup was opened on, which is the call's node, not the selection.
  rows.Connect(Tool::RefreshProject, [this](const ToolCall& call) {
    if (ide::Project* project = ProjectAndComponentOf(call.node).project) tree_.Refresher().RefreshProject(project);
  });
  rows.Connect(Tool::RefreshComponent, [this](const ToolCall& call) {
    if (ide::Component* component = ProjectAndComponentOf(call.node).component) {
      tree_.Refresher().RefreshComponent(component);
    }
  });
  // The dispatcher has written option 65; the poll starts or stops with it at once.
  rows.Connect(Tool::IntelliSync, [this](const ToolCall&) { tree_.Timers().StartTimers(); });
}

void Commands::FollowDisplayToggles() {
  // A display toggle changes what the tree shows.
  dispatcher_.SetOptionsWritten([this](Tool tool) {
    switch (tool) {
      case Tool::DisplayComponentFolders:
      case Tool::DisplayMemberFolders:
      case Tool::DisplayControlArrays:
      case Tool::DisplayValues:
      case Tool::DisplayProperties:
      case Tool::DisplayControls:
        tree_.RefreshTree(tree::RefreshScope::Whole);
        break;
      case Tool::SyncEvents:
        tree_.Events().BindIdeEvents();
        break;
      default:
        break;
    }
  });
}

void Commands::CheckSourceControlAddin() {
  const core::Settings& settings = connect_.GetSettings();
  source_control_aware_ = ide_.CheckSourceControlAddin(settings.options[core::Option::EnableSourceSafeAwareness]);
  const bool wide = source_control_aware_ && settings.options[core::Option::UseWideIconsForSourceSafe] &&
                    ide_.AnyUnderSourceControl();
  tree_.FillImageList(wide ? 24 : 16);
}

void Commands::BackupProjectFiles() {
  commands::BackupProjectFiles(connect_.Vbe(), connect_.GetPrompts(), &last_backup_failures_);
}

}  // namespace commands
