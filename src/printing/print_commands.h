#pragma once
/// The printing commands as the main window runs them: Print (the project report), Print Report... (the tree),
/// Print Code..., Copy Code and the five tag commands. Each takes what it needs; with the preview option on, a text
/// is shown first and printed from the preview, otherwise it goes to the printer dialog at once.

#include "core/settings.h"
#include "printing/document.h"
#include "printing/print_job.h"
#include "printing/print_tags.h"
#include "printing/project_report.h"

class QWidget;

namespace controls {
class Printer;
class Prompts;
class TreeModel;
}  // namespace controls
namespace ide {
class Vbe;
}
namespace tree {
class CodeLocator;
}

namespace printing {

/// What every printing command is lent.
struct PrintServices {
  ide::Vbe& vbe;
  const core::Settings& settings;
  controls::Prompts& prompts;
  controls::Printer& printer;
  /// The window that owns the preview.
  QWidget* parent = nullptr;
};

/// A finished text through the preview's general mode: shown first with option 20, else printed at once.
PrintOutcome PrintText(const PrintServices& services, const Document& document, const QString& title);

/// Print (tool 102): the report of every open project. A project never saved is told once and left out; the tags
/// are cleared afterwards only when something was printed and "Clear Tags After Printing" is on.
PrintOutcome PrintProject(const PrintServices& services, PrintTags& tags, const ReportPictures& pictures = {});

/// Print Report... (tool 25): the tree's text at the depth of the Reports page.
PrintOutcome PrintTreeReport(const PrintServices& services, const controls::TreeModel& nodes);

/// Print Code... (tool 24): the selected member's procedure, or the one at the active pane's cursor when the command
/// comes from the code window or nothing is selected. Cancelled, and nothing asked, when there is no procedure.
PrintOutcome PrintCode(const PrintServices& services, const tree::CodeLocator& locator,
                       const controls::NodeHandle& selected, bool from_code_window);

/// Copy Code (tool 26): the same procedure to the clipboard as plain text; the clipboard is left as it was when
/// there is none. True when something was copied.
bool CopyCode(const tree::CodeLocator& locator, const controls::NodeHandle& selected, bool from_code_window);

}  // namespace printing
