#include "commands/help_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include "core/about_dialog.h"
#include "core/connect.h"
#include "core/tip_dialog.h"
#include "platform/controls/help_viewer.h"
#include "platform/controls/prompts.h"
#include "platform/vb/error.h"
#include "platform/vb/file_io.h"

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

void HelpCommands::ShowTipOfTheDay() { core::ShowTipOfTheDay(connect_.GetSettings(), connect_.DataFolder(), window_); }

QString HelpCommands::TextFilePath(TextFile file) const {
  const QString name = TextFileName(file);
  if (!connect_.DataFolder().isEmpty()) {
    const QString local = QDir(connect_.DataFolder()).filePath(name);
    if (QFileInfo::exists(local)) return local;
  }
  QString folder = extract_folder_;
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  QFile shipped(QStringLiteral(":/commands/") + name);
  if (!shipped.open(QIODevice::ReadOnly)) return {};
  const QString target = QDir(folder).filePath(name);
  try {
    vb::WriteFileAtomically(target, shipped.readAll());
  } catch (const vb::Error&) {
    return {};  // told as a file that cannot be opened
  }
  return target;
}

void HelpCommands::ShowTextFile(TextFile file) {
  const QString path = TextFilePath(file);
  const int code = path.isEmpty() ? int(controls::ShellCode::FileNotFound) : shell_.OpenDocument(path);
  if (code > 32) return;
  connect_.GetPrompts().Tell(TextFileName(file) + QStringLiteral(" cannot be opened: ") + controls::ShellMessage(code),
                             controls::Icon::Exclamation, TextFileName(file));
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
