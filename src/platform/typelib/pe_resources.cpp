#include "platform/typelib/byte_view.h"
#include "platform/typelib/reader.h"

namespace typelib {

namespace {

struct Section {
  std::uint32_t virtual_address, virtual_size, raw_size, raw_offset;
};

// The offset in the file of an address of the loaded image, by the section that holds it.
qint64 FileOffset(const ByteView& pe, const std::vector<Section>& sections, std::uint32_t rva, std::uint32_t length) {
  for (const Section& section : sections) {
    const std::uint64_t extent = std::max(section.virtual_size, section.raw_size);
    if (rva >= section.virtual_address && std::uint64_t(rva) + length <= section.virtual_address + extent) {
      const qint64 offset = qint64(section.raw_offset) + (rva - section.virtual_address);
      pe.Require(offset, length, "the resource");
      return offset;
    }
  }
  pe.Fail(QStringLiteral("the resource address %1 lies in no section").arg(rva));
}

// The entry of a resource directory that matches: a name (for the type) or else a number.
std::optional<std::uint32_t> FindEntry(const ByteView& pe, qint64 root, qint64 directory, const QString& name, int id) {
  const int named = pe.U16(directory + 12), numbered = pe.U16(directory + 14);
  pe.Require(directory + 16, qint64(named + numbered) * 8, "a resource directory");
  for (int i = 0; i < named + numbered; ++i) {
    const qint64 entry = directory + 16 + qint64(i) * 8;
    const std::uint32_t key = pe.U32(entry), target = pe.U32(entry + 4);
    if (key & 0x80000000u) {
      if (name.isEmpty()) continue;
      const qint64 text = root + (key & 0x7FFFFFFFu);
      const int length = pe.U16(text);
      pe.Require(text + 2, qint64(length) * 2, "a resource name");
      QString entry_name;
      for (int c = 0; c < length; ++c) entry_name += QChar(pe.U16(text + 2 + qint64(c) * 2));
      if (entry_name.compare(name, Qt::CaseInsensitive) == 0) return target;
    } else if (name.isEmpty() && (id < 0 || int(key) == id)) {
      return target;
    }
  }
  return std::nullopt;
}

}  // namespace

QByteArray FindTypeLibResource(const QByteArray& bytes, int resource, const QString& origin) {
  const ByteView pe(bytes, origin);
  if (pe.Size() < 0x40 || pe.U16(0) != 0x5A4D) pe.Fail(QStringLiteral("no program header"));
  const qint64 header = pe.U32(0x3C);
  if (pe.U32(header) != 0x00004550) pe.Fail(QStringLiteral("no PE signature"));
  const int section_count = pe.U16(header + 6);
  const int optional_size = pe.U16(header + 20);
  const qint64 optional = header + 24;
  const int magic = pe.U16(optional);
  if (magic != 0x10B && magic != 0x20B) pe.Fail(QStringLiteral("unknown optional header %1").arg(magic, 0, 16));
  const qint64 directories = optional + (magic == 0x10B ? 96 : 112);
  const std::uint32_t directory_count = pe.U32(directories - 4);
  if (directory_count < 3) pe.Fail(QStringLiteral("no resources"));
  const std::uint32_t resource_rva = pe.U32(directories + 16), resource_size = pe.U32(directories + 20);
  if (resource_rva == 0 || resource_size == 0) pe.Fail(QStringLiteral("no resources"));

  std::vector<Section> sections;
  const qint64 table = optional + optional_size;
  pe.Require(table, qint64(section_count) * 40, "the section table");
  for (int i = 0; i < section_count; ++i) {
    const qint64 at = table + qint64(i) * 40;
    sections.push_back({pe.U32(at + 12), pe.U32(at + 8), pe.U32(at + 16), pe.U32(at + 20)});
  }

  // Resources are a tree of three levels: type, id, language. Offsets inside it count from its root.
  const qint64 root = FileOffset(pe, sections, resource_rva, 16);
  const auto type = FindEntry(pe, root, root, QStringLiteral("TYPELIB"), -1);
  if (!type || !(*type & 0x80000000u)) pe.Fail(QStringLiteral("no type library resource"));
  const auto library = FindEntry(pe, root, root + (*type & 0x7FFFFFFFu), {}, resource);
  if (!library) pe.Fail(QStringLiteral("no type library resource %1").arg(resource));
  qint64 leaf = root + (*library & 0x7FFFFFFFu);
  if (*library & 0x80000000u) {
    const auto language = FindEntry(pe, root, leaf, {}, -1);
    if (!language || (*language & 0x80000000u)) pe.Fail(QStringLiteral("a resource without data"));
    leaf = root + *language;
  }
  const std::uint32_t data_rva = pe.U32(leaf), data_size = pe.U32(leaf + 4);
  return pe.Bytes(FileOffset(pe, sections, data_rva, data_size), data_size);
}

}  // namespace typelib
