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

  /// 0 a new component, 1 from a template, 2 an existing file; any other mode and no active project add nothing.
  /// The component added, or null.
  ide::Component* AddComponent(int mode, const AddRow& row);
  /// The designer of the Project menu's item "Add " + `caption` (mode 2) or of its "More ActiveX Designers" menu
  /// (mode 1); a beep when the menu has none.
  void AddDesigner(const QString& caption, int mode);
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
