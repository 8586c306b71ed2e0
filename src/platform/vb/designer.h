#pragma once
/// The designer block of a form, user control, property page, user document or designer file: the `Begin ... End`
/// tree of controls with their properties. Edits mark the control they touch; writing back keeps every untouched
/// control's lines byte for byte and lays out touched ones as the IDE does.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

namespace vb {

/// A property value decoded from its text.
struct DesignerValue {
  enum class Kind {
    Integer,       // 45, -1  'True, &H8000000F& (signed as Basic reads the literal: -2147483633)
    Number,        // 8.25, 1e-4
    String,        // "Say ""hi""" gives Say "hi"
    FrxReference,  // "Till.frx":01A4, or $"Till.frx":0000 for a long string
    Shortcut,      // ^S, {F5}, +{F2}, %{BKSP}
    Other,         // anything else, kept as text
  };
  Kind kind = Kind::Other;
  qint64 integer = 0;
  double number = 0;  // also set for integers
  QString text;       // the string, the companion file's name, the shortcut or the raw text
  QString comment;    // the name after a number: "Fixed Dialog" in `3  'Fixed Dialog`
  quint32 offset = 0;
  bool long_string = false;
};

DesignerValue DecodeDesignerValue(QStringView raw);
/// The text as a designer string: in quotes, with a quote doubled.
QString QuoteDesignerString(QStringView text);

struct DesignerProperty {
  QString key;  // "Caption", "Tab(0).Control(1)"; for a group, its name ("Font")
  QString raw;  // the value as written after the `=`: `"Say ""hi"""`, `3  'Fixed Dialog`
  bool is_group = false;
  QString guid;                         // of a group; may be empty
  std::vector<DesignerProperty> items;  // of a group, in order; may hold groups
  DesignerValue Value() const { return DecodeDesignerValue(raw); }
};

class Designer;

/// One `Begin <class> <name> ... End` block: a control, a menu, or the root form itself.
class DesignerControl {
 public:
  const QString& ClassName() const { return class_name_; }
  const QString& Name() const { return name_; }
  /// The element of a control array; the Index of a property group does not count.
  std::optional<int> Index() const;
  bool IsMenu() const { return class_name_.compare(u"VB.Menu", Qt::CaseInsensitive) == 0; }

  /// The control's own properties and groups in file order (children are not among them).
  const std::vector<DesignerProperty>& Properties() const { return properties_; }
  /// A property (not a group) of the control by key in any case, or a group's by "Font.Size".
  const DesignerProperty* FindProperty(const QString& key) const;
  /// Sets the raw value text of a property (use QuoteDesignerString for strings), also one in a group by
  /// "Font.Size"; a property that is absent is added after the control's others.
  void SetProperty(const QString& key, const QString& raw);
  bool RemoveProperty(const QString& key);
  void SetName(const QString& name);

  DesignerControl* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<DesignerControl>>& Children() const { return children_; }
  /// Whether this control's own lines will be laid out anew on saving.
  bool Changed() const { return changed_; }

 private:
  friend class Designer;
  // A control's source, in order: its own lines, and where each child's block came.
  struct Slot {
    qsizetype line = -1;
    DesignerControl* child = nullptr;
  };

  QString class_name_;
  QString name_;
  std::vector<DesignerProperty> properties_;
  std::vector<std::unique_ptr<DesignerControl>> children_;
  DesignerControl* parent_ = nullptr;
  std::vector<Slot> slots_;  // empty for a new control
  qsizetype end_line_ = -1;
  bool changed_ = false;
};

class Designer {
 public:
  /// A line of the written block: kept from the source (its index in the lines given to Parse) or new text.
  struct Line {
    qsizetype source = -1;
    QString text;
  };

  /// Parses the block that starts with the `Begin` line at `lines[first]`. Unclosed, malformed or absurdly deep
  /// blocks are BadFileFormat errors naming the file and the line.
  static Designer Parse(const std::vector<QString>& lines, qsizetype first, const QString& file_name);
  /// A new block holding only a root of that class and name.
  static Designer Create(const QString& class_name, const QString& name);

  /// The line after the block's last `End` in the lines given to Parse.
  qsizetype EndLine() const { return end_line_; }
  DesignerControl& Root() { return *root_; }
  const DesignerControl& Root() const { return *root_; }
  /// Every control, the root first, in file order.
  std::vector<DesignerControl*> AllControls() const;
  /// The control of that name (any case) and, for an array element, index.
  DesignerControl* Find(const QString& name, std::optional<int> index = std::nullopt) const;

  /// Adds a control as the last child of `parent`, named `base_name` and the lowest number that no control has.
  DesignerControl& AddControl(DesignerControl& parent, const QString& class_name, const QString& base_name);
  /// Removes a control and its children. The root cannot be removed (InvalidProcedureCall).
  void RemoveControl(DesignerControl& control);

  bool Changed() const;
  std::vector<Line> Render() const;

 private:
  void RenderControl(const DesignerControl& control, int depth, std::vector<Line>& out) const;

  std::unique_ptr<DesignerControl> root_;
  qsizetype end_line_ = 0;
  bool structure_changed_ = false;
};

}  // namespace vb
