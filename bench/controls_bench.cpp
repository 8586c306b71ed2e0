// Adds and removes trees of growing size in a shown tree view, to show that the cost per node stays flat. The tree
// has the main window's shape: top nodes with a hundred children each, filled and emptied inside one update, and
// emptied as the branch code does it, from the last child to the first.

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/controls/tree_view.h"

namespace {

using controls::NodeHandle;
using controls::Relationship;

constexpr int kChildren = 99;

struct Times {
  double add_ms = 0;
  double remove_ms = 0;
};

Times Run(int count) {
  controls::TreeView view;
  view.resize(400, 600);
  view.show();
  QApplication::processEvents();
  auto& nodes = view.Nodes();
  Times times;

  QElapsedTimer timer;
  timer.start();
  {
    controls::TreeModel::Update update(nodes);
    NodeHandle parent;
    for (int i = 0; i < count; ++i) {
      const QString key = QStringLiteral("n") + QString::number(i);
      if (i % (kChildren + 1) == 0) {
        parent = nodes.AddTop(key, QStringLiteral("Component ") + QString::number(i), 1);
        parent.SetExpanded(i == 0);
      } else {
        nodes.Add(parent, Relationship::Child, key, QStringLiteral("Member") + QString::number(i), 2)
            .SetTag(QStringLiteral("tag"));
      }
    }
  }
  view.repaint();
  QApplication::processEvents();
  times.add_ms = double(timer.nsecsElapsed()) / 1e6;

  timer.restart();
  {
    controls::TreeModel::Update update(nodes);
    for (NodeHandle top = nodes.FirstTop(); top;) {
      const NodeHandle next = top.Next();
      for (NodeHandle child = top.Child() ? top.Child().LastSibling() : NodeHandle(); child;) {
        const NodeHandle previous = child.Previous();
        nodes.Remove(child);
        child = previous;
      }
      nodes.Remove(top);
      top = next;
    }
  }
  view.repaint();
  QApplication::processEvents();
  times.remove_ms = double(timer.nsecsElapsed()) / 1e6;
  if (nodes.Count() != 0) std::fprintf(stderr, "nodes left behind: %d\n", nodes.Count());
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  Run(1000);  // warm up
  // The median of five runs of each size, the sizes taking turns, so that one slow moment on a busy machine does not
  // decide and other work weighs on both alike.
  std::vector<Times> small_runs;
  std::vector<Times> large_runs;
  for (int i = 0; i < 5; ++i) {
    small_runs.push_back(Run(10000));
    large_runs.push_back(Run(100000));
  }
  const auto median = [](const std::vector<Times>& runs) {
    const auto middle = [&runs](double Times::*field) {
      std::vector<double> values;
      for (const Times& run : runs) values.push_back(run.*field);
      std::sort(values.begin(), values.end());
      return values[values.size() / 2];
    };
    return Times{middle(&Times::add_ms), middle(&Times::remove_ms)};
  };
  const Times small = median(small_runs);
  const Times large = median(large_runs);
  std::printf("tree-add-10k %.1f ms\n", small.add_ms);
  std::printf("tree-add-100k %.1f ms\n", large.add_ms);
  std::printf("tree-remove-10k %.1f ms\n", small.remove_ms);
  std::printf("tree-remove-100k %.1f ms\n", large.remove_ms);
  return 0;
}
