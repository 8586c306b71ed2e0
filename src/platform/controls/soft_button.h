#pragma once
/// The flat picture button of the tool-window bands: it shows a 16-pixel icon, rises under the mouse, looks pressed
/// while its toggle value is set, and marks itself while the band is being customised. It carries the tool's number
/// (ItemData) and description, and is both the source and the target of drags between buttons.

#include <QAbstractButton>
#include <QIcon>
#include <QMimeData>
#include <QPointer>

namespace controls {

class SoftButton;

/// The dragged button, as a drop target sees it.
class SoftButtonMime : public QMimeData {
  Q_OBJECT
 public:
  static constexpr const char* kFormat = "application/x-plexwork-soft-button";

  explicit SoftButtonMime(SoftButton* source);
  /// The button that is dragged; null once it is gone.
  SoftButton* Source() const { return source_.data(); }
  /// The button behind dragged data, or null when the data is not a button's.
  static SoftButton* SourceOf(const QMimeData* data);

 private:
  QPointer<SoftButton> source_;
};

enum class DragState { Enter, Leave, Over };

class SoftButton : public QAbstractButton {
  Q_OBJECT
 public:
  /// Twenty-five pixels square, as the bands lay them out.
  explicit SoftButton(QWidget* parent = nullptr);

  /// The element's number in its band; every event names it first.
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  /// The tool's number; lookups read it back.
  int ItemData() const { return item_data_; }
  void SetItemData(int item_data) { item_data_ = item_data; }
  QString Description() const { return description_; }
  void SetDescription(const QString& description) { description_ = description; }
  QIcon Picture() const { return icon(); }
  void SetPicture(const QIcon& picture) { setIcon(picture); }
  /// The pressed look of a toggle. Only the program sets it; a click leaves it alone.
  bool Value() const { return value_; }
  void SetValue(bool value);
  /// Customise mode: 1 and true while the band is customised, 0 and false after.
  void SetCustomizeStyle(int style);
  void SetCustomizeState(bool state);
  /// Drops the hover look, for a band that moves or hides the button under the mouse.
  void DropHover();
  bool Hovered() const { return hovered_; }
  /// Starts a drag with this button as its source; returns what the target did with it.
  Qt::DropAction StartDrag();

  QSize sizeHint() const override;

 Q_SIGNALS:
  /// Once for a click on an enabled, shown button.
  void Click(int index);
  /// Points are in the button's own pixels.
  void MouseDown(int index, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint point);
  void MouseMove(int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint point);
  /// Something is dragged over the button: another button (SoftButtonMime::SourceOf) or text. A handler may refuse.
  void DragOver(int index, const QMimeData* data, QPoint point, controls::DragState state, bool* accept);
  void DragDrop(int index, const QMimeData* data, QPoint point, Qt::DropAction action);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  int index_ = 0;
  int item_data_ = 0;
  QString description_;
  bool value_ = false;
  int customize_style_ = 0;
  bool customize_state_ = false;
  bool hovered_ = false;
};

}  // namespace controls
