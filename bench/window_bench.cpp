// The main tree's figures through the real window: the workbench and the add-in as a user has them (off screen),
// the main window's document with its tree shown. Each mode runs in a process of its own and prints "NAME MS ms"
// lines (and "NAME N nodes", "NAME N MB"); scripts/bench sets them beside their targets.
// Usage: bench_window PROJECT MODE, MODE one of
//   open       every component's branch opened (Projects, the project, three levels), then with all of them open: a
//              click, the largest component opened, an IntelliSync tick, a code edit; Refresh Project, Refresh
//              Treeview; the peak memory
//   closed     the same single steps with no other branch open
//   save-open  saving every file with every branch open, and how many nodes the save built again
//   save-closed  saving every file with the tree closed
//   everything  the keyboard's * on Projects: every node below it

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "addin/doc_orvane_plexwork.h"
#include "driver/driver.h"
#include "host/session.h"
#include "navigation/intelli_sync.h"
#include "platform/controls/prompts.h"
#include "platform/ide/code_module.h"
#include "platform/ide/vbe.h"
#include "tree/node_key.h"

namespace {

using controls::NodeHandle;

void Figure(const QByteArray& name, double value, const char* unit) {
  std::printf("%s %.0f %s\n", name.constData(), value, unit);
  std::fflush(stdout);
}

/// Milliseconds that a step takes, with what it set off in the event loop.
double Time(const std::function<void()>& step) {
  QElapsedTimer timer;
  timer.start();
  step();
  QCoreApplication::processEvents();
  return double(timer.nsecsElapsed()) / 1e6;
}

double PeakMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
  }
  return 0;
}

int CountBelow(const NodeHandle& node) {
  int count = 0;
  for (NodeHandle child = node.Child(); child; child = child.Next()) count += 1 + CountBelow(child);
  return count;
}

/// Opens a node and its descendants to a depth, leaving one node closed.
void ExpandLevels(const NodeHandle& node, int levels, const NodeHandle& except) {
  if (levels <= 0 || node.Children() == 0 || node == except) return;
  if (!node.Expanded()) node.SetExpanded(true);
  for (const NodeHandle& child : node.Model()->ChildrenOf(node)) ExpandLevels(child, levels - 1, except);
}

/// The first node below that stands for a member of its component.
NodeHandle FirstMember(const NodeHandle& node) {
  for (NodeHandle child = node.Child(); child; child = child.Next()) {
    if (!tree::TargetOf(child).member.isEmpty()) return child;
    if (NodeHandle found = FirstMember(child)) return found;
  }
  return {};
}

class Bench {
 public:
  Bench(host::Session& session, drive::Driver& driver) : session_(session), driver_(driver) {}

  bool Open(const QString& project, const QElapsedTimer& since_start) {
    if (!driver_.Open(project, since_start).done) return false;
    document_ = driver_.Addin().MainDocument();
    if (!document_) return false;
    project_ = session_.Vbe().Projects().front().get();
    for (const auto& component : project_->Components()) {
      ide::CodeModule* code = component->GetCodeModule();
      if (!code) continue;
      coded_.push_back(component.get());
      if (!largest_ || code->CountOfLines() > largest_->GetCodeModule()->CountOfLines()) largest_ = component.get();
    }
    return !coded_.empty();
  }

  tree::MainTree& Tree() { return document_->Tree(); }
  NodeHandle ProjectNode() { return Tree().Builder().ProjectNode(project_); }
  NodeHandle NodeOf(ide::Component* component) { return Tree().Builder().ComponentNode(component); }

  /// Every component's branch open but the largest one's.
  double OpenBranches(bool with_largest) {
    return Time([&] {
      Tree().Nodes().At(tree::keys::kProjects).SetExpanded(true);
      ExpandLevels(ProjectNode(), 3, with_largest ? NodeHandle() : NodeOf(largest_));
    });
  }

  /// The single steps, on components in the middle of the project.
  void Steps(const char* suffix, bool others_open) {
    const auto name = [suffix](const char* what) { return QByteArray(QByteArray(what) + '-' + suffix); };
    // The largest component's branch, opened the first time.
    const double largest = Time([&] {
      NodeHandle node = NodeOf(largest_);
      node.EnsureVisible();
      node.SetExpanded(true);
    });
    Figure(name("largest"), largest, "ms");
    // Clicks on members of five components: the median.
    std::vector<double> clicks;
    ide::Component* clicked = nullptr;
    for (int i = 0; i < 5; ++i) {
      ide::Component* component = coded_[coded_.size() / 2 + std::size_t(i) * 7 % (coded_.size() / 2)];
      NodeHandle node = NodeOf(component);
      if (!others_open) node.SetExpanded(true);
      const NodeHandle member = FirstMember(node);
      if (!member) continue;
      Tree().Nodes().SetSelectedItem(member);
      clicks.push_back(Time([&] { driver_.Run(QStringLiteral("click")); }));
      clicked = component;
    }
    if (clicks.empty() || !clicked) return;
    std::sort(clicks.begin(), clicks.end());
    Figure(name("click"), clicks[clicks.size() / 2], "ms");
    // The cursor moves to the last procedure of the module that the last click opened; one tick follows it.
    ide::CodeModule* code = clicked->GetCodeModule();
    ide::CodePane* pane = session_.Vbe().ActiveCodePane();
    const std::vector<ide::Member> members = code->Members();
    if (!pane || members.empty()) return;
    const ide::Member& target = members.back();
    pane->SetSelection(target.code_location + 1, 1, target.code_location + 1, 1);
    Figure(name("sync-tick"), Time([&] { document_->Sync().Tick(); }), "ms");
    // One member's body changes; the branch follows.
    Figure(name("edit"), Time([&] {
             code->ReplaceLine(target.code_location + 1, QStringLiteral("    ' changed from the bench"));
             Tree().FlushPendingRefresh();
           }),
           "ms");
  }

