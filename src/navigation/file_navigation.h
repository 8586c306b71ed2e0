#pragma once
/// The clicks on files, IDE windows and projects: a component's source file opens in its code window, the project
/// file and plain files in the external editor, a resource file in the resource editor and a document with the
/// desktop's program for it; a window node shows or hides its window; a click in a project that is not the active
/// one brings that project forward.

#include "navigation/click_context.h"

namespace navigation {

class FileNavigation {
 public:
  explicit FileNavigation(ClickContext& context) : context_(context) {}

  ClickEnd File(const controls::NodeHandle& node);
  ClickEnd Window(const controls::NodeHandle& node);
  ClickEnd Project(const controls::NodeHandle& node);
  /// A related document with its program, a resource file in the resource editor.
  void OpenComponentFile(ide::Component& component);
  /// Focuses a visible window of the project, else shows the code of its first component that has code.
  void FindIdeWindow(ide::Project& project);

  /// The external editor's program and arguments for a file: the setting's program and its own arguments, then
  /// the file's absolute path as one argument. Empty when the setting names no program.
  static QStringList EditorCommand(const QString& editor_setting, const QString& path);

 private:
  /// Starts the external editor; "Cannot execute " and the command when it does not start.
  ClickEnd StartEditor(const QString& path);
  void OpenDocument(const QString& path);
  void ResourceEditor();

  ClickContext& context_;
};

}  // namespace navigation
