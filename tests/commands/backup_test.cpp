#include "commands/backup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "commands/commands_fixture.h"
#include "support/fixtures.h"

namespace commands {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(Backup, CopiesTheFolderFilesOneGenerationDeep) {
  test::ScratchDir scratch;
  const QDir dir(scratch.Path());
  Write(dir.filePath("Shop.vbp"), "Type=Exe\r\n");
  Write(dir.filePath("Main.bas"), "first");
  ASSERT_TRUE(dir.mkpath("sub"));
  Write(dir.filePath("sub/Other.bas"), "not copied");
  Write(dir.filePath(".hidden"), "not copied");

  BackupResult result = BackupFolders({dir.path(), dir.path() + "/"});
  EXPECT_TRUE(result.failures.isEmpty());
  EXPECT_EQ(result.copied, 2);
  EXPECT_EQ(Read(dir.filePath("Backup/Main.bas")), "first");
  EXPECT_FALSE(QFile::exists(dir.filePath("Backup/Other.bas")));
  EXPECT_FALSE(QFile::exists(dir.filePath("Backup/.hidden")));
  EXPECT_FALSE(QFile::exists(dir.filePath("Backup/Backup")));

  Write(dir.filePath("Main.bas"), "second");
  result = BackupFolders({dir.path()});
  EXPECT_EQ(Read(dir.filePath("Backup/Main.bas")), "second");
}

TEST(Backup, AnUnwritableBackupKeepsTheEarlierCopyAndTheOtherProjectsGoOn) {
  test::ScratchDir scratch;
  const QDir first(scratch.Path("one"));
  const QDir second(scratch.Path("two"));
  ASSERT_TRUE(QDir().mkpath(first.path()) && QDir().mkpath(second.path()));
  Write(first.filePath("A.bas"), "old");
  Write(second.filePath("B.bas"), "b");
  ASSERT_TRUE(BackupFolders({first.path()}).failures.isEmpty());

  Write(first.filePath("A.bas"), "new");
  test::Unwritable locked(first.filePath("Backup"));
  if (!locked.Active()) GTEST_SKIP() << "the folder cannot be made unwritable here";
  const BackupResult result = BackupFolders({first.path(), second.path()});
  ASSERT_EQ(result.failures.size(), 1);
  EXPECT_TRUE(result.failures[0].contains("A.bas"));
  EXPECT_EQ(Read(first.filePath("Backup/A.bas")), "old");
  EXPECT_EQ(Read(second.filePath("Backup/B.bas")), "b");
}

TEST(Backup, AFailingDiskKeepsEachEarlierCopyWholeAndNamesIt) {
  test::CheckEveryFailingWrite([](const QString& folder) {
    const QDir dir(folder);
    Write(dir.filePath("Shop.vbp"), "Type=Exe\r\n");
    Write(dir.filePath("Main.bas"), QByteArray(90000, 'a'));
    EXPECT_TRUE(BackupFolders({folder}).failures.isEmpty());
    Write(dir.filePath("Main.bas"), QByteArray(100000, 'b'));
    Write(dir.filePath("Shop.vbp"), "Type=Exe\r\nName=\"Shop\"\r\n");
    return [folder]() { return BackupFolders({folder}).failures.join(u'\n'); };
  });
}

TEST(Backup, AFileNamedBackupIsReportedAndStopsNothingElse) {
  test::ScratchDir scratch;
  const QDir first(scratch.Path("one"));
  const QDir second(scratch.Path("two"));
  ASSERT_TRUE(QDir().mkpath(first.path()) && QDir().mkpath(second.path()));
  Write(first.filePath("Backup"), "a file");
  Write(second.filePath("B.bas"), "b");
  const BackupResult result = BackupFolders({first.path(), second.path()});
  ASSERT_EQ(result.failures.size(), 1);
  EXPECT_TRUE(result.failures[0].contains("cannot be made"));
  EXPECT_EQ(Read(second.filePath("Backup/B.bas")), "b");
}

}  // namespace
}  // namespace commands

namespace commands_test {
namespace {

TEST_F(SampleCommands, TheBackupTimerBacksUpSavedProjectsAndTellsAFailureOnce) {
  connect_->GetSettings().options.Set(core::Option::AutoBackupProjectFiles, true);
  connect_->GetSettings().auto_backup = 5;
  const QString till = QDir(folder_).filePath("till");
  for (int minute = 0; minute < 5; ++minute) tree_->Timers().BackupTick();
  EXPECT_TRUE(QFile::exists(QDir(till).filePath("Backup/Till.vbp")));
  EXPECT_TRUE(QFile::exists(QDir(folder_).filePath("core/Backup/ShopCore.vbp")));

  test::Unwritable locked(QDir(till).filePath("Backup"));
  if (!locked.Active()) GTEST_SKIP() << "the folder cannot be made unwritable here";
  prompts_.Queue(QStringLiteral("OK"));
  commands_->BackupProjectFiles();
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].title, QStringLiteral("Backup Project Files"));
  // The same failure again is not asked about again.
  commands_->BackupProjectFiles();
  EXPECT_EQ(prompts_.Record().size(), 1u);
}

}  // namespace
}  // namespace commands_test