  void Save(const char* name) {
    // Every node of the tree, to count those that a save took away.
    std::vector<NodeHandle> before;
    std::function<void(const NodeHandle&)> collect = [&](const NodeHandle& node) {
      before.push_back(node);
      for (NodeHandle child = node.Child(); child; child = child.Next()) collect(child);
    };
    for (const NodeHandle& top : Tree().Nodes().TopNodes()) collect(top);
    Figure(name, Time([&] {
             driver_.Run(QStringLiteral("save-all"));
             Tree().FlushPendingRefresh();
           }),
           "ms");
    const auto gone = std::count_if(before.begin(), before.end(), [](const NodeHandle& node) { return !node; });
    Figure(QByteArray(name) + "-rebuilt", double(gone), "nodes");
  }

  void Everything() {
    const NodeHandle projects = Tree().Nodes().At(tree::keys::kProjects);
    Tree().Nodes().SetSelectedItem(projects);
    controls::TreeView& view = Tree().View();
    view.setFocus();
    const double ms = Time([&] { QTest::keyClick(&view, Qt::Key_Asterisk, Qt::KeypadModifier); });
    Figure("expand-everything", ms, "ms");
    Figure("expand-everything-nodes", CountBelow(projects), "nodes");
  }

  host::Session& session_;
  drive::Driver& driver_;
  addin::DocOrvanePlexwork* document_ = nullptr;
  ide::Project* project_ = nullptr;
  std::vector<ide::Component*> coded_;
  ide::Component* largest_ = nullptr;
};

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer since_start;
  since_start.start();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (qEnvironmentVariableIsEmpty("PLEXWORK_HOME")) qputenv("PLEXWORK_HOME", home.path().toLocal8Bit());
  QApplication app(argc, argv);
  host::PrepareApplication(QStringLiteral("bench"));
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: bench_window PROJECT open|closed|save-open|save-closed|everything\n");
    return 2;
  }
  const QString mode = arguments[1];
  auto owned_prompts = std::make_unique<controls::ScriptedPrompts>(QStringLiteral("Plexwork Workbench"));
  controls::ScriptedPrompts& prompts = *owned_prompts;
  int status = 0;
  {
    host::Session session(std::move(owned_prompts));
    std::FILE* quiet = std::fopen("/dev/null", "w");
    drive::Driver driver(session, prompts, quiet, quiet);
    Bench bench(session, driver);
    if (!bench.Open(arguments[0], since_start)) {
      std::fprintf(stderr, "bench_window: the project did not open\n");
      status = 1;
    } else if (mode == u"open") {
      const double ms = bench.OpenBranches(false);
      Figure("open-branches", ms, "ms");
      Figure("open-branches-nodes", CountBelow(bench.Tree().Nodes().At(tree::keys::kProjects)), "nodes");
      bench.Steps("open", true);
      Figure("branches-memory", PeakMegabytes(), "MB");
      bench.Tree().Nodes().SetSelectedItem(bench.ProjectNode());
      Figure("refresh-project", Time([&] { driver.Run(QStringLiteral("tool:22")); }), "ms");
      Figure("refresh-treeview", Time([&] { driver.Run(QStringLiteral("tool:2")); }), "ms");
      Figure("refresh-kept-nodes", CountBelow(bench.Tree().Nodes().At(tree::keys::kProjects)), "nodes");
    } else if (mode == u"closed") {
      bench.Steps("closed", false);
    } else if (mode == u"save-open") {
      bench.OpenBranches(true);
      bench.Save("save-open");
    } else if (mode == u"save-closed") {
      bench.Save("save-closed");
    } else if (mode == u"everything") {
      bench.Everything();
    } else {
      std::fprintf(stderr, "bench_window: no mode %s\n", qPrintable(mode));
      status = 2;
    }
    session.Vbe().CloseAll();
    std::fclose(quiet);
  }
  return status;
}
