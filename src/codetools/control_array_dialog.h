#pragma once
/// The control array wizard: how many copies of the selected control, in how many rows and columns, with what
/// spacing and in which direction, with a preview of the form, the containers, the control and the copies to scale.

#include <QDialog>
#include <QPointer>

#include "codetools/control_array.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace ide {
class Component;
}
namespace controls {
class Prompts;
}

namespace codetools {

class ControlArrayDialog : public QDialog {
  Q_OBJECT
 public:
  /// The component selected in the IDE; the wizard works on the first control selected on its designer. Without
  /// one, `Problem` says why and nothing can be added.
  explicit ControlArrayDialog(ide::Component* component, QWidget* parent = nullptr);

  QString Problem() const { return problem_; }
  GridSpec Grid() const;
  double XSpacing() const;
  double YSpacing() const;
  bool LeaveSelected() const;
  /// Makes the array as the fields say; the outcome of the last Add.
  ArrayResult Create();

  /// The rectangles the preview draws, in the form's units: containers, the control, the copies.
  struct Preview {
    QRectF form;
    std::vector<QRectF> containers;
    QRectF control;
    std::vector<QRectF> copies;
  };
  Preview PreviewShapes() const;

 private:
  class PreviewArea;

  QPointer<ide::Component> component_;
  ide::Designer* designer_ = nullptr;
  ide::Control* control_ = nullptr;
  QString problem_;
  QSpinBox* quantity_ = nullptr;
  QSpinBox* rows_ = nullptr;
  QSpinBox* columns_ = nullptr;
  QSpinBox* x_spacing_ = nullptr;
  QSpinBox* y_spacing_ = nullptr;
  QRadioButton* begin_right_ = nullptr;
  QRadioButton* begin_down_ = nullptr;
  QCheckBox* selected_ = nullptr;
  PreviewArea* preview_ = nullptr;
};

/// Create Control Array: the wizard on the component selected in the IDE. A reason it cannot work is told first
/// (title "Create Control Array") and the dialog still opens, creating nothing; a copy that could not be made is told.
void RunControlArrayWizard(ide::Component* selected, controls::Prompts& prompts, QWidget* parent);

}  // namespace codetools
