// The workbench program: parses the command line, starts a session (object model, prompts and main window) and
// opens the project it was given. The add-in is wired in here as well, beside the host and never inside it.

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <memory>

#include "addin/addin.h"
#include "host/session.h"
#include "platform/ide/vbe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  host::PrepareApplication(QStringLiteral(PLEXWORK_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Orvane Plexwork+: a workbench for Visual Basic 6 projects (.vbp) and project groups (.vbg)."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project or group to open."),
                               QStringLiteral("[PROJECT]"));
  const QCommandLineOption check(
      QStringLiteral("check"),
      QStringLiteral("Open the project, report its problems on standard error and quit; exit status 1 when it does "
                     "not open."));
  parser.addOption(check);
  parser.process(app);
  const QStringList arguments = parser.positionalArguments();
  if (arguments.size() > 1) {
    std::fprintf(stderr, "plexwork: give at most one project\n");
    return 2;
  }
  const bool checking = parser.isSet(check);

  // A check runs unattended: every question is printed and cancelled, and the window's places are left alone.
  std::unique_ptr<controls::Prompts> prompts;
  if (checking) {
    auto printed = std::make_unique<controls::ScriptedPrompts>(QStringLiteral("Plexwork Workbench"));
    printed->OnAsked(controls::AskedPrinter());
    prompts = std::move(printed);
  }
  host::Session session(std::move(prompts), checking ? host::Session::Places::Forget : host::Session::Places::Remember);
  session.Show();

  // The add-in works on the session's model, asks through its prompts and puts its windows into the workbench's.
  addin::Addin addin(
      session.Vbe(), session.Prompts(),
      [&session](ide::Window* window, QWidget* document) { session.Window().SetToolWindowWidget(window, document); },
      &session.Printer());
  addin.Connect();
  addin.WatchClosing(&session.Window());

  bool opened = true;
  if (!arguments.isEmpty()) opened = session.Open(arguments.first());
  if (checking) {
    QApplication::processEvents();
    addin.Disconnect();
    session.Vbe().CloseAll();
    session.Window().close();
    return opened ? 0 : 1;
  }
  const int status = QApplication::exec();
  addin.Disconnect();
  return status;
}
