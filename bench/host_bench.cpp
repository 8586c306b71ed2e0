// Speed of typing in the workbench's code editor: the cost of a key press in the largest module against one in a
// module of about 100 lines, per 1,000 key presses, with the editor, colouring and the model as the user has them.
// Usage: bench_host PROJECT [--keys N]

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextBlock>
#include <cstdio>
#include <cstdlib>

#include "host/code_editor.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"

namespace {

void Press(QWidget* widget, int key, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &up);
}

/// Milliseconds per 1,000 key presses in the middle of the module: a letter and a backspace in turn.
double TypeInto(ide::Vbe& vbe, ide::CodeModule* module, int keys) {
  host::CodeEditor editor(vbe.CodePaneOf(module), nullptr, {});
  editor.resize(800, 600);
  editor.show();
  QApplication::processEvents();
  QTextCursor cursor(editor.document()->findBlockByNumber(module->CountOfLines() / 2));
  cursor.movePosition(QTextCursor::EndOfBlock);
  editor.setTextCursor(cursor);
  const quint64 revision = module->Revision();
  const int outlines = module->OutlineCount();
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < keys; ++i) {
    if (i % 2 == 0) {
      Press(&editor, Qt::Key_X, QStringLiteral("x"));
    } else {
      Press(&editor, Qt::Key_Backspace, QString());
    }
  }
  QApplication::processEvents();
  const double elapsed = double(timer.nsecsElapsed()) / 1e6;
  if (module->Revision() != revision + quint64(keys)) {
    std::fprintf(stderr, "bench_host: %d key presses made %llu edits\n", keys,
                 static_cast<unsigned long long>(module->Revision() - revision));
    std::exit(1);
  }
  // Typing never outlines the module: only someone who asks for the outline does.
  if (module->OutlineCount() != outlines) {
    std::fprintf(stderr, "bench_host: typing outlined the module %d times\n", module->OutlineCount() - outlines);
    std::exit(1);
  }
  return elapsed * 1000.0 / keys;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() < 2) {
    std::fprintf(stderr, "usage: bench_host PROJECT [--keys N]\n");
    return 2;
  }
  int keys = 2000;
  if (const qsizetype at = arguments.indexOf(QStringLiteral("--keys")); at > 0 && at + 1 < arguments.size()) {
    keys = std::max(2, arguments.at(at + 1).toInt());
  }
  ide::Vbe vbe;
  try {
    vbe.Open(arguments.at(1));
  } catch (const vb::Error& error) {
    std::fprintf(stderr, "bench_host: %s\n", qPrintable(error.Description()));
    return 1;
  }
  // The largest module, and the one nearest to 100 lines.
  ide::CodeModule* large = nullptr;
  ide::CodeModule* small = nullptr;
  for (const auto& project : vbe.Projects()) {
    for (const auto& component : project->Components()) {
      ide::CodeModule* module = component->GetCodeModule();
      if (!module || module->CountOfLines() == 0) continue;
      if (!large || module->CountOfLines() > large->CountOfLines()) large = module;
      if (!small || std::abs(module->CountOfLines() - 100) < std::abs(small->CountOfLines() - 100)) small = module;
    }
  }
  if (!large || !small) {
    std::fprintf(stderr, "bench_host: the project has no code\n");
    return 1;
  }
  std::fprintf(stderr, "large: %s, %d lines; small: %s, %d lines; %d key presses each\n",
               qPrintable(large->Parent()->Name()), large->CountOfLines(), qPrintable(small->Parent()->Name()),
               small->CountOfLines(), keys);
  // Warm up both, then measure.
  TypeInto(vbe, small, 200);
  const double small_ms = TypeInto(vbe, small, keys);
  const double large_ms = TypeInto(vbe, large, keys);
  std::printf("keypress-large %.1f ms\n", large_ms);
  std::printf("keypress-small %.1f ms\n", small_ms);
  return 0;
}
