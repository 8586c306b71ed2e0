#pragma once
/// F1 and the Help menu's guide: opens the user guide in the program's own viewer at the topic of the window or
/// dialog that has the focus. The viewer is made once; while a modal dialog runs it opens as that dialog's own
/// window, so that it can be read and scrolled beside it.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace controls {
class HelpViewer;
}

namespace host {

/// The guide's section for a window or dialog: found by the class or object name of the widget or of the nearest
/// window around it that has a section; empty for the beginning of the guide.
QString HelpTopicOf(const QWidget* widget);
/// Every topic that a window can ask for, to check that the guide has them all.
QStringList HelpTopics();

class HelpDesk : public QObject {
 public:
  /// `guide` is the Markdown file to show; the guide that ships inside the program unless given.
  explicit HelpDesk(QString guide = {}, QObject* parent = nullptr);
  ~HelpDesk() override;

  /// Shows the guide at a topic (the beginning for none, or for a topic the guide lacks).
  controls::HelpViewer* Show(const QString& topic = {});
  /// Shows the guide at the topic of the widget that has the focus.
  controls::HelpViewer* ShowForFocus();

 protected:
  /// F1 anywhere in the program, whichever window has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString guide_;
  QPointer<controls::HelpViewer> viewer_;
};

}  // namespace host
