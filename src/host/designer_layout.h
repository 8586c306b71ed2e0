#pragma once
/// Where a designer's controls stand on the screen: their rectangles in pixels from the twips stored in the designer
/// block (containers' children inside their containers), the caption each shows, and the form's menus. A function
/// from the designer to values, so that the view only draws and hit-tests.

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace ide {
class Control;
class Designer;
}  // namespace ide

namespace host {

/// Twips in a pixel at the resolution that Visual Basic designs for; Qt scales pixels for the screen.
inline constexpr int kTwipsPerPixel = 15;

struct DesignerItem {
  ide::Control* control = nullptr;
  QRect rect;       // in the form's client area
  QString caption;  // Caption, or Text for a text box or combo box; empty for others
  QString class_name;
  int depth = 0;  // 0 for a control the form holds
};

struct DesignerLayout {
  QSize client;                     // the form's client area
  QString caption;                  // the form's caption
  QStringList menus;                // the captions of the top-level menus, as the menu bar shows them
  std::vector<DesignerItem> items;  // containers before what they hold, in file order
};

DesignerLayout LayoutDesigner(const ide::Designer& designer);

/// The item at a point: the innermost, and the last drawn among overlapping ones; none over the bare form.
const DesignerItem* ItemAt(const DesignerLayout& layout, QPoint point);

}  // namespace host
