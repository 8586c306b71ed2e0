#include "host/workbench_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSize>

#include "platform/vb/error.h"
#include "support/fixtures.h"

namespace {

const QByteArray kGeometry("\x01\xd9\xd0\xcb\x00\x03\x00\x00\x00\x00\n\r\"=", 14);

/// The file as the settings class itself writes it: what users' files look like.
void WriteStored(const QString& path) {
  QSettings stored(path, QSettings::IniFormat);
  stored.setValue("window/geometry", kGeometry);
  stored.setValue("sizes/SnipDialog", QSize(640, 480));
  stored.setValue("build/make_command", QStringList{"/bin/sh", "-c", "make, then run"});
  stored.setValue("build/start_command", QStringList{"./till"});
  stored.setValue("files/code_page", "Windows-1250");
}

QString SaveError(host::WorkbenchSettings& settings) {
  try {
    settings.Save();
  } catch (const vb::Error& error) {
    return error.Description();
  }
  return {};
}

TEST(WorkbenchSettings, KeepsEveryValueTheSettingsClassReadsAndWritesOnlyWhatChanged) {
  const test::ScratchDir scratch;
  const QString path = scratch.Path("plexwork.ini");
  WriteStored(path);
  // A hand-made line and its comment survive a run that changes nothing.
  const QByteArray before = test::ReadFile(path) + "; kept by hand\n";
  test::WriteFile(path, before);
  {
    host::WorkbenchSettings settings(path);
    EXPECT_EQ(settings.Values().value("window/geometry").toByteArray(), kGeometry);
    EXPECT_EQ(settings.Values().value("build/start_command").toStringList(), QStringList{"./till"});
    settings.Values().setValue("sizes/SnipDialog", QSize(640, 480));  // the same value again
    settings.Save();
  }
  EXPECT_EQ(test::ReadFile(path), before);

  {
    host::WorkbenchSettings settings(path);
    settings.Values().setValue("sizes/SnipDialog", QSize(800, 600));
    settings.Save();
  }
  const QSettings read(path, QSettings::IniFormat);
  EXPECT_EQ(read.value("sizes/SnipDialog").toSize(), QSize(800, 600));
  EXPECT_EQ(read.value("window/geometry").toByteArray(), kGeometry);
  EXPECT_EQ(read.value("build/make_command").toStringList(), (QStringList{"/bin/sh", "-c", "make, then run"}));
  EXPECT_EQ(read.value("files/code_page").toString(), "Windows-1250");
  EXPECT_EQ(QDir(scratch.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plexwork.ini"});
}

TEST(WorkbenchSettings, AFileThatCannotBeReadIsNamedAndNeverWrittenOver) {
  const test::ScratchDir scratch;
  const QString path = scratch.Path("plexwork.ini");
  ASSERT_TRUE(QDir().mkpath(path));  // a folder where the file would be
  host::WorkbenchSettings settings(path);
  settings.Values().setValue("window/state", QByteArray("state"));
  const QString message = SaveError(settings);
  EXPECT_TRUE(message.contains("plexwork.ini")) << message.toStdString();
  EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(WorkbenchSettings, AFailedWriteAtAnyPointKeepsTheOldFileAndTheValues) {
  std::unique_ptr<host::WorkbenchSettings> settings;
  const int failed = test::CheckEveryFailingWrite([&](const QString& folder) -> std::function<QString()> {
    settings.reset();
    const QString path = folder + "/plexwork.ini";
    WriteStored(path);
    settings = std::make_unique<host::WorkbenchSettings>(path);
    return [&]() -> QString {
      // Large enough for the text to take several writes.
      settings->Values().setValue("window/state", QByteArray(300000, '\x7f'));
      settings->Values().setValue("build/make_command", QStringList{"make"});
      const QString message = SaveError(*settings);
      EXPECT_EQ(settings->Values().value("build/make_command").toStringList(), QStringList{"make"});
      return message;
    };
  });
  settings.reset();
  EXPECT_GE(failed, 3);
}

}  // namespace
