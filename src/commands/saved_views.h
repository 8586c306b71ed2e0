#pragma once
/// The views the user saved under names of his own: asking for a name and storing the current options in a free
/// slot, packing the slots in order of name for the Favorite Views menu, and the dialog that deletes the views
/// ticked in it. Applying a view is the navigation's work.

#include <QDialog>
#include <array>

#include "core/settings.h"

class QListWidget;
class QPushButton;

namespace controls {
class Prompts;
}

namespace commands {

using SavedViews = std::array<core::SavedView, core::kSavedViewCount>;

/// The one-line questions of the program, by what they ask for.
enum class InputMode : int { ViewName = 1, EncryptionKey = 2, ProgrammerName = 3 };
struct InputCaptions {
  QString title;
  QString label;
};
InputCaptions CaptionsOf(InputMode mode);
/// The text the user accepted; empty when he cancelled (an empty text is never accepted).
QString GetInput(controls::Prompts& prompts, InputMode mode);

/// The used slots first, by name without regard to case and then by view string, the empty ones after them with
/// id -1. Names and view strings are kept apart, so that no name can spill into its view.
SavedViews PackViews(const SavedViews& views);
/// How many slots are used.
int UsedViews(const SavedViews& views);
/// Stores a view under `name` in the first free slot, with an id that no other view has; the slot, or -1 when all
/// are used.
int SaveView(SavedViews& views, const QString& name, const QString& view);

/// Lists the saved views with a box to tick each; Delete empties the ticked slots.
class DeleteViewsDialog : public QDialog {
  Q_OBJECT
 public:
  DeleteViewsDialog(SavedViews& views, QWidget* parent = nullptr);
  QListWidget* List() const { return list_; }
  QPushButton* DeleteButton() const { return delete_; }

 private:
  void DeleteTicked();

  SavedViews& views_;
  QListWidget* list_;
  QPushButton* delete_;
};

}  // namespace commands
