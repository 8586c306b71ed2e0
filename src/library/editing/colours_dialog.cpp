#include "library/editing/colours_dialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/settings.h"
#include "library/panes/code_colouring.h"
#include "platform/controls/colour_palette.h"
#include "platform/controls/prompts.h"

namespace library {
namespace {

constexpr const char* kRowNames[] = {"Text",     "Keywords",        "Reserved Words",
                                     "Comments", "Smart Variables", "Search Highlight"};

}  // namespace

ColoursDialog::ColoursDialog(const std::array<qint64, 6>& colours, controls::Prompts& prompts, QWidget* parent)
    : QDialog(parent), colours_(colours), prompts_(prompts) {
  setObjectName(QStringLiteral("frmCustomColors"));
  setWindowTitle(QStringLiteral("Code Library / Editor Colors"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  for (int row = 0; row < 6; ++row) {
    const QString name = QString::fromLatin1(kRowNames[row]);
    auto* label = new QLabel(name, this);
    auto* box = new QLineEdit(this);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAccessibleName(name);
    auto* choose = new QPushButton(QStringLiteral("..."), this);
    choose->setAccessibleName(QStringLiteral("Choose the colour of ") + name);
    choose->setToolTip(choose->accessibleName());
    choose->setAutoDefault(false);
    label->setBuddy(choose);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(choose, row, 2);
    rows_[std::size_t(row)] = box;
    choose_[std::size_t(row)] = choose;
    QObject::connect(choose, &QPushButton::clicked, this, [this, row] { PickColour(row); });
  }
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("&Ok"), this);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  restore_ = new QPushButton(QStringLiteral("&Restore Defaults"), this);
  ok_->setEnabled(false);
  restore_->setEnabled(false);
  for (QPushButton* button : {ok_, cancel, restore_}) button->setAutoDefault(false);
  ok_->setDefault(true);  // Enter keeps the colours once one has changed, as Escape leaves them
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  buttons->addWidget(restore_);
  layout->addLayout(buttons);
  QObject::connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  QObject::connect(restore_, &QPushButton::clicked, this, &ColoursDialog::RestoreDefaults);
  ShowRows();
}

void ColoursDialog::ShowRows() {
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const qint64 value = colours_[row];
    const QColor colour = controls::ColourOfValue(value);
    // A colour outside the palette shows no name; its text is still readable on it.
    const bool dark =
        controls::PaletteColourName(value).isEmpty() ? colour.lightness() < 128 : controls::IsDarkShade(value);
    QPalette palette = rows_[row]->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Text, dark ? QColor(Qt::white) : QColor(Qt::black));
    rows_[row]->setPalette(palette);
    rows_[row]->setText(controls::PaletteColourName(value));
  }
}

void ColoursDialog::PickColour(int row) {
  if (row < 0 || row >= 6) return;
  controls::ColourPaletteDialog palette(prompts_, colours_[std::size_t(row)], false, this);
  // Just below and to the right of the button that opened it.
  const QPushButton* button = choose_[std::size_t(row)];
  palette.move(button->mapToGlobal(QPoint(button->width() / 2, button->height())));
  if (prompts_.Exec(palette) != QDialog::Accepted || !palette.Picked()) return;
  colours_[std::size_t(row)] = *palette.Picked();
  ok_->setEnabled(true);
  restore_->setEnabled(true);
  ShowRows();
}

void ColoursDialog::RestoreDefaults() {
  for (int i = 0; i < 6; ++i) colours_[std::size_t(i)] = core::DefaultColor(i + 1);
  ok_->setEnabled(true);
  restore_->setEnabled(false);
  ShowRows();
  Q_EMIT DefaultsRestored(colours_);
}

}  // namespace library
