// The workbench program: parses the command line, sets up the object model and the main window, and opens the
// project it was given. The add-in is wired in here as well, beside the host and never inside it.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "host/icons.h"
#include "host/main_window.h"
#include "host/questions.h"
#include "platform/ide/vbe.h"
#include "platform/vb/codepage.h"

namespace {

/// The templates of new components: installed beside the program, or in the source tree for a build.
QString TemplateFolder() {
  const QString app = QCoreApplication::applicationDirPath();
  const QStringList candidates = {app + QStringLiteral("/../share/plexwork/templates"),
                                  app + QStringLiteral("/templates"), QStringLiteral(PLEXWORK_SOURCE_TEMPLATES)};
  for (const QString& candidate : candidates) {
    if (QFileInfo(candidate).isDir()) return QDir(candidate).canonicalPath();
  }
  return {};
}

/// Settings live in the user's configuration, or in $PLEXWORK_HOME when that is set (tests, the driver).
std::unique_ptr<QSettings> OpenSettings() {
  const QString home = qEnvironmentVariable("PLEXWORK_HOME");
  if (!home.isEmpty()) {
    return std::make_unique<QSettings>(QDir(home).filePath(QStringLiteral("plexwork.ini")), QSettings::IniFormat);
  }
  return std::make_unique<QSettings>();
}

ide::VbeSettings ModelSettings(QSettings& settings) {
  ide::VbeSettings model;
  model.template_path = TemplateFolder();
  model.library_folder = settings.value(QStringLiteral("libraries/folder")).toString();
  // The ANSI code page of the project files: no file names its own, so it is a setting, Windows-1252 by default.
  if (const auto page = vb::Codepage::FromName(settings.value(QStringLiteral("files/code_page")).toString())) {
    model.codepage = *page;
  }
  model.make_command = settings.value(QStringLiteral("build/make_command")).toStringList();
  model.start_command = settings.value(QStringLiteral("build/start_command")).toStringList();
  return model;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("plexwork"));
  QApplication::setApplicationDisplayName(QStringLiteral("Plexwork Workbench"));
  QApplication::setOrganizationName(QStringLiteral("Orvane"));
  QApplication::setApplicationVersion(QStringLiteral(PLEXWORK_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("plexwork"));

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

  host::UseIconTheme();
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("plexwork"), QIcon(QStringLiteral(":/plexwork.svg"))));
  std::unique_ptr<QSettings> settings = OpenSettings();
  ide::Vbe vbe(ModelSettings(*settings));

  host::DialogQuestions dialogs(nullptr);
  host::UnattendedQuestions unattended;
  host::Questions& questions = checking ? static_cast<host::Questions&>(unattended) : dialogs;
  host::MainWindow window(vbe, questions, checking ? nullptr : settings.get());
  dialogs.SetOwner(&window);
  window.RestorePlaces();
  window.show();

  // The add-in connects here, once it exists: it is handed `vbe`, `window` (for its tool windows) and the bars.

  bool opened = true;
  if (!arguments.isEmpty()) opened = window.Commands().OpenProject(arguments.first());
  if (checking) {
    QApplication::processEvents();
    vbe.CloseAll();
    window.close();
    return opened ? 0 : 1;
  }
  return QApplication::exec();
}
