// Damaged input of every kind must give a vb::Error or a result, never a crash, a hang or a huge allocation; these
// run under the sanitizers in the debug build.

#include <gtest/gtest.h>

#include <QDirIterator>

#include "platform/vb/binary_companion.h"
#include "platform/vb/error.h"
#include "platform/vb/module_file.h"
#include "platform/vb/project_file.h"
#include "support/fixtures.h"

namespace {

constexpr std::uint32_t kSeed = 20261229;
constexpr int kMutations = 400;

QStringList FixtureFiles(const QStringList& patterns) {
  QStringList files;
  QDirIterator it(test::FixturePath("vb"), patterns, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  files.sort();
  return files;
}

TEST(Robustness, MutatedSourceFilesParseOrFailCleanlyAndWhatParsesSavesUnchanged) {
  int parsed = 0;
  int refused = 0;
  for (const QString& path : FixtureFiles({"*.bas", "*.cls", "*.frm", "*.ctl"})) {
    const auto kind = vb::ModuleKindOfPath(path);
    for (const QByteArray& bytes : test::Mutations(test::ReadFile(path), kSeed, kMutations)) {
      try {
        const vb::ModuleFile module = vb::ModuleFile::Parse(bytes, *kind, {}, "Mutated");
        ASSERT_EQ(module.Serialize(), bytes) << path.toStdString();
        ++parsed;
      } catch (const vb::Error& error) {
        EXPECT_TRUE(error.Description().startsWith("Mutated")) << error.what();
        ++refused;
      }
    }
  }
  // Both outcomes occur, or the mutations did not reach the parser.
  EXPECT_GT(parsed, 0);
  EXPECT_GT(refused, 0);
}

TEST(Robustness, MutatedProjectAndGroupFilesSaveUnchanged) {
  for (const QString& path : FixtureFiles({"*.vbp", "*.vbg"})) {
    const bool group = path.endsWith(".vbg");
    for (const QByteArray& bytes : test::Mutations(test::ReadFile(path), kSeed, kMutations)) {
      try {
        const QByteArray saved = group ? vb::GroupFile::Parse(bytes, {}, "Mutated").Serialize()
                                       : vb::ProjectFile::Parse(bytes, {}, "Mutated").Serialize();
        ASSERT_EQ(saved, bytes) << path.toStdString();
        if (!group) {
          const vb::ProjectFile project = vb::ProjectFile::Parse(bytes, {}, "Mutated");
          project.Components();
          project.References();
          project.Objects();
        }
      } catch (const vb::Error& error) {
        EXPECT_EQ(error.Number(), vb::ErrorNumber::BadFileFormat) << error.what();
      }
    }
  }
}

TEST(Robustness, MutatedCompanionsAreReadWithinBounds) {
  for (const QString& path : FixtureFiles({"*.frx", "*.ctx"})) {
    for (const QByteArray& bytes : test::Mutations(test::ReadFile(path), kSeed, kMutations / 4)) {
      const vb::BinaryCompanion file(bytes, "Mutated.frx");
      // The offsets that the fixture forms use, and a spread over the rest.
      std::vector<quint32> offsets = {0, 20, 31, 55, 72, 260, quint32(bytes.size()), quint32(bytes.size()) + 1};
      for (quint32 offset = 3; offset < quint32(bytes.size()); offset += 41) offsets.push_back(offset);
      for (const quint32 offset : offsets) {
        const std::function<void()> reads[] = {
            [&] { file.LongString(offset); },    [&] { file.ShortText(offset); }, [&] { file.List(offset); },
            [&] { file.PropertyPages(offset); }, [&] { file.Picture(offset); },   [&] { file.OleObjectBlob(offset); },
        };
        for (const auto& read : reads) {
          try {
            read();
          } catch (const vb::Error& error) {
            EXPECT_EQ(error.Number(), vb::ErrorNumber::BadFileFormat);
          }
        }
      }
    }
  }
}

}  // namespace
