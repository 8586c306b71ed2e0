/// Speed figures of the code library. Prints one line per figure, `NAME MILLISECONDS ms  detail...`:
///   library-queries-20k  the bare queries that read the rows of a library of 20,000 snips
///   library-tree-20k     building the library tree from the same rows (target: at most 4 times the queries)
///   colour-1k, colour-10k  colouring a snip of 1,000 and of 10,000 lines (target: linear, at most 12 times)
///   editor-1k, editor-10k  the same texts loaded into an editor without colouring: the editor's own share, which
///                          grows faster than the lines (no target; it tells what the colouring ratio stands on)
///   import-1k, import-10k  listing a source file of 1,000 and 10,000 procedures and storing them as snips
/// and a last line that counts the lines coloured again after Enter in the middle of the 10,000-line snip.
/// Each time is the best of N rounds.
///
/// Usage: bench_library [--repeat N]

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/master_database.h"
#include "library/editing/source_parser.h"
#include "library/panes/code_colouring.h"
#include "library/panes/library_tree.h"
#include "library/store/library_store.h"
#include "platform/controls/tree_model.h"
#include "platform/db/database.h"

namespace {

double Best(int rounds, const std::function<void()>& work) {
  double best = 1e18;
  QElapsedTimer timer;
  for (int round = 0; round < rounds; ++round) {
    timer.start();
    work();
    best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
  }
  return best;
}

QString Snip(int lines) {
  QStringList text;
  for (int i = 0; i < lines; ++i) {
    text << QStringLiteral("    s = \"it's line %1\" & Format$(x, \"0.00\") ' a comment with ' quotes \"").arg(i);
  }
  return text.join(u'\n');
}

QStringList Source(int procedures) {
  QStringList lines{QStringLiteral("Option Explicit")};
  for (int i = 0; i < procedures; ++i) {
    lines << QStringLiteral("Private Function Item%1(ByVal a As Long, _").arg(i)
          << QStringLiteral("                      ByVal b As String) As Long")
          << QStringLiteral("    Item%1 = a").arg(i) << QStringLiteral("End Function") << QString();
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  int repeat = 3;
  for (int i = 1; i + 1 < argc; ++i) {
    if (QByteArray(argv[i]) == "--repeat") repeat = std::max(1, QByteArray(argv[i + 1]).toInt());
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.db"));
  const QString password = QStringLiteral("bench");
  core::MasterDatabase::Create(path, password);
  auto master = core::MasterDatabase::Open(path, password, {});
  library::LibraryStore store(master->Db());
  bool ok = true;

  // 20,000 snips in 400 categories of 20 libraries.
  {
    std::vector<library::SnipRow> snips;
    for (int l = 0; l < 20; ++l) {
      const qint64 lib = store.AddLibrary(QStringLiteral("Library %1").arg(l));
      for (int c = 0; c < 20; ++c) {
        const qint64 cat = store.AddCategory(lib, QStringLiteral("Category %1").arg(c));
        for (int s = 0; s < 50; ++s) {
          library::SnipRow snip;
          snip.cat_id = cat;
          snip.lib_id = lib;
          snip.name = QStringLiteral("Snip %1 %2 %3").arg(l).arg(c).arg(s);
          snip.code = QStringLiteral("Sub X()\r\nEnd Sub");
          snip.type = 6;
          snips.push_back(snip);
        }
      }
    }
    store.AddSnips(snips);
  }
  std::size_t rows = 0;
  const double queries = Best(repeat, [&] {
    rows = 0;
    for (const library::LibraryRow& lib : store.Libraries()) {
      for (const library::CategoryRow& cat : store.CategoriesOf(lib.lib_id))
        rows += store.SnipsOf(cat.cat_id, lib.lib_id).size();
    }
    for (const library::PackageRow& package : store.Packages()) rows += store.PackageSnips(package.package_id).size();
    rows +=
        store.Templates(library::TemplateKind::Handler).size() + store.Templates(library::TemplateKind::Header).size();
    rows += store.Variables().size();
  });
  controls::TreeModel tree;
  library::LibraryKeyCounters counters;
  const double build = Best(repeat, [&] { library::BuildLibraryTree(tree, store, {}, counters); });
  std::printf("library-queries-20k %.3f ms  %zu rows\n", queries, rows);
  std::printf("library-tree-20k %.3f ms  %d nodes\n", build, tree.Count());
  const double tree_ratio = queries > 0 ? build / queries : 0;
  std::printf("library tree: build / queries %.2f (target <= 4): %s\n", tree_ratio, tree_ratio <= 4 ? "ok" : "MISSED");
  ok = ok && tree_ratio <= 4;

  // Colouring.
  QPlainTextEdit editor;
  library::CodeHighlighter highlighter(editor.document());
  double colour[2] = {0, 0};
  const int colour_lines[2] = {1000, 10000};
  for (int s = 0; s < 2; ++s) {
    const QString text = Snip(colour_lines[s]);
    colour[s] = Best(repeat, [&] { editor.setPlainText(text); });
    std::printf("colour-%dk %.3f ms  %d lines\n", colour_lines[s] / 1000, colour[s], colour_lines[s]);
  }
  for (const int lines : colour_lines) {
    QPlainTextEdit bare;
    const QString text = Snip(lines);
    std::printf("editor-%dk %.3f ms  %d lines\n", lines / 1000, Best(repeat, [&] { bare.setPlainText(text); }), lines);
  }
  // Enter in the middle of the large snip colours the line it ends and the new one, nothing else.
  highlighter.TakeLinesColoured();
  QTextCursor cursor(editor.document()->findBlockByNumber(5000));
  cursor.movePosition(QTextCursor::EndOfBlock);
  cursor.insertText(QStringLiteral("\n"));
  const int recoloured = highlighter.TakeLinesColoured();
  std::printf("enter-10k recoloured %d lines (target <= 2): %s\n", recoloured, recoloured <= 2 ? "ok" : "MISSED");
  ok = ok && recoloured <= 2;

  // Importing: listing a file and storing its procedures.
  const int sizes[2] = {1000, 10000};
  double import_ms[2] = {0, 0};
  for (int s = 0; s < 2; ++s) {
    const QStringList lines = Source(sizes[s]);
    const qint64 lib = store.AddLibrary(QStringLiteral("Imports %1").arg(s));
    import_ms[s] = Best(repeat, [&] {
      const std::vector<library::ParsedItem> items =
          library::ParseSourceLines(lines, {true, true, true, true, true, true, true, true});
      std::vector<library::SnipRow> snips;
      snips.reserve(items.size());
      for (const library::ParsedItem& item : items) {
        library::SnipRow snip;
        snip.name = item.name;
        snip.code = item.text;
        snip.parameters = item.parameters;
        snip.type = item.kind;
        snip.scope = item.scope;
        snips.push_back(snip);
      }
      store.AddCategoryWithSnips(lib, QStringLiteral("Functions"), snips);
    });
    std::printf("import-%dk %.3f ms  %d procedures\n", sizes[s] / 1000, import_ms[s], sizes[s]);
  }
  const double colour_ratio = colour[0] > 0 ? colour[1] / colour[0] : 0;
  const double import_ratio = import_ms[0] > 0 ? import_ms[1] / import_ms[0] : 0;
  std::printf("library colouring: 10k / 1k %.2f (target <= 12): %s\n", colour_ratio,
              colour_ratio <= 12 ? "ok" : "MISSED");
  std::printf("library import: 10k / 1k %.2f (target <= 12): %s\n", import_ratio, import_ratio <= 12 ? "ok" : "MISSED");
  ok = ok && colour_ratio <= 12 && import_ratio <= 12;
  return ok ? 0 : 1;
}
