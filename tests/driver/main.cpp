// The test driver: starts the real workbench off screen with fresh settings and does what a user would, step by
// step. Usage: plexwork_drive PROJECT STEP...

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "driver/driver.h"
#include "host/session.h"
#include "platform/controls/prompts.h"
#include "platform/ide/vbe.h"

int main(int argc, char* argv[]) {
  QElapsedTimer since_start;
  since_start.start();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings and database of a run of its own, unless the caller names a home to reuse.
  std::unique_ptr<QTemporaryDir> fresh_home;
  if (qEnvironmentVariableIsEmpty("PLEXWORK_HOME")) {
    fresh_home = std::make_unique<QTemporaryDir>();
    if (!fresh_home->isValid()) {
      std::fprintf(stderr, "plexwork_drive: no temporary folder for the settings\n");
      return 1;
    }
    qputenv("PLEXWORK_HOME", fresh_home->path().toLocal8Bit());
  }

  QApplication app(argc, argv);
  host::PrepareApplication(QStringLiteral(PLEXWORK_VERSION));
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.isEmpty() || arguments.first() == QLatin1String("--help") || arguments.first() == QLatin1String("-h")) {
    std::fputs(drive::Driver::Usage().toUtf8().constData(), arguments.isEmpty() ? stderr : stdout);
    return arguments.isEmpty() ? 2 : 0;
  }

  auto owned_prompts = std::make_unique<controls::ScriptedPrompts>(QStringLiteral("Plexwork Workbench"));
  controls::ScriptedPrompts& prompts = *owned_prompts;
  int status = 1;
  {
    host::Session session(std::move(owned_prompts));
    drive::Driver driver(session, prompts);
    status = driver.RunAll(arguments.first(), arguments.mid(1), since_start);
    // The run ends as it is, without the question about unsaved work: nothing is written that no step wrote.
    session.Vbe().CloseAll();
  }
  return status;
}
