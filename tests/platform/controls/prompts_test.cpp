#include "platform/controls/prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

using controls::Answer;
using controls::Buttons;
using controls::Icon;

TEST(QtFilter, TurnsBasicPairsIntoQtFilters) {
  const std::pair<const char*, const char*> cases[] = {
      {"Text (*.txt)|*.txt|All Files (*.*)|*.*", "Text (*.txt);;All Files (*)"},
      {"Basic Files|*.bas;*.cls;*.frm", "Basic Files (*.bas *.cls *.frm)"},
      {"Windows Help Files (*.hlp)|*.hlp", "Windows Help Files (*.hlp)"},
      {"|*.vbp", "*.vbp (*.vbp)"},
      {"Odd|", "Odd (*)"},
      {"", ""},
      {"Lonely description", ""},
  };
  for (const auto& [basic, qt] : cases) EXPECT_EQ(controls::QtFilter(basic), QString::fromUtf8(qt)) << basic;
}

TEST(Message, FromStyleSplitsTheCombinedNumber) {
  const auto message = controls::Message::FromStyle("Sure?", 4 + 32 + 256, "Delete");
  EXPECT_EQ(message.buttons, Buttons::YesNo);
  EXPECT_EQ(message.icon, Icon::Question);
  EXPECT_EQ(message.default_button, controls::DefaultButton::Second);
  EXPECT_EQ(controls::Message::FromStyle("x", 16, {}).icon, Icon::Critical);
  EXPECT_EQ(controls::Message::FromStyle("x", 16, {}).buttons, Buttons::Ok);
}

TEST(ScriptedPrompts, AnswersInOrderByCaptionAndRecordsEveryQuestion) {
  controls::ScriptedPrompts prompts("Plexwork");
  prompts.Queue(QStringList{"&no", "Retry", "/tmp/a.txt", "Name"});
  EXPECT_EQ(prompts.Ask("Save changes?", Buttons::YesNoCancel, Icon::Question, "Save"), Answer::No);
  EXPECT_EQ(prompts.Ask("Disk busy", Buttons::RetryCancel, Icon::Exclamation), Answer::Retry);
  EXPECT_EQ(prompts.OpenFile({"Open", "Text (*.txt)|*.txt", "/tmp", {}}), "/tmp/a.txt");
  EXPECT_EQ(prompts.Input("Name of the view", "New View"), std::optional<QString>("Name"));
  EXPECT_EQ(prompts.Pending(), 0);
  EXPECT_EQ(prompts.UnexpectedCount(), 0);

  const auto& record = prompts.Record();
  ASSERT_EQ(record.size(), 4u);
  EXPECT_EQ(record[0].title, "Save");
  EXPECT_EQ(record[0].text, "Save changes?");
  EXPECT_EQ(record[0].answer, "No");
  EXPECT_EQ(record[1].title, "Plexwork") << "an empty title is the program's name";
  EXPECT_EQ(record[2].kind, controls::QuestionKind::OpenFile);
  EXPECT_EQ(record[3].text, "Name of the view");
}

TEST(ScriptedPrompts, CancelsAndReportsAQuestionWithoutAnswer) {
  controls::ScriptedPrompts prompts;
  std::vector<QString> unexpected;
  prompts.OnUnexpected([&](const controls::Asked& asked) { unexpected.push_back(asked.text); });

  EXPECT_EQ(prompts.Ask("Sure?", Buttons::YesNo, Icon::Question), Answer::No);
  EXPECT_EQ(prompts.Ask("Go on?", Buttons::YesNoCancel, Icon::Question), Answer::Cancel);
  EXPECT_EQ(prompts.Ask("Failed", Buttons::AbortRetryIgnore, Icon::Critical), Answer::Abort);
  EXPECT_EQ(prompts.SaveFile({"Save As", {}, {}, {}}), QString());
  EXPECT_EQ(prompts.Input("Name", "New"), std::nullopt);
  EXPECT_EQ(prompts.ChooseFont("Font", QFont()), std::nullopt);
  EXPECT_EQ(unexpected, (std::vector<QString>{"Sure?", "Go on?", "Failed", "", "Name", QFont().toString()}));
  EXPECT_FALSE(prompts.Record().back().answered);
}

