#pragma once
/// A form's designer as the user sees it: the form with its menu bar preview and its controls drawn in the desktop's
/// style at their places, the selection marked. A click selects a control in the model's designer; the right
/// button opens the "Controls" bar.

#include <QPointer>
#include <QWidget>

#include "host/command_bar_view.h"
#include "host/designer_layout.h"
#include "platform/ide/designer.h"

class QMenu;

namespace host {

class DesignerView : public QWidget {
  Q_OBJECT
 public:
  DesignerView(ide::Designer* designer, ide::CommandBar* context_bar, ErrorSink errors, QWidget* parent = nullptr);

  ide::Designer* GetDesigner() const { return designer_; }
  const DesignerLayout& Layout() const { return layout_; }
  /// Where an item is drawn in this widget.
  QRect ItemRect(const DesignerItem& item) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Relayout();
  QPoint ClientOrigin() const;
  int TitleHeight() const;
  void DrawItem(QPainter& painter, const DesignerItem& item, const QRect& rect) const;

  QPointer<ide::Designer> designer_;
  DesignerLayout layout_;
  QMenu* context_menu_ = nullptr;
};

}  // namespace host
