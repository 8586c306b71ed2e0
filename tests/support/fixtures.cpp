#include "support/fixtures.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <limits>
#include <random>

#include "platform/vb/file_io.h"

namespace test {

QString FixturePath(const QString& name) {
  QString root = qEnvironmentVariable("PLEXWORK_FIXTURES");
  if (root.isEmpty()) root = QStringLiteral(PLEXWORK_FIXTURE_DIR);
  return QDir(root).filePath(name);
}

QString SamplePath(const QString& name) { return QDir(QStringLiteral(PLEXWORK_SAMPLE_DIR)).filePath(name); }

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << path.toStdString();
  return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    ADD_FAILURE() << "cannot write " << path.toStdString();
  }
}

ScratchDir::ScratchDir() { EXPECT_TRUE(dir_.isValid()); }

QString ScratchDir::Path(const QString& name) const { return name.isEmpty() ? dir_.path() : dir_.filePath(name); }

QString ScratchDir::CopyFixtures(const QString& folder) const { return CopyFolder(FixturePath(folder)); }

QString ScratchDir::CopyFolder(const QString& source) const {
  const QString target = Path(QFileInfo(source).fileName());
  QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    WriteFile(QDir(target).filePath(QDir(source).relativeFilePath(file)), ReadFile(file));
  }
  return target;
}

namespace {

/// Sets or clears the immutable flag; false when the file system or the user cannot.
bool SetImmutable(const QString& path, bool on) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

}  // namespace

Unwritable::Unwritable(QString path) : path_(std::move(path)) {
  if (::geteuid() == 0) {
    immutable_ = SetImmutable(path_, true);
    active_ = immutable_;
  } else {
    const QFileInfo info(path_);
    active_ = QFile::setPermissions(path_, info.isDir() ? (QFile::ReadOwner | QFile::ExeOwner) : QFile::ReadOwner);
  }
}

Unwritable::~Unwritable() {
  if (immutable_) SetImmutable(path_, false);
  QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::vector<QByteArray> Mutations(const QByteArray& input, std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  auto pick = [&](qsizetype bound) { return bound <= 0 ? 0 : qsizetype(random() % std::uint32_t(bound)); };
  std::vector<QByteArray> out;
  out.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    QByteArray bytes = input;
    switch (random() % 5) {
      case 0:  // flip a few bytes
        for (int n = 0; n < 8 && !bytes.isEmpty(); ++n) bytes[pick(bytes.size())] = char(random());
        break;
      case 1:  // cut short
        bytes.truncate(pick(bytes.size()));
        break;
      case 2: {  // splice a piece elsewhere
        const qsizetype from = pick(bytes.size()), length = pick(256);
        bytes.insert(pick(bytes.size()), bytes.mid(from, length));
        break;
      }
      case 3: {  // repeat a piece many times (deep nesting, huge counts)
        const QByteArray piece = bytes.mid(pick(bytes.size()), 1 + pick(40));
        bytes.insert(pick(bytes.size()), piece.repeated(1 + pick(2000)));
        break;
      }
      default:  // drop a piece
        bytes.remove(pick(bytes.size()), pick(512));
        break;
    }
    out.push_back(bytes);
  }
  return out;
}

std::map<QString, QByteArray> Snapshot(const QString& folder) {
  std::map<QString, QByteArray> out;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    out[QDir(folder).relativeFilePath(path)] = ReadFile(path);
  }
  return out;
}

int CheckEveryFailingWrite(const SaveTrial& trial) {
  std::map<QString, QByteArray> before;
  std::map<QString, QByteArray> after;
  int writes = 0;
  {
    const ScratchDir scratch;
    const std::function<QString()> save = trial(scratch.Path());
    before = Snapshot(scratch.Path());
    const vb::ScopedWriteFault counter(std::numeric_limits<int>::max());
    const QString message = save();
    EXPECT_TRUE(message.isEmpty()) << "on a sound disk: " << message.toStdString();
    writes = counter.Writes();
    after = Snapshot(scratch.Path());
  }
  EXPECT_GT(writes, 0) << "the save wrote nothing";
  EXPECT_NE(before, after) << "the save changed nothing, so a failure could not show";
  int failed = 0;
  for (int nth = 1; nth <= writes; ++nth) {
    const ScratchDir scratch;
    const std::function<QString()> save = trial(scratch.Path());
    const vb::ScopedWriteFault fault(nth);
    const QString message = save();
    if (!fault.Struck()) continue;
    ++failed;
    const std::map<QString, QByteArray> now = Snapshot(scratch.Path());
    bool named_an_old_one = false;
    for (const auto& [name, bytes] : now) {
      const auto old_file = before.find(name);
      const auto new_file = after.find(name);
      const bool is_old = old_file != before.end() && old_file->second == bytes;
      const bool is_new = new_file != after.end() && new_file->second == bytes;
      EXPECT_TRUE(is_old || is_new) << "write " << nth << " of " << writes << ": " << name.toStdString()
                                    << " is neither the old file nor the new one (" << bytes.size() << " bytes)";
      if (is_old && !is_new && message.contains(QFileInfo(name).fileName())) named_an_old_one = true;
    }
    for (const auto& [name, bytes] : before) {
      EXPECT_TRUE(now.count(name)) << "write " << nth << ": " << name.toStdString() << " is gone";
    }
    EXPECT_TRUE(named_an_old_one) << "write " << nth << " of " << writes
                                  << ": the message names no file kept old: " << message.toStdString();
  }
  return failed;
}

}  // namespace test
