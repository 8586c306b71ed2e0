/// The cost of a click, of an IntelliSync tick and of Collapse All in a small and in a large tree: the sample group
/// with filler nodes up to 1,000, 10,000 and 100,000 nodes. A click and a tick should cost about the same in all;
/// Collapse All grows with the nodes it closes. Prints "NAME MS ms" lines.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "branches/branch_builders.h"
#include "navigation/branch_commands.h"
#include "navigation/intelli_sync.h"
#include "navigation/node_click.h"
#include "platform/controls/image_list.h"
#include "platform/controls/prompts.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "tree/code_locator.h"
#include "tree/main_tree.h"

namespace {

struct Figures {
  double click_ms = 0;
  double tick_ms = 0;
  double collapse_ms = 0;
};

/// `total` nodes in all: the sample's, and filler below a top node of its own, each filler parent open.
Figures Measure(const QString& group, int total, int repeat) {
  ide::Vbe vbe;
  vbe.Open(group);
  core::Settings settings;
  using core::Option;
  for (Option option :
       {Option::Projects, Option::UseComponentFolders, Option::Methods, Option::Properties, Option::Variables,
        Option::Constants, Option::MethodParameters, Option::Enums, Option::Types, Option::UseMemberFolders,
        Option::MethodsFolder, Option::ShowComponentOnSingleClick, Option::AutoExpandForIntelliSync}) {
    settings.options.Set(option, true);
  }
  controls::ScriptedPrompts prompts;
  tree::MainTree tree(vbe, settings);
  tree.resize(400, 600);
  branches::BranchBuilders builders(tree, vbe);
  tree.Init();
  tree::CodeLocator locator(vbe);
  navigation::NodeHistory history;
  navigation::NodeClick click({vbe, tree, locator, builders, settings, prompts, {}, {}, {}}, history);
  navigation::IntelliSync sync(vbe, tree, locator, settings);
  navigation::BranchCommands commands(tree, settings);
  commands.Connect();

  ide::Component& main = vbe.ProjectNamed("Till").ComponentNamed("modMain");
  const controls::NodeHandle component = tree.Builder().ComponentNode(&main);
  component.SetExpanded(true);
  controls::NodeHandle member;
  std::function<void(const controls::NodeHandle&)> find = [&](const controls::NodeHandle& node) {
    for (controls::NodeHandle child = node.Child(); child && !member; child = child.Next()) {
      if (tree::TargetOf(child).member == QLatin1StringView("OpenDrawer")) member = child;
      find(child);
    }
  };
  find(component);
  if (!member) throw std::runtime_error("the sample has no OpenDrawer node");

  controls::TreeModel& nodes = tree.Nodes();
  controls::NodeHandle filler_node;
  {
    controls::TreeModel::Update update(nodes);
    const controls::NodeHandle filler = nodes.AddTop(QStringLiteral("FILL"), QStringLiteral("Filler"));
    filler_node = filler;
    int number = 0;
    while (nodes.Count() + 1 < total) {
      const controls::NodeHandle parent = nodes.Add(filler, controls::Relationship::Child,
                                                    QStringLiteral("F%1").arg(++number), QStringLiteral("Parent"));
      nodes.Add(parent, controls::Relationship::Child, QStringLiteral("G%1").arg(number), QStringLiteral("Child"));
      parent.SetExpanded(true);
    }
  }

  Figures figures;
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < repeat; ++i) click.Click(member);
  figures.click_ms = double(timer.nsecsElapsed()) / 1e6 / repeat;

  ide::CodePane* pane = vbe.CodePaneOf(main.GetCodeModule());
  pane->Show();
  const int drawer = tree::CodeLocator::ProcLine(*main.GetCodeModule(), "OpenDrawer", vb::ProcKind::Proc) + 1;
  const int ini = tree::CodeLocator::ProcLine(*main.GetCodeModule(), "ReadIni", vb::ProcKind::Proc) + 1;
  timer.restart();
  for (int i = 0; i < repeat; ++i) {
    // Another procedure each time, so that every tick locates its node.
    const int line = i % 2 ? drawer : ini;
    pane->SetSelection(line, 1, line, 1);
    sync.Tick();
  }
  figures.tick_ms = double(timer.nsecsElapsed()) / 1e6 / repeat;

  // Collapse All undoes what it measures: the fillers are opened again before each round, and the fastest round
  // counts, as a single round of a few milliseconds is mostly noise.
  for (int round = 0; round < std::max(repeat, 3); ++round) {
    if (round > 0) {
      controls::TreeModel::Update update(nodes);
      for (controls::NodeHandle parent = filler_node.Child(); parent; parent = parent.Next()) parent.SetExpanded(true);
      filler_node.SetExpanded(true);
    }
    timer.restart();
    commands.CollapseAll();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    figures.collapse_ms = round == 0 ? ms : std::min(figures.collapse_ms, ms);
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  controls::UseIconTheme();
  const QStringList arguments = QCoreApplication::arguments();
  const QString group =
      arguments.size() > 1 ? arguments[1] : QStringLiteral(PLEXWORK_SOURCE_DIR) + QStringLiteral("/samples/Shop.vbg");
  const int repeat = 200;
  try {
    const Figures small = Measure(group, 1000, repeat);
    const Figures medium = Measure(group, 10000, repeat);
    const Figures large = Measure(group, 100000, repeat);
    std::printf("click-1k %.3f ms\n", small.click_ms);
    std::printf("click-100k %.3f ms\n", large.click_ms);
    std::printf("sync-tick-1k %.3f ms\n", small.tick_ms);
    std::printf("sync-tick-100k %.3f ms\n", large.tick_ms);
    std::printf("collapse-all-10k %.3f ms\n", medium.collapse_ms);
    std::printf("collapse-all-100k %.3f ms\n", large.collapse_ms);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_navigation: %s\n", error.what());
    return 1;
  }
  return 0;
}
