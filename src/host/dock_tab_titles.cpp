#include "host/dock_tab_titles.h"

#include <QChildEvent>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QTabBar>

namespace host {

QString TabTextOf(const QString& caption) { return QString(caption).replace(u'&', QStringLiteral("&&")); }

DockTabTitles::DockTabTitles(QMainWindow& window) : QObject(&window), window_(window) {
  window_.installEventFilter(this);
  for (QTabBar* tabs : window_.findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) tabs->installEventFilter(this);
}

void DockTabTitles::Correct(QTabBar& tabs) const {
  const QList<QDockWidget*> docks = window_.findChildren<QDockWidget*>();
  for (int i = 0; i < tabs.count(); ++i) {
    // The layout names a tab by its dock's title as it stands; a tab already put right is left alone.
    const QString text = tabs.tabText(i);
    if (!text.contains(u'&')) continue;
    for (const QDockWidget* dock : docks) {
      if (dock->windowTitle() != text) continue;
      const QString shown = TabTextOf(text);
      if (shown != text) tabs.setTabText(i, shown);
      break;
    }
  }
}

bool DockTabTitles::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    // The layout makes its tab bars as docks are first put together, as children of the window; a child is told
    // of once it is whole, before it first shows.
    if (event->type() == QEvent::ChildPolished) {
      if (auto* tabs = qobject_cast<QTabBar*>(static_cast<QChildEvent*>(event)->child()))
        tabs->installEventFilter(this);
    }
    return false;
  }
  if (event->type() == QEvent::Paint || event->type() == QEvent::Show) {
    if (auto* tabs = qobject_cast<QTabBar*>(watched)) Correct(*tabs);
  }
  return false;
}

}  // namespace host
