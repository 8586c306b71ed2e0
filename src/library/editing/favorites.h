#pragma once
/// The ten favourite snips that the main window offers for quick insertion, and the dialog that takes them out
/// again. A slot whose id is below 1 is free; a new favourite takes a free slot before it pushes one out.

#include <QDialog>
#include <span>

#include "core/settings.h"

class QListWidget;
class QPushButton;

namespace controls {
class Prompts;
}

namespace library {

/// Whether a slot holds a favourite.
inline bool IsFavorite(const core::SnipRef& slot) { return slot.id >= 1; }

/// Adds a snip to the front of the favourites unless one of them already has its name. The favorites hold their
/// order: the newest first. A free slot is used up before the oldest favourite is dropped. False when a
/// favourite of that name was there.
bool AddFavorite(std::span<core::SnipRef> favorites, const core::SnipRef& snip);

class FavoritesDialog : public QDialog {
  Q_OBJECT
 public:
  FavoritesDialog(std::span<core::SnipRef> favorites, controls::Prompts& prompts, QWidget* parent = nullptr);

  QListWidget& List() const { return *list_; }
  QPushButton& DeleteButton() const { return *delete_; }
  QPushButton& ClearButton() const { return *clear_; }

 private:
  void Fill();
  std::span<core::SnipRef> favorites_;
  controls::Prompts& prompts_;
  QListWidget* list_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* clear_ = nullptr;
};

}  // namespace library
