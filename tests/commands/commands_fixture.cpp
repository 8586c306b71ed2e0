#include "commands/commands_fixture.h"

#include <QDir>

#include "platform/ide/command_bars.h"
#include "platform/ide/component.h"
#include "tree/node_key.h"
#include "tree/tree_fixture.h"

namespace commands_test {

void SampleCommands::SetUp() {
  qputenv("PLEXWORK_HOME", scratch_.Path().toUtf8());
  folder_ = scratch_.CopyFolder(test::SamplePath(QString()));
  vbe_.Open(QDir(folder_).filePath(QStringLiteral("Shop.vbg")));
  prompts_.OnUnexpected([](const controls::Asked& asked) {
    ADD_FAILURE() << "unexpected question: " << asked.title.toStdString() << ": " << asked.text.toStdString();
  });
  store_ = std::make_unique<core::SettingsStore>(scratch_.Path());
  connect_ = std::make_unique<core::Connect>(vbe_, prompts_, *store_);
  connect_->OnConnection(/*ide_running=*/false);
  connect_->GetSettings().options = tree_test::DefaultSettings().options;
  tree_ = std::make_unique<tree::MainTree>(vbe_, connect_->GetSettings());
  tree_->resize(400, 600);
  tree_->Init();
  commands_ = std::make_unique<commands::Commands>(*connect_, *tree_, tree_.get());
}

void SampleCommands::TearDown() {
  commands_.reset();
  tree_.reset();
  if (connect_->Connected()) connect_->OnDisconnection();
  connect_.reset();
  qunsetenv("PLEXWORK_HOME");
}

ide::CommandBarControl* SampleCommands::AddIdeItem(const QString& menu, const QString& caption,
                                                   std::function<void()> also) {
  ide::CommandBar& bar = vbe_.GetCommandBars().Item(QStringLiteral("Menu Bar"));
  ide::CommandBarControl* top = bar.FindByCaption(menu);
  if (!top) {
    top = bar.Add(ide::CommandBarControlType::Popup);
    top->SetCaption(menu);
  }
  ide::CommandBarControl* item = top->Controls()->Add(ide::CommandBarControlType::Button);
  item->SetCaption(caption);
  item->SetAction([this, caption, also = std::move(also)] {
    ide::Component* selected = vbe_.SelectedComponent();
    ran_ << caption + u'|' + (selected ? selected->Name() : QString());
    if (also) also();
  });
  return item;
}

controls::NodeHandle SampleCommands::ComponentNode(const QString& name) {
  std::vector<controls::NodeHandle> pending = tree_->Nodes().TopNodes();
  while (!pending.empty()) {
    const controls::NodeHandle node = pending.back();
    pending.pop_back();
    const tree::NodeTarget target = tree::TargetOf(node);
    if (tree::KindOf(node) == tree::NodeKind::Component && target.component && target.component->Name() == name) {
      return node;
    }
    for (const controls::NodeHandle& child : tree_->Nodes().ChildrenOf(node)) pending.push_back(child);
  }
  ADD_FAILURE() << "no component node " << name.toStdString();
  return {};
}

controls::NodeHandle SampleCommands::NodeByKey(const QString& key) {
  const controls::NodeHandle node = tree_->Nodes().Find(key);
  EXPECT_TRUE(node) << "no node " << key.toStdString();
  return node;
}

}  // namespace commands_test
