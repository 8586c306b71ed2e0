#pragma once
/// The options dialog: every option and setting on tabbed pages, edited on a copy of the settings. OK and Apply
/// put the copy in place and save it; Apply tells the main window when the tree's content changed; Cancel drops it.
/// Later parts of the program add their own pages through OptionsPages.

#include <QDialog>
#include <QSet>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "core/settings.h"

class QButtonGroup;
class QCheckBox;
class QTabWidget;
class QGridLayout;
class QPushButton;

namespace core {

class Connect;
class OptionsDialog;

/// A page that another part of the program adds to the dialog: its tab's caption and how it is made. The page edits
/// the dialog's working copy (OptionsDialog::Working) and calls OptionsDialog::MarkChanged. A page with the caption
/// of one of the dialog's own pages ("Printing", "Reports") is added to that page, below what it holds.
struct OptionsPage {
  QString title;
  std::function<QWidget*(OptionsDialog&)> make;
};

class OptionsPages {
 public:
  void Add(OptionsPage page) { pages_.push_back(std::move(page)); }
  /// Takes out the pages of that title, when the part that added them goes.
  void Remove(const QString& title) {
    std::erase_if(pages_, [&title](const OptionsPage& page) { return page.title == title; });
  }
  const std::vector<OptionsPage>& All() const { return pages_; }

 private:
  std::vector<OptionsPage> pages_;
};

/// Puts a "&" before one letter of each caption so that no two captions, nor any letter in `taken`, share one; the
/// first letter of a word is preferred. A caption that already has a mark keeps it; one without a free letter gets
/// none.
QStringList AssignMnemonics(const QStringList& captions, QSet<QChar> taken = {});

class OptionsDialog : public QDialog {
  Q_OBJECT
 public:
  OptionsDialog(Connect& connect, const OptionsPages& pages = {}, QWidget* parent = nullptr);

  /// The settings as the dialog shows them.
  Settings& Working() { return working_; }
  /// A page changed something; Apply becomes available.
  void MarkChanged();

  /// The dialog changed the toolbar's position.
  bool toolbar_position_changed = false;
  /// The dialog changed option 52 (source-control awareness).
  bool reset_source_safe = false;

  QCheckBox* OptionBox(Option option) const { return option_boxes_.at(Index(option)); }
  QCheckBox* PrintBox(PrintOption option) const { return print_boxes_.at(Index(option)); }
  QPushButton* ApplyButton() const { return apply_; }
  QTabWidget* Tabs() const { return tabs_; }

  /// Puts the working copy in place, saves it and, when the tree's content changed, asks the main window to
  /// refresh.
  void Apply();
  /// Cancel, Escape and the close box: nothing is applied, and no refresh is pending any more.
  void reject() override;

 Q_SIGNALS:
  /// The settings in use have just become the dialog's: what follows them (the timers) can follow at once.
  void Applied();

 private:
  QWidget* MakeOptionPage(OptionPage page, QWidget* extra = nullptr);
  QWidget* MakeGeneralPage();
  QWidget* MakeCodeSettings();
  QWidget* MakeToolbarSettings();
  QWidget* MakeLibrarySettings();
  QWidget* MakeTaskSettings();
  QWidget* MakePrintingPage();
  QWidget* MakeReportsPage();
  void OptionToggled(Option option, bool on);

  Connect& connect_;
  Settings working_;
  ToolbarEdge opened_position_;
  bool opened_source_safe_;
  QTabWidget* tabs_;
  QPushButton* apply_;
  std::map<int, QCheckBox*> option_boxes_;
  std::map<int, QCheckBox*> print_boxes_;
};

}  // namespace core
