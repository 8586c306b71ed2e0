#include "commands/template_picker.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace commands {

TemplatePicker::TemplatePicker(const QString& folder, const QString& extension, const QString& kind, const QIcon& icon,
                               QWidget* parent)
    : QDialog(parent), folder_(folder), list_(new QListWidget(this)), add_(new QPushButton(tr("&Add"), this)) {
  setObjectName(QStringLiteral("TemplatePicker"));
  setWindowTitle(QStringLiteral("Select a ") + kind);
  auto* label = new QLabel(tr("&Templates:"), this);
  label->setBuddy(list_);
  list_->setIconSize(QSize(16, 16));
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  const QStringList files = folder.isEmpty()
                                ? QStringList()
                                : QDir(folder).entryList({QStringLiteral("*.") + extension}, QDir::Files, QDir::Name);
  for (const QString& file : files) new QListWidgetItem(icon, file, list_);
  if (list_->count() > 0) list_->setCurrentRow(0);
  add_->setDefault(true);
  add_->setEnabled(list_->count() > 0);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(add_, QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &TemplatePicker::Take);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A click takes the template at once; Enter on the list presses the default button.
  connect(list_, &QListWidget::itemClicked, this, &TemplatePicker::Take);
  connect(list_, &QListWidget::itemActivated, this, &TemplatePicker::Take);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { add_->setEnabled(row >= 0); });
  list_->setFocus();
  resize(320, 260);
}

QString TemplatePicker::TemplatePath() const {
  return template_file_.isEmpty() ? QString() : QDir(folder_).filePath(template_file_);
}

void TemplatePicker::Take() {
  const QListWidgetItem* item = list_->currentItem();
  if (!item) return;
  template_file_ = item->text();
  accept();
}

}  // namespace commands
