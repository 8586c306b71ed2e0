#pragma once
/// Helpers the tests share: where the fixture files live, a scratch folder, and seeded mutation of inputs.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

namespace test {

/// The path of a file under tests/fixtures.
QString FixturePath(const QString& name);
/// The path of a file under samples/, the project group that ships with the program.
QString SamplePath(const QString& name);
QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

/// A scratch folder that is removed with the object; fixture trees can be copied into it.
class ScratchDir {
 public:
  ScratchDir();
  QString Path(const QString& name = {}) const;
  /// Copies a folder of fixtures (recursively) into the scratch folder and returns the copy's path.
  QString CopyFixtures(const QString& folder) const;
  /// The same for a folder given by its full path.
  QString CopyFolder(const QString& source) const;

 private:
  QTemporaryDir dir_;
};

/// Deterministic variants of an input: bytes flipped, cut short, spliced, repeated. The same seed gives the same list.
std::vector<QByteArray> Mutations(const QByteArray& input, std::uint32_t seed, int count);

}  // namespace test
