#pragma once
/// A component's designer as the object model offers it: the controls on the form (menus among them), their
/// containers and properties, which are selected, and adding and removing controls. The controls live in the
/// component's designer block, which is written back with every untouched control as it was.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ide/kinds.h"
#include "platform/vb/designer.h"

namespace ide {

class Component;
class Designer;

/// A property of a control as the Properties collection gives it.
struct ControlProperty {
  QString name;
  QString value;  // decoded: a string without quotes, a number as written, a shortcut as stored
  QString raw;    // as stored in the designer block
  /// Indexed properties (`List(0)`, `TabCaption(1)`) count their indices; plain ones have none.
  int num_indices = 0;
  /// The property holds an object (a font, a picture): stored as a `BeginProperty` group or beside the form.
  bool is_object = false;
};

class Control : public QObject {
  Q_OBJECT
 public:
  Control(Designer* designer, vb::DesignerControl* source);

  Designer* Parent() const { return designer_; }
  QString Name() const;
  /// Error 5 when the name is no identifier or is taken by a control that is no element of the same array.
  void Rename(const QString& name);
  /// "CommandButton" for "VB.CommandButton", "TreeView" for "MSComctlLib.TreeView".
  QString ClassName() const;
  /// The class as stored: "VB.CommandButton".
  QString ProgId() const;
  std::optional<int> Index() const;
  ControlType Type() const;
  bool IsMenu() const;
  /// The control that holds this one; none when the form holds it.
  Control* Container() const;
  /// The controls directly inside this one.
  std::vector<Control*> ContainedControls() const;

  std::vector<ControlProperty> Properties() const;
  std::optional<ControlProperty> FindProperty(const QString& name) const;
  /// Sets a property from its value (strings are quoted as the file needs) and marks the component changed.
  void SetProperty(const QString& name, const QString& value);

  bool InSelection() const;
  vb::DesignerControl* Source() const { return source_; }

 private:
  Designer* designer_;
  vb::DesignerControl* source_;
};

class Designer : public QObject {
  Q_OBJECT
 public:
  Designer(Component* component, vb::Designer* block);
  ~Designer() override;

  Component* GetComponent() const { return component_; }
  /// The form itself: its class, name and properties (Caption, size, ...).
  const vb::DesignerControl& Root() const { return block_->Root(); }
  QString RootProperty(const QString& name) const;
  void SetRootProperty(const QString& name, const QString& value);

  /// Every control in file order, menus included, the form itself not.
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  /// The control of that name and, for an array element, index; none when absent.
  Control* FindControl(const QString& name, std::optional<int> index = std::nullopt) const;
  /// Error 9 when absent.
  Control& ControlNamed(const QString& name) const;
  /// The controls that the form holds directly.
  std::vector<Control*> ContainedControls() const;

  std::vector<Control*> SelectedControls() const;
  void Select(Control* control, bool add_to_selection = false);
  void ClearSelection();
  /// Takes the control out of the selection, leaving the others.
  void Deselect(Control* control);

  /// A new control of the class (a prog id such as "VB.CommandButton") in the container (the form when none),
  /// named as the IDE names new controls.
  Control* AddControl(const QString& prog_id, Control* container = nullptr);
  /// Removes the control and those it contains.
  void RemoveControl(Control* control);

  /// Called by controls when one of them changed.
  void ControlChanged(Control* control);
  void ControlRenamed(Control* control, const QString& old_name);
  Control* ControlOf(const vb::DesignerControl* source) const;

 Q_SIGNALS:
  void SelectionChanged();
  /// A control's properties, name or place changed, or controls came or went.
  void Changed();

 private:
  Component* component_;
  vb::Designer* block_;
  std::vector<std::unique_ptr<Control>> controls_;
  QHash<const vb::DesignerControl*, Control*> by_source_;
  std::vector<QPointer<Control>> selection_;
};

/// The name the IDE gives new controls of a class: "Command" for a CommandButton, "Text" for a TextBox.
QString BaseNameForClass(const QString& prog_id);

}  // namespace ide
