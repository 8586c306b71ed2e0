#pragma once
/// The toolbar customiser: a modeless dialog beside the main window that lists the tools by category, to be dragged
/// onto the band; takes buttons dragged off the band back; tells how many buttons and separators the band holds and
/// how many more fit; and goes back to the layout it opened with or to the default. The band is in customise mode
/// for as long as the dialog is open.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "toolbar/layouts.h"

namespace toolbar {

class ToolBand;

/// The commands list: entries carry their tool's number, start a drag of it, and take buttons from the band.
class CommandList : public QListWidget {
  Q_OBJECT
 public:
  explicit CommandList(QWidget* parent = nullptr);

 Q_SIGNALS:
  /// An entry is dragged; the handler starts the drag or refuses it.
  void DragWanted(QListWidgetItem* item);
  /// Enter on an entry: the keyboard's way to put a tool on the band.
  void AddWanted(QListWidgetItem* item);
  /// A soft button of the band was dropped on the list.
  void ButtonDropped(int button_index);

 protected:
  void startDrag(Qt::DropActions supported) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

class Customizer : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kToolRole = Qt::UserRole + 1;

  /// Opens over the band's window; the band is lent and outlives the dialog.
  Customizer(ToolBand& band, QWidget* parent);

  /// Recomputes the room and the two counts from the band's current layout.
  void UpdateStats();
  int RoomLeft() const { return room_left_; }
  /// Fills the commands list with a category by its position in the list.
  void ChooseCategory(int row);

  QListWidget& CategoryList() { return *categories_; }
  CommandList& Commands() { return *commands_; }
  QLabel& Description() { return *description_; }
  QLabel& Quantity() { return *quantity_; }
  QLabel& Room() { return *room_; }
  QPushButton& RestorePrevious() { return *previous_; }
  QPushButton& RestoreDefault() { return *default_; }

  /// Drags an entry of the commands list onto the band, as a press and move on it does; returns what the band did.
  Qt::DropAction DragEntry(QListWidgetItem* item);
  /// Puts an entry's tool behind the band's last button, as Enter on it does.
  void AddEntry(QListWidgetItem* item);

 private:
  void FillCommandList();
  /// Whether the entry's tool may go on the band; tells the user why not.
  bool MayAdd(QListWidgetItem* item);
  void ShowDescription(QListWidgetItem* item);
  void RemoveButton(int button_index);
  void Changed();

  ToolBand& band_;
  QListWidget* categories_;
  CommandList* commands_;
  QLabel* description_;
  QLabel* quantity_;
  QLabel* room_;
  QPushButton* previous_;
  QPushButton* default_;
  QPushButton* close_;
  Layout previous_layout_;
  int room_left_ = 0;
};

}  // namespace toolbar
