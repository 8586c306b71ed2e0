#include "pe_image.h"

#include <QtEndian>

namespace test {

namespace {

void Put16(QByteArray& bytes, qsizetype at, int value) { qToLittleEndian(quint16(value), bytes.data() + at); }
void Put32(QByteArray& bytes, qsizetype at, quint32 value) { qToLittleEndian(value, bytes.data() + at); }
qsizetype Align(qsizetype value, qsizetype to) { return (value + to - 1) / to * to; }

constexpr quint32 kSectionRva = 0x1000;
constexpr qsizetype kRawOffset = 0x200;

// The resource section: directories first, then data entries, names and the data itself.
QByteArray ResourceSection(const std::vector<PeResource>& resources) {
  std::vector<std::vector<std::size_t>> by_type;  // indexes into resources, grouped by type in order of appearance
  for (std::size_t i = 0; i < resources.size(); ++i) {
    auto same = [&](const std::vector<std::size_t>& group) {
      const PeResource& first = resources[group.front()];
      return first.type_name == resources[i].type_name && first.type_id == resources[i].type_id;
    };
    auto group = std::find_if(by_type.begin(), by_type.end(), same);
    if (group == by_type.end()) {
      by_type.push_back({i});
    } else {
      group->push_back(i);
    }
  }
  qsizetype at = 16 + 8 * qsizetype(by_type.size());
  std::vector<qsizetype> type_dirs, language_dirs(resources.size()), data_entries(resources.size()),
      data_at(resources.size()), names;
  for (const auto& group : by_type) type_dirs.push_back(std::exchange(at, at + 16 + 8 * qsizetype(group.size())));
  for (auto& dir : language_dirs) dir = std::exchange(at, at + 24);
  for (auto& entry : data_entries) entry = std::exchange(at, at + 16);
  for (const auto& group : by_type) {
    const QString& name = resources[group.front()].type_name;
    names.push_back(name.isEmpty() ? -1 : at);
    if (!name.isEmpty()) at = Align(at + 2 + 2 * name.size(), 4);
  }
  for (std::size_t i = 0; i < resources.size(); ++i) at = Align((data_at[i] = at) + resources[i].data.size(), 4);

  QByteArray section(at, '\0');
  auto directory = [&](qsizetype dir, int named, int numbered) {
    Put16(section, dir + 12, named);
    Put16(section, dir + 14, numbered);
  };
  directory(0, 0, 0);
  int named_types = 0;
  for (std::size_t t = 0; t < by_type.size(); ++t) {
    const PeResource& first = resources[by_type[t].front()];
    const qsizetype entry = 16 + 8 * qsizetype(t);
    if (names[t] >= 0) {
      ++named_types;
      Put32(section, entry, 0x80000000u | quint32(names[t]));
      Put16(section, names[t], int(first.type_name.size()));
      for (qsizetype c = 0; c < first.type_name.size(); ++c) {
        Put16(section, names[t] + 2 + 2 * c, first.type_name[c].unicode());
      }
    } else {
      Put32(section, entry, quint32(first.type_id));
    }
    Put32(section, entry + 4, 0x80000000u | quint32(type_dirs[t]));
    directory(type_dirs[t], 0, int(by_type[t].size()));
    for (std::size_t k = 0; k < by_type[t].size(); ++k) {
      const std::size_t i = by_type[t][k];
      Put32(section, type_dirs[t] + 16 + 8 * qsizetype(k), quint32(resources[i].id));
      Put32(section, type_dirs[t] + 20 + 8 * qsizetype(k), 0x80000000u | quint32(language_dirs[i]));
      directory(language_dirs[i], 0, 1);
      Put32(section, language_dirs[i] + 16, 1033);
      Put32(section, language_dirs[i] + 20, quint32(data_entries[i]));
      Put32(section, data_entries[i], kSectionRva + quint32(data_at[i]));
      Put32(section, data_entries[i] + 4, quint32(resources[i].data.size()));
      section.replace(data_at[i], resources[i].data.size(), resources[i].data);
    }
  }
  directory(0, named_types, int(by_type.size()) - named_types);
  return section;
}

}  // namespace

QByteArray MakePeImage(const std::vector<PeResource>& resources) {
  const QByteArray section = ResourceSection(resources);
  QByteArray image(kRawOffset, '\0');
  image[0] = 'M';
  image[1] = 'Z';
  Put32(image, 0x3C, 0x40);
  image.replace(0x40, 4, QByteArray("PE\0\0", 4));
  Put16(image, 0x44, 0x14C);  // i386
  Put16(image, 0x46, 1);      // one section
  Put16(image, 0x54, 0xE0);   // optional header of a 32-bit image with 16 directories
  Put16(image, 0x56, 0x2102);
  const qsizetype optional = 0x58;
  Put16(image, optional, 0x10B);
  Put32(image, optional + 92, 16);
  Put32(image, optional + 96 + 16, kSectionRva);
  Put32(image, optional + 96 + 20, quint32(section.size()));
  const qsizetype table = optional + 0xE0;
  image.replace(table, 8, QByteArray(".rsrc\0\0\0", 8));
  Put32(image, table + 8, quint32(section.size()));
  Put32(image, table + 12, kSectionRva);
  Put32(image, table + 16, quint32(section.size()));
  Put32(image, table + 20, quint32(kRawOffset));
  Put32(image, table + 36, 0x40000040u);
  return image + section;
}

}  // namespace test
