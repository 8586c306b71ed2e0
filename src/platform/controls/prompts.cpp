#include "platform/controls/prompts.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

namespace controls {

Message Message::FromStyle(const QString& text, int style, const QString& title) {
  Message message;
  message.text = text;
  message.title = title;
  const int buttons = style & 0x7;
  message.buttons = buttons <= int(Buttons::RetryCancel) ? Buttons(buttons) : Buttons::Ok;
  const int icon = style & 0x70;
  message.icon = icon <= int(Icon::Information) ? Icon(icon) : Icon::None;
  const int default_button = style & 0x300;
  message.default_button =
      default_button <= int(DefaultButton::Third) ? DefaultButton(default_button) : DefaultButton::First;
  return message;
}

std::vector<Answer> ButtonsOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return {Answer::Ok};
    case Buttons::OkCancel:
      return {Answer::Ok, Answer::Cancel};
    case Buttons::AbortRetryIgnore:
      return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel:
      return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo:
      return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel:
      return {Answer::Retry, Answer::Cancel};
  }
  return {Answer::Ok};
}

Answer EscapeAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::YesNo:
      return Answer::No;
    case Buttons::AbortRetryIgnore:
      return Answer::Abort;
    default:
      return Answer::Cancel;
  }
}

QString Caption(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return QStringLiteral("OK");
    case Answer::Cancel:
      return QStringLiteral("Cancel");
    case Answer::Abort:
      return QStringLiteral("Abort");
    case Answer::Retry:
      return QStringLiteral("Retry");
    case Answer::Ignore:
      return QStringLiteral("Ignore");
    case Answer::Yes:
      return QStringLiteral("Yes");
    case Answer::No:
      return QStringLiteral("No");
  }
  return {};
}

