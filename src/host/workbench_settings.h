#pragma once
/// The workbench's own settings file (`plexwork.ini`: the window's places, the dialogs' sizes, the Make and Start
/// programs). Qt's settings class holds the values, over a scratch copy; the file itself is written whole by the
/// checked atomic save, and only when a value has changed, so that a full disk leaves it as it was.

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace host {

class WorkbenchSettings {
 public:
  /// The file at `path`; empty: plexwork.ini in $PLEXWORK_HOME when that is set, else the user's configuration.
  explicit WorkbenchSettings(const QString& path = {});
  /// Saves what is unsaved; a failure has nobody to be told, and leaves the old file.
  ~WorkbenchSettings();
  WorkbenchSettings(const WorkbenchSettings&) = delete;
  WorkbenchSettings& operator=(const WorkbenchSettings&) = delete;

  /// The values, to read and to change; changes reach the file at the next Save.
  QSettings& Values() const { return *values_; }
  /// The file, as the user's system writes paths.
  QString FilePath() const;

  /// Writes the file when a value differs from what it holds. Throws a vb::Error naming the file when it cannot be
  /// written (or could not be read, so that writing would lose what it holds); the values stay, the file as it was.
  void Save();

 private:
  QVariantMap Current() const;

  QString path_;
  QTemporaryDir scratch_;
  std::unique_ptr<QSettings> values_;
  /// The values as the file holds them, as last read or written.
  QVariantMap saved_;
  /// Why the file could not be read; it is then never written over.
  QString unreadable_;
};

}  // namespace host
