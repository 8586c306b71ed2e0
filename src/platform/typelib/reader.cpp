#include "platform/typelib/reader.h"

#include <QFile>
#include <QFileInfo>
#include <bit>

#include "platform/typelib/byte_view.h"
#include "platform/vb/error.h"

namespace typelib {

namespace {

enum Segment : int {
  kTypes = 0,
  kImportedTypes = 1,
  kImportedFiles = 2,
  kCoclassInterfaces = 3,
  kGuids = 5,
  kNames = 7,
  kStrings = 8,
  kTypeDescriptors = 9,
  kArrayDescriptors = 10,
  kValues = 11,
  kSegmentCount = 15,
};

constexpr qint64 kHeaderSize = 0x54;
constexpr qint64 kTypeRecordSize = 100;
constexpr int kMaxNesting = 16;     // pointers to arrays of pointers: real libraries need three or four
constexpr int kMaxDimensions = 60;  // as many as Basic allows

constexpr std::uint32_t Magic(const char (&text)[5]) {
  return std::uint32_t(text[0]) | (std::uint32_t(text[1]) << 8) | (std::uint32_t(text[2]) << 16) |
         (std::uint32_t(text[3]) << 24);
}

class MsftReader {
 public:
  MsftReader(const QByteArray& bytes, const QString& origin) : file_(bytes, origin), budget_(bytes.size() / 12 + 16) {}

  TypeLibrary Read();

 private:
  struct Extent {
    qint64 offset = -1, length = 0;
  };

  qint64 At(int segment, qint64 offset, qint64 length, const char* what) const;
  QString Name(std::int32_t offset);
  QString String(std::int32_t offset);
  QUuid Guid(std::int32_t offset) const;
  TypeDesc Type(std::int32_t word, int depth = 0) const;
  TypeRef Ref(std::int32_t word) const;
  std::optional<Value> ReadValue(std::int32_t word) const;
  void ReadImports();
  TypeInfo ReadType(int index);
  void ReadMembers(TypeInfo& info, qint64 block, int functions, int variables);
  Member ReadFunction(const TypeInfo& info, qint64 record, int size);
  Member ReadVariable(qint64 record, int size);
  void Spend(qint64 items);

