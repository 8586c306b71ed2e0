#pragma once
/// The store behind every setting: named text values in sections (Settings, Tasks, Views, Format, Toolbar,
/// Favorites, Recent), kept in one settings file of the user's, or under PLEXWORK_HOME when that is set.

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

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
  /// Sets a value, written at the next Flush (or when the store goes). vb::Error SettingsWriteFailed when the file
  /// cannot be written.
  void Write(const QString& section, const QString& name, const QString& value);
  void Remove(const QString& section, const QString& name);
  /// Writes every value to the file, replacing it whole or not at all; vb::Error SettingsWriteFailed, naming the
  /// file, when it could not be written (a full disk, a read-only folder), and the file is then as it was.
  void Flush();

  QString FilePath() const;

 private:
  /// The file is read once, here, and written only by Flush: the settings class's own writing cannot tell a full
  /// disk, so it never writes this file.
  /// Reads the file again when another store has written it since, unless this one has changes of its own.
  void Refresh() const;

  QString path_;
  mutable QMap<QString, QVariant> values_;
  mutable qint64 seen_size_ = -1;
  mutable QDateTime seen_modified_;
  bool pending_ = false;
};

/// The folder of the user's settings and database: PLEXWORK_HOME when it is set, else the desktop's place for an
/// application's data.
QString UserDataFolder();
/// Where the settings file lives when no folder is given: under PLEXWORK_HOME when set, else empty, which leaves
/// the choice to the desktop's settings location.
QString SettingsFolder();

}  // namespace core
