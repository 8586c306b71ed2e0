#include "commands/help_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

#include "core/about_dialog.h"
#include "core/connect.h"
#include "core/tip_dialog.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/prompts.h"

namespace commands {

namespace {

const QString kUserGuide = QStringLiteral(":/commands/user-guide.md");

}  // namespace

int HelpContextOfRoot(const QString& root_key) {
  if (root_key.isEmpty()) return 16;
  switch (root_key.at(0).unicode()) {
    case u'R':
      return 20;
    case u'X':
      return 18;
    case u'U':
      return 17;
    case u'Q':
      return 22;
    case u'V':
      return 21;
    case u'T':
      return 19;
    default:
      return 16;
  }
}

int HelpContextOf(const controls::NodeHandle& node) {
  if (!node) return -1;
  controls::NodeHandle root = node;
  while (root.Parent()) root = root.Parent();
  return HelpContextOfRoot(root.Key());
}

QString TextFileName(TextFile file) {
  return file == TextFile::NewFeatures ? QStringLiteral("NewFeatures.txt") : QStringLiteral("ReadMe.txt");
}

HelpCommands::HelpCommands(core::Connect& connect, QWidget* window) : connect_(connect), window_(window) {}

HelpCommands::~HelpCommands() {
  if (viewer_) delete viewer_.data();
  for (const QPointer<controls::HelpViewer>& viewer : text_viewers_) {
    if (viewer) delete viewer.data();
  }
}

controls::HelpViewer* HelpCommands::HelpTopics(int mode, const controls::NodeHandle& node) {
  if (!viewer_) {
    viewer_ = new controls::HelpViewer();
    viewer_->setWindowTitle(QStringLiteral("Orvane Plexwork+ Help"));
    viewer_->resize(720, 560);
    QObject::connect(viewer_.data(), &controls::HelpViewer::ExternalLink, viewer_.data(),
                     [this](const QUrl& url) { shell_.OpenLink(url); });
    // A guide in the data folder takes the place of the one that ships inside the program.
    const QString local = connect_.DataFolder().isEmpty() ? QString() : connect_.DataFolder() + "/user-guide.md";
    viewer_->Open(!local.isEmpty() && QFileInfo::exists(local) ? local : kUserGuide);
  }
  const int context = mode == 1 ? HelpContextOf(node) : -1;
  if (context < 0) {
    viewer_->ShowContents();
  } else {
    viewer_->ShowContext(context);
  }
  viewer_->show();
  viewer_->raise();
  return viewer_;
}

void HelpCommands::ShowTipOfTheDay() {
  core::ShowTipOfTheDay(connect_.GetSettings(), connect_.DataFolder(), connect_.GetPrompts(), window_);
}

QString HelpCommands::TextFilePath(TextFile file) const {
  const QString name = TextFileName(file);
  if (!connect_.DataFolder().isEmpty()) {
    const QString local = QDir(connect_.DataFolder()).filePath(name);
    if (QFileInfo::exists(local)) return local;
  }
  return QStringLiteral(":/commands/") + name;
}

controls::HelpViewer* HelpCommands::ShowTextFile(TextFile file) {
  // Shown in the program's own viewer: a desktop without a program for text files opens them all the same.
  QPointer<controls::HelpViewer>& viewer = text_viewers_[int(file)];
  if (!viewer) {
    viewer = new controls::HelpViewer();
    viewer->setObjectName(QStringLiteral("TextFileViewer"));
    viewer->setWindowTitle(QStringLiteral("Orvane Plexwork+ - ") + TextFileName(file));
    viewer->resize(640, 520);
    QObject::connect(viewer.data(), &controls::HelpViewer::ExternalLink, viewer.data(),
                     [this](const QUrl& url) { shell_.OpenLink(url); });
  }
  if (!viewer->Open(TextFilePath(file))) {
    connect_.GetPrompts().Tell(TextFileName(file) + QStringLiteral(" cannot be opened: ") + viewer->Status(),
                               controls::Icon::Exclamation, TextFileName(file));
    return viewer;
  }
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return viewer;
}

void HelpCommands::SendFeedback() {
  const QString address = connect_.GetSettings().support_mail.trimmed();
  if (address.isEmpty()) {
    connect_.GetPrompts().Tell(QStringLiteral("No feedback address is set. Enter one in the Options to send feedback."),
                               controls::Icon::Information, QStringLiteral("Send Feedback"));
    return;
  }
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(address);
  if (shell_.OpenLink(url) <= 32) {
    connect_.GetPrompts().Tell(QStringLiteral("No mail program could be started for ") + address + u'.',
                               controls::Icon::Exclamation, QStringLiteral("Send Feedback"));
  }
}

void HelpCommands::ShowWebPage() {
  const QString address = connect_.GetSettings().web_page.trimmed();
  if (address.isEmpty()) {
    connect_.GetPrompts().Tell(QStringLiteral("No web page is set. Enter one in the Options."),
                               controls::Icon::Information, QStringLiteral("Web Page"));
    return;
  }
  const QUrl url = QUrl::fromUserInput(address);
  const bool web = url.scheme() == u"http" || url.scheme() == u"https";
  if (!web || shell_.OpenLink(url) <= 32) {
    connect_.GetPrompts().Tell(address + QStringLiteral(" cannot be opened."), controls::Icon::Exclamation,
                               QStringLiteral("Web Page"));
  }
}

void HelpCommands::ShowAbout() { core::ShowAboutBox(window_); }

}  // namespace commands
