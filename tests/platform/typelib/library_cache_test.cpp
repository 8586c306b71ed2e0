#include "platform/typelib/library_cache.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/typelib/reader.h"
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

TEST(LibraryCache, FollowsAnImportedTypeIntoItsLibrary) {
  test::ScratchDir scratch;
  const QString pantry_path = scratch.Path("pantry.tlb");
  test::WriteFile(pantry_path, test::ReadFile(test::FixturePath("typelib/pantry.tlb")));
  const QString libraries = scratch.Path("libraries");
  ASSERT_TRUE(QDir().mkpath(libraries));
  // Named "kitchen.tlb" inside the pantry, found in another letter case in the library folder.
  test::WriteFile(libraries + "/KITCHEN.TLB", test::ReadFile(test::FixturePath("typelib/kitchen.tlb")));
  test::WriteFile(libraries + "/stdole2.tlb", test::ReadFile(test::FixturePath("typelib/stdole2.tlb")));

  LibraryCache cache;
  const auto pantry = cache.Open(pantry_path);
  const TypeInfo& shelf = pantry->Type(*pantry->FindType("IShelf"));
  ASSERT_TRUE(shelf.base.IsImported());
  const SearchPlaces places{scratch.Path(""), libraries, {}};
  const std::optional<ExternalType> base = cache.FollowImport(*pantry, shelf.base, places);
  ASSERT_TRUE(base);
  EXPECT_EQ(base->library->Name(), "Kitchen");
  EXPECT_EQ(base->Name(), "IAppliance");
  EXPECT_EQ(base->Info().guid, QUuid(QStringLiteral("{7a000000-0000-0000-0000-000000000010}")));
  // Its members are there, the other library's own ones, not the stand-in declaration of the pantry.
  QStringList names;
  for (const MemberEntry& entry : base->library->MemberEntries(base->index)) names << entry.name;
  EXPECT_EQ(names, QStringList({"Name", "Unplug"}));
  EXPECT_EQ(cache.Count(), 2);
  EXPECT_EQ(cache.FollowImport(*pantry, shelf.base, places)->library, base->library) << "read once";

  // The kitchen's own import of IDispatch leads on into the standard library.
  const TypeInfo& appliance = base->Info();
  const std::optional<ExternalType> dispatch = cache.FollowImport(*base->library, appliance.base, places);
  ASSERT_TRUE(dispatch);
  EXPECT_EQ(dispatch->Name(), "IDispatch");
  EXPECT_EQ(dispatch->library->Name(), "stdole");

  // Not an import, not found, or another library under the expected name: nothing to follow.
  EXPECT_FALSE(cache.FollowImport(*pantry, TypeRef{0, -1}, places));
  EXPECT_FALSE(cache.FollowImport(*pantry, TypeRef{-1, 999}, places));
  EXPECT_FALSE(cache.FollowImport(*pantry, shelf.base, SearchPlaces{scratch.Path("elsewhere"), {}, {}}));
  const QString impostor = scratch.Path("impostor");
  ASSERT_TRUE(QDir().mkpath(impostor));
  test::WriteFile(impostor + "/kitchen.tlb", test::ReadFile(test::FixturePath("typelib/stdole2.tlb")));
  EXPECT_FALSE(cache.FollowImport(*pantry, shelf.base, SearchPlaces{impostor, {}, {}}));
}

TEST(LibraryCache, FollowsATypeImportedByItsIndex) {
  // Libraries written by other tools name imported types by their index in the other library, not by GUID.
  const auto kitchen = std::make_shared<TypeLibrary>(ReadTypeLibraryFile(test::FixturePath("typelib/kitchen.tlb")));
  const int kettle = *kitchen->FindType("IKettle");
  ImportedLibrary named;
  named.guid = kitchen->Attributes().guid;
  named.file_name = "Kitchen.TLB";
  const TypeLibrary from({}, {}, {named}, {{0, kettle, {}}, {0, 100000, {}}, {-1, kettle, {}}});
  LibraryCache cache;
  const SearchPlaces places{QFileInfo(test::FixturePath("typelib/kitchen.tlb")).path(), {}, {}};
  const std::optional<ExternalType> found = cache.FollowImport(from, TypeRef{-1, 0}, places);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Name(), "IKettle");
  EXPECT_FALSE(cache.FollowImport(from, TypeRef{-1, 1}, places)) << "past the end of the other library";
  EXPECT_FALSE(cache.FollowImport(from, TypeRef{-1, 2}, places)) << "an entry that names no library";
}
