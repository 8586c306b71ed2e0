#pragma once
/// Project (.vbp) and group (.vbg) files: typed access to what they list, small edits, and writing back in which every
/// line that was not edited keeps its bytes. Keys and sections that nobody here knows are kept as they are.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/vb/codepage.h"
#include "platform/vb/text_lines.h"

namespace vb {

/// The lines of a `key=value` file with optional `[section]` headers, each remembering the bytes it was read from.
/// Project and group files are built on it; keys and section names compare in any letter case.
class KeyValueText {
 public:
  KeyValueText() = default;
  /// A file that holds a NUL byte is not text: BadFileFormat, naming the file.
  KeyValueText(const QByteArray& bytes, Codepage codepage, QString file_name);

  const QString& FileName() const { return file_name_; }
  const Codepage& CodePage() const { return codepage_; }
  qsizetype LineCount() const { return qsizetype(lines_.size()); }
  const QString& LineText(qsizetype index) const { return lines_[std::size_t(index)].text; }

  /// Indexes of the `key=value` lines of a section, in order; the empty name is the part before any header.
  std::vector<qsizetype> KeyLines(const QString& section) const;
  /// The key and the value (as written, quotes and all) of a line; empty key when the line has no `=`.
  static std::pair<QString, QString> KeyAndValue(const QString& line);
  std::optional<qsizetype> FindKey(const QString& section, const QString& key) const;
  QStringList Sections() const;

  void SetLine(qsizetype index, QString text);
  void InsertLine(qsizetype index, QString text);
  void RemoveLine(qsizetype index);
  /// Where a new key of the section goes: after its last key line; a missing section is started at the end.
  qsizetype InsertionPoint(const QString& section);

  /// Every untouched line as it was read; edited and new lines through the code page (CannotEncode names the line).
  QByteArray Serialize() const;

 private:
  struct Line {
    QString text;
    qsizetype source = -1;  // index into original_, or -1 for a new line
  };
  std::optional<qsizetype> SectionHeader(const QString& section) const;
  qsizetype SectionEnd(qsizetype header) const;

  Codepage codepage_;
  QString file_name_;
  std::vector<TextLine> original_;
  std::vector<QString> original_text_;
  std::vector<Line> lines_;
  // The lines that are section headers, in order: a property is found without reading the whole file again.
  std::vector<qsizetype> headers_;
  LineEnding dominant_ = LineEnding::CrLf;
  bool final_newline_ = true;
};

/// What a project lists besides references, in the key that lists it.
enum class ComponentKind {
  Module,
  Class,
  Form,
  UserControl,
  PropertyPage,
  Designer,
  UserDocument,
  RelatedDoc,
  ResFile
};

/// "Module", "Class", "Form", "UserControl", "PropertyPage", "Designer", "UserDocument", "RelatedDoc", "ResFile32".
QString ComponentKey(ComponentKind kind);
std::optional<ComponentKind> ComponentKindOfKey(const QString& key);

struct ProjectComponent {
  ComponentKind kind = ComponentKind::Module;
  /// Only modules and classes carry their name in the project (`Module=modTax; src\Tax.bas`); for the others the
  /// file's VB_Name tells, and this is empty.
  QString name;
  QString path;  // as stored: relative, backslashes
  friend bool operator==(const ProjectComponent&, const ProjectComponent&) = default;
};

/// A `Reference=` value: a type library, `*\G{GUID}#2.b#0#path#Description` with a hexadecimal version, or another
/// project, `*\A` and its path. The path of a type library is only a hint.
struct ProjectReference {
  bool is_project = false;
  QString guid;  // with braces
  int major = 0;
  int minor = 0;
  QString lcid = QStringLiteral("0");
  QString path;
  QString description;

  static std::optional<ProjectReference> FromValue(const QString& value);
  QString ToValue() const;
  friend bool operator==(const ProjectReference&, const ProjectReference&) = default;
};

/// An `Object=` value: a control library, `{GUID}#1.2#0; dials.ocx`, or a control project, `*\A..\lib\Gauges.vbp`.
struct ProjectObject {
  bool is_project = false;
  QString guid;
  QString version;  // as written, "1.2"
  QString lcid;
  QString file;  // the .ocx name, or the project's path

