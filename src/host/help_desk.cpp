#include "host/help_desk.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include "platform/controls/help_viewer.h"

namespace host {

namespace {

/// A window, dialog or pane by its class name (without namespace) or object name, and the guide's section for it.
struct HelpTopic {
  const char* name;
  const char* topic;
};

constexpr HelpTopic kHelpTopics[] = {
    {"CodeEditor", "code-windows"},
    {"ProjectExplorer", "the-workbench"},
    {"PropertiesView", "the-workbench"},
    {"DesignerView", "the-workbench"},
    {"ProjectPropertiesDialog", "the-workbench"},
    {"WorkbenchOptions", "the-workbench-s-options"},
    {"MainWindow", "the-workbench"},
    {"TaskEditor", "the-task-editor"},
    {"TasksWindow", "the-tasks-window"},
    {"PreviewDialog", "the-preview"},
    {"ReportsPanel", "the-reports-page-of-the-options"},
    {"OptionsDialog", "options"},
    {"CodeLibraryWindow", "the-code-library"},
    {"SnipDialog", "the-code-library"},
    {"HotkeyDialog", "the-code-library"},
    {"ColoursDialog", "the-code-library"},
    {"FavoritesDialog", "project-favourites"},
    {"Customizer", "customising-the-toolbar"},
    {"ToolBand", "the-toolbar-and-its-customiser"},
    {"ProcedureDialog", "the-wizards"},
    {"SelectCaseDialog", "the-wizards"},
    {"ControlArrayDialog", "the-wizards"},
    {"EnumPickerDialog", "the-wizards"},
    {"MainTree", "moving-through-the-code-with-the-tree"},
    {"DocOrvanePlexwork", "moving-through-the-code-with-the-tree"},
};

const char* TopicByName(const QString& name) {
  if (name.isEmpty()) return nullptr;
  for (const HelpTopic& topic : kHelpTopics) {
    if (name == QLatin1String(topic.name)) return topic.topic;
  }
  return nullptr;
}

QString ClassName(const QWidget* widget) {
  const QString name = QString::fromLatin1(widget->metaObject()->className());
  const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
  return colons < 0 ? name : name.mid(colons + 2);
}

}  // namespace

QString HelpTopicOf(const QWidget* widget) {
  for (const QWidget* at = widget; at; at = at->parentWidget()) {
    if (const char* topic = TopicByName(ClassName(at))) return QLatin1String(topic);
    if (const char* topic = TopicByName(at->objectName())) return QLatin1String(topic);
  }
  return {};
}

QStringList HelpTopics() {
  QStringList topics;
  for (const HelpTopic& topic : kHelpTopics) {
    if (!topics.contains(QLatin1String(topic.topic))) topics << QLatin1String(topic.topic);
  }
  return topics;
}

HelpDesk::HelpDesk(QString guide, QObject* parent)
    : QObject(parent), guide_(guide.isEmpty() ? QStringLiteral(":/host/user-guide.md") : std::move(guide)) {
  qApp->installEventFilter(this);
}

HelpDesk::~HelpDesk() {
  if (qApp) qApp->removeEventFilter(this);
  if (viewer_) delete viewer_.data();
}

controls::HelpViewer* HelpDesk::Show(const QString& topic) {
  // Beside a modal dialog only its own windows take input: the viewer opens as one of them.
  QWidget* modal = QApplication::activeModalWidget();
  if (viewer_ && viewer_->parentWidget() != modal) {
    viewer_->hide();
    viewer_->setParent(modal, Qt::Window);
  }
  if (!viewer_) {
    viewer_ = new controls::HelpViewer(modal);
    viewer_->setWindowFlag(Qt::Window);
    viewer_->setAttribute(Qt::WA_DeleteOnClose, false);
    viewer_->setObjectName(QStringLiteral("GuideViewer"));
    viewer_->setWindowTitle(QStringLiteral("Orvane Plexwork+ Help"));
    // Two thirds of the screen at most: beside the window it explains, not over it.
    const QScreen* screen = modal ? modal->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() * 2 / 3 : QSize(720, 560);
    viewer_->resize(QSize(720, 560).boundedTo(room));
    viewer_->Open(guide_);
  }
  if (topic.isEmpty() || !viewer_->Navigate(topic)) viewer_->ShowContents();
  viewer_->show();
  viewer_->raise();
  viewer_->activateWindow();
  return viewer_;
}

controls::HelpViewer* HelpDesk::ShowForFocus() {
  const QWidget* focus = QApplication::focusWidget();
  if (!focus) focus = QApplication::activeWindow();
  // F1 in the guide itself stays where it is.
  if (viewer_ && focus && (focus == viewer_ || viewer_->isAncestorOf(focus))) return viewer_;
  return Show(HelpTopicOf(focus));
}

bool HelpDesk::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
  ShowForFocus();
  return true;
}

}  // namespace host