QString QtFilter(const QString& basic_filter) {
  const QStringList parts = basic_filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // Qt reads the patterns from the last parentheses, so the description loses any it already shows.
    QString description = parts[i].trimmed();
    static const QRegularExpression shown_patterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    description.remove(shown_patterns);
    QStringList patterns;
    for (QString pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      pattern = pattern.trimmed();
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
      if (!pattern.isEmpty()) patterns << pattern;
    }
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    if (description.isEmpty()) description = patterns.join(QLatin1Char(' '));
    filters << description % QStringLiteral(" (") % patterns.join(QLatin1Char(' ')) % QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

Prompts::Prompts(QString default_title) : default_title_(std::move(default_title)) {}

Answer Prompts::Ask(const QString& text, Buttons buttons, Icon icon, const QString& title,
                    DefaultButton default_button) {
  return Ask(Message{text, title, buttons, icon, default_button});
}

int Prompts::Exec(QDialog& dialog) { return dialog.exec(); }

void Prompts::Tell(const QString& text, Icon icon, const QString& title) { Ask(text, Buttons::Ok, icon, title); }

// ---- the desktop's dialogs

namespace {

QMessageBox::StandardButton StandardOf(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return QMessageBox::Ok;
    case Answer::Cancel:
      return QMessageBox::Cancel;
    case Answer::Abort:
      return QMessageBox::Abort;
    case Answer::Retry:
      return QMessageBox::Retry;
    case Answer::Ignore:
      return QMessageBox::Ignore;
    case Answer::Yes:
      return QMessageBox::Yes;
    case Answer::No:
      return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon QtIcon(Icon icon) {
  switch (icon) {
    case Icon::None:
      return QMessageBox::NoIcon;
    case Icon::Critical:
      return QMessageBox::Critical;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

QString StartPath(const FileQuestion& question) {
  if (question.file_name.isEmpty()) return question.initial_folder;
  if (question.initial_folder.isEmpty() || QDir::isAbsolutePath(question.file_name)) return question.file_name;
  return QDir(question.initial_folder).filePath(question.file_name);
}

}  // namespace

Qt::WindowFlags MessageWindowFlags() {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

DialogPrompts::DialogPrompts(QString default_title, QWidget* parent)
    : Prompts(std::move(default_title)), parent_(parent) {}

Answer DialogPrompts::Ask(const Message& message) {
  QMessageBox box(QtIcon(message.icon), TitleOf(message.title), message.text, QMessageBox::NoButton, parent_);
  // A message is as large as its text: the window manager offers no maximise or minimise button for it.
  box.setWindowFlags(MessageWindowFlags());
  const std::vector<Answer> answers = ButtonsOf(message.buttons);
  std::vector<QAbstractButton*> buttons;
  buttons.reserve(answers.size());
  for (Answer answer : answers) buttons.push_back(box.addButton(StandardOf(answer)));
  const std::size_t default_index = std::size_t(message.default_button) / 256;
  if (default_index < buttons.size()) box.setDefaultButton(qobject_cast<QPushButton*>(buttons[default_index]));
  const Answer escape = EscapeAnswer(message.buttons);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (answers[i] == escape) box.setEscapeButton(buttons[i]);
  }
  box.exec();
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (box.clickedButton() == buttons[i]) return answers[i];
  }
  return escape;
}

QString DialogPrompts::OpenFile(const FileQuestion& question) {
  return QFileDialog::getOpenFileName(parent_, TitleOf(question.title), StartPath(question), QtFilter(question.filter));
}

QString DialogPrompts::SaveFile(const FileQuestion& question) {
  return QFileDialog::getSaveFileName(parent_, TitleOf(question.title), StartPath(question), QtFilter(question.filter));
}

QString DialogPrompts::Folder(const QString& title, const QString& initial_folder) {
  return QFileDialog::getExistingDirectory(parent_, TitleOf(title), initial_folder);
}

std::optional<QFont> DialogPrompts::ChooseFont(const QString& title, const QFont& initial) {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, initial, parent_, TitleOf(title));
  if (!ok) return std::nullopt;
  return font;
}

std::optional<QColor> DialogPrompts::ChooseColour(const QString& title, const QColor& initial) {
  const QColor colour = QColorDialog::getColor(initial, parent_, TitleOf(title));
  if (!colour.isValid()) return std::nullopt;
  return colour;
}

std::optional<PrinterChoice> DialogPrompts::ChoosePrinter(const PrinterQuestion& question) {
  // Our own small dialog rather than the platform's, so that the PDF file stands among the printers everywhere.
  QDialog dialog(parent_);
  dialog.setWindowTitle(TitleOf(question.title));
  auto* layout = new QFormLayout(&dialog);
  auto* printers = new QComboBox(&dialog);
  printers->addItems(question.printers);
  printers->setCurrentIndex(std::max(0, int(question.printers.indexOf(question.current))));
  auto* copies = new QSpinBox(&dialog);
  copies->setRange(1, 999);
  copies->setValue(std::max(1, question.copies));
  layout->addRow(QObject::tr("&Printer:"), printers);
  layout->addRow(QObject::tr("&Copies:"), copies);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  layout->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted || printers->currentIndex() < 0) return std::nullopt;
  return PrinterChoice{printers->currentText(), copies->value()};
}

std::optional<QString> DialogPrompts::Input(const QString& prompt, const QString& title, const QString& initial) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent_, TitleOf(title), prompt, QLineEdit::Normal, initial, &ok);
  if (!ok) return std::nullopt;
  return text;
}

std::optional<QString> DialogPrompts::InputSecret(const QString& prompt, const QString& title) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent_, TitleOf(title), prompt, QLineEdit::Password, {}, &ok);
  if (!ok) return std::nullopt;
  return text;
}

// ---- answers from a queue

ScriptedPrompts::ScriptedPrompts(QString default_title) : Prompts(std::move(default_title)) {}

void ScriptedPrompts::Queue(const QString& answer) { answers_.push_back(answer); }

void ScriptedPrompts::Queue(const QStringList& answers) {
  for (const QString& answer : answers) answers_.push_back(answer);
}

