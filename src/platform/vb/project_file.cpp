#include "platform/vb/project_file.h"

#include <QSet>
#include <algorithm>
#include <array>

#include "platform/vb/error.h"

namespace vb {

namespace {

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

/// The name inside a section header's brackets, read in place: a large project file is walked line by line for
/// each property asked for, and copying every line would make that the cost of the walk.
std::optional<QStringView> SectionNameView(const QString& line) {
  const QStringView trimmed = QStringView(line).trimmed();
  if (trimmed.size() < 2 || !trimmed.startsWith(QLatin1Char('[')) || !trimmed.endsWith(QLatin1Char(']'))) {
    return std::nullopt;
  }
  return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

/// A key's name as KeyAndValue reads it, in place; empty for a line that holds no key.
QStringView KeyView(const QString& line) {
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  if (equals <= 0 || SectionNameView(line)) return {};
  return QStringView(line).left(equals).trimmed();
}

std::optional<QString> SectionName(const QString& line) {
  const QString trimmed = line.trimmed();
  if (trimmed.size() < 2 || !trimmed.startsWith(QLatin1Char('[')) || !trimmed.endsWith(QLatin1Char(']'))) {
    return std::nullopt;
  }
  return trimmed.mid(1, trimmed.size() - 2);
}

bool IsQuoted(const QString& value) {
  const QString trimmed = value.trimmed();
  return trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('"')) && trimmed.endsWith(QLatin1Char('"'));
}

QString Unquote(const QString& value) {
  const QString trimmed = value.trimmed();
  return IsQuoted(trimmed) ? trimmed.mid(1, trimmed.size() - 2) : trimmed;
}

// The keys that a project file writes in quotes.
bool IsQuotedKey(const QString& key) {
  static const std::array<const char*, 20> kKeys = {"Startup",
                                                    "Name",
                                                    "Title",
                                                    "Description",
                                                    "HelpFile",
                                                    "HelpContextID",
                                                    "IconForm",
                                                    "ResFile32",
                                                    "ExeName32",
                                                    "Path32",
                                                    "Command32",
                                                    "CompatibleMode",
                                                    "CompatibleEXE32",
                                                    "CondComp",
                                                    "VersionComments",
                                                    "VersionCompanyName",
                                                    "VersionFileDescription",
                                                    "VersionLegalCopyright",
                                                    "VersionLegalTrademarks",
                                                    "VersionProductName"};
  for (const char* known : kKeys) {
    if (SameText(key, QLatin1String(known))) return true;
  }
  return false;
}

QString SamePathForm(QString path) { return path.replace(QLatin1Char('/'), QLatin1Char('\\')).trimmed(); }
bool SamePath(const QString& a, const QString& b) { return SameText(SamePathForm(a), SamePathForm(b)); }

// Values of WriteProperty that would not survive as plain text get a marker and %XX escapes.
const QString kEscapeMarker = QStringLiteral("%%");

bool IsAwkward(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('%'); }

bool NeedsEscape(const QString& value, const Codepage& codepage) {
  if (value.startsWith(kEscapeMarker)) return true;
  if (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace())) return true;
  for (const QChar c : value) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
  }
  return codepage.FirstUnencodable(value).has_value();
}

QString EscapeValue(const QString& value, const Codepage& codepage) {
  QString out = kEscapeMarker;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const qsizetype length = value[i].isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
    const QString piece = value.mid(i, length);
    const bool edge = (i == 0 || i + length == value.size()) && value[i].isSpace();
    if (edge || IsAwkward(value[i]) || codepage.FirstUnencodable(piece)) {
      for (const char byte : piece.toUtf8()) {
        out += QStringLiteral("%%1").arg(int(static_cast<unsigned char>(byte)), 2, 16, QLatin1Char('0')).toUpper();
      }
    } else {
      out += piece;
    }
    i += length - 1;
  }
  return out;
}

int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

