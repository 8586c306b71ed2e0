/// Closing every open window: opens N code windows of as many new modules, fills the main tree, then runs Close All
/// Windows and prints `close-windows-N MILLISECONDS ms` and `close-windows-refreshes COUNT` (rebuilds of the code
/// panes, which should be one). Run for N 250 and 500, the second should take about twice the first.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

#include "commands/commands.h"
#include "core/connect.h"
#include "core/settings_store.h"
#include "platform/controls/prompts.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/ide/window.h"
#include "tree/main_tree.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const int count = arguments.size() > 1 ? arguments[1].toInt() : 500;
  if (count <= 0) {
    std::fprintf(stderr, "usage: bench_commands [WINDOWS]\n");
    return 2;
  }
  ide::Vbe vbe;
  ide::Project* project = vbe.NewProject(ide::ProjectType::Exe);
  for (int i = 0; i < count; ++i) {
    vbe.WindowFor(project->AddComponent(ide::ComponentType::StdModule), ide::WindowType::CodeWindow)->SetFocus();
  }
  controls::ScriptedPrompts prompts;
  core::SettingsStore store(QDir::tempPath() + QStringLiteral("/plexwork-bench-commands"));
  core::Connect connect(vbe, prompts, store);
  connect.OnConnection(/*ide_running=*/false);
  connect.GetSettings().options.Set(core::Option::CodePanes, true);
  connect.GetSettings().options.Set(core::Option::Windows, true);
  tree::MainTree tree(vbe, connect.GetSettings());
  tree.Init();
  commands::Commands commands(connect, tree, &tree);
  tree.FlushPendingRefresh();
  const int before = tree.Refresher().CodePanesRebuilds();

  QElapsedTimer timer;
  timer.start();
  commands.RunTool(int(core::Tool::CloseAllWindows));
  const double closed_ms = double(timer.nsecsElapsed()) / 1e6;
  tree.FlushPendingRefresh();
  const double ms = double(timer.nsecsElapsed()) / 1e6;
  std::printf("close-windows-%d %.1f ms\n", count, ms);
  std::printf("close-windows-%d-without-refresh %.1f ms\n", count, closed_ms);
  std::printf("close-windows-refreshes %d\n", tree.Refresher().CodePanesRebuilds() - before);
  connect.OnDisconnection();
  return 0;
}
