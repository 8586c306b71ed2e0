#pragma once
/// Source files of components (.bas .cls .frm .ctl .pag .dob .dsr) split into their header (version, class block,
/// control libraries, designer block, module attributes) and their code. The code is a sequence of lines, each either
/// visible or a hidden member `Attribute` line. Writing back keeps every untouched line's bytes and ending.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

#include "platform/vb/codepage.h"
#include "platform/vb/designer.h"
#include "platform/vb/file_io.h"
#include "platform/vb/text_lines.h"

namespace vb {

enum class ModuleKind { Standard, Class, Form, MdiForm, UserControl, PropertyPage, UserDocument, Designer };

/// The kind that a file's extension gives, in any letter case; .frm gives Form (the designer tells an MDI form).
std::optional<ModuleKind> ModuleKindOfPath(const QString& path);
/// Whether files of this kind carry a designer block (and a binary companion).
bool HasDesigner(ModuleKind kind);

/// `Attribute VB_Name = "modTax"` in the header: the name and the value as written.
struct ModuleAttribute {
  QString name;
  QString raw;  // `"modTax"`, `False`, `"Key" ,"Value"`
  /// A quoted value without its quotes (doubled quotes made single), anything else as written.
  QString Value() const;
};

/// A hidden line under a member's declaration: `Attribute Total.VB_Description = "Sum of the bill."`.
struct MemberAttribute {
  QString member;  // "Total"
  QString name;    // "VB_Description", "VB_ProcData.VB_Invoke_Property"
  QString raw;     // the value as written
  QString Value() const;
};

/// True for a line that the editor hides: `Attribute` in column 1.
bool IsAttributeLine(QStringView line);
/// The parts of a member attribute line; empty for another line or a module attribute (no member).
std::optional<MemberAttribute> ParseMemberAttribute(QStringView line);

struct CodeLine {
  QString text;  // without its ending
  bool hidden = false;
  /// The line of the file that it was read from, -1 for a new line. A line whose text is still the one read from
  /// there is written with that line's original bytes and ending.
  qsizetype source = -1;

  static CodeLine Visible(QString text) { return {std::move(text), false, -1}; }
  static CodeLine Hidden(QString text) { return {std::move(text), true, -1}; }
  std::optional<MemberAttribute> Attribute() const { return hidden ? ParseMemberAttribute(text) : std::nullopt; }
  friend bool operator==(const CodeLine&, const CodeLine&) = default;
};

class ModuleFile {
 public:
  /// Reads and parses a file; the kind comes from the extension. A missing, unreadable or damaged file is a vb::Error
  /// whose description names it.
  static ModuleFile Read(const QString& path, const Codepage& codepage);
  /// Damaged input (binary, truncated designer, no VB_Name, absurd nesting) is BadFileFormat naming the file.
  static ModuleFile Parse(const QByteArray& bytes, ModuleKind kind, const Codepage& codepage, const QString& file_name);
  /// A new component as the IDE would start it: its header with the name, and no code.
  static ModuleFile Create(ModuleKind kind, const QString& name, const Codepage& codepage, const QString& file_name);

  ModuleKind Kind() const { return kind_; }
  const QString& FileName() const { return file_name_; }
  /// The stamp of the file when Read read it (Absent for parsed and new modules).
  const FileStamp& Stamp() const { return stamp_; }
  void SetStamp(FileStamp stamp) { stamp_ = std::move(stamp); }

  /// VB_Name.
  QString Name() const;
  /// Changes VB_Name and, in a designer file, the root control's name.
  void SetName(const QString& name);
  const std::vector<ModuleAttribute>& Attributes() const { return attributes_; }
  /// The first attribute of that name (VB_Exposed...), in any case.
  const ModuleAttribute* FindAttribute(const QString& name) const;
  /// Every value of a repeated attribute (VB_Ext_KEY), as written.
  QStringList AttributeValues(const QString& name) const;
  /// Sets the raw value of the first attribute of that name, adding the line after the others when absent.
  void SetAttribute(const QString& name, const QString& raw);

  /// The `KEY = value` lines of a class's BEGIN ... END block (MultiUse, Persistable...), the value as written.
  std::vector<std::pair<QString, QString>> ClassProperties() const;
  /// `Object = "{GUID}#1.2#0"; "dials.ocx"` lines of a designer file, as written after the `=`.
  QStringList ObjectLines() const;

  /// The designer block of forms and their kin; null for modules and classes.
  const Designer* GetDesigner() const { return designer_ ? &*designer_ : nullptr; }
  Designer* GetDesigner() { return designer_ ? &*designer_ : nullptr; }

  const std::vector<CodeLine>& Code() const { return code_; }
  void SetCode(std::vector<CodeLine> code) { code_ = std::move(code); }
  /// The code as the editor shows it: hidden lines left out.
  QStringList VisibleLines() const;

  /// The whole file. The header is kept byte for byte unless the designer or an attribute changed; a character that
  /// the code page cannot hold is CannotEncode naming the file and the line.
  QByteArray Serialize() const;

 private:
  struct HeaderLine {
    QString text;
    qsizetype source = -1;
  };
  void Emit(LineWriter& writer, qsizetype source, const QString& text) const;

  ModuleKind kind_ = ModuleKind::Standard;
  Codepage codepage_;
  QString file_name_;
  FileStamp stamp_;
  std::vector<TextLine> original_;
  std::vector<QString> original_text_;
  LineEnding dominant_ = LineEnding::CrLf;
  bool final_newline_ = true;

  std::vector<HeaderLine> preamble_;  // VERSION, the class block and Object lines: everything before the designer
  std::optional<Designer> designer_;
  qsizetype designer_first_ = 0;  // the designer's lines in the source, to keep when it did not change
  qsizetype designer_end_ = 0;
  std::vector<ModuleAttribute> attributes_;
  std::vector<qsizetype> attribute_sources_;         // parallel to attributes_: the line read, or -1
  std::vector<ModuleAttribute> attributes_as_read_;  // parallel to attributes_: to tell an edited one
  std::vector<CodeLine> code_;
};

}  // namespace vb
