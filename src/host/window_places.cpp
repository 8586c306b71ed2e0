#include "host/window_places.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

namespace host {

namespace {

const char kFittedProperty[] = "plexwork_fitted";
const QString kSizesGroup = QStringLiteral("window_sizes");

/// What the window manager is likely to add where it has not said yet: a title bar and thin borders.
QMargins LikelyFrame(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  if (frame != inner && frame.contains(inner)) {
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
  }
  const int title = window->fontMetrics().height() * 2;
  return {4, title, 4, 4};
}

QScreen* ScreenOf(const QWidget* window) {
  if (const QWidget* parent = window->parentWidget()) {
    if (QScreen* screen = QGuiApplication::screenAt(parent->window()->geometry().center())) return screen;
  }
  if (QScreen* screen = QGuiApplication::screenAt(window->geometry().center())) return screen;
  return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

bool TakesTyping(const QWidget* widget) {
  if (!widget->isVisibleTo(widget->window()) || !widget->isEnabled() || widget->focusPolicy() == Qt::NoFocus) {
    return false;
  }
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
  if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) return !rich->isReadOnly();
  if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) return !spin->isReadOnly();
  return false;
}

/// The first box in the dialog's tab order that takes typing, skipping a combo box's own line.
QWidget* FirstTypingBox(QWidget* dialog) {
  QWidget* widget = dialog->nextInFocusChain();
  for (int guard = 0; widget && widget != dialog && guard < 1000; ++guard, widget = widget->nextInFocusChain()) {
    if (widget->window() != dialog) continue;
    if (qobject_cast<QComboBox*>(widget->parentWidget()) && qobject_cast<QLineEdit*>(widget)) {
      if (TakesTyping(widget->parentWidget())) return widget->parentWidget();
      continue;
    }
    if (TakesTyping(widget)) return widget;
  }
  return nullptr;
}

}  // namespace

QRect FitOnScreen(const QRect& wanted, const QRect& available, const QMargins& frame) {
  const QRect room = available.marginsRemoved(frame);
  if (room.isEmpty()) return wanted;
  QRect fitted(wanted.topLeft(), wanted.size().boundedTo(room.size()));
  if (fitted.right() > room.right()) fitted.moveRight(room.right());
  if (fitted.bottom() > room.bottom()) fitted.moveBottom(room.bottom());
  if (fitted.left() < room.left()) fitted.moveLeft(room.left());
  if (fitted.top() < room.top()) fitted.moveTop(room.top());
  return fitted;
}

WindowPlaces::WindowPlaces(QSettings* settings, QObject* parent) : QObject(parent), settings_(settings) {
  qApp->installEventFilter(this);
}

WindowPlaces::~WindowPlaces() {
  if (qApp) qApp->removeEventFilter(this);
}

QString WindowPlaces::KeyOf(const QWidget* window) {
  // The main window keeps its own places; a message box is as large as its text.
  if (qobject_cast<const QMainWindow*>(window) || qobject_cast<const QMessageBox*>(window)) return {};
  if (!qobject_cast<const QDialog*>(window)) return {};
  if (window->minimumSize() == window->maximumSize()) return {};
  QString key = window->objectName();
  if (key.isEmpty() && window->metaObject() != &QDialog::staticMetaObject) {
    key = QString::fromLatin1(window->metaObject()->className());
  }
  return key.replace(u':', u'_').replace(u'/', u'_');
}

void WindowPlaces::Fit(QWidget* window) {
  QScreen* screen = ScreenOf(window);
  if (!screen) return;
  const QMargins frame = LikelyFrame(window);
  // A layout that cannot be made smaller than the screen still gets the screen; it is at least all reachable.
  const QSize room = screen->availableGeometry().marginsRemoved(frame).size();
  if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height()) {
    window->setMinimumSize(window->minimumSize().boundedTo(room));
  }
  const QRect fitted = FitOnScreen(window->geometry(), screen->availableGeometry(), frame);
  if (fitted.size() != window->size()) window->resize(fitted.size());
  // A dialog that nobody placed is centred on its parent as it opens, within the screen; others are moved here.
  const bool placed_later = qobject_cast<QDialog*>(window) && !window->testAttribute(Qt::WA_Moved);
  if (!placed_later && fitted.topLeft() != window->geometry().topLeft()) window->setGeometry(fitted);
}

void WindowPlaces::Opening(QWidget* window) {
  if (window->property(kFittedProperty).toBool()) return;
  window->setProperty(kFittedProperty, true);
  const QString key = KeyOf(window);
  if (settings_ && !key.isEmpty()) {
    const QSize size = settings_->value(kSizesGroup + u'/' + key).toSize();
    if (size.isValid()) window->resize(size.expandedTo(window->minimumSizeHint()));
  }
  Fit(window);
  if (qobject_cast<QDialog*>(window) && !window->focusWidget()) {
    if (QWidget* box = FirstTypingBox(window)) box->setFocus(Qt::OtherFocusReason);
  }
}

void WindowPlaces::Closing(QWidget* window) {
  window->setProperty(kFittedProperty, false);
  const QString key = KeyOf(window);
  if (settings_ && !key.isEmpty()) settings_->setValue(kSizesGroup + u'/' + key, window->size());
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !widget->isWindow() || widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip) {
    return false;
  }
  if (widget->windowType() != Qt::Window && widget->windowType() != Qt::Dialog) return false;
  if (event->type() == QEvent::Show) {
    Opening(widget);
  } else if (!event->spontaneous()) {
    Closing(widget);  // closed or hidden by the program, not minimised
  }
  return false;
}

}  // namespace host