  ByteView file_;
  Extent segments_[kSegmentCount];
  int type_count_ = 0;
  qint64 budget_;  // members and parameters the file is large enough to hold
  QHash<std::int32_t, QString> names_, strings_;
  QHash<std::int32_t, int> import_by_offset_;
  std::vector<ImportedLibrary> libraries_;
  std::vector<ImportedType> imported_types_;
};

qint64 MsftReader::At(int segment, qint64 offset, qint64 length, const char* what) const {
  const Extent& extent = segments_[segment];
  if (offset < 0 || length < 0 || offset > extent.length || length > extent.length - offset) {
    file_.Fail(QStringLiteral("%1 at %2 lies outside its segment").arg(QLatin1String(what)).arg(offset));
  }
  return extent.offset + offset;
}

void MsftReader::Spend(qint64 items) {
  budget_ -= items;
  if (budget_ < 0) file_.Fail(QStringLiteral("it claims more members than it has room for"));
}

QString MsftReader::Name(std::int32_t offset) {
  if (offset == -1) return {};
  // Names and strings are shared by many members; decoding each once keeps memory to the file's own texts.
  const auto cached = names_.constFind(offset);
  if (cached != names_.cend()) return *cached;
  const qint64 at = At(kNames, offset, 12, "a name");
  const int length = file_.U8(at + 8);
  // The file's ANSI code page is not recorded; names are ASCII in practice.
  const QString name = QString::fromLatin1(file_.Bytes(At(kNames, offset + 12, length, "a name"), length));
  names_.insert(offset, name);
  return name;
}

QString MsftReader::String(std::int32_t offset) {
  if (offset == -1) return {};
  const auto cached = strings_.constFind(offset);
  if (cached != strings_.cend()) return *cached;
  const qint64 at = At(kStrings, offset, 2, "a string");
  const int length = file_.U16(at);
  const QString text = QString::fromLatin1(file_.Bytes(At(kStrings, offset + 2, length, "a string"), length));
  strings_.insert(offset, text);
  return text;
}

QUuid MsftReader::Guid(std::int32_t offset) const {
  if (offset == -1) return {};
  const qint64 at = At(kGuids, offset, 16, "a GUID");
  return QUuid(file_.U32(at), file_.U16(at + 4), file_.U16(at + 6), file_.U8(at + 8), file_.U8(at + 9),
               file_.U8(at + 10), file_.U8(at + 11), file_.U8(at + 12), file_.U8(at + 13), file_.U8(at + 14),
               file_.U8(at + 15));
}

TypeRef MsftReader::Ref(std::int32_t word) const {
  TypeRef ref;
  if (word == -1) return ref;
  if ((word & 3) == 0) {
    if (word % kTypeRecordSize != 0 || word / kTypeRecordSize >= type_count_) {
      file_.Fail(QStringLiteral("a type reference %1 names no type").arg(word));
    }
    ref.index = int(word / kTypeRecordSize);
  } else if (word & 1) {
    const auto found = import_by_offset_.constFind(word & ~1);
    if (found == import_by_offset_.cend()) file_.Fail(QStringLiteral("an imported type %1 is not listed").arg(word));
    ref.import = *found;
  } else {
    file_.Fail(QStringLiteral("a type reference %1 of unknown form").arg(word));
  }
  return ref;
}

TypeDesc MsftReader::Type(std::int32_t word, int depth) const {
  if (depth > kMaxNesting) file_.Fail(QStringLiteral("a type nested too deep"));
  TypeDesc desc;
  if (word < 0) {
    desc.var_type = VarType(word & 0xFFF);
    return desc;
  }
  const qint64 at = At(kTypeDescriptors, word, 8, "a type");
  const int var_type = file_.U16(at) & 0xFFF;
  const std::int32_t operand = file_.I32(at + 4);
  switch (VarType(var_type)) {
    case VarType::Pointer:
      desc = Type(operand, depth + 1);
      ++desc.pointer_level;
      break;
    case VarType::SafeArray:
      desc = Type(operand, depth + 1);
      desc.safe_array = true;
      break;
    case VarType::CArray: {
      const qint64 array = At(kArrayDescriptors, operand, 8, "an array");
      desc = Type(file_.I32(array), depth + 1);
      const int dimensions = file_.U16(array + 4);
      if (dimensions > kMaxDimensions) file_.Fail(QStringLiteral("an array of %1 dimensions").arg(dimensions));
      const qint64 bounds = At(kArrayDescriptors, operand + 8, qint64(dimensions) * 8, "array bounds");
      for (int i = 0; i < dimensions; ++i) {
        desc.bounds.push_back({file_.I32(bounds + qint64(i) * 8), file_.I32(bounds + qint64(i) * 8 + 4)});
      }
      break;
    }
    case VarType::UserDefined:
      desc.var_type = VarType::UserDefined;
      desc.type = Ref(operand);
      break;
    default:
      desc.var_type = VarType(var_type);
  }
  return desc;
}

std::optional<Value> MsftReader::ReadValue(std::int32_t word) const {
  Value value;
  if (word < 0) {
    value.var_type = VarType((word >> 26) & 0x1F);
    const qint64 number = word & 0x3FFFFFF;
    value.data = value.var_type == VarType::Boolean ? QVariant(number != 0) : QVariant(number);
    return value;
  }
  const qint64 at = At(kValues, word, 2, "a value");
  value.var_type = VarType(file_.U16(at));
  const qint64 data = at + 2;
  auto need = [&](qint64 length) { At(kValues, word + 2, length, "a value"); };
  switch (value.var_type) {
    case VarType::Integer:
      need(4), value.data = qint64(std::int16_t(file_.U32(data)));
      break;
    case VarType::SignedByte:
      need(4), value.data = qint64(std::int8_t(file_.U32(data)));
      break;
    case VarType::Byte:
      need(4), value.data = qint64(std::uint8_t(file_.U32(data)));
      break;
    case VarType::UnsignedInteger:
      need(4), value.data = qint64(std::uint16_t(file_.U32(data)));
      break;
    case VarType::UnsignedLong:
    case VarType::UnsignedInt:
      need(4), value.data = qint64(file_.U32(data));
      break;
    case VarType::Long:
    case VarType::Int:
    case VarType::Error:
    case VarType::HResult:
      need(4), value.data = qint64(file_.I32(data));
      break;
    case VarType::Boolean:
      need(2), value.data = file_.U16(data) != 0;
      break;
    case VarType::Single:
      need(4), value.data = double(std::bit_cast<float>(file_.U32(data)));
      break;
    case VarType::Double:
    case VarType::Date:
      need(8), value.data = std::bit_cast<double>(file_.U64(data));
      break;
    case VarType::Currency:
      need(8), value.data = double(std::int64_t(file_.U64(data))) / 10000.0;
      break;
    case VarType::LongLong:
    case VarType::UnsignedLongLong:
      need(8), value.data = qint64(file_.U64(data));
      break;
    case VarType::String:
    case VarType::AnsiString:
    case VarType::WideString: {
      need(4);
      const std::int32_t length = file_.I32(data);
      if (length == -1) {
        value.data = QString();
        break;
      }
      const qint64 text = At(kValues, word + 6, length, "a text value");
      value.data = QString::fromLatin1(file_.Bytes(text, length));
      break;
    }
    default:
      break;  // a value we do not show: its type alone is kept
  }
  return value;
}

void MsftReader::ReadImports() {
  const Extent& types = segments_[kImportedTypes];
  QHash<std::int32_t, int> library_by_offset;
  for (qint64 offset = 0; offset + 12 <= types.length; offset += 12) {
    const qint64 at = At(kImportedTypes, offset, 12, "an imported type");
    const std::uint32_t flags = file_.U32(at);
    const std::int32_t file_offset = file_.I32(at + 4), key = file_.I32(at + 8);
    ImportedType imported;
    if (file_offset != -1) {
      auto known = library_by_offset.constFind(file_offset);
      if (known == library_by_offset.cend()) {
        const qint64 entry = At(kImportedFiles, file_offset, 14, "an imported library");
        ImportedLibrary library;
        library.guid = Guid(file_.I32(entry));
        library.lcid = file_.I32(entry + 4);
        library.major = file_.U16(entry + 8);
        library.minor = file_.U16(entry + 10);
        const int length = file_.U16(entry + 12) >> 2;
        library.file_name =
            QString::fromLatin1(file_.Bytes(At(kImportedFiles, file_offset + 14, length, "a file name"), length));
        known = library_by_offset.insert(file_offset, int(libraries_.size()));
        libraries_.push_back(std::move(library));
      }
      imported.library = *known;
    }
    if (flags & 0x10000) {
      imported.guid = Guid(key);
    } else {
      imported.index = key;
    }
    import_by_offset_.insert(std::int32_t(offset), int(imported_types_.size()));
    imported_types_.push_back(imported);
  }
}

Member MsftReader::ReadFunction(const TypeInfo& info, qint64 record, int size) {
  Member member;
  const std::int32_t result = file_.I32(record + 4);
  member.flags = file_.I32(record + 8);
  const std::uint32_t kinds = file_.U32(record + 0x10);
  const int parameter_count = file_.I16(record + 0x14);
  const int optional_count = file_.I16(record + 0x16);
  const bool has_defaults = kinds & 0x1000;
  if (parameter_count < 0) file_.Fail(QStringLiteral("a function with %1 parameters").arg(parameter_count));
  const qint64 extra_words = (qint64(size) - 24 - qint64(parameter_count) * (has_defaults ? 16 : 12)) / 4;
  if (extra_words < 0) file_.Fail(QStringLiteral("a function record too short for its parameters"));
  Spend(parameter_count);

  switch ((kinds >> 3) & 0xF) {
    case 2:
      member.kind = MemberKind::PropertyGet;
      break;
    case 4:
      member.kind = MemberKind::PropertyLet;
      break;
    case 8:
      member.kind = MemberKind::PropertySet;
      break;
    default:
      member.kind = MemberKind::Method;
  }
  member.param_array = optional_count == -1;
  const qint64 words = record + 0x18;
  if (extra_words > 0) member.help_context = file_.I32(words);
  if (extra_words > 1) member.help_string = String(file_.I32(words + 4));
  if (extra_words > 2 && info.kind == TypeKind::Module) {
    const std::int32_t entry = file_.I32(words + 8);
    if (kinds & 0x2000) {
      member.dll_ordinal = entry;
    } else if (entry != -1) {
      member.dll_entry = String(entry);
    }
  }

  const qint64 parameters = record + size - qint64(parameter_count) * 12;
  const qint64 defaults = parameters - qint64(parameter_count) * 4;
  member.parameters.reserve(std::size_t(parameter_count));
  for (int i = 0; i < parameter_count; ++i) {
    const qint64 at = parameters + qint64(i) * 12;
    Parameter parameter;
    parameter.type = Type(file_.I32(at));
    parameter.name = Name(file_.I32(at + 4));
    parameter.flags = file_.I32(at + 8);
    if (has_defaults && (parameter.flags & ParamFlag::HasDefault)) {
      parameter.default_value = ReadValue(file_.I32(defaults + qint64(i) * 4));
    }
    member.parameters.push_back(std::move(parameter));
  }

  // Basic sees a vtable function through its result: HRESULT and a trailing [out, retval] become a return value.
  member.type = Type(result);
  std::erase_if(member.parameters, [](const Parameter& p) { return p.flags & ParamFlag::Lcid; });
  if (member.type.var_type == VarType::HResult && member.type.pointer_level == 0 && !member.type.IsArray()) {
    if (!member.parameters.empty() && (member.parameters.back().flags & ParamFlag::RetVal)) {
      member.type = std::move(member.parameters.back().type);
      if (member.type.pointer_level > 0) --member.type.pointer_level;
      member.parameters.pop_back();
    } else {
      member.type = TypeDesc{VarType::Void, 0, false, {}, {}};
    }
  }
  return member;
}

Member MsftReader::ReadVariable(qint64 record, int size) {
  Member member;
  member.type = Type(file_.I32(record + 4));
  member.flags = file_.I32(record + 8);
  member.read_only = member.flags & 1;
  const int kind = file_.U16(record + 0x0C);
  const std::int32_t value = file_.I32(record + 0x10);
  switch (kind) {
    case 2:
      member.kind = MemberKind::Constant;
      member.value = ReadValue(value);
      break;
    case 3:
      member.kind = MemberKind::DispatchProperty;
      break;
    default:
      member.kind = MemberKind::Field;
  }
  if (size >= 0x18) member.help_context = file_.I32(record + 0x14);
  if (size >= 0x1C) member.help_string = String(file_.I32(record + 0x18));
  return member;
}

void MsftReader::ReadMembers(TypeInfo& info, qint64 block, int functions, int variables) {
  const qint64 count = functions + variables;
  Spend(count);
  file_.Require(block, 4, "a member block");
  const qint64 records_size = file_.U32(block);
  const qint64 records = block + 4;
  const qint64 arrays = records + records_size;
  file_.Require(records, records_size + count * 12, "a member block");
  info.members.reserve(std::size_t(count));
  for (qint64 i = 0; i < count; ++i) {
    const std::int32_t id = file_.I32(arrays + i * 4);
    const std::int32_t name = file_.I32(arrays + (count + i) * 4);
    const qint64 offset = file_.U32(arrays + (2 * count + i) * 4);
    if (offset + 4 > records_size) file_.Fail(QStringLiteral("a member record outside its block"));
    const qint64 record = records + offset;
    const int size = file_.U16(record);
    const bool function = i < functions;
    if (size < (function ? 24 : 20) || offset + size > records_size) {
      file_.Fail(QStringLiteral("a member record of %1 bytes").arg(size));
    }
    Member member = function ? ReadFunction(info, record, size) : ReadVariable(record, size);
    member.id = id;
    member.name = Name(name);
    info.members.push_back(std::move(member));
  }
}

TypeInfo MsftReader::ReadType(int index) {
  const qint64 at = At(kTypes, index * kTypeRecordSize, kTypeRecordSize, "a type record");
  TypeInfo info;
  const int kind = file_.U32(at) & 0xF;
  if (kind > int(TypeKind::Union)) file_.Fail(QStringLiteral("a type of kind %1").arg(kind));
  info.kind = TypeKind(kind);
  info.guid = Guid(file_.I32(at + 0x2C));
  info.flags = file_.I32(at + 0x30);
  info.name = Name(file_.I32(at + 0x34));
  info.help_string = String(file_.I32(at + 0x3C));
  info.help_context = file_.I32(at + 0x44);
  const std::int32_t datatype = file_.I32(at + 0x54);
  switch (info.kind) {
    case TypeKind::Coclass: {
      const int count = file_.U16(at + 0x4C);
      std::int32_t entry = datatype;
      for (int i = 0; i < count && entry != -1; ++i) {
        Spend(1);  // the entries are a chain, which a damaged file can close into a loop
        const qint64 item = At(kCoclassInterfaces, entry, 16, "a class's interface");
        info.interfaces.push_back({Ref(file_.I32(item)), file_.I32(item + 4)});
        entry = file_.I32(item + 12);
      }
      break;
    }
    case TypeKind::Interface:
    case TypeKind::Dispatch:
      info.base = Ref(datatype);
      break;
    case TypeKind::Alias:
      info.alias_of = Type(datatype);
      break;
    case TypeKind::Module:
      info.dll_name = String(datatype);
      break;
    default:
      break;
  }
  const int functions = file_.U16(at + 0x18), variables = file_.U16(at + 0x1A);
  if (functions + variables > 0) ReadMembers(info, file_.U32(at + 4), functions, variables);
  return info;
}

TypeLibrary MsftReader::Read() {
  file_.Require(0, kHeaderSize, "the header");
  const std::uint32_t flags = file_.U32(0x14);
  const std::int32_t count = file_.I32(0x20);
  if (count < 0 || count > file_.Size() / kTypeRecordSize) {
    file_.Fail(QStringLiteral("it claims %1 types").arg(count));
  }
  type_count_ = count;
  const qint64 directory = kHeaderSize + ((flags & 0x100) ? 4 : 0) + qint64(count) * 4;
  file_.Require(directory, qint64(kSegmentCount) * 16, "the segment directory");
  for (int i = 0; i < kSegmentCount; ++i) {
    const std::int32_t offset = file_.I32(directory + qint64(i) * 16),
                       length = file_.I32(directory + qint64(i) * 16 + 4);
    if (offset == -1) continue;
    file_.Require(offset, length, "a segment");
    segments_[i] = {offset, length};
  }
  if (segments_[kTypes].length < qint64(count) * kTypeRecordSize) file_.Fail(QStringLiteral("types are missing"));

  ReadImports();
  LibraryAttributes attributes;
  attributes.guid = Guid(file_.I32(0x08));
  attributes.lcid = file_.I32(0x0C);
  attributes.major = file_.U16(0x18);
  attributes.minor = file_.U16(0x1A);
  attributes.flags = file_.I32(0x1C);
  attributes.help_string = String(file_.I32(0x24));
  attributes.help_context = file_.I32(0x2C);
  attributes.name = Name(file_.I32(0x38));
  if (flags & 0x10) attributes.help_file = String(file_.I32(0x3C));

  std::vector<TypeInfo> types;
  types.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) types.push_back(ReadType(i));
  return TypeLibrary(std::move(attributes), std::move(types), std::move(libraries_), std::move(imported_types_));
}

}  // namespace

