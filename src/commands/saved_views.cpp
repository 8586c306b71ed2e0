#include "commands/saved_views.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/controls/prompts.h"

namespace commands {

InputCaptions CaptionsOf(InputMode mode) {
  switch (mode) {
    case InputMode::EncryptionKey:
      return {QStringLiteral("Secure Selected Text"), QStringLiteral("Enter Encryption Key")};
    case InputMode::ProgrammerName:
      return {QStringLiteral("Programmer's Name"), QStringLiteral("Enter your name as the programmer:")};
    case InputMode::ViewName:
      break;
  }
  return {QStringLiteral("Add View to Favorites"), QStringLiteral("Enter a Name for this View:")};
}

QString GetInput(controls::Prompts& prompts, InputMode mode) {
  const InputCaptions captions = CaptionsOf(mode);
  const std::optional<QString> text = prompts.Input(captions.label, captions.title);
  return text.value_or(QString());
}

SavedViews PackViews(const SavedViews& views) {
  SavedViews packed = views;
  std::stable_sort(packed.begin(), packed.end(), [](const core::SavedView& a, const core::SavedView& b) {
    if ((a.id == -1) != (b.id == -1)) return a.id != -1;
    if (a.id == -1) return false;
    const int by_name = a.name.compare(b.name, Qt::CaseInsensitive);
    return by_name != 0 ? by_name < 0 : a.view < b.view;
  });
  return packed;
}

int UsedViews(const SavedViews& views) {
  return int(std::count_if(views.begin(), views.end(), [](const core::SavedView& v) { return v.id != -1; }));
}

int SaveView(SavedViews& views, const QString& name, const QString& view) {
  qint64 next_id = 1;
  for (const core::SavedView& saved : views) {
    if (saved.id != -1) next_id = std::max(next_id, saved.id + 1);
  }
  for (int slot = 0; slot < core::kSavedViewCount; ++slot) {
    core::SavedView& saved = views[std::size_t(slot)];
    if (saved.id != -1) continue;
    saved = {next_id, name, view};
    return slot;
  }
  return -1;
}

DeleteViewsDialog::DeleteViewsDialog(SavedViews& views, QWidget* parent)
    : QDialog(parent),
      views_(views),
      list_(new QListWidget(this)),
      delete_(new QPushButton(tr("&Delete Selected Views"))) {
  setWindowTitle(QStringLiteral("Delete Saved View"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("&Available Saved Views:"), this);
  label->setBuddy(list_);
  layout->addWidget(label);
  layout->addWidget(list_);
  for (int slot = 0; slot < core::kSavedViewCount; ++slot) {
    const core::SavedView& view = views_[std::size_t(slot)];
    if (view.id == -1) continue;
    auto* item = new QListWidgetItem(view.name, list_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, slot);
  }
  list_->sortItems();
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(delete_, QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
  layout->addWidget(buttons);
  delete_->setEnabled(false);
  connect(list_, &QListWidget::itemChanged, this, [this] {
    bool any = false;
    for (int i = 0; i < list_->count(); ++i) any = any || list_->item(i)->checkState() == Qt::Checked;
    delete_->setEnabled(any);
  });
  connect(delete_, &QPushButton::clicked, this, &DeleteViewsDialog::DeleteTicked);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DeleteViewsDialog::DeleteTicked() {
  for (int i = 0; i < list_->count(); ++i) {
    const QListWidgetItem* item = list_->item(i);
    if (item->checkState() == Qt::Checked) views_[std::size_t(item->data(Qt::UserRole).toInt())].id = -1;
  }
  accept();
}

}  // namespace commands
