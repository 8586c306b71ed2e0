/// Opens a project, fills the main tree, then opens every component (with `--deep` also its controls, menus and
/// folders), and prints the time of the fill (the scan), of the expansion, their ratio, the nodes made and the
/// process's peak memory. With `--shot FILE` it saves a picture of the tree afterwards (of the components named
/// after `--show`), with `--sorted` and `--folders` the branches are sorted and put into their folders.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "branches/branch_builders.h"
#include "platform/controls/image_list.h"
#include "platform/ide/vbe.h"
#include "tree/main_tree.h"

namespace {

/// The process's peak resident memory in megabytes, from /proc; -1 when unknown.
double PeakMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
  }
  return -1;
}

/// Opens the component folders and components below a node; with `deep` also their controls, menus and folders.
void OpenAll(tree::MainTree& tree, const controls::NodeHandle& node, int depth, bool deep) {
  if (depth == 0) return;
  for (const controls::NodeHandle& child : tree.Nodes().ChildrenOf(node)) {
    const tree::NodeKind kind = tree::KindOf(child);
    const bool sub_branch = kind == tree::NodeKind::Controls || kind == tree::NodeKind::Menus ||
                            kind == branches::TreeKind(branches::BranchKind::MemberFolder) ||
                            kind == branches::TreeKind(branches::BranchKind::HandlerFolder);
    const bool wanted =
        kind == tree::NodeKind::ComponentFolder || kind == tree::NodeKind::Component || (deep && sub_branch);
    if (!wanted || child.Children() == 0) continue;
    child.SetExpanded(true);
    OpenAll(tree, child, depth - 1, deep);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) {
    std::fprintf(stderr,
                 "usage: bench_branches PROJECT [--deep] [--sorted] [--folders] [--shot FILE [--show NAME...]]\n");
    return 2;
  }
  const qsizetype shot_at = arguments.indexOf(QStringLiteral("--shot"));
  const QString shot = shot_at > 0 && shot_at + 1 < arguments.size() ? arguments[shot_at + 1] : QString();
  controls::UseIconTheme();

  QElapsedTimer scan;
  scan.start();
  ide::Vbe vbe;
  try {
    vbe.Open(arguments[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_branches: %s\n", error.what());
    return 1;
  }
  core::Settings settings;
  using core::Option;
  for (Option option :
       {Option::Methods, Option::Properties, Option::Variables, Option::Events, Option::Constants,
        Option::ConstantValues, Option::MethodParameters, Option::VariableTypes, Option::Enums, Option::Types,
        Option::ActiveXControls, Option::MenuControls, Option::ControlProperties, Option::ComponentProcedures}) {
    settings.options.Set(option, true);
  }
  if (arguments.contains(QStringLiteral("--sorted"))) settings.options.Set(Option::SortAlphabetically, true);
  if (arguments.contains(QStringLiteral("--folders"))) {
    settings.options.Set(Option::UseMemberFolders, true);
    settings.options.Set(Option::MethodCategories, true);
    settings.options.Set(Option::UseControlArrayFolders, true);
  }
  tree::MainTree tree(vbe, settings);
  branches::BranchBuilders builders(tree, vbe);
  tree.resize(420, 1300);
  tree.Init();
  const qint64 scan_ms = scan.elapsed();

  const bool deep = arguments.contains(QStringLiteral("--deep"));
  QElapsedTimer expand;
  expand.start();
  const controls::NodeHandle projects = tree.Nodes().At(QStringLiteral("R"));
  for (const controls::NodeHandle& project : tree.Nodes().ChildrenOf(projects)) {
    project.SetExpanded(true);
    OpenAll(tree, project, 5, deep);
  }
  const qint64 expand_ms = expand.elapsed();
  // One figure a line, "NAME VALUE UNIT", as scripts/bench reads them.
  std::printf("scan %lld ms\nexpand-all %lld ms\nnodes %d\npeak-memory %.0f MB\n", static_cast<long long>(scan_ms),
              static_cast<long long>(expand_ms), tree.Nodes().Count(), PeakMegabytes());

  if (!shot.isEmpty()) {
    // The picture shows the components named after --show (frmMain and modMain unless told), the others closed.
    QStringList shown;
    for (qsizetype i = arguments.indexOf(QStringLiteral("--show")) + 1; i > 0 && i < arguments.size(); ++i) {
      if (arguments[i].startsWith(QStringLiteral("--"))) break;
      shown << arguments[i];
    }
    if (shown.isEmpty()) shown = {QStringLiteral("frmMain"), QStringLiteral("modMain")};
    std::function<bool(const controls::NodeHandle&)> keep_open = [&](const controls::NodeHandle& node) {
      bool keep = false;
      for (const controls::NodeHandle& child : tree.Nodes().ChildrenOf(node)) {
        const tree::NodeKind kind = tree::KindOf(child);
        if (kind == tree::NodeKind::Component) {
          const bool wanted = std::any_of(shown.begin(), shown.end(), [&](const QString& name) {
            return child.Text().startsWith(name + QStringLiteral(" - "));
          });
          if (!wanted) child.SetExpanded(false);
          keep = keep || wanted;
        } else if (kind == tree::NodeKind::ComponentFolder || kind == tree::NodeKind::Project) {
          const bool inside = keep_open(child);
          if (!inside) child.SetExpanded(false);
          keep = keep || inside;
        }
      }
      return keep;
    };
    keep_open(projects);
    projects.SetExpanded(true);
    tree.show();
    QApplication::processEvents();
    if (!tree.grab().save(shot)) {
      std::fprintf(stderr, "bench_branches: cannot write %s\n", qPrintable(shot));
      return 1;
    }
  }
  return 0;
}
