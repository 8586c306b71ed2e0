#pragma once
// The main window's document over a copy of the sample group, Till active, with its tasks and methods shown and the
// component brought forward on a click; prompts that nobody expected fail the test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "addin/doc_orvane_plexwork.h"
#include "core/connect.h"
#include "core/settings_store.h"
#include "platform/controls/prompts.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "support/fixtures.h"
#include "tree/node_key.h"

namespace test {

class DocFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("PLEXWORK_HOME", dir_.Path().toUtf8());
    vbe_.Open(dir_.CopyFolder(test::SamplePath(QString())) + QStringLiteral("/Shop.vbg"));
    vbe_.SetActiveProject(vbe_.FindProject(QStringLiteral("Till")));
    prompts_.OnUnexpected([](const controls::Asked& asked) {
      ADD_FAILURE() << "unexpected question: " << asked.title.toStdString() << ": " << asked.text.toStdString();
    });
    store_ = std::make_unique<core::SettingsStore>(dir_.Path());
    store_->Write(QStringLiteral("Settings"), QStringLiteral("ShowTips"), QStringLiteral("0"));
    connect_ = std::make_unique<core::Connect>(vbe_, prompts_, *store_);
    core::WindowHost host;
    host.make_main = [this]() -> QWidget* { return new addin::DocOrvanePlexwork(*connect_); };
    host.dock = [](ide::Window*, QWidget* document) { static_cast<addin::DocOrvanePlexwork*>(document)->Init(); };
    connect_->SetWindowHost(host);
    connect_->OnConnection();
    core::Settings& settings = connect_->GetSettings();
    for (core::Option option : {core::Option::Tasks, core::Option::ProjectTasks, core::Option::Methods,
                                core::Option::ShowComponentOnSingleClick}) {
      settings.options.Set(option, true);
    }
    settings.options.Set(core::Option::AutoShowTaskEditWindowAfterNodeDrop, false);
    ASSERT_TRUE(connect_->EnsureDatabase());
    connect_->Show();
    Doc().Tree().FillTree();
  }
  void TearDown() override {
    connect_->OnDisconnection();
    connect_.reset();
    qunsetenv("PLEXWORK_HOME");
  }

  addin::DocOrvanePlexwork& Doc() {
    return *static_cast<addin::DocOrvanePlexwork*>(connect_->DocumentOf(core::ToolWindow::Main));
  }
  controls::NodeHandle Child(const controls::NodeHandle& parent, const QString& text) {
    for (controls::NodeHandle child = parent.Child(); child; child = child.Next()) {
      if (child.Text().startsWith(text)) return child;
    }
    return {};
  }
  controls::NodeHandle Member(const QString& name) {
    const controls::NodeHandle module = Doc().Tree().Builder().ComponentNode(
        &vbe_.ProjectNamed(QStringLiteral("Till")).ComponentNamed(QStringLiteral("modMain")));
    module.SetExpanded(true);
    std::function<controls::NodeHandle(const controls::NodeHandle&)> find =
        [&](const controls::NodeHandle& node) -> controls::NodeHandle {
      for (controls::NodeHandle child = node.Child(); child; child = child.Next()) {
        if (tree::TargetOf(child).member == name) return child;
        if (const controls::NodeHandle found = find(child)) return found;
      }
      return {};
    };
    return find(module);
  }
  int Cursor() {
    return vbe_.CodePaneOf(vbe_.ProjectNamed("Till").ComponentNamed("modMain").GetCodeModule())
        ->GetSelection()
        .start_line;
  }

  test::ScratchDir dir_;
  ide::Vbe vbe_;
  controls::ScriptedPrompts prompts_;
  std::unique_ptr<core::SettingsStore> store_;
  std::unique_ptr<core::Connect> connect_;
};

}  // namespace test
