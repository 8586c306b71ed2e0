#pragma once
/// Questions answered from a script: each expected question is queued with its answer, every question asked is
/// recorded, and one that nobody expected fails the test.

#include <gtest/gtest.h>

#include <deque>

#include "host/questions.h"

namespace test {

class ScriptedQuestions : public host::Questions {
 public:
  struct Asked {
    QString title;
    QString text;
  };

  /// The next yes/no/cancel question gets this answer.
  void QueueAnswer(host::Answer answer) { answers_.push_back(answer); }
  /// The next file dialog gets this path.
  void QueueFile(const QString& path) { files_.push_back(path); }

  void Inform(const QString& title, const QString& text) override { asked.push_back({title, text}); }
  void Warn(const QString& title, const QString& text) override { asked.push_back({title, text}); }
  host::Answer AskYesNoCancel(const QString& title, const QString& text) override {
    asked.push_back({title, text});
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected question: " << text.toStdString();
      return host::Answer::Cancel;
    }
    const host::Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  QString OpenFileName(const QString& title, const QString&, const QString&) override { return NextFile(title); }
  QString SaveFileName(const QString& title, const QString&, const QString&) override { return NextFile(title); }

  /// Whether every queued answer was used.
  bool AllAnswered() const { return answers_.empty() && files_.empty(); }

  std::vector<Asked> asked;

 private:
  QString NextFile(const QString& title) {
    asked.push_back({title, {}});
    if (files_.empty()) {
      ADD_FAILURE() << "unexpected file dialog: " << title.toStdString();
      return {};
    }
    const QString path = files_.front();
    files_.pop_front();
    return path;
  }

  std::deque<host::Answer> answers_;
  std::deque<QString> files_;
};

/// Runs a menu item of the model's "Menu Bar" as an add-in does: by the captions of the menu, the item and, when
/// given, the sub-menu it lies in, `&` ignored. False when there is no such item or it is disabled.
inline bool RunIdeMenuCommand(ide::Vbe& vbe, const QString& menu, const QString& item, const QString& submenu = {}) {
  ide::CommandBarControl* top = vbe.GetCommandBars().Item(QStringLiteral("Menu Bar")).FindByCaption(menu);
  if (!top || !top->Controls()) return false;
  ide::CommandBar* bar = top->Controls();
  if (!submenu.isEmpty()) {
    ide::CommandBarControl* sub = bar->FindByCaption(submenu);
    if (!sub || !sub->Controls()) return false;
    bar = sub->Controls();
  }
  ide::CommandBarControl* control = bar->FindByCaption(item);
  return control && control->Execute();
}

}  // namespace test
