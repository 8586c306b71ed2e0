#include "core/settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include "platform/vb/error.h"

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
    settings_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kApplication);
  } else {
    QDir().mkpath(place + u'/' + kOrganisation);
    settings_ =
        std::make_unique<QSettings>(place + u'/' + kOrganisation + u'/' + kApplication + u".ini", QSettings::IniFormat);
  }
}

SettingsStore::~SettingsStore() = default;

std::optional<QString> SettingsStore::Read(const QString& section, const QString& name) const {
  const QVariant value = settings_->value(Key(section, name));
  if (!value.isValid()) return std::nullopt;
  // A hand-edited file may hold an unquoted comma, which the format reads as a list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
  return value.toString();
}

QString SettingsStore::Read(const QString& section, const QString& name, const QString& fallback) const {
  return Read(section, name).value_or(fallback);
}

void SettingsStore::Write(const QString& section, const QString& name, const QString& value) {
  if (!settings_->isWritable()) {
    throw vb::Error(vb::ErrorNumber::SettingsWriteFailed,
                    QStringLiteral("The settings file %1 cannot be written").arg(FilePath()));
  }
  settings_->setValue(Key(section, name), value);
}

void SettingsStore::Remove(const QString& section, const QString& name) { settings_->remove(Key(section, name)); }

void SettingsStore::Flush() {
  settings_->sync();
  if (settings_->status() == QSettings::AccessError) {
    throw vb::Error(vb::ErrorNumber::SettingsWriteFailed,
                    QStringLiteral("The settings file %1 cannot be written").arg(FilePath()));
  }
}

QString SettingsStore::FilePath() const { return settings_->fileName(); }

}  // namespace core
