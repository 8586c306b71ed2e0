#include "tree/tree_fixture.h"

#include <QDir>

namespace tree_test {

core::Settings DefaultSettings() {
  using core::Option;
  core::Settings settings;
  settings.options = {};
  for (Option option : {Option::Addins, Option::CodePanes, Option::UseComponentFolders, Option::ComponentProperties,
                        Option::ContainedControls, Option::ActiveXControls, Option::SyncProjectEvents,
                        Option::SyncComponentEvents, Option::SyncReferenceEvents, Option::SyncControlEvents,
                        Option::Windows, Option::VbIde, Option::ComponentProcedures, Option::MenuControls,
                        Option::Projects, Option::Tasks, Option::ProjectTasks, Option::ProjectFavorites}) {
    settings.options.Set(option, true);
  }
  return settings;
}

void SampleTree::SetUp() {
  const QString folder = scratch_.CopyFolder(test::SamplePath(QString()));
  vbe_.Open(QDir(folder).filePath(QStringLiteral("Shop.vbg")));
  tree_ = std::make_unique<tree::MainTree>(vbe_, settings_);
  tree_->resize(400, 600);
  tree_->Init();
}

controls::NodeHandle SampleTree::Open(const QString& key) {
  const controls::NodeHandle node = tree_->Nodes().Find(key);
  EXPECT_TRUE(node) << "no node " << key.toStdString();
  if (node) node.SetExpanded(true);
  return node;
}

controls::NodeHandle SampleTree::Child(const controls::NodeHandle& parent, const QString& text) {
  for (const controls::NodeHandle& child : tree_->Nodes().ChildrenOf(parent)) {
    if (child.Text().startsWith(text)) return child;
  }
  ADD_FAILURE() << "no child " << text.toStdString() << " below " << parent.Key().toStdString();
  return {};
}

}  // namespace tree_test