TEST(AskedLine, KeepsTitleAndTextOneFieldEachOnOneLine) {
  controls::ScriptedPrompts prompts("Plexwork");
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  prompts.OnAsked(controls::AskedPrinter(stream));
  prompts.Ask("Some parts could not be read:\r\na.bas:\tmissing\nb.cls", Buttons::Ok, Icon::Exclamation,
              "Open\tProject");
  prompts.Ask("Second", Buttons::YesNo, Icon::Question);
  std::rewind(stream);
  char buffer[512] = {};
  const std::size_t read = std::fread(buffer, 1, sizeof buffer - 1, stream);
  std::fclose(stream);
  EXPECT_EQ(QString::fromUtf8(buffer, qsizetype(read)),
            "asked\tOpen Project\tSome parts could not be read: a.bas: missing b.cls\n"
            "asked\tPlexwork\tSecond\n");
}

TEST(ScriptedPrompts, AnAnswerThatFitsNoButtonIsUnexpected) {
  controls::ScriptedPrompts prompts;
  int unexpected = 0;
  prompts.OnUnexpected([&](const controls::Asked&) { ++unexpected; });
  prompts.Queue("Yes");
  EXPECT_EQ(prompts.Ask("Printed.", Buttons::Ok, Icon::Information), Answer::Ok);
  EXPECT_EQ(unexpected, 1);
  prompts.Queue("Nobody");
  EXPECT_EQ(prompts.ChoosePrinter({"Print", {"PDF file", "Laser"}, "Laser", 1}), std::nullopt);
  EXPECT_EQ(unexpected, 2);
}

TEST(ScriptedPrompts, ParsesFontsColoursAndPrinters) {
  controls::ScriptedPrompts prompts;
  prompts.Queue(QStringList{"Courier New,10", "#ff0000", "laser", "   "});
  const auto font = prompts.ChooseFont("Font", QFont());
  ASSERT_TRUE(font);
  EXPECT_EQ(font->family(), "Courier New");
  EXPECT_EQ(font->pointSize(), 10);
  EXPECT_EQ(prompts.ChooseColour("Colour", Qt::black), std::optional<QColor>(QColor(255, 0, 0)));
  const auto printer = prompts.ChoosePrinter({"Print", {"PDF file", "Laser"}, "PDF file", 2});
  ASSERT_TRUE(printer);
  EXPECT_EQ(printer->printer, "Laser");
  EXPECT_EQ(printer->copies, 2);
  EXPECT_EQ(prompts.Input("Text", "T"), std::optional<QString>("   ")) << "a typed blank is an answer";
  EXPECT_EQ(prompts.UnexpectedCount(), 0);
}

/// Presses a key in the dialog that opens next, once it is shown.
void PressInNextDialog(Qt::Key key) {
  QTimer::singleShot(0, [key] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, key);
  });
}

TEST(DialogPrompts, EnterPressesTheDefaultButtonAndEscapeCancels) {
  controls::DialogPrompts prompts("Plexwork", nullptr);
  PressInNextDialog(Qt::Key_Return);
  EXPECT_EQ(prompts.Ask({"Delete?", {}, Buttons::YesNo, Icon::Question, controls::DefaultButton::Second}), Answer::No);
  PressInNextDialog(Qt::Key_Return);
  EXPECT_EQ(prompts.Ask("Delete?", Buttons::YesNoCancel, Icon::Question), Answer::Yes);
  PressInNextDialog(Qt::Key_Escape);
  EXPECT_EQ(prompts.Ask("Delete?", Buttons::YesNoCancel, Icon::Question), Answer::Cancel);
  PressInNextDialog(Qt::Key_Escape);
  EXPECT_EQ(prompts.Ask("Delete?", Buttons::YesNo, Icon::Question), Answer::No);
  PressInNextDialog(Qt::Key_Escape);
  EXPECT_EQ(prompts.Ask("Done", Buttons::Ok, Icon::Information), Answer::Ok);
}

TEST(DialogPrompts, InputBoxAndPrinterDialogAnswerToEnterAndEscape) {
  controls::DialogPrompts prompts("Plexwork", nullptr);
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->focusWidget(), "abc");
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(prompts.Input("Name", "New", "x-"), std::optional<QString>("abc")) << "the offered text is selected";
  PressInNextDialog(Qt::Key_Escape);
  EXPECT_EQ(prompts.Input("Name", "New", "x"), std::nullopt);
  PressInNextDialog(Qt::Key_Return);
  const auto chosen = prompts.ChoosePrinter({"Print", {"PDF file", "Laser"}, "Laser", 3});
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->printer, "Laser");
  EXPECT_EQ(chosen->copies, 3);
  PressInNextDialog(Qt::Key_Escape);
  EXPECT_EQ(prompts.ChoosePrinter({"Print", {"PDF file"}, {}, 1}), std::nullopt);
}

}  // namespace
