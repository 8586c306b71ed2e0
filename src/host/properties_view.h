#pragma once
/// The Properties window: the properties of the selected control, or of the selected component's form, as name and
/// value; a changed value is set in the model.

#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "host/command_bar_view.h"
#include "platform/ide/vbe.h"

class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace host {

/// A property's value as the Properties window shows it: True and False for a stored boolean, a colour in the
/// `&H8000000F&` form with its swatch (a system colour drawn in the desktop's palette), anything else as decoded.
struct ShownValue {
  QString text;
  std::optional<QColor> colour;
};
ShownValue ShowProperty(const QString& name, const QString& value, const QString& raw, const QPalette& palette);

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
