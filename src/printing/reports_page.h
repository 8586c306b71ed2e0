#pragma once
/// The part of the options dialog's Reports page that shows reports: the active project's statistics as a small
/// tree, and the IDE's menus as a text that a second press prints through the preview. Only one of the two shows at
/// a time, in the same place.

#include <QWidget>

#include "core/options_dialog.h"

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace controls {
class Printer;
class Prompts;
}  // namespace controls
namespace ide {
class Vbe;
}

namespace printing {

class ReportsPanel : public QWidget {
  Q_OBJECT
 public:
  /// `settings` is the dialog's working copy: its preview option and font sizes are the ones shown.
  ReportsPanel(ide::Vbe& vbe, const core::Settings& settings, controls::Prompts& prompts, controls::Printer& printer,
               QWidget* parent = nullptr);

  /// General Project Report: shows the tree and fills it from the active project; without one it keeps what it showed.
  void ShowStatistics();
  /// The first press lists the IDE's menus; every later one prints the list.
  void MenusReport();

  QTreeWidget* Statistics() const { return statistics_; }
  QPlainTextEdit* Menus() const { return menus_; }
  QPushButton* StatisticsButton() const { return report_; }
  QPushButton* MenusButton() const { return enum_menus_; }

 private:
  ide::Vbe& vbe_;
  const core::Settings& settings_;
  controls::Prompts& prompts_;
  controls::Printer& printer_;
  QTreeWidget* statistics_;
  QPlainTextEdit* menus_;
  QPushButton* report_;
  QPushButton* enum_menus_;
  bool menus_built_ = false;
};

/// The page for OptionsPages: it joins the dialog's own Reports page.
core::OptionsPage ReportsPage(ide::Vbe& vbe, controls::Prompts& prompts, controls::Printer& printer);

}  // namespace printing
