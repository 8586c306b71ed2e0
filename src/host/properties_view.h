#pragma once
/// The Properties window: the properties of the selected control, or of the selected component's form, as name and
/// value; a changed value is set in the model.

#include <QPointer>
#include <QWidget>

#include "host/command_bar_view.h"
#include "platform/ide/vbe.h"

class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace host {

class PropertiesView : public QWidget {
  Q_OBJECT
 public:
  PropertiesView(ide::Vbe& vbe, ErrorSink errors, QWidget* parent = nullptr);

  /// Shows the selected control of the selected component's designer, else the component itself.
  void Refresh();
  QTableWidget* Table() const { return table_; }

 private:
  void Watch(ide::Component* component);
  void OnEdited(QTableWidgetItem* item);

  ide::Vbe& vbe_;
  ErrorSink errors_;
  QLabel* title_;
  QTableWidget* table_;
  QPointer<ide::Component> component_;
  QPointer<ide::Control> control_;
  QMetaObject::Connection designer_selection_, designer_changed_;
  bool filling_ = false;
};

}  // namespace host
