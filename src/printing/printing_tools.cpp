#include "printing/printing_tools.h"

#include "platform/controls/prompts.h"
#include "platform/vb/error.h"
#include "printing/report_pictures.h"
#include "printing/reports_page.h"
#include "tree/main_tree.h"

namespace printing {

PrintingTools::PrintingTools(ide::Vbe& vbe, tree::MainTree& tree, const tree::CodeLocator& locator,
                             const core::Settings& settings, controls::Prompts& prompts, controls::Printer& printer,
                             QWidget* parent)
    : QObject(parent),
      vbe_(vbe),
      tree_(tree),
      locator_(locator),
      settings_(settings),
      prompts_(prompts),
      printer_(printer),
      parent_(parent),
      tags_(tree.Nodes()) {
  tags_.FollowProjects(vbe);
}

PrintServices PrintingTools::Services() const { return {vbe_, settings_, prompts_, printer_, parent_}; }

controls::NodeHandle PrintingTools::Selected() const { return tree_.Nodes().SelectedItem(); }

template <typename F>
auto PrintingTools::Guarded(const QString& title, F&& run, decltype(run()) failed) {
  try {
    return run();
  } catch (const vb::Error& error) {
    prompts_.Tell(
        QStringLiteral("Error: ") + QString::number(error.Code()) + QStringLiteral(" - ") + error.Description(),
        controls::Icon::Critical, title);
  } catch (const std::exception& error) {
    prompts_.Tell(QStringLiteral("Error: ") + QString::fromLocal8Bit(error.what()), controls::Icon::Critical, title);
  }
  return failed;
}

PrintOutcome PrintingTools::PrintProject() {
  return Guarded(
      QStringLiteral("Print"),
      [this] { return printing::PrintProject(Services(), tags_, TreePictures(tree_.Images(), settings_)); },
      PrintOutcome::Failed);
}

PrintOutcome PrintingTools::PrintTreeReport() {
  return Guarded(
      QStringLiteral("Print Report"), [this] { return printing::PrintTreeReport(Services(), tree_.Nodes()); },
      PrintOutcome::Failed);
}

PrintOutcome PrintingTools::PrintCode(bool from_code_window, const controls::NodeHandle& node) {
  return Guarded(
      QStringLiteral("Print Code"),
      [this, from_code_window, node] {
        return printing::PrintCode(Services(), locator_, node ? node : Selected(), from_code_window);
      },
      PrintOutcome::Failed);
}

bool PrintingTools::CopyCode(bool from_code_window, const controls::NodeHandle& node) {
  return Guarded(
      QStringLiteral("Copy Code"),
      [this, from_code_window, node] {
        return printing::CopyCode(locator_, node ? node : Selected(), from_code_window);
      },
      false);
}

bool PrintingTools::TagMethod(const controls::NodeHandle& node) { return tags_.ToggleMethod(node ? node : Selected()); }
bool PrintingTools::TagFolder(const controls::NodeHandle& node) { return tags_.ToggleFolder(node ? node : Selected()); }
bool PrintingTools::TagComponent(const controls::NodeHandle& node) {
  return tags_.ToggleComponent(node ? node : Selected());
}
bool PrintingTools::TagProject(const controls::NodeHandle& node) {
  return tags_.ToggleProject(node ? node : Selected());
}
void PrintingTools::ClearTags() { tags_.ClearAll(); }
bool PrintingTools::CanTagMethod() const { return tags_.CanTagMethod(Selected()); }
bool PrintingTools::CanTagFolder() const { return tags_.CanTagFolder(Selected()); }
bool PrintingTools::CanTagComponent() const { return tags_.CanTagComponent(Selected()); }
bool PrintingTools::CanTagProject() const { return tags_.CanTagProject(Selected()); }

core::OptionsPage PrintingTools::ReportsOptionsPage() { return ReportsPage(vbe_, prompts_, printer_); }

}  // namespace printing
