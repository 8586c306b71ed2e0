#pragma once
/// The workbench's items on the model's "Menu Bar" and "Standard" bars, with the IDE's captions, and the actions they
/// run. The items live in the object model, so that an add-in finds and runs them by caption without any widget;
/// the captions that name the selection follow it.

#include <QObject>
#include <functional>
#include <map>

#include "host/workbench.h"
#include "platform/ide/command_bars.h"

namespace host {

/// The workbench's own commands; the menus and toolbar are tables of them.
enum class Command {
  NewProject,
  OpenProject,
  AddProject,
  RemoveProject,
  SaveProject,
  SaveProjectAs,
  SaveComponent,
  SaveComponentAs,
  MakeProject,
  Exit,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  ViewCode,
  ViewObject,
  ProjectExplorer,
  PropertiesWindow,
  AddForm,
  AddMdiForm,
  AddModule,
  AddClassModule,
  AddUserControl,
  AddPropertyPage,
  AddUserDocument,
  AddDesigner,
  AddFile,
  RemoveComponent,
  References,
  Components,
  ProjectProperties,
  Start,
  SourceControl,
  WorkbenchOptions,
  AddinManager,
  Cascade,
  TileHorizontally,
  TileVertically,
  HelpContents,
  HelpOnWindow,
  About,
};

/// The program id of the source-control add-in, which this workbench knows but does not have.
inline constexpr char kSourceControlAddin[] = "vbscc";
inline constexpr char kResourceEditorAddin[] = "ResEdit.Connect";
inline constexpr char kMoreDesignersTag[] = "More ActiveX Desi&gners...";

class IdeMenus : public QObject {
  Q_OBJECT
 public:
  /// Fills the model's bars and registers the absent add-ins.
  explicit IdeMenus(Workbench& workbench);

  /// The item that runs a command on the "Menu Bar" (the first one found).
  ide::CommandBarControl* Item(Command command) const;
  /// The command of an item; none for items of others.
  std::optional<Command> CommandOf(const ide::CommandBarControl* control) const;
  /// Sets what a command does when the window owns it (exit, cut, views); replaces the default.
  void SetHandler(Command command, std::function<void()> handler);
  /// Captions and enabled states after the selection or the projects changed.
  void Refresh();

 private:
  void Build();
  void Bind(ide::CommandBarControl* control, Command command);
  void Run(Command command);
  void RunDefault(Command command);

  Workbench& workbench_;
  ide::Vbe& vbe_;
  std::multimap<Command, ide::CommandBarControl*> items_;
  std::map<const ide::CommandBarControl*, Command> commands_;
  std::map<Command, std::function<void()>> handlers_;
};

}  // namespace host