TypeLibrary ReadTypeLibrary(const QByteArray& bytes, const QString& origin, int resource) {
  const ByteView file(bytes, origin);
  if (file.Size() < 4) file.Fail(QStringLiteral("it is too short"));
  const std::uint32_t magic = file.U32(0);
  if (magic == Magic("MSFT")) return MsftReader(bytes, origin).Read();
  if (magic == Magic("SLTG")) {
    throw vb::Error(
        vb::ErrorNumber::BadFileFormat,
        QStringLiteral("%1 holds a type library in the older SLTG format, which is not supported").arg(origin));
  }
  if (file.U16(0) == 0x5A4D) {
    const QByteArray library = FindTypeLibResource(bytes, resource, origin);
    if (library.startsWith("MZ")) file.Fail(QStringLiteral("the resource is a program itself"));
    return ReadTypeLibrary(library, origin, resource);
  }
  file.Fail(QStringLiteral("it is neither a type library nor a program"));
}

TypeLibrary ReadTypeLibraryFile(const QString& path, int resource) {
  // A named pipe or a device may never end: only regular files are read.
  if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
    throw vb::Error(vb::ErrorNumber::FileNotFound,
                    QStringLiteral("Cannot open %1: it is not a regular file").arg(path));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw vb::Error(vb::ErrorNumber::FileNotFound, QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
  }
  return ReadTypeLibrary(file.readAll(), path, resource);
}

}  // namespace typelib
