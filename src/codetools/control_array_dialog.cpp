#include "codetools/control_array_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/controls/prompts.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"

namespace codetools {

namespace {

double Number(const ide::Control& control, const char* property) {
  const auto value = control.FindProperty(QString::fromLatin1(property));
  return value ? value->value.toDouble() : 0;
}

QRectF PlaceOf(const ide::Control& control) {
  return {Number(control, "Left"), Number(control, "Top"), Number(control, "Width"), Number(control, "Height")};
}

}  // namespace

/// Draws the preview: black outlines for the form and containers, blue for the control, red for the copies.
class ControlArrayDialog::PreviewArea : public QWidget {
 public:
  explicit PreviewArea(ControlArrayDialog* dialog) : QWidget(dialog), dialog_(dialog) {
    setMinimumSize(320, 200);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const Preview shapes = dialog_->PreviewShapes();
    if (shapes.form.width() <= 0 || shapes.form.height() <= 0) return;
    const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    const double sx = area.width() / shapes.form.width();
    const double sy = area.height() / shapes.form.height();
    auto map = [&](const QRectF& r) {
      return QRectF(area.left() + r.left() * sx, area.top() + r.top() * sy, r.width() * sx, r.height() * sy);
    };
    painter.setPen(QPen(palette().text().color(), 1));
    painter.drawRect(area);
    for (const QRectF& container : shapes.containers) painter.drawRect(map(container));
    painter.setPen(QPen(QColor(0, 0, 255), 2));
    painter.drawRect(map(shapes.control));
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    for (const QRectF& copy : shapes.copies) painter.drawRect(map(copy));
  }

