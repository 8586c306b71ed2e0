#include "host/questions.h"

#include <QFileDialog>
#include <QMessageBox>
#include <cstdio>

namespace host {

void DialogQuestions::Inform(const QString& title, const QString& text) {
  QMessageBox::information(owner_, title, text);
}

void DialogQuestions::Warn(const QString& title, const QString& text) { QMessageBox::warning(owner_, title, text); }

Answer DialogQuestions::AskYesNoCancel(const QString& title, const QString& text) {
  switch (QMessageBox::question(owner_, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

QString DialogQuestions::OpenFileName(const QString& title, const QString& folder, const QString& filter) {
  return QFileDialog::getOpenFileName(owner_, title, folder, filter);
}

QString DialogQuestions::SaveFileName(const QString& title, const QString& proposed, const QString& filter) {
  return QFileDialog::getSaveFileName(owner_, title, proposed, filter);
}

namespace {
void Print(const char* kind, const QString& title, const QString& text) {
  QString flat = text;
  flat.replace(u'\n', u' ').replace(u'\t', u' ');
  std::fprintf(stderr, "%s\t%s\t%s\n", kind, qPrintable(title), qPrintable(flat));
}
}  // namespace

void UnattendedQuestions::Inform(const QString& title, const QString& text) { Print("asked", title, text); }
void UnattendedQuestions::Warn(const QString& title, const QString& text) { Print("asked", title, text); }
Answer UnattendedQuestions::AskYesNoCancel(const QString& title, const QString& text) {
  Print("asked", title, text);
  return Answer::Cancel;
}

}  // namespace host
