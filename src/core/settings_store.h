#pragma once
/// The store behind every setting: named text values in sections (Settings, Tasks, Views, Format, Toolbar,
/// Favorites, Recent), kept in one settings file of the user's, or under PLEXWORK_HOME when that is set.

#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace core {

class SettingsStore {
 public:
  /// The settings of the organisation "Orvane" and the application "Plexwork+", in the folder `folder` when it is
  /// not empty, else in SettingsFolder().
  explicit SettingsStore(const QString& folder = {});
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  /// The value as it is stored; none when it is missing.
  std::optional<QString> Read(const QString& section, const QString& name) const;
  QString Read(const QString& section, const QString& name, const QString& fallback) const;
  /// Writes a value; the store is written through at once. vb::Error SettingsWriteFailed when the file refuses.
  void Write(const QString& section, const QString& name, const QString& value);
  void Remove(const QString& section, const QString& name);
  /// Writes what is pending; vb::Error SettingsWriteFailed when the file refuses.
  void Flush();

  QString FilePath() const;

 private:
  std::unique_ptr<QSettings> settings_;
};

/// The folder of the user's settings and database: PLEXWORK_HOME when it is set, else the desktop's place for an
/// application's data.
QString UserDataFolder();
/// Where the settings file lives when no folder is given: under PLEXWORK_HOME when set, else empty, which leaves
/// the choice to the desktop's settings location.
QString SettingsFolder();

}  // namespace core
