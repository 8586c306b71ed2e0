#pragma once
/// The one print preview that every report passes: it shows a Document under the report's title and prints it, or
/// only asks whether it should be printed. In the general mode its Print button prints the text, or the selected
/// part of it, through the printer dialog, and Change Font sets the whole text in another font; in the report mode
/// Print only accepts, and the caller prints. Cancel, Escape and the close box cancel in both modes.

#include <QDialog>
#include <optional>

#include "printing/document.h"
#include "printing/paper.h"
#include "printing/print_job.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class Printer;
class Prompts;
}  // namespace controls

namespace printing {

enum class PreviewMode { General, Report };

class PreviewDialog : public QDialog {
  Q_OBJECT
 public:
  PreviewDialog(controls::Prompts& prompts, controls::Printer& printer, PaperStyle style, QWidget* parent = nullptr);

  /// Fills the dialog. `print_enabled` matters in the report mode only.
  void Setup(const Document& document, const QString& title, PreviewMode mode, bool print_enabled = true);

  /// Shows the dialog modally through the prompts; false when it was cancelled.
  bool Run();
  /// True until Print is pressed in the report mode.
  bool Cancelled() const { return cancelled_; }
  /// What the last print of the general mode came to; none before one.
  std::optional<PrintOutcome> LastOutcome() const { return outcome_; }

  /// Prints the preview's text, or its selection, through the printer dialog, then closes the dialog.
  PrintOutcome PrintList();

  /// What Print would print now: the selected part when there is one, else all, in the chosen font.
  Document Printable() const;

  QPlainTextEdit* View() const { return view_; }
  QLabel* TitleLabel() const { return title_; }
  QPushButton* PrintButton() const { return print_; }
  QPushButton* FontButton() const { return font_; }

 private:
  void Render();
  void ChangeFont();

  controls::Prompts& prompts_;
  controls::Printer& printer_;
  PaperStyle style_;
  Document document_;
  PreviewMode mode_ = PreviewMode::General;
  bool cancelled_ = true;
  std::optional<PrintOutcome> outcome_;
  QLabel* title_;
  QPlainTextEdit* view_;
  QPushButton* font_;
  QPushButton* select_all_;
  QPushButton* print_;
  QPushButton* cancel_;
};

}  // namespace printing
