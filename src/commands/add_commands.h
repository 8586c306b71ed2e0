#pragma once
/// The Add commands: a new component of a kind, one made from a template of the IDE's template folder, an existing
/// file, an ActiveX designer from the IDE's Project menu, and a resource file, all into the IDE's active project.

#include <QIcon>
#include <QString>
#include <functional>
#include <optional>

#include "core/tool_table.h"
#include "platform/ide/kinds.h"

namespace core {
class Connect;
}
namespace ide {
class Component;
}
class QWidget;

namespace commands {

/// What an Add command passes on: the component's type, its template folder (a sub-folder of the IDE's template
/// folder), the extension, the kind the picker names, the filter of the file dialog and the title of its errors.
struct AddRow {
  ide::ComponentType type;
  QString folder;
  QString extension;
  QString kind;
  QString filter;
  QString title;
};

/// The row of tools 33 to 38 and 40; none for any other tool.
std::optional<AddRow> AddRowOf(core::Tool tool);
AddRow FormRow();
AddRow ResourceRow();

/// The sub-folder of `root` whose name matches `folder` without regard to case, as the IDE's own file system
/// matched it; empty when there is none.
QString FindTemplateFolder(const QString& root, const QString& folder);

class AddCommands {
 public:
  /// `window` owns the template picker.
  explicit AddCommands(core::Connect& connect, QWidget* window = nullptr);
  /// The picture the template picker shows beside the templates of a kind.
  void SetKindIcon(std::function<QIcon(ide::ComponentType)> icon) { kind_icon_ = std::move(icon); }

  /// Where a component comes from; the value is the sub-item that the Add menus hand on.
  enum class AddFrom : int { New = 0, Template = 1, File = 2 };
  /// The source that sub-item `n` names; none for another number.
  static std::optional<AddFrom> AddFromOf(int n);
  /// Adds a component to the active project; no active project adds nothing. The component added, or null.
  ide::Component* AddComponent(AddFrom from, const AddRow& row);
  /// The menu of the IDE whose item AddDesigner runs.
  enum class DesignerMenu : int { MoreDesigners = 1, Project = 2 };
  /// The designer of the Project menu's item "Add " + `caption` or of its "More ActiveX Designers" menu's item
  /// `caption`; a beep when the Project menu has no "More ActiveX Designers" menu.
  void AddDesigner(const QString& caption, DesignerMenu menu);
  /// Through the resource editor's own command when that add-in is there, else a new resource file.
  void AddResourceFile();

 private:
  /// The chosen template's full path; empty when none was chosen.
  QString PickTemplate(const AddRow& row);

  core::Connect& connect_;
  QWidget* window_;
  std::function<QIcon(ide::ComponentType)> kind_icon_;
};

}  // namespace commands
