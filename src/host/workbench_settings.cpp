#include "host/workbench_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/vb/error.h"
#include "platform/vb/file_io.h"

namespace host {

namespace {

QString DefaultPath() {
  const QString home = qEnvironmentVariable("PLEXWORK_HOME");
  if (!home.isEmpty()) return QDir(home).filePath(QStringLiteral("plexwork.ini"));
  // The user's configuration, where the application's names put it; in the same format on this system.
  return QSettings().fileName();
}

/// A value as the file's format gives it back: numbers and truth values as text, a list of one as its text.
QVariant AsReadBack(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QStringList: {
      const QStringList list = value.toStringList();
      if (list.isEmpty()) return QVariant();
      return list.size() == 1 ? QVariant(list.first()) : value;
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
      return value.toString();
    default:
      return value;
  }
}

QVariantMap ValuesOf(const QSettings& settings) {
  QVariantMap values;
  for (const QString& key : settings.allKeys()) values.insert(key, AsReadBack(settings.value(key)));
  return values;
}

}  // namespace

WorkbenchSettings::WorkbenchSettings(const QString& path) : path_(path.isEmpty() ? DefaultPath() : path) {
  // Qt's class writes its own file now and then, unchecked: that file is a scratch copy nobody reads.
  values_ = std::make_unique<QSettings>(scratch_.filePath(QStringLiteral("plexwork.ini")), QSettings::IniFormat);
  const QFileInfo file(path_);
  if (!file.exists()) return;
  try {
    vb::ReadFileBytes(path_);  // a file that is not regular or not readable is named, never parsed
  } catch (const vb::Error& error) {
    unreadable_ = error.Description();
    return;
  }
  const QSettings stored(path_, QSettings::IniFormat);
  saved_ = ValuesOf(stored);
  for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) values_->setValue(it.key(), it.value());
}

WorkbenchSettings::~WorkbenchSettings() {
  try {
    Save();
  } catch (const vb::Error&) {
  }
}

QString WorkbenchSettings::FilePath() const { return QDir::toNativeSeparators(path_); }

QVariantMap WorkbenchSettings::Current() const { return ValuesOf(*values_); }

void WorkbenchSettings::Save() {
  const QVariantMap current = Current();
  if (current == saved_) return;
  auto fail = [&](const QString& why) {
    return vb::Error(vb::ErrorNumber::SettingsWriteFailed,
                     QStringLiteral("The settings file %1 cannot be written: %2").arg(FilePath(), why));
  };
  if (!unreadable_.isEmpty()) throw fail(unreadable_);
  // Qt's class makes the text in the scratch copy; it is read back and checked whole before it goes anywhere,
  // as that class can report success after a write that failed.
  const QString draft = values_->fileName();
  if (!scratch_.isValid()) throw fail(QStringLiteral("no room for a scratch copy"));
  values_->sync();
  if (values_->status() != QSettings::NoError) throw fail(QStringLiteral("the text could not be made"));
  QFile made(draft);
  if (!made.open(QIODevice::ReadOnly)) throw fail(made.errorString());
  const QByteArray bytes = made.readAll();
  made.close();
  if (ValuesOf(QSettings(draft, QSettings::IniFormat)) != current) {
    throw fail(QStringLiteral("the text could not be made"));
  }
  // The folder of a first run's file may not be there yet (the user's configuration folder, or a new home).
  QDir().mkpath(QFileInfo(path_).absolutePath());
  try {
    vb::WriteFileAtomically(path_, bytes);
  } catch (const vb::Error& error) {
    throw fail(error.Description());
  }
  saved_ = current;
}

}  // namespace host
