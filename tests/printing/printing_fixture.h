#pragma once
// What the printing tests share: prompts that fail the test on a question nobody expected, the printer writing a PDF
// file of the scratch folder, and the text and pages of that file read back.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include "platform/controls/printer.h"
#include "platform/controls/prompts.h"
#include "support/fixtures.h"

namespace printing_test {

class StrictPrompts : public controls::ScriptedPrompts {
 public:
  StrictPrompts() {
    OnUnexpected([this](const controls::Asked& asked) {
      if (cancels_ > 0) {
        --cancels_;
        return;
      }
      ADD_FAILURE() << "unexpected question: " << asked.title.toStdString() << " / " << asked.text.toStdString();
    });
  }
  /// The next `count` questions without an answer are cancelled, as the user would.
  void ExpectCancels(int count) { cancels_ += count; }
  int CancelsLeft() const { return cancels_; }
  /// The texts of the messages told, in order.
  QStringList Messages() const;

 private:
  int cancels_ = 0;
};

/// The text of a PDF file as pdftotext reads it, with the layout kept and ligatures read as their letters; empty
/// when there is no such file.
QString PdfText(const QString& path);
/// The number of pictures drawn in a PDF file.
int PdfImages(const QString& path);
/// The number of pages of a PDF file; 0 when it is none.
int PdfPages(const QString& path);
/// Turns the pages into pictures beside the file (name-1.png, ...) for a person to look at; returns how many.
int PdfPictures(const QString& path, int dpi = 60);
/// With PLEXWORK_PRINTS set to a folder, copies the file there under `name` with its pages as pictures, so that a
/// person can look at what the test printed.
void KeepForLooking(const QString& path, const QString& name);
/// The same for a picture of a window.
void KeepShot(QWidget& widget, const QString& name);
/// Blanks and tabs squeezed to one blank, the ends trimmed: the text of a line as it reads on paper.
QString Squeezed(const QString& text);

/// A printer on the PDF file `name` of a scratch folder.
struct PdfPrinter {
  PdfPrinter();
  QString Path() const { return scratch.Path(QStringLiteral("out.pdf")); }
  test::ScratchDir scratch;
  controls::Printer printer;
};

}  // namespace printing_test
