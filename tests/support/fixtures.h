#pragma once
/// Helpers the tests share: where the fixture files live, a scratch folder, and seeded mutation of inputs.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <map>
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

/// Makes a file or folder unwritable for everyone, the superuser too (who ignores permission bits: the file system's
/// immutable flag binds him), and writable again when it goes. `Active()` is false where neither could be done.
class Unwritable {
 public:
  explicit Unwritable(QString path);
  ~Unwritable();
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;
  bool Active() const { return active_; }

 private:
  QString path_;
  bool immutable_ = false;
  bool active_ = false;
};

/// Deterministic variants of an input: bytes flipped, cut short, spliced, repeated. The same seed gives the same list.
std::vector<QByteArray> Mutations(const QByteArray& input, std::uint32_t seed, int count);

/// Every file under a folder with its bytes, by path relative to it.
std::map<QString, QByteArray> Snapshot(const QString& folder);

/// A save as a user makes it, tried on a disk that fails. Given a fresh folder, it makes the files and whatever
/// holds them, and returns the save itself, which gives back the message the user was shown (empty when none).
using SaveTrial = std::function<std::function<QString()>(const QString& folder)>;

/// Runs the trial once on a sound disk, then again on a fresh folder for every N, with the Nth write to the disk
/// and every later one failing. After each failed run every file is whole, the old one or the new one, no scratch
/// file is left, and the message names a file that kept its old bytes. Returns how many runs met a failure.
int CheckEveryFailingWrite(const SaveTrial& trial);

}  // namespace test
