#include "host/icons.h"

#include <QIcon>
#include <QStandardPaths>
#include <QStringList>

namespace host {

void UseIconTheme() {
  QStringList paths = QIcon::themeSearchPaths();
  for (const QString& folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                         QStandardPaths::LocateDirectory)) {
    if (!paths.contains(folder)) paths << folder;
  }
  QIcon::setThemeSearchPaths(paths);
  QIcon::setFallbackThemeName(QStringLiteral("breeze"));
  // Without a desktop session Qt names no theme (or one that is not installed): Breeze is.
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == u"hicolor" ||
      QIcon::fromTheme(QStringLiteral("document-open")).isNull()) {
    QIcon::setThemeName(QStringLiteral("breeze"));
  }
}

}  // namespace host
