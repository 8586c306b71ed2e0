#pragma once
/// The commands that the IDE's own menus already do (save, remove, properties, the add-in manager, source control,
/// start), run through those menus by their captions for the node they were asked for, and the commands that act
/// on the IDE's windows and projects through the object model: arranging and closing windows, the start project.

#include <QString>
#include <functional>

#include "platform/controls/tree_model.h"

namespace core {
class Connect;
}
namespace ide {
class Component;
class Project;
}  // namespace ide

namespace commands {

/// What a node asks Save, Save As and Remove to work on.
struct SaveTarget {
  enum class Kind { None, Project, References, Reference, Component } kind = Kind::None;
  ide::Project* project = nullptr;
  ide::Component* component = nullptr;
};

/// The name a component's file goes by: its file's name, or its own name while it is unsaved.
QString ComponentFileName(const ide::Component& component);
SaveTarget SaveTargetOf(const controls::NodeHandle& node);

class IdeCommands {
 public:
  explicit IdeCommands(core::Connect& connect);

  /// Makes the node's project the start project and marks it bold among its siblings; nothing for a node that
  /// names no open project.
  void SetAsStartup(const controls::NodeHandle& node);
  void ShowProjectProperties();
  void ShowAddinManager();
  void RunAddinMenuItem(const QString& caption);
  void RunSourceControl(const QString& caption);
  /// Save and Save As of the node's project, reference list or component; the IDE is pointed at it first, so that
  /// its own menu acts on that item and no other.
  void SaveCurrent(const controls::NodeHandle& node);
  void SaveCurrentAs(const controls::NodeHandle& node);
  /// Removes the node's project, or its component; a reference goes through the IDE's references dialog. True when
  /// the item is gone afterwards.
  bool RemoveCurrent(const controls::NodeHandle& node);
  /// What ArrangeAllWindows does to every code and designer window.
  enum class Arrangement : int { Minimize = 1, Restore = 2, Close = 3 };
  /// Minimises, restores or closes every code and designer window. The number of windows acted on.
  int ArrangeAllWindows(Arrangement arrangement);
  bool WindowsMinimized() const { return windows_minimized_; }
  /// Closes the code and designer windows of the project whose name the node's tag holds (the whole name, not
  /// one that merely begins alike). The number closed.
  int CloseNodeCodeWindows(const controls::NodeHandle& node);
  /// Whether the source-control add-in is connected while option 52 asks to follow it.
  bool CheckSourceControlAddin(bool enabled_by_option) const;
  /// Whether any open project is under source control: its project file, or one of its components' files, is marked
  /// read-only, as a checked-in file stays until it is checked out. The IDE's order; the first one found decides.
  bool AnyUnderSourceControl() const;
  /// Start with a full compile, of the component selected in the IDE.
  void Start();

 private:
  void PointAt(const SaveTarget& target);

  core::Connect& connect_;
  bool windows_minimized_ = false;
};

}  // namespace commands