 private:
  ControlArrayDialog* dialog_;
};

ControlArrayDialog::ControlArrayDialog(ide::Component* component, QWidget* parent)
    : QDialog(parent), component_(component) {
  setWindowTitle(QStringLiteral("Orvane Plexwork+ / Control Array Wizard"));
  if (!component) {
    problem_ = QStringLiteral("There is no component selected");
  } else if (!component->GetDesigner()) {
    problem_ = QStringLiteral("This component does not have a designer");
  } else if (component->Type() != ide::ComponentType::VBForm && component->Type() != ide::ComponentType::PropPage &&
             component->Type() != ide::ComponentType::UserControl &&
             component->Type() != ide::ComponentType::DocObject) {
    problem_ = QStringLiteral("Control arrays can be made on forms, property pages, user controls and documents");
  } else {
    designer_ = component->GetDesigner();
    const auto selected = designer_->SelectedControls();
    if (selected.empty()) {
      problem_ = QStringLiteral("There is no control selected");
    } else {
      control_ = selected.front();
    }
  }
  const bool pixels = designer_ && designer_->RootProperty(QStringLiteral("ScaleMode")).toInt() == 3;
  auto* current = new QLabel(
      control_ ? QStringLiteral("The control array will be based upon %1").arg(control_->Name()) : problem_, this);
  auto* scale =
      new QLabel(designer_ ? QStringLiteral("The Current Container's scalemode is %1")
                                 .arg(ScaleModeName(designer_->RootProperty(QStringLiteral("ScaleMode")).isEmpty()
                                                        ? 1
                                                        : designer_->RootProperty(QStringLiteral("ScaleMode")).toInt()))
                           : QString(),
                 this);
  auto spin = [this](int minimum, int maximum, int value, int step) {
    auto* box = new QSpinBox(this);
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSingleStep(step);
    connect(box, &QSpinBox::valueChanged, this, [this] { preview_->update(); });
    return box;
  };
  quantity_ = spin(0, 999, 1, 1);
  rows_ = spin(1, 999, 1, 1);
  columns_ = spin(1, 999, 1, 1);
  const int pixel_step = pixels ? 1 : 15;
  x_spacing_ = spin(0, 100000, pixels ? 4 : 60, pixel_step);
  y_spacing_ = spin(0, 100000, pixels ? 4 : 60, pixel_step);
  begin_right_ = new QRadioButton(QStringLiteral("Begin &Right"), this);
  begin_down_ = new QRadioButton(QStringLiteral("Begin &Down"), this);
  begin_down_->setChecked(true);
  connect(begin_right_, &QRadioButton::toggled, this, [this] { preview_->update(); });
  selected_ = new QCheckBox(QStringLiteral("&Leave all the controls selected"), this);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Qty of controls:"), quantity_);
  auto* layout_box = new QGroupBox(QStringLiteral("Control Array Layout"), this);
  auto* grid = new QFormLayout(layout_box);
  grid->addRow(QStringLiteral("R&ows:"), rows_);
  grid->addRow(QStringLiteral("Colu&mns:"), columns_);
  grid->addRow(QStringLiteral("&X Spacing:"), x_spacing_);
  grid->addRow(QStringLiteral("&Y Spacing:"), y_spacing_);
  grid->addRow(begin_right_);
  grid->addRow(begin_down_);
  preview_ = new PreviewArea(this);
  auto* legend =
      new QLabel(QStringLiteral("Preview of Layout: containers black, existing blue, new controls red"), this);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* add = buttons->addButton(QStringLiteral("&Add Control Array"), QDialogButtonBox::AcceptRole);
  add->setDefault(true);
  buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(current);
  layout->addWidget(scale);
  layout->addLayout(form);
  layout->addWidget(layout_box);
  layout->addWidget(selected_);
  layout->addWidget(legend);
  layout->addWidget(preview_, 1);
  layout->addWidget(buttons);
}

GridSpec ControlArrayDialog::Grid() const {
  return {quantity_->value(), rows_->value(), columns_->value(), begin_right_->isChecked()};
}
double ControlArrayDialog::XSpacing() const { return x_spacing_->value(); }
double ControlArrayDialog::YSpacing() const { return y_spacing_->value(); }
bool ControlArrayDialog::LeaveSelected() const { return selected_->isChecked(); }

ArrayResult ControlArrayDialog::Create() {
  if (!designer_ || !control_ || !component_) return {0, problem_};
  return CreateControlArray(*designer_, *control_, Grid(), XSpacing(), YSpacing(), LeaveSelected());
}

ControlArrayDialog::Preview ControlArrayDialog::PreviewShapes() const {
  Preview shapes;
  if (!designer_ || !control_) return shapes;
  shapes.form = QRectF(0, 0, designer_->RootProperty(QStringLiteral("ScaleWidth")).toDouble(),
                       designer_->RootProperty(QStringLiteral("ScaleHeight")).toDouble());
  // Each container's place is in its own container's units: add them up from the form down.
  std::vector<const ide::Control*> chain;
  for (const ide::Control* c = control_->Container(); c; c = c->Container()) chain.insert(chain.begin(), c);
  QPointF origin;
  for (const ide::Control* container : chain) {
    const QRectF place = PlaceOf(*container).translated(origin);
    shapes.containers.push_back(place);
    origin = place.topLeft();
  }
  shapes.control = PlaceOf(*control_).translated(origin);
  for (const QRectF& copy : CopyPlaces(shapes.control, Grid(), XSpacing(), YSpacing())) shapes.copies.push_back(copy);
  return shapes;
}

void RunControlArrayWizard(ide::Component* selected, controls::Prompts& prompts, QWidget* parent) {
  const QString title = QStringLiteral("Create Control Array");
  ControlArrayDialog dialog(selected, parent);
  // The dialog opens after its message too; without a control its Add only closes it.
  const bool usable = dialog.Problem().isEmpty();
  if (!usable) prompts.Tell(dialog.Problem(), controls::Icon::Exclamation, title);
  if (prompts.Exec(dialog) != QDialog::Accepted || !usable) return;
  const ArrayResult result = dialog.Create();
  if (!result.error.isEmpty()) prompts.Tell(result.error, controls::Icon::Exclamation, title);
}

}  // namespace codetools
