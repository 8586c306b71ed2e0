#include "platform/vb/paths.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/fixtures.h"

namespace {

TEST(Paths, StoredWindowsPathsFindTheFileInAnyLetterCase) {
  const test::ScratchDir dir;
  const QString root = dir.CopyFixtures("vb");
  const QString shop = root + "/shop";
  struct Case {
    QString stored;
    QString expected;  // relative to the fixture copy; empty when nothing matches
  };
  const Case cases[] = {
      {R"(src\Tax.bas)", "shop/src/Tax.bas"},
      {R"(SRC\round.BAS)", "shop/src/Round.bas"},
      {R"(.\ui\..\src\Till.cls)", "shop/src/Till.cls"},
      {R"(..\LIB\gauges.vbp)", "lib/Gauges.vbp"},
      {"src/Tax.bas", "shop/src/Tax.bas"},
      {R"(src\Missing.bas)", ""},
      {R"(nowhere\Tax.bas)", ""},
      {"", ""},
  };
  // The same answers with folder listings shared between the calls, as a project's load shares them.
  vb::FolderListings listings;
  for (vb::FolderListings* shared : {static_cast<vb::FolderListings*>(nullptr), &listings}) {
    for (const auto& [stored, expected] : cases) {
      const auto resolved = vb::ResolveStoredPath(shop, stored, shared);
      if (expected.isEmpty()) {
        EXPECT_FALSE(resolved) << stored.toStdString();
      } else {
        EXPECT_EQ(resolved, QDir::cleanPath(root + "/" + expected)) << stored.toStdString();
      }
    }
  }
  // Of two files that differ only in case, both ways choose the same one.
  for (const char* name : {"/src/twin.bas", "/src/TWIN.bas"}) test::WriteFile(shop + name, "");
  const auto alone = vb::ResolveStoredPath(shop, R"(src\Twin.bas)");
  ASSERT_TRUE(alone);
  vb::FolderListings fresh;  // a listing is kept as it was: files made since are not in it
  EXPECT_EQ(vb::ResolveStoredPath(shop, R"(src\Twin.bas)", &fresh), alone);
  // An absolute Windows path is taken from the root here, prefix, drive and case aside.
  const QString absolute = QDir::toNativeSeparators(shop + "/src/TAX.bas").replace('/', '\\');
  EXPECT_EQ(vb::ResolveStoredPath("/elsewhere", "C:" + absolute), shop + "/src/Tax.bas");
  EXPECT_EQ(vb::ResolveStoredPath("/elsewhere", R"(\\?\D:)" + absolute), shop + "/src/Tax.bas");
  // The local spelling of a missing file keeps the folders found on disk and the rest as stored.
  EXPECT_EQ(vb::LocalPath(shop, R"(SRC\New.bas)"), shop + "/src/New.bas");
}

TEST(Paths, WrittenBackRelativeWithBackslashesKeepingAStoredSpellingThatStillFits) {
  const test::ScratchDir dir;
  const QString root = dir.CopyFixtures("vb");
  const QString shop = root + "/shop";
  EXPECT_EQ(vb::StoredPathFor(shop, shop + "/src/Tax.bas"), R"(src\Tax.bas)");
  EXPECT_EQ(vb::StoredPathFor(shop, root + "/lib/Gauges.vbp"), R"(..\lib\Gauges.vbp)");
  EXPECT_EQ(vb::StoredPathFor(shop, shop + "/src/Round.bas", R"(SRC\round.bas)"), R"(SRC\round.bas)");
  // The old spelling leads elsewhere now: a new one is made.
  EXPECT_EQ(vb::StoredPathFor(shop, shop + "/src/Round.bas", R"(src\Tax.bas)"), R"(src\Round.bas)");
}

}  // namespace
