#pragma once
/// Keeps every window and dialog of the program on the screen it opens on, and remembers the size a user gave a
/// dialog for the next time it opens. It watches the whole application, so that the add-in's dialogs are kept as
/// the workbench's are, and gives the focus to a dialog's first text box when the dialog chose no place for it.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSettings>

class QWidget;

namespace host {

/// The place of a window of `size` at `wanted` that lies within `available`: as large as it can be up to its size,
/// moved in from any edge it crosses. `frame` is what the window manager adds around it (the title bar above).
QRect FitOnScreen(const QRect& wanted, const QRect& available, const QMargins& frame = {});

class WindowPlaces : public QObject {
 public:
  /// `settings` keeps the dialogs' sizes; none: nothing is kept, windows are still fitted.
  explicit WindowPlaces(QSettings* settings, QObject* parent = nullptr);
  ~WindowPlaces() override;

  /// Fits a window that is shown now, as the filter does when it opens.
  static void Fit(QWidget* window);
  /// The key under which a window's size is kept; empty for a window whose size is not kept.
  static QString KeyOf(const QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Opening(QWidget* window);
  void Closing(QWidget* window);

  QPointer<QSettings> settings_;
};

}  // namespace host
