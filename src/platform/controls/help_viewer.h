#pragma once
/// Shows the program's help: a Markdown file whose headings carry context numbers as anchors, written
/// `## Projects {#context-20}`; every heading is also reached by its words ("the-task-editor"). A text file that
/// ships with the program is shown as written. The viewer opens at the section of a context, keeps a history for Back
/// and Forward, and searches the text. A missing file or context is said in the viewer's status line.

#include <QHash>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace controls {

/// The help text with its anchors taken out of the headings and noted by name.
struct HelpText {
  QString markdown;
  /// Every anchor of the file, "context-20" and the like and the headings' own, in the order of the file.
  QStringList anchors;
};
/// The anchor that a heading's words give it: lower case, words joined by hyphens ("The task editor" is
/// "the-task-editor").
QString HeadingAnchor(const QString& heading);
/// Splits `{#name}` off the end of each heading, outside fenced code, and puts a marker in its place that survives
/// the Markdown reader, so that the anchor can be set on the heading once the text is laid out.
HelpText PrepareHelp(const QString& markdown);
/// The anchor of a context number.
QString ContextAnchor(int context);

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  /// Reads a help file and shows its beginning. False, and the reason in the status line, when it cannot be read.
  bool Open(const QString& path);
  bool IsOpen() const { return open_; }
  /// Shows the beginning.
  void ShowContents();
  /// Shows the section of a context number; false, with the contents and a note, when the file has none.
  bool ShowContext(int context);
  /// Goes to an anchor of the file and records it for Back; false when there is no such anchor.
  bool Navigate(const QString& anchor);
  bool CanGoBack() const { return place_ > 0; }
  bool CanGoForward() const { return place_ + 1 < int(history_.size()); }
  void Back();
  void Forward();
  /// Selects the next place that holds the text, starting over at the top after the last; false when none does.
  bool Find(const QString& text);

  /// The anchor shown last (empty for the contents).
  QString CurrentAnchor() const { return place_ >= 0 ? history_[std::size_t(place_)] : QString(); }
  /// What the status line says.
  QString Status() const;
  QTextBrowser* Browser() const { return browser_; }

 Q_SIGNALS:
  /// A link to somewhere outside the help file was followed; the owner decides how to open it.
  void ExternalLink(const QUrl& url);

 private:
  void ShowAnchor(const QString& anchor);
  void SetStatus(const QString& text);
  void UpdateButtons();
  void FollowLink(const QUrl& url);

  QTextBrowser* browser_;
  QLineEdit* search_;
  QLabel* status_;
  QToolButton* back_;
  QToolButton* forward_;
  QToolButton* home_;
  bool open_ = false;
  QString path_;
  /// Where each anchor begins in the laid-out text.
  QHash<QString, int> anchor_positions_;
  std::vector<QString> history_;
  int place_ = -1;
};

}  // namespace controls
