#include "library/editing/colours_dialog.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QPushButton>

#include "core/settings.h"
#include "library/panes/code_colouring.h"
#include "platform/controls/prompts.h"

namespace library {
namespace {

constexpr const char* kRowNames[] = {"Text",     "Keywords",        "Reserved Words",
                                     "Comments", "Smart Variables", "Search Highlight"};

/// A stored colour (blue, green, red from the high byte down) from a chosen one.
qint64 ValueOfColour(const QColor& colour) {
  return qint64(colour.red()) | qint64(colour.green()) << 8 | qint64(colour.blue()) << 16;
}

}  // namespace

ColoursDialog::ColoursDialog(const std::array<qint64, 6>& colours, controls::Prompts& prompts, QWidget* parent)
    : QDialog(parent), colours_(colours), prompts_(prompts) {
  setObjectName(QStringLiteral("frmCustomColors"));
  setWindowTitle(QStringLiteral("Code Library / Editor Colors"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  for (int row = 0; row < 6; ++row) {
    rows_[std::size_t(row)] = new QPushButton(this);
    rows_[std::size_t(row)]->setAccessibleName(QString::fromLatin1(kRowNames[row]));
    form->addRow(QString::fromLatin1(kRowNames[row]), rows_[std::size_t(row)]);
    QObject::connect(rows_[std::size_t(row)], &QPushButton::clicked, this, [this, row] { PickColour(row); });
  }
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("&Ok"), this);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  restore_ = new QPushButton(QStringLiteral("&Restore Defaults"), this);
  ok_->setEnabled(false);
  restore_->setEnabled(false);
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
    const QColor colour = ColourOfValue(colours_[row]);
    const QColor text = colour.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
    rows_[row]->setText(colour.name());
    rows_[row]->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(colour.name(), text.name()));
  }
}

void ColoursDialog::PickColour(int row) {
  if (row < 0 || row >= 6) return;
  const std::optional<QColor> colour =
      prompts_.ChooseColour(QString::fromLatin1(kRowNames[row]), ColourOfValue(colours_[std::size_t(row)]));
  if (!colour) return;
  colours_[std::size_t(row)] = ValueOfColour(*colour);
  ok_->setEnabled(true);
  restore_->setEnabled(true);
  ShowRows();
}

void ColoursDialog::RestoreDefaults() {
  for (int i = 0; i < 6; ++i) colours_[std::size_t(i)] = core::DefaultColor(i + 1);
  ok_->setEnabled(true);
  restore_->setEnabled(false);
  ShowRows();
}

}  // namespace library
