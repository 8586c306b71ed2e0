#include "printing/preview_dialog.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "platform/controls/printer.h"
#include "platform/controls/prompts.h"

namespace printing {

namespace {

/// The error of a property given a value it cannot take, here a font that is not installed.
constexpr int kInvalidPropertyValue = 380;

}  // namespace

PreviewDialog::PreviewDialog(controls::Prompts& prompts, controls::Printer& printer, PaperStyle style, QWidget* parent)
    : QDialog(parent), prompts_(prompts), printer_(printer), style_(std::move(style)) {
  setObjectName(QStringLiteral("frmPrintList"));
  setWindowTitle(QStringLiteral("Orvane Plexwork+ / Print Project"));
  title_ = new QLabel(QStringLiteral("Current Project - "), this);
  view_ = new QPlainTextEdit(this);
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto* note = new QLabel(
      QStringLiteral("Note: This preview is a rough draft and does not\nrepresent the final printout quality."), this);
  font_ = new QPushButton(QStringLiteral("&Change Font..."), this);
  select_all_ = new QPushButton(QStringLiteral("Select &All"), this);
  print_ = new QPushButton(QStringLiteral("&Print Report"), this);
  cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  print_->setDefault(true);
  print_->setAutoDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(note);
  buttons->addStretch();
  buttons->addWidget(font_);
  buttons->addWidget(select_all_);
  buttons->addWidget(print_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addWidget(view_, 1);
  layout->addLayout(buttons);
  setTabOrder(print_, cancel_);
  setTabOrder(cancel_, view_);
  setTabOrder(view_, font_);
  setTabOrder(font_, select_all_);
  resize(640, 460);

  connect(cancel_, &QPushButton::clicked, this, [this] {
    cancelled_ = true;
    reject();
  });
  connect(print_, &QPushButton::clicked, this, [this] {
    if (mode_ == PreviewMode::Report) {
      cancelled_ = false;
      accept();
    } else {
      PrintList();
    }
  });
  connect(select_all_, &QPushButton::clicked, this, [this] {
    view_->setFocus();
    view_->selectAll();
  });
  connect(font_, &QPushButton::clicked, this, &PreviewDialog::ChangeFont);
}

void PreviewDialog::Setup(const Document& document, const QString& title, PreviewMode mode, bool print_enabled) {
  title_->setText(QStringLiteral("Current Project - ") + title);
  mode_ = mode;
  document_ = document;
  if (document_.Title().isEmpty()) document_.SetTitle(title);
  cancelled_ = true;
  outcome_.reset();
  font_->setVisible(mode == PreviewMode::General);
  print_->setText(mode == PreviewMode::Report ? QStringLiteral("&Print") : QStringLiteral("&Print Report"));
  print_->setEnabled(mode == PreviewMode::General || print_enabled);
  Render();
}

void PreviewDialog::Render() {
  // The view's own document is replaced whole: one layout pass, laid out lazily as it scrolls.
  auto* text = new QTextDocument(view_);
  text->setDocumentLayout(new QPlainTextDocumentLayout(text));
  text->setUndoRedoEnabled(false);
  DocLine sample;
  const QFont base = style_.FontFor(sample);
  text->setDefaultFont(base);
  QTextOption option = text->defaultTextOption();
  option.setTabStopDistance(8 * QFontMetricsF(base).horizontalAdvance(QLatin1Char(' ')));
  text->setDefaultTextOption(option);
  QTextCursor cursor(text);
  cursor.beginEditBlock();
  // Lines of one format go in as one run: a line break in the inserted text starts the next block.
  QString run;
  QTextCharFormat run_format;
  bool first = true;
  const auto flush = [&] {
    if (first) {
      cursor.setBlockCharFormat(run_format);
    } else {
      cursor.insertBlock(QTextBlockFormat(), run_format);
    }
    cursor.insertText(run, run_format);
    run.clear();
    first = false;
  };
  bool open = false;
  QFont open_font;
  for (const DocLine& line : document_.Lines()) {
    const QFont font = style_.FontFor(line);
    if (open && font != open_font) {
      flush();
      open = false;
    }
    if (!open) {
      run_format = QTextCharFormat();
      run_format.setFont(font);
      open_font = font;
      open = true;
    } else {
      run += u'\n';
    }
    run += line.text;
  }
  if (open) flush();
  cursor.endEditBlock();
  // A document of our own making is ours to delete; the view deletes the one it made itself.
  QTextDocument* old = view_->document();
  const bool ours = old && old->parent() == view_;
  view_->setDocument(text);
  if (ours) delete old;
  view_->moveCursor(QTextCursor::Start);
}

bool PreviewDialog::Run() {
  prompts_.Exec(*this);
  return !cancelled_;
}

Document PreviewDialog::Printable() const {
  const QTextCursor cursor = view_->textCursor();
  auto restyled = [this](DocLine line) {
    if (style_.font_override) line.bold = false;
    return line;
  };
  Document printable(document_.Title());
  const std::vector<DocLine>& lines = document_.Lines();
  if (!cursor.hasSelection()) {
    for (const DocLine& line : lines) printable.AddLine(restyled(line));
    return printable;
  }
  // One block of the view is one line of the document; a selection that starts or ends inside a line keeps only
  // its selected part.
  QTextDocument* text = view_->document();
  const QTextBlock first = text->findBlock(cursor.selectionStart());
  const QTextBlock last = text->findBlock(cursor.selectionEnd());
  for (int number = first.blockNumber(); number <= last.blockNumber() && number < int(lines.size()); ++number) {
    DocLine line = lines[std::size_t(number)];
    const QTextBlock block = text->findBlockByNumber(number);
    const int from = number == first.blockNumber() ? cursor.selectionStart() - block.position() : 0;
    const int to = number == last.blockNumber() ? cursor.selectionEnd() - block.position() : int(line.text.size());
    if (number == last.blockNumber() && to == 0 && number != first.blockNumber()) break;
    line.text = line.text.mid(from, std::max(0, to - from));
    if (number != first.blockNumber()) line.page_break = line.page_break && from == 0;
    if (number == first.blockNumber()) line.page_break = false;
    printable.AddLine(restyled(line));
  }
  return printable;
}

PrintOutcome PreviewDialog::PrintList() {
  const PrintOutcome outcome = PrintDocument(Printable(), printer_, prompts_, style_);
  outcome_ = outcome;
  if (outcome == PrintOutcome::Printed) {
    accept();
  } else {
    reject();
  }
  return outcome;
}

void PreviewDialog::ChangeFont() {
  DocLine sample;
  const std::optional<QFont> chosen = prompts_.ChooseFont(QStringLiteral("Change Font"), style_.FontFor(sample));
  if (!chosen || chosen->family().isEmpty()) return;
  // A font that is not installed would be stood in for by another without a word: the user is told, and the preview
  // keeps the font it has.
  if (!QFontDatabase::hasFamily(chosen->family())) {
    prompts_.Tell(QString::number(kInvalidPropertyValue) +
                      QStringLiteral(": Invalid property value\r\nOrvane Plexwork could not change the font to ") +
                      chosen->family(),
                  controls::Icon::Exclamation, QStringLiteral("Change Font"));
    return;
  }
  style_.font_override = *chosen;
  Render();
}

}  // namespace printing