  static std::optional<ProjectObject> FromValue(const QString& value);
  QString ToValue() const;
  friend bool operator==(const ProjectObject&, const ProjectObject&) = default;
};

/// A .vbp file. The part before any section holds the project's keys; `[section]` blocks after it hold values that
/// add-ins store (`WriteProperty`) and settings of other tools.
class ProjectFile {
 public:
  /// An empty project with no lines; `file_name` names it in errors.
  explicit ProjectFile(QString file_name = {}, Codepage codepage = {});
  /// Never fails on text; a NUL byte (a binary file) is BadFileFormat naming the file.
  static ProjectFile Parse(const QByteArray& bytes, const Codepage& codepage, const QString& file_name);
  QByteArray Serialize() const { return text_.Serialize(); }

  /// The first value of a key in the project part, without its quotes; empty when absent.
  std::optional<QString> Value(const QString& key) const;
  /// Every value of a repeated key, in order, unquoted.
  QStringList Values(const QString& key) const;
  /// Changes the first line of the key, keeping whether it was quoted; a new key is added after the project's last
  /// line, quoted when it is one of the keys that are written quoted.
  void SetValue(const QString& key, const QString& value);

  QString Type() const { return Value(QStringLiteral("Type")).value_or(QString()); }
  QString Name() const { return Value(QStringLiteral("Name")).value_or(QString()); }
  QString Startup() const { return Value(QStringLiteral("Startup")).value_or(QString()); }
  QString Title() const { return Value(QStringLiteral("Title")).value_or(QString()); }
  QString Description() const { return Value(QStringLiteral("Description")).value_or(QString()); }
  QString HelpFile() const { return Value(QStringLiteral("HelpFile")).value_or(QString()); }
  QString ExeName32() const { return Value(QStringLiteral("ExeName32")).value_or(QString()); }
  QString CondComp() const { return Value(QStringLiteral("CondComp")).value_or(QString()); }
  /// A bare number such as MajorVer, MinorVer, RevisionVer; empty when absent or not a number.
  std::optional<int> Number(const QString& key) const;

  /// Modules, classes, forms, user controls, property pages, designers, user documents, related documents and the
  /// resource file, in file order.
  std::vector<ProjectComponent> Components() const;
  /// Added after the last component line (or at the end of the project part).
  void AddComponent(const ProjectComponent& component);
  /// Removes the line that lists this path (matched in any case and either slash); false when none does.
  bool RemoveComponent(const QString& path);
  /// Renames the module or class listed by that name; false when none is.
  bool RenameComponent(const QString& old_name, const QString& new_name);
  /// Points the entry of `old_path` at `new_path` (for "save as"); false when no entry lists it.
  bool SetComponentPath(const QString& old_path, const QString& new_path);

  /// References that parse; a damaged value is skipped here and kept in the file.
  std::vector<ProjectReference> References() const;
  /// After the last reference line, or where the first would go (after `Type`).
  void AddReference(const ProjectReference& reference);
  /// Removes the reference with that GUID (type library) or path (project); false when there is none.
  bool RemoveReference(const ProjectReference& reference);
  std::vector<ProjectObject> Objects() const;

  /// Section names in file order (not the project part).
  QStringList Sections() const { return text_.Sections(); }
  QStringList SectionKeys(const QString& section) const;
  /// A value stored with WriteProperty, given back exactly as it was written; empty when the key is absent.
  std::optional<QString> ReadProperty(const QString& section, const QString& key) const;
  /// Stores a value of any characters. A plain value (printable, no surrounding blanks, held by the code page) is
  /// written as it is; any other is written as `%%` and the value with its awkward characters as %XX of their UTF-8.
  /// Section and key names may not hold line breaks, a section name no `]` and a key no `=` (InvalidProcedureCall).
  void WriteProperty(const QString& section, const QString& key, const QString& value);
  bool RemoveProperty(const QString& section, const QString& key);

 private:
  std::vector<qsizetype> ComponentLines() const;

  KeyValueText text_;
};

/// A .vbg file: `VBGROUP 5.0`, then `Project=` and one `StartupProject=` line with paths relative to the group.
class GroupFile {
 public:
  struct Member {
    QString path;  // as stored
    bool startup = false;
    friend bool operator==(const Member&, const Member&) = default;
  };

  /// A new group holding only its first line.
  explicit GroupFile(QString file_name = {}, Codepage codepage = {});
  /// A file that does not start with `VBGROUP` is BadFileFormat, naming the file.
  static GroupFile Parse(const QByteArray& bytes, const Codepage& codepage, const QString& file_name);
  QByteArray Serialize() const { return text_.Serialize(); }

  std::vector<Member> Projects() const;
  void AddProject(const QString& path, bool startup = false);
  bool RemoveProject(const QString& path);
  /// Makes that project the startup one and the former one an ordinary member; false when it is not listed.
  bool SetStartupProject(const QString& path);

 private:
  KeyValueText text_;
};

}  // namespace vb
