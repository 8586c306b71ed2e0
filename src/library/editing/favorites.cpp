#include "library/editing/favorites.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "platform/controls/prompts.h"

namespace library {

bool AddFavorite(std::span<core::SnipRef> favorites, const core::SnipRef& snip) {
  if (favorites.empty()) return false;
  const bool named = std::any_of(favorites.begin(), favorites.end(), [&](const core::SnipRef& slot) {
    return IsFavorite(slot) && slot.title == snip.title;
  });
  if (named) return false;
  // Push the favourites back as far as the first free slot; with none free the last one goes.
  auto free =
      std::find_if(favorites.begin(), favorites.end(), [](const core::SnipRef& slot) { return !IsFavorite(slot); });
  if (free == favorites.end()) free = favorites.end() - 1;
  std::move_backward(favorites.begin(), free, free + 1);
  favorites.front() = snip;
  return true;
}

FavoritesDialog::FavoritesDialog(std::span<core::SnipRef> favorites, controls::Prompts& prompts, QWidget* parent)
    : QDialog(parent), favorites_(favorites), prompts_(prompts) {
  setObjectName(QStringLiteral("frmFavorites"));
  setWindowTitle(QStringLiteral("Delete Code Library Favorites"));
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setAccessibleName(QStringLiteral("Favorites"));
  layout->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  clear_ = new QPushButton(QStringLiteral("Clear &All"), this);
  delete_ = new QPushButton(QStringLiteral("&Delete Selected"), this);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  delete_->setEnabled(false);
  // Enter closes, as Escape does; without a default the dialog would take its first button, Clear All.
  close->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(clear_);
  buttons->addWidget(delete_);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  Fill();

  QObject::connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    delete_->setEnabled(row >= 0 && std::size_t(row) < favorites_.size() && IsFavorite(favorites_[std::size_t(row)]));
  });
  QObject::connect(delete_, &QPushButton::clicked, this, [this] {
    const int row = list_->currentRow();
    if (row < 0 || std::size_t(row) >= favorites_.size()) return;
    favorites_[std::size_t(row)] = {};
    Fill();
  });
  QObject::connect(clear_, &QPushButton::clicked, this, [this] {
    if (prompts_.Ask(QStringLiteral("Are you sure you want to delete all of the favorites in this database"),
                     controls::Buttons::YesNo, controls::Icon::Question,
                     QStringLiteral("Clear All FAvorites")) != controls::Answer::Yes) {
      return;
    }
    std::fill(favorites_.begin(), favorites_.end(), core::SnipRef{});
    // Nothing is left to list or to select.
    list_->clear();
    delete_->setEnabled(false);
  });
  QObject::connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void FavoritesDialog::Fill() {
  list_->clear();
  for (const core::SnipRef& slot : favorites_) list_->addItem(IsFavorite(slot) ? slot.title : QString());
  delete_->setEnabled(false);
}

}  // namespace library
