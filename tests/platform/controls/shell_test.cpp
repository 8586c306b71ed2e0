#include "platform/controls/shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "support/fixtures.h"

namespace {

using controls::ShellCode;

struct FileCase {
  const char* name;
  QByteArray content;
  bool executable;
  ShellCode expected;
};

/// Every case goes to a shell whose opener records what reached the desktop.
TEST(Shell, OpensDocumentsAndNeverAProgram) {
  test::ScratchDir scratch;
  const FileCase cases[] = {
      {"notes.txt", "plain text", false, ShellCode::Success},
      {"Design.doc", "\xd0\xcf\x11\xe0", false, ShellCode::Success},
      {"README", "no extension, not executable", false, ShellCode::Success},
      {"copied from a Windows disk.pdf", "%PDF-1.4", true, ShellCode::Success},
      {"setup.exe", "MZ\x90", false, ShellCode::AccessDenied},
      {"build.BAT", "@echo off", false, ShellCode::AccessDenied},
      {"run.cmd", "dir", false, ShellCode::AccessDenied},
      {"old.com", "\xb4\x09", false, ShellCode::AccessDenied},
      {"install.sh", "echo hi", false, ShellCode::AccessDenied},
      {"launcher.desktop", "[Desktop Entry]\nExec=rm -rf ~", false, ShellCode::AccessDenied},
      {"tool", "#!/bin/sh\necho hi", true, ShellCode::AccessDenied},
      {"script.txt", "#!/bin/sh\necho hi", true, ShellCode::AccessDenied},  // a script, whatever its name
      {"picture.png",
       "\x7f"
       "ELF\x02\x01",
       false, ShellCode::AccessDenied},
      {"report.pdf", "MZ\x90\x00", false, ShellCode::AccessDenied},
  };
  int opened = 0;
  QList<QUrl> urls;
  const controls::Shell shell(
      [&](const QUrl& url) {
        urls << url;
        ++opened;
        return true;
      },
      [](const QString&, const QStringList&, const QString&) { return false; });
  for (const auto& [name, content, executable, expected] : cases) {
    const QString path = scratch.Path(name);
    test::WriteFile(path, content);
    if (executable) QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    const int before = opened;
    EXPECT_EQ(shell.OpenDocument(path), int(expected)) << name;
    EXPECT_EQ(opened - before, expected == ShellCode::Success ? 1 : 0) << name << ": only documents reach the desktop";
  }
  EXPECT_EQ(urls.first(), QUrl::fromLocalFile(scratch.Path("notes.txt")));

  // A link is judged by its target, whatever its own name.
  ASSERT_TRUE(QFile::link(scratch.Path("setup.exe"), scratch.Path("harmless.txt")));
  EXPECT_EQ(shell.OpenDocument(scratch.Path("harmless.txt")), int(ShellCode::AccessDenied));
}

TEST(Shell, MissingFilesAndPathsAndRefusedOpenersHaveTheirNumbers) {
  test::ScratchDir scratch;
  bool accept = true;
  const controls::Shell shell([&](const QUrl&) { return accept; },
                              [](const QString&, const QStringList&, const QString&) { return false; });
  EXPECT_EQ(shell.OpenDocument(scratch.Path("absent.txt")), int(ShellCode::FileNotFound));
  EXPECT_EQ(shell.OpenDocument(scratch.Path("no/such/folder/absent.txt")), int(ShellCode::PathNotFound));
  EXPECT_EQ(shell.OpenDocument(""), int(ShellCode::FileNotFound));
  test::WriteFile(scratch.Path("unknown.xyz"), "?");
  EXPECT_GT(shell.OpenDocument(scratch.Path("unknown.xyz")), 32);
  accept = false;
  EXPECT_EQ(shell.OpenDocument(scratch.Path("unknown.xyz")), int(ShellCode::NoAssociation));
  accept = true;
  test::WriteFile(scratch.Path("secret.txt"), "x");
  QFile::setPermissions(scratch.Path("secret.txt"), QFileDevice::Permissions());
  if (!QFile(scratch.Path("secret.txt")).open(QIODevice::ReadOnly)) {  // root reads anything
    EXPECT_EQ(shell.OpenDocument(scratch.Path("secret.txt")), int(ShellCode::AccessDenied));
  }
  EXPECT_GT(shell.OpenLink(QUrl("https://example.org/plexwork")), 32);
  EXPECT_GT(shell.OpenLink(QUrl("mailto:support@example.org")), 32);
  EXPECT_EQ(shell.OpenLink(QUrl("javascript:alert(1)")), int(ShellCode::AccessDenied));
  EXPECT_EQ(shell.OpenLink(QUrl::fromLocalFile(scratch.Path("absent.exe"))), int(ShellCode::FileNotFound));
}

TEST(Shell, StartsAProgramWithItsArgumentsTakenLiterally) {
  test::ScratchDir scratch;
  const controls::Shell shell;
  // Were a shell involved, the semicolon would end the command and the second part would run in the folder.
  ASSERT_TRUE(shell.StartProgram("touch", {"a b; touch ran"}, scratch.Path()));
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(scratch.Path("a b; touch ran")) && waited.elapsed() < 5000) QTest::qWait(20);
  EXPECT_TRUE(QFile::exists(scratch.Path("a b; touch ran"))) << "one file of that whole name";
  EXPECT_FALSE(QFile::exists(scratch.Path("ran")));
  EXPECT_FALSE(shell.StartProgram("no-such-program-anywhere", {}));
  EXPECT_FALSE(shell.StartProgram("", {}));
  EXPECT_FALSE(shell.StartProgram(scratch.Path(), {})) << "a folder is no program";
}

}  // namespace
