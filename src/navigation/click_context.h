#pragma once
/// What the handlers of a click on the main tree share: the objects they work on, the way to start programs and
/// open documents, and the three small steps every one of them takes (whether to bring a component forward, the
/// Properties window, and putting the cursor into a pane).

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "branches/branch_builders.h"
#include "core/settings.h"
#include "platform/controls/prompts.h"
#include "platform/ide/vbe.h"
#include "platform/ide/window.h"
#include "tree/code_locator.h"
#include "tree/main_tree.h"

namespace navigation {

/// How a handler ends the click: recorded in the history, not recorded because it failed, or at once (nothing is
/// recorded, and the node does not count as the one clicked last).
enum class ClickEnd { Record, Failed, AtOnce };

struct ClickServices {
  ide::Vbe& vbe;
  tree::MainTree& tree;
  tree::CodeLocator& locator;
  branches::BranchBuilders& branches;
  const core::Settings& settings;
  controls::Prompts& prompts;
  /// Opens a document with the desktop's program for it, never running a program; the shell's number, above 32
  /// when the desktop took it (controls::Shell::OpenDocument).
  std::function<int(const QString& path)> open_document;
  /// Starts a program from an argument list, never through a shell; false when it could not start.
  std::function<bool(const QString& program, const QStringList& arguments)> start_program;
  /// Runs an item of the IDE's menu bar: the resource editor.
  std::function<void(const QString& menu, const QString& item)> run_ide_menu;
};

class ClickContext {
 public:
  explicit ClickContext(ClickServices services) : services_(std::move(services)) {}

  ClickServices& Services() { return services_; }
  bool On(core::Option option) const { return services_.settings.options[option]; }

  /// A single click brings the component forward with option 82; a double click also with option 83.
  bool ShowComponentOnClick() const;
  /// With option 77, shows or hides the IDE's Properties window.
  void ManagePropertiesWindow(bool show);
  /// Shows the pane when the click should, hides the Properties window, scrolls a full-module view to the line and
  /// puts the cursor at column 1 two lines below it, or on the line given.
  void ShowCodeAtLine(ide::CodePane& pane, int line, std::optional<int> cursor = {});
  /// ShowCodeAtLine for a procedure of the pane's module, from the line the locator finds for it, with the cursor
  /// where the locator puts it; a procedure that is gone leaves the view where it is and the cursor at the top.
  void ShowProcedure(ide::CodePane& pane, const QString& name, vb::ProcKind accessor);

  /// The click under way came from a double click.
  bool double_click = false;
  /// The click under way moved the selection by keyboard: it goes to code but writes nothing and starts nothing.
  bool keyboard = false;
  /// The node whose click last ended normally.
  controls::NodeHandle selected_node;

 private:
  ClickServices services_;
};

}  // namespace navigation
