/// Opens a project or group and fills the main tree, as the program does at start, and prints
/// `open+tree MILLISECONDS ms` counted from the start of the process. One figure a run: scripts/bench runs it
/// several times and takes the median. With `--shot FILE` it also opens every project's branches and saves a picture
/// of the tree; with `--images FILE` a sheet of the 147 node images with their numbers and keys.
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

#include "platform/controls/image_list.h"
#include "platform/ide/vbe.h"
#include "tree/main_tree.h"
#include "tree/node_images.h"

namespace {

/// Milliseconds since the kernel started this process, from its start time in /proc; -1 when unknown.
double MillisecondsSinceProcessStart() {
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = stat.readAll();
  // The command name may hold blanks: the fields are counted after its closing parenthesis.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 20) return -1;
  const double start_ticks = fields[19].toDouble();  // field 22 of the whole line
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double now_ms = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
  return now_ms - start_ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

/// Every node image at twice its size beside its number and key, in columns.
bool SaveImageSheet(const controls::ImageList& images, const QString& path) {
  constexpr int kRows = 37;
  constexpr int kColumnWidth = 230;
  constexpr int kRowHeight = 36;
  QImage sheet(kColumnWidth * ((tree::kImageCount + kRows - 1) / kRows), kRowHeight * kRows, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (int i = 1; i <= tree::kImageCount; ++i) {
    const int x = ((i - 1) / kRows) * kColumnWidth;
    const int y = ((i - 1) % kRows) * kRowHeight;
    painter.drawPixmap(x + 4, y + 2, images.Icon(i).pixmap(32, 32));
    painter.drawText(x + 42, y + 22, QString::number(i) + QLatin1Char(' ') + tree::ImageKey(i));
  }
  painter.end();
  return sheet.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer since_main;
  since_main.start();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) {
    std::fprintf(stderr, "usage: bench_tree PROJECT [--shot FILE]\n");
    return 2;
  }
  const qsizetype shot_at = arguments.indexOf(QStringLiteral("--shot"));
  const QString shot = shot_at > 0 && shot_at + 1 < arguments.size() ? arguments[shot_at + 1] : QString();
  const qsizetype images_at = arguments.indexOf(QStringLiteral("--images"));
  const QString image_sheet = images_at > 0 && images_at + 1 < arguments.size() ? arguments[images_at + 1] : QString();

  controls::UseIconTheme();
  ide::Vbe vbe;
  try {
    vbe.Open(arguments[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_tree: %s\n", error.what());
    return 1;
  }
  // The options of a first run, as the program starts with them on a fresh machine.
  const core::Settings settings;
  tree::MainTree tree(vbe, settings);
  tree.resize(360, shot.isEmpty() ? 900 : 1300);
  tree.Init();
  const double from_start = MillisecondsSinceProcessStart();
  const qint64 from_main = since_main.elapsed();
  std::printf("open+tree %.0f ms  %d nodes, %lld ms from main\n", from_start < 0 ? double(from_main) : from_start,
              tree.Nodes().Count(), static_cast<long long>(from_main));

  if (!shot.isEmpty()) {
    tree.show();
    // Every project open, and in the last one each component folder with its first component.
    tree.Nodes().At(QStringLiteral("R")).SetExpanded(true);
    const auto projects = tree.Nodes().ChildrenOf(tree.Nodes().At(QStringLiteral("R")));
    for (const controls::NodeHandle& project : projects) project.SetExpanded(true);
    if (!projects.empty()) {
      for (const controls::NodeHandle& child : tree.Nodes().ChildrenOf(projects.back())) {
        if (tree::KindOf(child) != tree::NodeKind::ComponentFolder) continue;
        child.SetExpanded(true);
        if (child.Children() > 0) child.Child().SetExpanded(true);
      }
    }
    QApplication::processEvents();
    if (!tree.grab().save(shot)) {
      std::fprintf(stderr, "bench_tree: cannot write %s\n", qPrintable(shot));
      return 1;
    }
  }
  if (!image_sheet.isEmpty() && !SaveImageSheet(tree.Images(), image_sheet)) {
    std::fprintf(stderr, "bench_tree: cannot write %s\n", qPrintable(image_sheet));
    return 1;
  }
  return 0;
}
