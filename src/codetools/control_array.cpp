#include "codetools/control_array.h"

#include <QSet>

#include "platform/ide/designer.h"
#include "platform/vb/error.h"

namespace codetools {

std::vector<GridCell> GridSteps(const GridSpec& grid) {
  std::vector<GridCell> out;
  GridCell cell;
  for (int k = 0; k < grid.quantity; ++k) {
    if (grid.begin_right) {
      ++cell.column;
    } else {
      ++cell.row;
    }
    if (cell.row > grid.rows) {
      cell.row = 1;
      ++cell.column;
    }
    if (cell.column > grid.columns) {
      cell.column = 1;
      ++cell.row;
    }
    out.push_back(cell);
  }
  return out;
}

std::vector<QRectF> CopyPlaces(const QRectF& control, const GridSpec& grid, double x_spacing, double y_spacing) {
  std::vector<QRectF> out;
  for (const GridCell& cell : GridSteps(grid)) {
    out.emplace_back(control.left() + (cell.column - 1) * (control.width() + x_spacing),
                     control.top() + (cell.row - 1) * (control.height() + y_spacing), control.width(),
                     control.height());
  }
  return out;
}

namespace {

double Number(const ide::Control& control, const QString& property) {
  const auto value = control.FindProperty(property);
  return value ? value->value.toDouble() : 0;
}

QString Text(double value) { return QString::number(value, 'g', 10); }

}  // namespace

ArrayResult CreateControlArray(ide::Designer& designer, ide::Control& control, const GridSpec& grid, double x_spacing,
                               double y_spacing, bool leave_selected) {
  ArrayResult result;
  if (grid.quantity < 1) return result;
  const QString name = control.Name();
  const QRectF place(Number(control, QStringLiteral("Left")), Number(control, QStringLiteral("Top")),
                     Number(control, QStringLiteral("Width")), Number(control, QStringLiteral("Height")));
  try {
    if (!control.Index()) control.SetProperty(QStringLiteral("Index"), QStringLiteral("0"));
  } catch (const vb::Error& error) {
    result.error = error.Description();
    return result;
  }
  QSet<int> taken;
  for (const auto& other : designer.Controls()) {
    if (other->Name().compare(name, Qt::CaseInsensitive) == 0 && other->Index()) taken.insert(*other->Index());
  }
  int next = control.Index().value_or(0) + 1;
  for (const QRectF& copy_place : CopyPlaces(place, grid, x_spacing, y_spacing)) {
    while (taken.contains(next)) ++next;
    ide::Control* copy = nullptr;
    try {
      copy = designer.AddControl(control.ProgId(), control.Container());
      copy->SetProperty(QStringLiteral("Index"), QString::number(next));
      copy->Rename(name);
      copy->SetProperty(QStringLiteral("Left"), Text(copy_place.left()));
      copy->SetProperty(QStringLiteral("Top"), Text(copy_place.top()));
      copy->SetProperty(QStringLiteral("Width"), Text(copy_place.width()));
      copy->SetProperty(QStringLiteral("Height"), Text(copy_place.height()));
      // A copy of a hidden control is shown all the same, so that the user sees what was made.
      copy->SetProperty(QStringLiteral("Visible"), QStringLiteral("True"));
      if (leave_selected) designer.Select(copy, true);
    } catch (const vb::Error& error) {
      if (copy) designer.RemoveControl(copy);
      result.error =
          QStringLiteral("Copy %1 of %2 could not be made: %3").arg(result.created + 1).arg(name, error.Description());
      return result;
    }
    taken.insert(next);
    ++result.created;
  }
  return result;
}

QString ScaleModeName(int mode) {
  static const char* const names[] = {"User", "Twip",       "Point",      "Pixel",   "Character",
                                      "Inch", "Millimeter", "Centimeter", "Himetric"};
  return mode >= 0 && mode <= 8 ? QString::fromLatin1(names[mode]) : QString::number(mode);
}

}  // namespace codetools