std::optional<QString> ScriptedPrompts::Take(QuestionKind kind, const QString& title, const QString& text) {
  record_.push_back(Asked{kind, TitleOf(title), text, {}, false});
  if (answers_.empty()) {
    Unexpected();
    return std::nullopt;
  }
  QString answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void ScriptedPrompts::Finish(const QString& answer, bool answered) {
  record_.back().answer = answer;
  record_.back().answered = answered;
  if (on_asked_) on_asked_(record_.back());
}

void ScriptedPrompts::Unexpected() {
  ++unexpected_;
  if (on_unexpected_) on_unexpected_(record_.back());
}

Answer ScriptedPrompts::Ask(const Message& message) {
  const std::optional<QString> answer = Take(QuestionKind::Message, message.title, message.text);
  const Answer escape = EscapeAnswer(message.buttons);
  if (answer) {
    const QString wanted = QString(*answer).remove(QLatin1Char('&')).trimmed();
    for (Answer offered : ButtonsOf(message.buttons)) {
      if (Caption(offered).compare(wanted, Qt::CaseInsensitive) == 0) {
        Finish(Caption(offered), true);
        return offered;
      }
    }
    record_.back().answer = *answer;
    Unexpected();
  }
  Finish(Caption(escape), false);
  return escape;
}

int ScriptedPrompts::Exec(QDialog& dialog) {
  if (on_dialog_) on_dialog_(dialog);
  const std::optional<QString> answer = Take(QuestionKind::Dialog, dialog.windowTitle(), dialog.objectName());
  if (answer) {
    const QString wanted = QString(*answer).remove(QLatin1Char('&')).trimmed();
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (!button->isEnabled() || button->isHidden()) continue;
      if (button->text().remove(QLatin1Char('&')).trimmed().compare(wanted, Qt::CaseInsensitive) != 0) continue;
      Finish(button->text().remove(QLatin1Char('&')), true);
      // The dialog is not shown: the press runs what it runs, and the result is what the dialog was left with.
      dialog.setResult(QDialog::Rejected);
      button->click();
      return dialog.result();
    }
    record_.back().answer = *answer;
    Unexpected();
  }
  Finish({}, false);
  dialog.reject();
  return QDialog::Rejected;
}

QString ScriptedPrompts::OpenFile(const FileQuestion& question) {
  const QString answer = Take(QuestionKind::OpenFile, question.title, question.filter).value_or(QString());
  Finish(answer, !answer.isEmpty());
  return answer;
}

QString ScriptedPrompts::SaveFile(const FileQuestion& question) {
  const QString answer = Take(QuestionKind::SaveFile, question.title, question.filter).value_or(QString());
  Finish(answer, !answer.isEmpty());
  return answer;
}

QString ScriptedPrompts::Folder(const QString& title, const QString& initial_folder) {
  const QString answer = Take(QuestionKind::Folder, title, initial_folder).value_or(QString());
  Finish(answer, !answer.isEmpty());
  return answer;
}

std::optional<QFont> ScriptedPrompts::ChooseFont(const QString& title, const QFont& initial) {
  const std::optional<QString> answer = Take(QuestionKind::Font, title, initial.toString());
  QFont font;
  if (answer && font.fromString(*answer)) {
    Finish(*answer, true);
    return font;
  }
  if (answer) Unexpected();
  Finish({}, false);
  return std::nullopt;
}

std::optional<QColor> ScriptedPrompts::ChooseColour(const QString& title, const QColor& initial) {
  const std::optional<QString> answer = Take(QuestionKind::Colour, title, initial.name());
  if (answer) {
    const QColor colour = QColor::fromString(*answer);
    if (colour.isValid()) {
      Finish(colour.name(), true);
      return colour;
    }
    Unexpected();
  }
  Finish({}, false);
  return std::nullopt;
}

std::optional<PrinterChoice> ScriptedPrompts::ChoosePrinter(const PrinterQuestion& question) {
  const std::optional<QString> answer =
      Take(QuestionKind::Printer, question.title, question.printers.join(QLatin1Char('\n')));
  if (answer) {
    for (const QString& printer : question.printers) {
      if (printer.compare(*answer, Qt::CaseInsensitive) == 0) {
        Finish(printer, true);
        return PrinterChoice{printer, question.copies};
      }
    }
    Unexpected();
  }
  Finish({}, false);
  return std::nullopt;
}

std::optional<QString> ScriptedPrompts::Input(const QString& prompt, const QString& title, const QString& initial) {
  Q_UNUSED(initial);
  const std::optional<QString> answer = Take(QuestionKind::Input, title, prompt);
  Finish(answer.value_or(QString()), answer.has_value());
  return answer;
}

// ---- unattended runs

QString FlatField(const QString& text) {
  QString flat = text;
  flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar& c : flat) {
    if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      c = u' ';
    }
  }
  return flat;
}

QString AskedLine(const Asked& asked) {
  return QStringLiteral("asked\t") % FlatField(asked.title) % u'\t' % FlatField(asked.text);
}

std::function<void(const Asked&)> AskedPrinter(std::FILE* stream) {
  return [stream](const Asked& asked) {
    std::fprintf(stream, "%s\n", AskedLine(asked).toUtf8().constData());
    std::fflush(stream);
  };
}

}  // namespace controls
