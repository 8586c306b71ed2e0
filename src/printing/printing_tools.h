#pragma once
/// The printing commands of the main window in one object, for the window's owner to hold and the command table to
/// call: it keeps the print tags, follows the projects that leave, and lends each command what it needs. Every
/// command guards itself: an error ends it with the command's message, never past the event loop.

#include <QObject>

#include "core/options_dialog.h"
#include "printing/print_commands.h"
#include "printing/print_tags.h"

namespace tree {
class CodeLocator;
class MainTree;
}  // namespace tree

namespace printing {

class PrintingTools : public QObject {
  Q_OBJECT
 public:
  /// Everything is lent and must outlive the tools; `parent` owns the preview.
  PrintingTools(ide::Vbe& vbe, tree::MainTree& tree, const tree::CodeLocator& locator, const core::Settings& settings,
                controls::Prompts& prompts, controls::Printer& printer, QWidget* parent);

  PrintTags& Tags() { return tags_; }

  /// Print (tool 102).
  PrintOutcome PrintProject();
  /// Print Report... (tool 25).
  PrintOutcome PrintTreeReport();
  /// Print Code... (tool 24) and Copy Code (tool 26); `from_code_window` when the code window's bar gave them.
  /// They act on `node`, the node whose popup gave the command; on the selected node when it is empty.
  PrintOutcome PrintCode(bool from_code_window, const controls::NodeHandle& node = {});
  bool CopyCode(bool from_code_window, const controls::NodeHandle& node = {});
  /// Tag Method, Tag All in Folder, Tag All in Component, Tag All in Project (tools 91 to 94) on `node` (the selected
  /// node when empty), and Clear All Tags (tool 200).
  bool TagMethod(const controls::NodeHandle& node = {});
  bool TagFolder(const controls::NodeHandle& node = {});
  bool TagComponent(const controls::NodeHandle& node = {});
  bool TagProject(const controls::NodeHandle& node = {});
  void ClearTags();
  /// Whether a tag command applies to the selected node, for the command masks.
  bool CanTagMethod() const;
  bool CanTagFolder() const;
  bool CanTagComponent() const;
  bool CanTagProject() const;

  /// The report panel for the options dialog's Reports page.
  core::OptionsPage ReportsOptionsPage();

 private:
  PrintServices Services() const;
  controls::NodeHandle Selected() const;
  template <typename F>
  auto Guarded(const QString& title, F&& run, decltype(run()) failed);

  ide::Vbe& vbe_;
  tree::MainTree& tree_;
  const tree::CodeLocator& locator_;
  const core::Settings& settings_;
  controls::Prompts& prompts_;
  controls::Printer& printer_;
  QWidget* parent_;
  PrintTags tags_;
};

}  // namespace printing
