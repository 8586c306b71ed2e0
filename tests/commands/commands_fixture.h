#pragma once
// The sample group in the object model, the add-in's connection and main tree over it, the commands, and an IDE
// menu bar whose items record what they were run on.

#include <gtest/gtest.h>

#include <memory>

#include "commands/commands.h"
#include "core/connect.h"
#include "core/settings_store.h"
#include "platform/controls/prompts.h"
#include "platform/ide/vbe.h"
#include "support/fixtures.h"
#include "tree/main_tree.h"

namespace commands_test {

class SampleCommands : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Adds an item to the IDE's menu bar that records its caption, with the IDE's selection, when it runs.
  ide::CommandBarControl* AddIdeItem(const QString& menu, const QString& caption, std::function<void()> also = {});
  /// The node that stands for a component, by its name; null when none.
  controls::NodeHandle ComponentNode(const QString& name);
  controls::NodeHandle NodeByKey(const QString& key);

  test::ScratchDir scratch_;
  QString folder_;
  ide::Vbe vbe_;
  controls::ScriptedPrompts prompts_;
  std::unique_ptr<core::SettingsStore> store_;
  std::unique_ptr<core::Connect> connect_;
  std::unique_ptr<tree::MainTree> tree_;
  std::unique_ptr<commands::Commands> commands_;
  /// What the IDE's items ran, as "caption|selected component's name".
  QStringList ran_;
};

}  // namespace commands_test
