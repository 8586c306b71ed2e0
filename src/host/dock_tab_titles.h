#pragma once
/// Keeps the tabs of docks that share a place reading their windows' captions as they stand. A tab bar takes "&" as
/// the mark of a mnemonic, so "Code Library & Template Editor" would read "Code Library _Template Editor" and Alt+T
/// would bring that tab forward; the dock's own title bar shows the caption literally. The main window's layout
/// writes the captions into its tab bars whenever it lays them out, so the tabs are put right before they paint.

#include <QObject>

class QMainWindow;
class QTabBar;

namespace host {

/// The text a tab shows for a caption: every "&" doubled, so that it is shown and marks no mnemonic.
QString TabTextOf(const QString& caption);

class DockTabTitles : public QObject {
 public:
  explicit DockTabTitles(QMainWindow& window);

  /// Puts the tabs of one of the window's tab bars right; the watch does it before each paint.
  void Correct(QTabBar& tabs) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMainWindow& window_;
};

}  // namespace host
