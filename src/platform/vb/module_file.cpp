#include "platform/vb/module_file.h"

#include <QDir>
#include <QFileInfo>
#include <array>

#include "platform/vb/error.h"

namespace vb {

namespace {

struct KindExtension {
  ModuleKind kind;
  const char* extension;
};
constexpr std::array<KindExtension, 7> kExtensions = {{
    {ModuleKind::Standard, "bas"},
    {ModuleKind::Class, "cls"},
    {ModuleKind::Form, "frm"},
    {ModuleKind::UserControl, "ctl"},
    {ModuleKind::PropertyPage, "pag"},
    {ModuleKind::UserDocument, "dob"},
    {ModuleKind::Designer, "dsr"},
}};

bool StartsWithWord(QStringView line, QStringView word) {
  return line.startsWith(word, Qt::CaseInsensitive) && (line.size() == word.size() || line[word.size()].isSpace());
}

[[noreturn]] void Damaged(const QString& file_name, const QString& what) {
  throw Error(ErrorNumber::BadFileFormat, QStringLiteral("%1: %2").arg(file_name, what));
}

// `Attribute NAME = value`: the name and the value, when the line has that form.
std::optional<std::pair<QString, QString>> SplitAttribute(QStringView line) {
  if (!StartsWithWord(line, u"Attribute")) return std::nullopt;
  const QStringView rest = line.mid(9);
  const qsizetype equals = rest.indexOf(u'=');
  if (equals < 0) return std::nullopt;
  const QStringView name = rest.left(equals).trimmed();
  if (name.isEmpty() || name.contains(u' ')) return std::nullopt;
  return std::pair{name.toString(), rest.mid(equals + 1).trimmed().toString()};
}

QString Unquoted(const QString& raw) {
  if (!raw.startsWith(u'"')) return raw;
  QString text;
  for (qsizetype i = 1; i < raw.size(); ++i) {
    if (raw[i] != u'"') {
      text += raw[i];
    } else if (i + 1 < raw.size() && raw[i + 1] == u'"') {
      text += u'"';
      ++i;
    } else {
      break;
    }
  }
  return text;
}

QString DesignerClass(ModuleKind kind) {
  switch (kind) {
    case ModuleKind::Form:
      return QStringLiteral("VB.Form");
    case ModuleKind::MdiForm:
      return QStringLiteral("VB.MDIForm");
    case ModuleKind::UserControl:
      return QStringLiteral("VB.UserControl");
    case ModuleKind::PropertyPage:
      return QStringLiteral("VB.PropertyPage");
    case ModuleKind::UserDocument:
      return QStringLiteral("VB.UserDocument");
    default:
      return {};
  }
}

}  // namespace

std::optional<ModuleKind> ModuleKindOfPath(const QString& path) {
  const QString suffix = QFileInfo(path).suffix();
  for (const KindExtension& entry : kExtensions) {
    if (suffix.compare(QLatin1String(entry.extension), Qt::CaseInsensitive) == 0) return entry.kind;
  }
  return std::nullopt;
}

bool HasDesigner(ModuleKind kind) { return kind != ModuleKind::Standard && kind != ModuleKind::Class; }

QString ModuleAttribute::Value() const { return Unquoted(raw); }
QString MemberAttribute::Value() const { return Unquoted(raw); }

bool IsAttributeLine(QStringView line) { return SplitAttribute(line).has_value(); }

std::optional<MemberAttribute> ParseMemberAttribute(QStringView line) {
  const auto parts = SplitAttribute(line);
  if (!parts) return std::nullopt;
  const qsizetype dot = parts->first.indexOf(u'.');
  if (dot <= 0 || dot + 1 == parts->first.size()) return std::nullopt;
  return MemberAttribute{parts->first.left(dot), parts->first.mid(dot + 1), parts->second};
}

// ---------------------------------------------------------------------------------------------------------------------

ModuleFile ModuleFile::Read(const QString& path, const Codepage& codepage) {
  const QString shown = QDir::toNativeSeparators(path);
  const auto kind = ModuleKindOfPath(path);
  if (!kind) throw Error(ErrorNumber::BadFileName, QStringLiteral("%1 is not a kind of source file").arg(shown));
  FileContents contents = ReadFileBytes(path);
  ModuleFile module = Parse(contents.bytes, *kind, codepage, shown);
  module.stamp_ = std::move(contents.stamp);
  return module;
}

ModuleFile ModuleFile::Parse(const QByteArray& bytes, ModuleKind kind, const Codepage& codepage,
                             const QString& file_name) {
  ModuleFile module;
  module.kind_ = kind;
  module.codepage_ = codepage;
  module.file_name_ = file_name;
  if (bytes.contains('\0')) Damaged(file_name, QStringLiteral("not a text file"));
  module.original_ = SplitLines(bytes);
  module.dominant_ = DominantEnding(module.original_);
  module.final_newline_ = EndsWithNewline(module.original_);
  module.original_text_.reserve(module.original_.size());
  for (const TextLine& line : module.original_) module.original_text_.push_back(codepage.Decode(line.bytes));

  const std::vector<QString>& lines = module.original_text_;
  const auto count = qsizetype(lines.size());
  qsizetype i = 0;
  const auto take_preamble = [&] {
    module.preamble_.push_back({lines[std::size_t(i)], i});
    ++i;
  };
  if (kind != ModuleKind::Standard && i < count && StartsWithWord(lines[0], u"VERSION")) take_preamble();
  if (kind == ModuleKind::Class && i < count &&
      lines[std::size_t(i)].trimmed().compare(u"BEGIN", Qt::CaseInsensitive) == 0) {
    take_preamble();
    while (i < count && lines[std::size_t(i)].trimmed().compare(u"END", Qt::CaseInsensitive) != 0) take_preamble();
    if (i == count) Damaged(file_name, QStringLiteral("the class block has no END"));
    take_preamble();
  }
  if (HasDesigner(kind)) {
    while (i < count && !StartsWithWord(QStringView(lines[std::size_t(i)]).trimmed(), u"Begin")) {
      const QStringView line = QStringView(lines[std::size_t(i)]).trimmed();
      if (!line.isEmpty() && !StartsWithWord(line, u"Object")) {
        Damaged(file_name, QStringLiteral("line %1: expected the designer's Begin").arg(i + 1));
      }
      take_preamble();
    }
    if (i == count) Damaged(file_name, QStringLiteral("no designer block"));
    module.designer_first_ = i;
    module.designer_ = Designer::Parse(lines, i, file_name);
    i = module.designer_->EndLine();
    module.designer_end_ = i;
    if (kind == ModuleKind::Form &&
        module.designer_->Root().ClassName().compare(u"VB.MDIForm", Qt::CaseInsensitive) == 0) {
      module.kind_ = ModuleKind::MdiForm;
    }
  }
  for (; i < count; ++i) {
    const auto parts = SplitAttribute(lines[std::size_t(i)]);
    if (!parts || parts->first.contains(u'.')) break;
    const ModuleAttribute attribute{parts->first, parts->second};
    module.attributes_.push_back(attribute);
    module.attributes_as_read_.push_back(attribute);
    module.attribute_sources_.push_back(i);
  }
  if (!module.FindAttribute(QStringLiteral("VB_Name"))) Damaged(file_name, QStringLiteral("no VB_Name attribute"));
  module.code_.reserve(std::size_t(count - i));
  for (; i < count; ++i) module.code_.push_back({lines[std::size_t(i)], IsAttributeLine(lines[std::size_t(i)]), i});
  return module;
}

ModuleFile ModuleFile::Create(ModuleKind kind, const QString& name, const Codepage& codepage,
                              const QString& file_name) {
  ModuleFile module;
  module.kind_ = kind;
  module.codepage_ = codepage;
  module.file_name_ = file_name;
  const auto add = [&](const char* attribute, const QString& raw) {
    module.attributes_.push_back({QLatin1String(attribute), raw});
    module.attributes_as_read_.push_back({});
    module.attribute_sources_.push_back(-1);
  };
  const QString no = QStringLiteral("False");
  const QString yes = QStringLiteral("True");
  add("VB_Name", QuoteDesignerString(name));
  if (kind == ModuleKind::Standard) return module;
  if (kind == ModuleKind::Designer) {
    throw Error(ErrorNumber::InvalidProcedureCall, QStringLiteral("%1: a designer needs its library").arg(file_name));
  }
  if (kind == ModuleKind::Class) {
    for (const char* line :
         {"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "  Persistable = 0  'NotPersistable",
          "  DataBindingBehavior = 0  'vbNone", "  DataSourceBehavior  = 0  'vbNone",
          "  MTSTransactionMode  = 0  'NotAnMTSObject", "END"}) {
      module.preamble_.push_back({QLatin1String(line), -1});
    }
    add("VB_GlobalNameSpace", no);
    add("VB_Creatable", yes);
    add("VB_PredeclaredId", no);
    add("VB_Exposed", no);
    return module;
  }
  module.preamble_.push_back({QStringLiteral("VERSION 5.00"), -1});
  module.designer_ = Designer::Create(DesignerClass(kind), name);
  DesignerControl& root = module.designer_->Root();
  const bool form = kind == ModuleKind::Form || kind == ModuleKind::MdiForm;
  if (form) root.SetProperty(QStringLiteral("Caption"), QuoteDesignerString(name));
  root.SetProperty(QStringLiteral("ClientHeight"), QStringLiteral("3195"));
  root.SetProperty(QStringLiteral("ClientLeft"), form ? QStringLiteral("60") : QStringLiteral("0"));
  root.SetProperty(QStringLiteral("ClientTop"), form ? QStringLiteral("345") : QStringLiteral("0"));
  root.SetProperty(QStringLiteral("ClientWidth"), QStringLiteral("4680"));
  if (form) root.SetProperty(QStringLiteral("LinkTopic"), QuoteDesignerString(name));
  if (kind != ModuleKind::MdiForm) {
    root.SetProperty(QStringLiteral("ScaleHeight"), QStringLiteral("3195"));
    root.SetProperty(QStringLiteral("ScaleWidth"), QStringLiteral("4680"));
  }
  if (form) root.SetProperty(QStringLiteral("StartUpPosition"), QStringLiteral("3  'Windows Default"));
  add("VB_GlobalNameSpace", no);
  add("VB_Creatable", form ? no : yes);
  add("VB_PredeclaredId", form ? yes : no);
  add("VB_Exposed", no);
  return module;
}

QString ModuleFile::Name() const {
  const ModuleAttribute* name = FindAttribute(QStringLiteral("VB_Name"));
  return name ? name->Value() : QString();
}

void ModuleFile::SetName(const QString& name) {
  SetAttribute(QStringLiteral("VB_Name"), QuoteDesignerString(name));
  if (designer_) designer_->Root().SetName(name);
}

const ModuleAttribute* ModuleFile::FindAttribute(const QString& name) const {
  for (const ModuleAttribute& attribute : attributes_) {
    if (attribute.name.compare(name, Qt::CaseInsensitive) == 0) return &attribute;
  }
  return nullptr;
}

QStringList ModuleFile::AttributeValues(const QString& name) const {
  QStringList values;
  for (const ModuleAttribute& attribute : attributes_) {
    if (attribute.name.compare(name, Qt::CaseInsensitive) == 0) values << attribute.raw;
  }
  return values;
}

void ModuleFile::SetAttribute(const QString& name, const QString& raw) {
  for (ModuleAttribute& attribute : attributes_) {
    if (attribute.name.compare(name, Qt::CaseInsensitive) == 0) {
      attribute.raw = raw;
      return;
    }
  }
  attributes_.push_back({name, raw});
  attributes_as_read_.push_back({});
  attribute_sources_.push_back(-1);
}

std::vector<std::pair<QString, QString>> ModuleFile::ClassProperties() const {
  std::vector<std::pair<QString, QString>> properties;
  if (kind_ != ModuleKind::Class) return properties;
  for (const HeaderLine& line : preamble_) {
    const qsizetype equals = line.text.indexOf(u'=');
    if (equals > 0) properties.emplace_back(line.text.left(equals).trimmed(), line.text.mid(equals + 1).trimmed());
  }
  return properties;
}

QStringList ModuleFile::ObjectLines() const {
  QStringList objects;
  for (const HeaderLine& line : preamble_) {
    const QString trimmed = line.text.trimmed();
    if (StartsWithWord(trimmed, u"Object") && trimmed.contains(u'=')) objects << trimmed.section(u'=', 1).trimmed();
  }
  return objects;
}

QStringList ModuleFile::VisibleLines() const {
  QStringList visible;
  visible.reserve(qsizetype(code_.size()));
  for (const CodeLine& line : code_) {
    if (!line.hidden) visible << line.text;
  }
  return visible;
}

void ModuleFile::Emit(LineWriter& writer, qsizetype source, const QString& text) const {
  if (source >= 0 && source < qsizetype(original_.size()) && original_text_[std::size_t(source)] == text) {
    writer.Keep(original_[std::size_t(source)]);
  } else {
    writer.Write(text);
  }
}

QByteArray ModuleFile::Serialize() const {
  LineWriter writer(codepage_, dominant_, final_newline_, file_name_);
  for (const HeaderLine& line : preamble_) Emit(writer, line.source, line.text);
  if (designer_) {
    if (!designer_->Changed()) {
      for (qsizetype i = designer_first_; i < designer_end_; ++i) writer.Keep(original_[std::size_t(i)]);
    } else {
      for (const Designer::Line& line : designer_->Render()) {
        if (line.source >= 0) {
          writer.Keep(original_[std::size_t(line.source)]);
        } else {
          writer.Write(line.text);
        }
      }
    }
  }
  for (std::size_t i = 0; i < attributes_.size(); ++i) {
    const ModuleAttribute& attribute = attributes_[i];
    const ModuleAttribute& as_read = attributes_as_read_[i];
    const bool untouched = attribute_sources_[i] >= 0 && attribute.name == as_read.name && attribute.raw == as_read.raw;
    if (untouched) {
      writer.Keep(original_[std::size_t(attribute_sources_[i])]);
    } else {
      writer.Write(QString(QStringLiteral("Attribute ") + attribute.name + QStringLiteral(" = ") + attribute.raw));
    }
  }
  for (const CodeLine& line : code_) Emit(writer, line.source, line.text);
  return writer.Finish();
}

}  // namespace vb
