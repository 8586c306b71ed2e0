#include "host/session.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "platform/controls/image_list.h"
#include "platform/vb/codepage.h"

namespace host {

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

const QString kTitle = QStringLiteral("Plexwork Workbench");

}  // namespace

void PrepareApplication(const QString& version) {
  QApplication::setApplicationName(QStringLiteral("plexwork"));
  QApplication::setApplicationDisplayName(kTitle);
  QApplication::setOrganizationName(QStringLiteral("Orvane"));
  QApplication::setApplicationVersion(version);
  QApplication::setDesktopFileName(QStringLiteral("plexwork"));
  controls::UseIconTheme();
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("plexwork"), QIcon(QStringLiteral(":/plexwork.svg"))));
}

ide::VbeSettings ModelSettings(const QSettings& settings) {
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

Session::Session(std::unique_ptr<controls::Prompts> prompts, Places places)
    : window_places_(places == Places::Remember ? &settings_.Values() : nullptr),
      vbe_(ModelSettings(settings_.Values())),
      prompts_(std::move(prompts)) {
  controls::DialogPrompts* dialogs = nullptr;
  if (!prompts_) {
    auto owned = std::make_unique<controls::DialogPrompts>(kTitle, nullptr);
    dialogs = owned.get();
    prompts_ = std::move(owned);
  }
  window_ = std::make_unique<MainWindow>(vbe_, *prompts_, places == Places::Remember ? &settings_ : nullptr);
  if (dialogs) dialogs->SetParent(window_.get());
}

Session::~Session() = default;

void Session::Show() {
  window_->RestorePlaces();
  window_->show();
}

bool Session::Open(const QString& path) { return window_->Commands().OpenProject(path); }

}  // namespace host
