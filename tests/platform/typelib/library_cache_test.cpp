#include "platform/typelib/library_cache.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/vb/error.h"
#include "support/fixtures.h"

using namespace typelib;

namespace {

void Touch(const QString& path, int seconds_later) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(seconds_later),
                               QFileDevice::FileModificationTime));
}

}  // namespace

TEST(LibraryCache, ReadsOnceAndAgainWhenTheFileChanges) {
  test::ScratchDir scratch;
  const QString path = scratch.Path("lib.tlb");
  test::WriteFile(path, test::ReadFile(test::FixturePath("typelib/kitchen.tlb")));
  LibraryCache cache;
  const auto first = cache.Open(path);
  EXPECT_EQ(first->Name(), "Kitchen");
  EXPECT_EQ(cache.Open(path), first) << "an unchanged file is not read again";
  EXPECT_EQ(cache.Count(), 1);

  test::WriteFile(path, test::ReadFile(test::FixturePath("typelib/stdole2.tlb")));
  Touch(path, 5);
  const auto second = cache.Open(path);
  EXPECT_EQ(second->Name(), "stdole");
  EXPECT_EQ(first->Name(), "Kitchen") << "a library still held outlives its entry";
  EXPECT_EQ(cache.Count(), 1);
}

TEST(LibraryCache, KeepsNothingForAFileThatCannotBeRead) {
  test::ScratchDir scratch;
  const QString path = scratch.Path("broken.tlb");
  test::WriteFile(path, "MSFT but no more");
  LibraryCache cache;
  EXPECT_THROW(cache.Open(path), vb::Error);
  EXPECT_EQ(cache.Count(), 0);
  EXPECT_THROW(cache.Open(scratch.Path("missing.tlb")), vb::Error);
  // Mended on disk, it reads at the next attempt.
  test::WriteFile(path, test::ReadFile(test::FixturePath("typelib/kitchen.tlb")));
  EXPECT_EQ(cache.Open(path)->Name(), "Kitchen");
}