QString UnescapeValue(const QString& stored) {
  if (!stored.startsWith(kEscapeMarker)) return stored;
  QString out;
  QByteArray pending;  // consecutive %XX bytes form UTF-8 together
  const QString body = stored.mid(kEscapeMarker.size());
  for (qsizetype i = 0; i < body.size(); ++i) {
    if (body[i] == QLatin1Char('%') && i + 2 < body.size() && HexDigit(body[i + 1]) >= 0 &&
        HexDigit(body[i + 2]) >= 0) {
      pending.append(char(HexDigit(body[i + 1]) * 16 + HexDigit(body[i + 2])));
      i += 2;
      continue;
    }
    if (!pending.isEmpty()) out += QString::fromUtf8(std::exchange(pending, {}));
    out += body[i];
  }
  if (!pending.isEmpty()) out += QString::fromUtf8(pending);
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------

KeyValueText::KeyValueText(const QByteArray& bytes, Codepage codepage, QString file_name)
    : codepage_(std::move(codepage)), file_name_(std::move(file_name)) {
  if (bytes.contains('\0')) {
    throw Error(ErrorNumber::BadFileFormat, QStringLiteral("%1 is not a text file").arg(file_name_));
  }
  original_ = SplitLines(bytes);
  dominant_ = DominantEnding(original_);
  final_newline_ = EndsWithNewline(original_);
  original_text_.reserve(original_.size());
  lines_.reserve(original_.size());
  for (std::size_t i = 0; i < original_.size(); ++i) {
    original_text_.push_back(codepage_.Decode(original_[i].bytes));
    lines_.push_back({original_text_.back(), qsizetype(i)});
    if (SectionNameView(original_text_.back())) headers_.push_back(qsizetype(i));
  }
}

std::pair<QString, QString> KeyValueText::KeyAndValue(const QString& line) {
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  if (equals <= 0 || SectionName(line)) return {};
  return {line.left(equals).trimmed(), line.mid(equals + 1)};
}

std::optional<qsizetype> KeyValueText::SectionHeader(const QString& section) const {
  const QStringView wanted = QStringView(section).trimmed();
  for (const qsizetype i : headers_) {
    if (SectionNameView(LineText(i))->compare(wanted, Qt::CaseInsensitive) == 0) return i;
  }
  return std::nullopt;
}

qsizetype KeyValueText::SectionEnd(qsizetype header) const {
  const auto next = std::upper_bound(headers_.begin(), headers_.end(), header);
  return next == headers_.end() ? LineCount() : *next;
}

std::vector<qsizetype> KeyValueText::KeyLines(const QString& section) const {
  qsizetype begin = 0;
  qsizetype end = 0;
  if (section.isEmpty()) {
    end = SectionEnd(-1);
  } else {
    const auto header = SectionHeader(section);
    if (!header) return {};
    begin = *header + 1;
    end = SectionEnd(*header);
  }
  std::vector<qsizetype> keys;
  for (qsizetype i = begin; i < end; ++i) {
    if (!KeyView(LineText(i)).isEmpty()) keys.push_back(i);
  }
  return keys;
}

std::optional<qsizetype> KeyValueText::FindKey(const QString& section, const QString& key) const {
  for (const qsizetype line : KeyLines(section)) {
    if (KeyView(LineText(line)).compare(key, Qt::CaseInsensitive) == 0) return line;
  }
  return std::nullopt;
}

QStringList KeyValueText::Sections() const {
  QStringList names;
  for (const Line& line : lines_) {
    if (const auto name = SectionName(line.text)) names << name->trimmed();
  }
  return names;
}

void KeyValueText::SetLine(qsizetype index, QString text) {
  const bool was_header = SectionNameView(LineText(index)).has_value();
  const bool is_header = SectionNameView(text).has_value();
  lines_[std::size_t(index)].text = std::move(text);
  if (was_header == is_header) return;
  const auto at = std::lower_bound(headers_.begin(), headers_.end(), index);
  if (is_header) {
    headers_.insert(at, index);
  } else {
    headers_.erase(at);
  }
}

void KeyValueText::InsertLine(qsizetype index, QString text) {
  const bool is_header = SectionNameView(text).has_value();
  lines_.insert(lines_.begin() + index, Line{std::move(text), -1});
  const auto at = std::lower_bound(headers_.begin(), headers_.end(), index);
  for (auto later = at; later != headers_.end(); ++later) ++*later;
  if (is_header) headers_.insert(at, index);
}

void KeyValueText::RemoveLine(qsizetype index) {
  lines_.erase(lines_.begin() + index);
  auto at = std::lower_bound(headers_.begin(), headers_.end(), index);
  if (at != headers_.end() && *at == index) at = headers_.erase(at);
  for (; at != headers_.end(); ++at) --*at;
}

qsizetype KeyValueText::InsertionPoint(const QString& section) {
  const std::vector<qsizetype> keys = KeyLines(section);
  if (!keys.empty()) return keys.back() + 1;
  if (section.isEmpty()) {
    // No key yet: the top, after a group's first line if there is one.
    const qsizetype end = SectionEnd(-1);
    qsizetype point = 0;
    while (point < end && !LineText(point).trimmed().isEmpty()) ++point;
    return point;
  }
  if (const auto header = SectionHeader(section)) return *header + 1;
  if (!lines_.empty() && !lines_.back().text.trimmed().isEmpty()) InsertLine(LineCount(), QString());
  InsertLine(LineCount(), QLatin1Char('[') + section + QLatin1Char(']'));
  return LineCount();
}

QByteArray KeyValueText::Serialize() const {
  LineWriter writer(codepage_, dominant_, final_newline_, file_name_);
  for (const Line& line : lines_) {
    if (line.source >= 0 && line.text == original_text_[std::size_t(line.source)]) {
      writer.Keep(original_[std::size_t(line.source)]);
    } else {
      writer.Write(line.text);
    }
  }
  return writer.Finish();
}

// ---------------------------------------------------------------------------------------------------------------------

namespace {

struct KindKey {
  ComponentKind kind;
  const char* key;
};
constexpr std::array<KindKey, 9> kKindKeys = {{
    {ComponentKind::Module, "Module"},
    {ComponentKind::Class, "Class"},
    {ComponentKind::Form, "Form"},
    {ComponentKind::UserControl, "UserControl"},
    {ComponentKind::PropertyPage, "PropertyPage"},
    {ComponentKind::Designer, "Designer"},
    {ComponentKind::UserDocument, "UserDocument"},
    {ComponentKind::RelatedDoc, "RelatedDoc"},
    {ComponentKind::ResFile, "ResFile32"},
}};

bool CarriesName(ComponentKind kind) { return kind == ComponentKind::Module || kind == ComponentKind::Class; }

ProjectComponent ComponentOf(ComponentKind kind, const QString& value) {
  ProjectComponent component{kind, {}, {}};
  if (CarriesName(kind)) {
    const qsizetype semicolon = value.indexOf(QLatin1Char(';'));
    component.name = value.left(semicolon).trimmed();
    component.path = semicolon < 0 ? QString() : Unquote(value.mid(semicolon + 1));
  } else {
    component.path = Unquote(value);
  }
  return component;
}

QString ComponentLine(const ProjectComponent& component) {
  const QString key = ComponentKey(component.kind);
  if (CarriesName(component.kind)) return key + QLatin1Char('=') + component.name + u"; " + component.path;
  if (component.kind == ComponentKind::ResFile) return key + u"=\"" + component.path + u'"';
  return key + QLatin1Char('=') + component.path;
}

QString Hex(int number) { return QString::number(number, 16); }

}  // namespace

QString ComponentKey(ComponentKind kind) {
  for (const KindKey& entry : kKindKeys) {
    if (entry.kind == kind) return QLatin1String(entry.key);
  }
  return {};
}

std::optional<ComponentKind> ComponentKindOfKey(const QString& key) {
  for (const KindKey& entry : kKindKeys) {
    if (SameText(key, QLatin1String(entry.key))) return entry.kind;
  }
  return std::nullopt;
}

std::optional<ProjectReference> ProjectReference::FromValue(const QString& value) {
  const QString text = value.trimmed();
  ProjectReference reference;
  if (text.startsWith(u"*\\A", Qt::CaseInsensitive)) {
    reference.is_project = true;
    reference.lcid.clear();
    reference.path = text.mid(3);
    return reference;
  }
  if (!text.startsWith(u"*\\G", Qt::CaseInsensitive)) return std::nullopt;
  const QStringList fields = text.mid(3).split(QLatin1Char('#'));
  if (fields.size() < 2 || !fields[0].startsWith(QLatin1Char('{'))) return std::nullopt;
  reference.guid = fields[0];
  const QStringList version = fields[1].split(QLatin1Char('.'));
  bool major_ok = false;
  bool minor_ok = version.size() < 2;
  reference.major = version[0].toInt(&major_ok, 16);
  if (version.size() >= 2) reference.minor = version[1].toInt(&minor_ok, 16);
  if (!major_ok || !minor_ok) return std::nullopt;
  reference.lcid = fields.value(2);
  reference.path = fields.value(3);
  reference.description = fields.mid(4).join(QLatin1Char('#'));
  return reference;
}

QString ProjectReference::ToValue() const {
  if (is_project) return u"*\\A" + path;
  return u"*\\G" + guid + u'#' + Hex(major) + u'.' + Hex(minor) + u'#' + lcid + u'#' + path + u'#' + description;
}

std::optional<ProjectObject> ProjectObject::FromValue(const QString& value) {
  const QString text = value.trimmed();
  ProjectObject object;
  if (text.startsWith(u"*\\A", Qt::CaseInsensitive)) {
    object.is_project = true;
    object.file = text.mid(3);
    return object;
  }
  const qsizetype semicolon = text.indexOf(QLatin1Char(';'));
  const QStringList fields = text.left(semicolon).split(QLatin1Char('#'));
  if (!fields[0].startsWith(QLatin1Char('{')) || fields.size() < 2) return std::nullopt;
  object.guid = fields[0];
  object.version = fields[1];
  object.lcid = fields.value(2).trimmed();
  object.file = semicolon < 0 ? QString() : text.mid(semicolon + 1).trimmed();
  return object;
}

QString ProjectObject::ToValue() const {
  if (is_project) return u"*\\A" + file;
  return guid + u'#' + version + u'#' + lcid + u"; " + file;
}

// ---------------------------------------------------------------------------------------------------------------------

ProjectFile::ProjectFile(QString file_name, Codepage codepage) : text_({}, std::move(codepage), std::move(file_name)) {}

ProjectFile ProjectFile::Parse(const QByteArray& bytes, const Codepage& codepage, const QString& file_name) {
  ProjectFile file(file_name, codepage);
  file.text_ = KeyValueText(bytes, codepage, file_name);
  return file;
}

std::optional<QString> ProjectFile::Value(const QString& key) const {
  const auto line = text_.FindKey({}, key);
  if (!line) return std::nullopt;
  return Unquote(KeyValueText::KeyAndValue(text_.LineText(*line)).second);
}

QStringList ProjectFile::Values(const QString& key) const {
  QStringList values;
  for (const qsizetype line : text_.KeyLines({})) {
    const auto [line_key, value] = KeyValueText::KeyAndValue(text_.LineText(line));
    if (SameText(line_key, key)) values << Unquote(value);
  }
  return values;
}

void ProjectFile::SetValue(const QString& key, const QString& value) {
  if (const auto line = text_.FindKey({}, key)) {
    const auto [written_key, old_value] = KeyValueText::KeyAndValue(text_.LineText(*line));
    const QString shown = IsQuoted(old_value) ? u'"' + value + u'"' : value;
    text_.SetLine(*line, written_key + u'=' + shown);
    return;
  }
  text_.InsertLine(text_.InsertionPoint({}), key + u'=' + (IsQuotedKey(key) ? u'"' + value + u'"' : value));
}

std::optional<int> ProjectFile::Number(const QString& key) const {
  const auto value = Value(key);
  if (!value) return std::nullopt;
  bool ok = false;
  const int number = value->toInt(&ok);
  return ok ? std::optional<int>(number) : std::nullopt;
}

std::vector<qsizetype> ProjectFile::ComponentLines() const {
  std::vector<qsizetype> lines;
  for (const qsizetype line : text_.KeyLines({})) {
    if (ComponentKindOfKey(KeyValueText::KeyAndValue(text_.LineText(line)).first)) lines.push_back(line);
  }
  return lines;
}

std::vector<ProjectComponent> ProjectFile::Components() const {
  std::vector<ProjectComponent> components;
  for (const qsizetype line : ComponentLines()) {
    const auto [key, value] = KeyValueText::KeyAndValue(text_.LineText(line));
    components.push_back(ComponentOf(*ComponentKindOfKey(key), value));
  }
  return components;
}

void ProjectFile::AddComponent(const ProjectComponent& component) {
  const std::vector<qsizetype> lines = ComponentLines();
  const qsizetype at = lines.empty() ? text_.InsertionPoint({}) : lines.back() + 1;
  text_.InsertLine(at, ComponentLine(component));
}

bool ProjectFile::RemoveComponent(const QString& path) {
  for (const qsizetype line : ComponentLines()) {
    const auto [key, value] = KeyValueText::KeyAndValue(text_.LineText(line));
    if (SamePath(ComponentOf(*ComponentKindOfKey(key), value).path, path)) {
      text_.RemoveLine(line);
      return true;
    }
  }
  return false;
}

bool ProjectFile::RenameComponent(const QString& old_name, const QString& new_name) {
  for (const qsizetype line : ComponentLines()) {
    const auto [key, value] = KeyValueText::KeyAndValue(text_.LineText(line));
    ProjectComponent component = ComponentOf(*ComponentKindOfKey(key), value);
    if (CarriesName(component.kind) && SameText(component.name, old_name)) {
      component.name = new_name;
      text_.SetLine(line, key + u'=' + ComponentLine(component).section(u'=', 1));
      return true;
    }
  }
  return false;
}

bool ProjectFile::SetComponentPath(const QString& old_path, const QString& new_path) {
  for (const qsizetype line : ComponentLines()) {
    const auto [key, value] = KeyValueText::KeyAndValue(text_.LineText(line));
    ProjectComponent component = ComponentOf(*ComponentKindOfKey(key), value);
    if (SamePath(component.path, old_path)) {
      component.path = new_path;
      text_.SetLine(line, key + u'=' + ComponentLine(component).section(u'=', 1));
      return true;
    }
  }
  return false;
}

std::vector<ProjectReference> ProjectFile::References() const {
  std::vector<ProjectReference> references;
  for (const QString& value : Values(QStringLiteral("Reference"))) {
    if (auto reference = ProjectReference::FromValue(value)) references.push_back(std::move(*reference));
  }
  return references;
}

void ProjectFile::AddReference(const ProjectReference& reference) {
  std::optional<qsizetype> after;
  for (const qsizetype line : text_.KeyLines({})) {
    if (SameText(KeyValueText::KeyAndValue(text_.LineText(line)).first, QStringLiteral("Reference"))) after = line;
  }
  if (!after) after = text_.FindKey({}, QStringLiteral("Type"));
  const qsizetype at = after ? *after + 1 : text_.InsertionPoint({});
  text_.InsertLine(at, u"Reference=" + reference.ToValue());
}

bool ProjectFile::RemoveReference(const ProjectReference& reference) {
  for (const qsizetype line : text_.KeyLines({})) {
    const auto [key, value] = KeyValueText::KeyAndValue(text_.LineText(line));
    if (!SameText(key, QStringLiteral("Reference"))) continue;
    const auto listed = ProjectReference::FromValue(value);
    if (!listed || listed->is_project != reference.is_project) continue;
    if (reference.is_project ? SamePath(listed->path, reference.path) : SameText(listed->guid, reference.guid)) {
      text_.RemoveLine(line);
      return true;
    }
  }
  return false;
}

std::vector<ProjectObject> ProjectFile::Objects() const {
  std::vector<ProjectObject> objects;
  for (const QString& value : Values(QStringLiteral("Object"))) {
    if (auto object = ProjectObject::FromValue(value)) objects.push_back(std::move(*object));
  }
  return objects;
}

QStringList ProjectFile::SectionKeys(const QString& section) const {
  QStringList keys;
  if (section.isEmpty()) return keys;
  for (const qsizetype line : text_.KeyLines(section)) keys << KeyValueText::KeyAndValue(text_.LineText(line)).first;
  return keys;
}

std::optional<QString> ProjectFile::ReadProperty(const QString& section, const QString& key) const {
  if (section.isEmpty()) return std::nullopt;
  const auto line = text_.FindKey(section, key);
  if (!line) return std::nullopt;
  return UnescapeValue(KeyValueText::KeyAndValue(text_.LineText(*line)).second);
}

void ProjectFile::WriteProperty(const QString& section, const QString& key, const QString& value) {
  const auto bad_name = [](const QString& name, QChar forbidden) {
    return name.trimmed().isEmpty() || name.trimmed() != name || name.contains(forbidden) ||
           name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'));
  };
  if (bad_name(section, QLatin1Char(']')) || bad_name(key, QLatin1Char('=')) || key.startsWith(QLatin1Char('['))) {
    throw Error(ErrorNumber::InvalidProcedureCall,
                QStringLiteral("%1: cannot store a value under section \"%2\", key \"%3\"")
                    .arg(text_.FileName(), section, key));
  }
  const QString stored = NeedsEscape(value, text_.CodePage()) ? EscapeValue(value, text_.CodePage()) : value;
  if (const auto line = text_.FindKey(section, key)) {
    const QString written_key = KeyValueText::KeyAndValue(text_.LineText(*line)).first;
    text_.SetLine(*line, written_key + u'=' + stored);
    return;
  }
  text_.InsertLine(text_.InsertionPoint(section), key + u'=' + stored);
}

bool ProjectFile::RemoveProperty(const QString& section, const QString& key) {
  if (section.isEmpty()) return false;
  const auto line = text_.FindKey(section, key);
  if (!line) return false;
  text_.RemoveLine(*line);
  return true;
}

// ---------------------------------------------------------------------------------------------------------------------

GroupFile::GroupFile(QString file_name, Codepage codepage) : text_({}, std::move(codepage), std::move(file_name)) {
  text_.InsertLine(0, QStringLiteral("VBGROUP 5.0"));
}

GroupFile GroupFile::Parse(const QByteArray& bytes, const Codepage& codepage, const QString& file_name) {
  GroupFile group(file_name, codepage);
  group.text_ = KeyValueText(bytes, codepage, file_name);
  if (group.text_.LineCount() == 0 ||
      !group.text_.LineText(0).trimmed().startsWith(QStringLiteral("VBGROUP"), Qt::CaseInsensitive)) {
    throw Error(ErrorNumber::BadFileFormat, QStringLiteral("%1 is not a project group").arg(file_name));
  }
  return group;
}

std::vector<GroupFile::Member> GroupFile::Projects() const {
  std::vector<Member> members;
  for (const qsizetype line : text_.KeyLines({})) {
    const auto [key, value] = KeyValueText::KeyAndValue(text_.LineText(line));
    if (SameText(key, QStringLiteral("Project"))) members.push_back({value.trimmed(), false});
    if (SameText(key, QStringLiteral("StartupProject"))) members.push_back({value.trimmed(), true});
  }
  return members;
}

void GroupFile::AddProject(const QString& path, bool startup) {
  if (startup) {
    for (const qsizetype line : text_.KeyLines({})) {
      const auto [key, value] = KeyValueText::KeyAndValue(text_.LineText(line));
      if (SameText(key, QStringLiteral("StartupProject"))) text_.SetLine(line, u"Project=" + value);
    }
  }
  text_.InsertLine(text_.InsertionPoint({}), (startup ? u"StartupProject=" : u"Project=") + path);
}

bool GroupFile::RemoveProject(const QString& path) {
  for (const qsizetype line : text_.KeyLines({})) {
    const auto [key, value] = KeyValueText::KeyAndValue(text_.LineText(line));
    const bool listing = SameText(key, QStringLiteral("Project")) || SameText(key, QStringLiteral("StartupProject"));
    if (listing && SamePath(value, path)) {
      text_.RemoveLine(line);
      return true;
    }
  }
  return false;
}

bool GroupFile::SetStartupProject(const QString& path) {
  std::optional<qsizetype> target;
  for (const qsizetype line : text_.KeyLines({})) {
    const auto [key, value] = KeyValueText::KeyAndValue(text_.LineText(line));
    if ((SameText(key, QStringLiteral("Project")) || SameText(key, QStringLiteral("StartupProject"))) &&
        SamePath(value, path)) {
      target = line;
    }
  }
  if (!target) return false;
  for (const qsizetype line : text_.KeyLines({})) {
    const auto [key, value] = KeyValueText::KeyAndValue(text_.LineText(line));
    const bool startup = SameText(key, QStringLiteral("StartupProject"));
    if (line == *target && !startup) text_.SetLine(line, u"StartupProject=" + value);
    if (line != *target && startup) text_.SetLine(line, u"Project=" + value);
  }
  return true;
}

}  // namespace vb
