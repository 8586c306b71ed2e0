#pragma once
/// Every question the workbench asks the user: messages, yes/no/cancel choices and file names. The window answers
/// them with dialogs; tests answer them from a script and see what was asked.

#include <QString>
#include <QStringList>

class QWidget;

namespace host {

enum class Answer { Yes, No, Cancel, Ok };

class Questions {
 public:
  virtual ~Questions() = default;
  /// A message that needs no choice.
  virtual void Inform(const QString& title, const QString& text) = 0;
  virtual void Warn(const QString& title, const QString& text) = 0;
  /// Yes, No or Cancel.
  virtual Answer AskYesNoCancel(const QString& title, const QString& text) = 0;
  /// An existing file to open; empty when cancelled. `filter` is in Qt's form: "Projects (*.vbp *.vbg)".
  virtual QString OpenFileName(const QString& title, const QString& folder, const QString& filter) = 0;
  /// A file to write; empty when cancelled.
  virtual QString SaveFileName(const QString& title, const QString& proposed, const QString& filter) = 0;
};

/// The questions as the desktop's own dialogs, owned by a window.
class DialogQuestions : public Questions {
 public:
  explicit DialogQuestions(QWidget* owner) : owner_(owner) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }

  void Inform(const QString& title, const QString& text) override;
  void Warn(const QString& title, const QString& text) override;
  Answer AskYesNoCancel(const QString& title, const QString& text) override;
  QString OpenFileName(const QString& title, const QString& folder, const QString& filter) override;
  QString SaveFileName(const QString& title, const QString& proposed, const QString& filter) override;

 private:
  QWidget* owner_;
};

/// Questions that print to standard error and answer as an unattended run must: messages are noted, nothing is
/// overwritten or chosen, and unsaved work is kept by cancelling.
class UnattendedQuestions : public Questions {
 public:
  void Inform(const QString& title, const QString& text) override;
  void Warn(const QString& title, const QString& text) override;
  Answer AskYesNoCancel(const QString& title, const QString& text) override;
  QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

}  // namespace host
