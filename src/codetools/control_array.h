#pragma once
/// The control array wizard's rules: where the copies of a control go in a grid of rows and columns, and making them
/// on the designer as elements of one array with indexes that no element has yet.

#include <QRectF>
#include <QString>
#include <vector>

namespace ide {
class Control;
class Designer;
}  // namespace ide

namespace codetools {

struct GridSpec {
  int quantity = 1;
  int rows = 1;
  int columns = 1;
  /// "Begin Right": fill a row before going down; otherwise fill a column first.
  bool begin_right = false;
};

struct GridCell {
  int row = 1;
  int column = 1;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

/// The cell of each copy, the control standing at row 1, column 1. More copies than free cells go on by the same
/// rules and may land on earlier ones.
std::vector<GridCell> GridSteps(const GridSpec& grid);

/// The places of the copies: the control's own rectangle moved by its size and the spacing per cell.
std::vector<QRectF> CopyPlaces(const QRectF& control, const GridSpec& grid, double x_spacing, double y_spacing);

struct ArrayResult {
  int created = 0;
  /// Why a copy could not be made; the copies made before it stay, none is left half made.
  QString error;
};

/// Makes the copies in the control's container as elements of its array: a control that is no element yet becomes
/// element 0, and each copy takes the next index that no element of that name has.
ArrayResult CreateControlArray(ide::Designer& designer, ide::Control& control, const GridSpec& grid, double x_spacing,
                               double y_spacing, bool leave_selected);

/// The names of ScaleMode values 0 to 8.
QString ScaleModeName(int mode);

}  // namespace codetools
