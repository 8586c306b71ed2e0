#pragma once
// A copy of the sample group opened in the object model, with the main tree over it.

#include <gtest/gtest.h>

#include <memory>

#include "platform/ide/vbe.h"
#include "support/fixtures.h"
#include "tree/main_tree.h"
#include "tree/node_key.h"
#include "tree/open_branches.h"

namespace tree_test {

/// Every root, the project folders, component folders, controls, menus and every kind of event followed.
core::Settings DefaultSettings();

class SampleTree : public ::testing::Test {
 protected:
  void SetUp() override;

  /// Opens a node by its key, building its branch; fails the test when there is none.
  controls::NodeHandle Open(const QString& key);
  /// The node whose text begins with `text` among the children of `parent`.
  controls::NodeHandle Child(const controls::NodeHandle& parent, const QString& text);
  ide::Project& ProjectNamed(const QString& name) { return vbe_.ProjectNamed(name); }

  test::ScratchDir scratch_;
  core::Settings settings_ = DefaultSettings();
  ide::Vbe vbe_;
  std::unique_ptr<tree::MainTree> tree_;
};

}  // namespace tree_test
