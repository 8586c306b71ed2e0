#include "platform/vb/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "platform/vb/error.h"
#include "support/fixtures.h"

namespace {

// Runs the call and returns its vb::Error, failing the test when there was none.
template <typename Call>
vb::Error ErrorOf(Call call) {
  try {
    call();
  } catch (const vb::Error& error) {
    return error;
  }
  ADD_FAILURE() << "no error";
  return vb::Error(vb::ErrorNumber::InvalidProcedureCall, {});
}

TEST(FileIo, ReadingAMissingFileNamesIt) {
  const test::ScratchDir dir;
  const vb::Error error = ErrorOf([&] { vb::ReadFileBytes(dir.Path("Gone.bas")); });
  EXPECT_EQ(error.Number(), vb::ErrorNumber::FileNotFound);
  EXPECT_TRUE(error.Description().contains("Gone.bas"));
}

TEST(FileIo, SaveReplacesTheFileWhenNobodyChangedIt) {
  const test::ScratchDir dir;
  const QString path = dir.Path("Till.bas");
  test::WriteFile(path, "old\r\n");
  const vb::FileContents read = vb::ReadFileBytes(path);
  EXPECT_EQ(read.bytes, "old\r\n");
  const vb::FileStamp stamp = vb::SaveFileBytes(path, "new\r\n", read.stamp);
  EXPECT_EQ(test::ReadFile(path), "new\r\n");
  // The returned stamp allows the next save without reading again.
  vb::SaveFileBytes(path, "newer\r\n", stamp);
  EXPECT_EQ(test::ReadFile(path), "newer\r\n");
  EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{"Till.bas"}) << "no temporary file left behind";
}

TEST(FileIo, SaveRefusesAFileChangedOnDiskAndKeepsIt) {
  const test::ScratchDir dir;
  const QString path = dir.Path("Till.bas");
  test::WriteFile(path, "aaaa\r\n");
  const vb::FileStamp stamp = vb::ReadFileBytes(path).stamp;
  // Same size, written within the same instant perhaps: only the content tells.
  test::WriteFile(path, "bbbb\r\n");
  const vb::Error error = ErrorOf([&] { vb::SaveFileBytes(path, "mine\r\n", stamp); });
  EXPECT_EQ(error.Number(), vb::ErrorNumber::FileChangedOnDisk);
  EXPECT_TRUE(error.Description().contains("Till.bas"));
  EXPECT_EQ(test::ReadFile(path), "bbbb\r\n");

  // A file that was absent when read and has appeared since is not overwritten either.
  const QString fresh = dir.Path("New.bas");
  test::WriteFile(fresh, "theirs");
  EXPECT_EQ(ErrorOf([&] { vb::SaveFileBytes(fresh, "mine", vb::FileStamp::Absent()); }).Number(),
            vb::ErrorNumber::FileChangedOnDisk);
  EXPECT_EQ(test::ReadFile(fresh), "theirs");
  // Nor is a file that was deleted since it was read written anew behind the user's back.
  QFile::remove(path);
  EXPECT_EQ(ErrorOf([&] { vb::SaveFileBytes(path, "mine", stamp); }).Number(), vb::ErrorNumber::FileChangedOnDisk);
}

TEST(FileIo, SaveIntoAMissingFolderFailsNamingTheFile) {
  const test::ScratchDir dir;
  const vb::Error error = ErrorOf([&] { vb::SaveFileBytes(dir.Path("no/such/Till.bas"), "x", std::nullopt); });
  EXPECT_EQ(error.Number(), vb::ErrorNumber::PathFileAccess);
  EXPECT_TRUE(error.Description().contains("Till.bas"));
}

TEST(FileIo, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  const test::ScratchDir dir;
  const QString folder = dir.Path("ro");
  QDir().mkpath(folder);
  const QString path = folder + "/Till.bas";
  test::WriteFile(path, "old");
  const vb::FileStamp stamp = vb::ReadFileBytes(path).stamp;
  vb::Error error(vb::ErrorNumber::InvalidProcedureCall, {});
  {
    const test::Unwritable locked(folder);
    if (!locked.Active()) GTEST_SKIP() << "this file system cannot make a folder unwritable";
    error = ErrorOf([&] { vb::SaveFileBytes(path, "new", stamp); });
  }
  EXPECT_EQ(error.Number(), vb::ErrorNumber::PathFileAccess);
  EXPECT_TRUE(error.Description().contains("Till.bas"));
  EXPECT_EQ(test::ReadFile(path), "old");
}

TEST(FileIo, AWriteThatRunsOutOfSpaceFailsAndKeepsTheOldFile) {
  const test::ScratchDir dir;
  const QString path = dir.Path("Till.bas");
  test::WriteFile(path, "old");
  const vb::FileStamp stamp = vb::ReadFileBytes(path).stamp;
  // A file size limit fails the write as a full disk would, without needing one.
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limited = previous;
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const vb::Error error = ErrorOf([&] { vb::SaveFileBytes(path, QByteArray(1 << 20, 'x'), stamp); });
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previous_handler);
  EXPECT_EQ(error.Number(), vb::ErrorNumber::PathFileAccess);
  EXPECT_TRUE(error.Description().contains("Till.bas"));
  EXPECT_EQ(test::ReadFile(path), "old");
  EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{"Till.bas"}) << "no temporary file left behind";
}

TEST(FileIo, EveryFailingWriteLeavesTheOldFileAndNamesIt) {
  // Several chunks, so that the disk can fill at the first, in the middle, at the last, or when forcing to the disk.
  const QByteArray old_bytes(70000, 'o');
  const QByteArray new_bytes(200000, 'n');
  const int failed = test::CheckEveryFailingWrite([&](const QString& folder) {
    const QString path = folder + "/Till.bas";
    test::WriteFile(path, old_bytes);
    const vb::FileStamp stamp = vb::ReadFileBytes(path).stamp;
    return [=]() -> QString {
      try {
        vb::SaveFileBytes(path, new_bytes, stamp);
      } catch (const vb::Error& error) {
        return error.Description();
      }
      return {};
    };
  });
  EXPECT_EQ(failed, 5);  // four chunks and the forcing to the disk
}

TEST(FileIo, OnlyRegularFilesAreRead) {
  const test::ScratchDir dir;
  const QString pipe = dir.Path("Pipe.bas");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QDir().mkpath(dir.Path("Folder.bas"));
  // Were any of them opened, the pipe would wait for a writer for ever and the device would never end.
  for (const QString& path : {pipe, dir.Path("Folder.bas"), QStringLiteral("/dev/zero")}) {
    const vb::Error error = ErrorOf([&] { vb::ReadFileBytes(path); });
    EXPECT_EQ(error.Number(), vb::ErrorNumber::PathFileAccess) << path.toStdString();
    EXPECT_TRUE(error.Description().contains(QFileInfo(path).fileName())) << error.Description().toStdString();
  }
}

TEST(FileIo, APlainFileNameStaysInItsFolder) {
  for (const char* name : {"Shop", "My Project", "a.b", "..x"}) EXPECT_TRUE(vb::IsPlainFileName(name)) << name;
  for (const char* name : {"", ".", "..", "../../outside/x", "a/b", "a\\b", "/etc/x"}) {
    EXPECT_FALSE(vb::IsPlainFileName(name)) << name;
  }
}

}  // namespace
