#pragma once
/// Every question the program asks the user goes through one Prompts object: message boxes, file, folder, font,
/// colour and printer dialogs, and the one-line input box. The desktop shows real dialogs (DialogPrompts); tests and
/// the test driver answer from a queue (ScriptedPrompts) and see what was asked.

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QDialog;
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace controls {

/// The buttons a message box offers, with Visual Basic's style numbers.
enum class Buttons : int {
  Ok = 0,
  OkCancel = 1,
  AbortRetryIgnore = 2,
  YesNoCancel = 3,
  YesNo = 4,
  RetryCancel = 5,
};

enum class Icon : int {
  None = 0,
  Critical = 16,
  Question = 32,
  Exclamation = 48,
  Information = 64,
};

/// Which of the offered buttons Enter presses.
enum class DefaultButton : int {
  First = 0,
  Second = 256,
  Third = 512,
};

/// The answer to a message box, with Visual Basic's result numbers.
enum class Answer : int {
  Ok = 1,
  Cancel = 2,
  Abort = 3,
  Retry = 4,
  Ignore = 5,
  Yes = 6,
  No = 7,
};

struct Message {
  QString text;
  /// Empty: the program's own name.
  QString title;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  DefaultButton default_button = DefaultButton::First;

  /// Splits a combined style number (buttons + icon + default button) as a Basic caller would pass it.
  static Message FromStyle(const QString& text, int style, const QString& title = {});
};

/// The buttons of a box in their order on screen.
std::vector<Answer> ButtonsOf(Buttons buttons);
/// What Escape, closing the box, or a question without an answer gives: Cancel where it is offered, otherwise the
/// answer that does least (OK alone, No, Abort).
Answer EscapeAnswer(Buttons buttons);
/// The caption of a button: "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No".
QString Caption(Answer answer);

struct FileQuestion {
  QString title;
  /// Visual Basic's form: "Text (*.txt)|*.txt|All Files (*.*)|*.*".
  QString filter;
  QString initial_folder;
  /// The name offered at first; it may hold a folder too.
  QString file_name;
};

/// Turns a Basic filter into Qt's: "Text (*.txt);;All Files (*)". Patterns keep their order; "*.*" becomes "*" so
/// that files without an extension are listed too.
QString QtFilter(const QString& basic_filter);

struct PrinterQuestion {
  QString title;
  /// The printers to choose from, by name, and the one chosen at first.
  QStringList printers;
  QString current;
  int copies = 1;
};

struct PrinterChoice {
  QString printer;
  int copies = 1;
};

/// What kind of question was asked, for the record.
enum class QuestionKind { Message, OpenFile, SaveFile, Folder, Font, Colour, Printer, Input, Dialog };

/// One question as it was asked, and the answer it got (empty when it was cancelled).
struct Asked {
  QuestionKind kind = QuestionKind::Message;
  QString title;
  QString text;
  QString answer;
  bool answered = false;
};

class Prompts {
 public:
  explicit Prompts(QString default_title);
  virtual ~Prompts() = default;
  Prompts(const Prompts&) = delete;
  Prompts& operator=(const Prompts&) = delete;

  /// Shows a message box and returns the button that closed it.
  virtual Answer Ask(const Message& message) = 0;
  Answer Ask(const QString& text, Buttons buttons, Icon icon, const QString& title = {},
             DefaultButton default_button = DefaultButton::First);
  /// A message with one OK button.
  void Tell(const QString& text, Icon icon = Icon::None, const QString& title = {});

  /// A path, or empty when the user cancelled.
  virtual QString OpenFile(const FileQuestion& question) = 0;
  virtual QString SaveFile(const FileQuestion& question) = 0;
  virtual QString Folder(const QString& title, const QString& initial_folder) = 0;
  virtual std::optional<QFont> ChooseFont(const QString& title, const QFont& initial) = 0;
  virtual std::optional<QColor> ChooseColour(const QString& title, const QColor& initial) = 0;
  virtual std::optional<PrinterChoice> ChoosePrinter(const PrinterQuestion& question) = 0;
  /// The text typed, or nothing when the user cancelled. An empty text that was confirmed is not a cancel.
  virtual std::optional<QString> Input(const QString& prompt, const QString& title, const QString& initial = {}) = 0;
  /// Shows one of the program's own modal dialogs and returns its result (QDialog::Accepted or Rejected).
  virtual int Exec(QDialog& dialog);
  /// The same with the typed characters masked, for a key or a password.
  virtual std::optional<QString> InputSecret(const QString& prompt, const QString& title) {
    return Input(prompt, title);
  }

  /// The title a question shows: its own, or the program's name.
  QString TitleOf(const QString& title) const { return title.isEmpty() ? default_title_ : title; }

 private:
  QString default_title_;
};

/// The window of a message box: a title and a close button, nothing to maximise or minimise.
Qt::WindowFlags MessageWindowFlags();

/// The desktop's dialogs, modal to the given window.
class DialogPrompts : public Prompts {
 public:
  DialogPrompts(QString default_title, QWidget* parent);
  /// The window the dialogs belong to, when it is made after its prompts.
  void SetParent(QWidget* parent) { parent_ = parent; }

  Answer Ask(const Message& message) override;
  using Prompts::Ask;
  QString OpenFile(const FileQuestion& question) override;
  QString SaveFile(const FileQuestion& question) override;
  QString Folder(const QString& title, const QString& initial_folder) override;
  std::optional<QFont> ChooseFont(const QString& title, const QFont& initial) override;
  std::optional<QColor> ChooseColour(const QString& title, const QColor& initial) override;
  std::optional<PrinterChoice> ChoosePrinter(const PrinterQuestion& question) override;
  std::optional<QString> Input(const QString& prompt, const QString& title, const QString& initial = {}) override;
  std::optional<QString> InputSecret(const QString& prompt, const QString& title) override;

 private:
  QPointer<QWidget> parent_;
};

/// Answers questions from a queue of texts, in order, and records every question. An answer is a button's caption
/// ("Yes", "&No"; letter case and "&" do not matter), a path, a font ("Courier New,10"), a colour ("#ff0000"), a
/// printer's name, a typed text or the button of one of the program's own dialogs. A question with no queued answer is
/// cancelled and counts as unexpected; so is an answer that names no button of the box, which then cancels the box.
class ScriptedPrompts : public Prompts {
 public:
  explicit ScriptedPrompts(QString default_title = QStringLiteral("Orvane Plexwork+"));

  void Queue(const QString& answer);
  void Queue(const QStringList& answers);
  /// Answers that no question has taken yet.
  int Pending() const { return int(answers_.size()); }

  /// Every question so far, oldest first.
  const std::vector<Asked>& Record() const { return record_; }
  void ClearRecord() { record_.clear(); }
  /// Called for every question as it is asked, after its answer is known.
  void OnAsked(std::function<void(const Asked&)> callback) { on_asked_ = std::move(callback); }
  /// Called for a question that had no fitting answer; a test makes it fail there. Without one the question is
  /// cancelled quietly.
  void OnUnexpected(std::function<void(const Asked&)> callback) { on_unexpected_ = std::move(callback); }
  /// Called with one of the program's own dialogs before its answer is looked for, so that a test can fill its
  /// fields as a user would before pressing the button.
  void OnDialog(std::function<void(QDialog&)> callback) { on_dialog_ = std::move(callback); }
  int UnexpectedCount() const { return unexpected_; }

  Answer Ask(const Message& message) override;
  using Prompts::Ask;
  QString OpenFile(const FileQuestion& question) override;
  QString SaveFile(const FileQuestion& question) override;
  QString Folder(const QString& title, const QString& initial_folder) override;
  std::optional<QFont> ChooseFont(const QString& title, const QFont& initial) override;
  std::optional<QColor> ChooseColour(const QString& title, const QColor& initial) override;
  std::optional<PrinterChoice> ChoosePrinter(const PrinterQuestion& question) override;
  std::optional<QString> Input(const QString& prompt, const QString& title, const QString& initial = {}) override;
  /// The answer is the caption of the dialog's button to press ("&Print", "Cancel"); the dialog is not shown. With no
  /// answer, or one that names no enabled button, the dialog is rejected.
  int Exec(QDialog& dialog) override;

 private:
  /// Takes the next answer, or reports the question as unexpected.
  std::optional<QString> Take(QuestionKind kind, const QString& title, const QString& text);
  void Finish(const QString& answer, bool answered);
  void Unexpected();

  std::deque<QString> answers_;
  std::vector<Asked> record_;
  std::function<void(const Asked&)> on_asked_;
  std::function<void(const Asked&)> on_unexpected_;
  std::function<void(QDialog&)> on_dialog_;
  int unexpected_ = 0;
};

/// A field of a line of tab-separated output: tabs and line breaks become blanks, so that the line stays one line
/// of the same number of fields.
QString FlatField(const QString& text);
/// "asked", the title and the text of a question, separated by tabs: what an unattended run reports of it.
QString AskedLine(const Asked& asked);
/// Writes each question's AskedLine to a stream (standard error by default) as it is asked.
std::function<void(const Asked&)> AskedPrinter(std::FILE* stream = stderr);

}  // namespace controls
