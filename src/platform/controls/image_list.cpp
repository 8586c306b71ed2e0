#include "platform/controls/image_list.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QStandardPaths>

namespace controls {

ImageList::ImageList(QSize size) : size_(size) {}

void ImageList::Set(int index, const QIcon& icon) {
  if (index <= 0) return;
  if (std::size_t(index) > icons_.size()) icons_.resize(std::size_t(index));
  icons_[std::size_t(index) - 1] = icon;
}

bool ImageList::SetFromTheme(int index, const QString& theme_name, const QString& fallback_svg) {
  QIcon icon = QIcon::fromTheme(theme_name);
  if (icon.isNull() && !fallback_svg.isEmpty() && QFile::exists(fallback_svg)) icon = QIcon(fallback_svg);
  Set(index, icon);
  return !icon.isNull();
}

int ImageList::Add(const QIcon& icon) {
  icons_.push_back(icon);
  return Count();
}

QIcon ImageList::Icon(int index) const {
  if (index <= 0 || index > Count()) return {};
  return icons_[std::size_t(index) - 1];
}

QPixmap ImageList::Pixmap(int index, qreal device_pixel_ratio) const {
  const QIcon icon = Icon(index);
  if (icon.isNull()) return {};
  const QSize device_size = size_ * device_pixel_ratio;
  // A square theme icon in a wide list sits at the left and keeps its proportions.
  QPixmap pixmap(device_size);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    const QSize square(std::min(device_size.width(), device_size.height()),
                       std::min(device_size.width(), device_size.height()));
    const QSize actual = icon.actualSize(square);
    const QPixmap drawn = icon.pixmap(actual.isEmpty() ? square : actual);
    painter.drawPixmap(QRect(QPoint(0, (device_size.height() - square.height()) / 2), square), drawn);
  }
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  return pixmap;
}

namespace {

bool ThemeInstalled(const QString& name) {
  for (const QString& folder : QIcon::themeSearchPaths()) {
    if (QFileInfo::exists(folder + u'/' + name + QStringLiteral("/index.theme"))) return true;
  }
  return false;
}

}  // namespace

QString IconThemeFor(const QString& theme_name, const QPalette& palette) {
  // Dark outlines vanish on a dark window: a dark palette takes the theme's light-on-dark variant.
  const QString variant = theme_name + QStringLiteral("-dark");
  const bool dark = palette.color(QPalette::Window).lightness() < 128;
  return dark && ThemeInstalled(variant) ? variant : theme_name;
}

namespace {

/// Picks the icon variant again whenever the application's palette changes, as when the desktop switches between
/// light and dark while the program runs.
class IconThemeFollower : public QObject {
 public:
  IconThemeFollower(QString theme_name, QObject* parent) : QObject(parent), theme_name_(std::move(theme_name)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
      const QString name = IconThemeFor(theme_name_, QGuiApplication::palette());
      if (name != QIcon::themeName()) QIcon::setThemeName(name);
    }
    return false;
  }

  QString theme_name_;
};

}  // namespace

void UseIconTheme(const QString& theme_name) {
  QStringList paths = QIcon::themeSearchPaths();
  const QStringList desktop = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                        QStandardPaths::LocateDirectory);
  for (const QString& path : desktop) {
    if (!paths.contains(path)) paths << path;
  }
  QIcon::setThemeSearchPaths(paths);
  QIcon::setFallbackThemeName(theme_name);
  // The pictures of kinds and scopes are this theme's by name: a desktop theme lacks many of them and draws the rest
  // for its own palette, not the one the program shows, so the named theme is used in the variant of the palette.
  QIcon::setThemeName(IconThemeFor(theme_name, QGuiApplication::palette()));
  if (!qApp) return;
  static const char kFollower[] = "plexwork_icon_theme_follower";
  if (auto* old = qApp->findChild<QObject*>(QLatin1String(kFollower), Qt::FindDirectChildrenOnly)) delete old;
  auto* follower = new IconThemeFollower(theme_name, qApp);
  follower->setObjectName(QLatin1String(kFollower));
  qApp->installEventFilter(follower);
}

namespace {

class BadgeEngine : public QIconEngine {
 public:
  BadgeEngine(QIcon base, QIcon badge) : base_(std::move(base)), badge_(std::move(badge)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    base_.paint(painter, rect, Qt::AlignCenter, mode, state);
    const int side = std::max(1, rect.height() * 9 / 16);
    const QRect corner(rect.right() - side + 1, rect.bottom() - side + 1, side, side);
    badge_.paint(painter, corner, Qt::AlignCenter, mode, state);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new BadgeEngine(base_, badge_); }

 private:
  QIcon base_;
  QIcon badge_;
};

}  // namespace

QIcon WithBadge(const QIcon& base, const QIcon& badge) { return QIcon(new BadgeEngine(base, badge)); }

}  // namespace controls
