#include "core/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/vb/error.h"
#include "platform/vb/file_io.h"

namespace core {

namespace {

const QString kOrganisation = QStringLiteral("Orvane");
const QString kApplication = QStringLiteral("Plexwork+");

QString Key(const QString& section, const QString& name) { return section + u'/' + name; }

}  // namespace

QString SettingsFolder() { return qEnvironmentVariable("PLEXWORK_HOME"); }

QString UserDataFolder() {
  const QString home = SettingsFolder();
  if (!home.isEmpty()) return home;
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + kOrganisation + u'/' +
         kApplication;
}

SettingsStore::SettingsStore(const QString& folder) {
  const QString place = folder.isEmpty() ? SettingsFolder() : folder;
  if (place.isEmpty()) {
    path_ = QSettings(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kApplication).fileName();
  } else {
    QDir().mkpath(place + u'/' + kOrganisation);
    path_ = place + u'/' + kOrganisation + u'/' + kApplication + u".ini";
  }
  Refresh();
}

void SettingsStore::Refresh() const {
  const QFileInfo info(path_);
  const qint64 size = info.exists() ? info.size() : -1;
  if (pending_ || (size == seen_size_ && info.lastModified() == seen_modified_)) return;
  seen_size_ = size;
  seen_modified_ = info.lastModified();
  values_.clear();
  const QSettings file(path_, QSettings::IniFormat);
  for (const QString& key : file.allKeys()) values_.insert(key, file.value(key));
}

SettingsStore::~SettingsStore() {
  // What was written and not flushed is kept, as far as the disk allows; a failure was told by the Flush that
  // saving the settings ends with, and a destructor has nobody to tell.
  if (!pending_) return;
  try {
    Flush();
  } catch (const vb::Error&) {
  }
}

std::optional<QString> SettingsStore::Read(const QString& section, const QString& name) const {
  Refresh();
  const QVariant value = values_.value(Key(section, name));
  if (!value.isValid()) return std::nullopt;
  // A hand-edited file may hold an unquoted comma, which the format reads as a list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
  return value.toString();
}

QString SettingsStore::Read(const QString& section, const QString& name, const QString& fallback) const {
  return Read(section, name).value_or(fallback);
}

void SettingsStore::Write(const QString& section, const QString& name, const QString& value) {
  const QFileInfo file(path_);
  const bool writable = file.exists() ? file.isWritable() : QFileInfo(file.absolutePath()).isWritable();
  if (!writable) {
    throw vb::Error(vb::ErrorNumber::SettingsWriteFailed,
                    QStringLiteral("The settings file %1 cannot be written").arg(FilePath()));
  }
  Refresh();
  values_.insert(Key(section, name), value);
  pending_ = true;
}

void SettingsStore::Remove(const QString& section, const QString& name) {
  Refresh();
  values_.remove(Key(section, name));
  pending_ = true;
}

void SettingsStore::Flush() {
  auto fail = [&](const QString& why) {
    return vb::Error(vb::ErrorNumber::SettingsWriteFailed,
                     QStringLiteral("The settings file %1 cannot be written: %2").arg(FilePath(), why));
  };
  // The text is made by the settings class in a scratch file, read back and checked whole, and only then written
  // over the settings file by the checked atomic save.
  const QTemporaryDir scratch;
  if (!scratch.isValid()) throw fail(QStringLiteral("no room for a scratch copy"));
  const QString draft = scratch.filePath(QStringLiteral("settings.ini"));
  {
    QSettings out(draft, QSettings::IniFormat);
    for (auto it = values_.cbegin(); it != values_.cend(); ++it) out.setValue(it.key(), it.value());
    out.sync();
    if (out.status() != QSettings::NoError) throw fail(QStringLiteral("the text could not be made"));
  }
  const QSettings check(draft, QSettings::IniFormat);
  if (check.allKeys().size() != values_.size()) throw fail(QStringLiteral("the text could not be made"));
  for (auto it = values_.cbegin(); it != values_.cend(); ++it) {
    if (check.value(it.key()) != it.value()) throw fail(QStringLiteral("the text could not be made"));
  }
  QFile made(draft);
  if (!made.open(QIODevice::ReadOnly)) throw fail(made.errorString());
  const QByteArray bytes = made.readAll();
  try {
    vb::WriteFileAtomically(path_, bytes);
  } catch (const vb::Error& error) {
    throw fail(error.Description());
  }
  pending_ = false;
  const QFileInfo written(path_);
  seen_size_ = written.size();
  seen_modified_ = written.lastModified();
}

QString SettingsStore::FilePath() const { return QDir::toNativeSeparators(path_); }

}  // namespace core
