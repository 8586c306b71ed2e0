#include "host/designer_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ide/designer.h"

namespace host {

namespace {

/// A stored size in twips as pixels; `fallback` pixels when the property is absent or no number.
int Pixels(const ide::Control* control, const ide::Designer& designer, const QString& name, int fallback) {
  QString value;
  if (control) {
    if (const auto property = control->FindProperty(name)) value = property->value;
  } else {
    value = designer.RootProperty(name);
  }
  bool ok = false;
  const double twips = value.section(u' ', 0, 0).toDouble(&ok);
  // Controls parked left of or above the form have negative places, which round away from zero too.
  return ok ? int(std::lround(twips / kTwipsPerPixel)) : fallback;
}

QString Caption(const ide::Control& control) {
  const QString class_name = control.ClassName();
  const QString name =
      class_name == u"TextBox" || class_name == u"ComboBox" ? QStringLiteral("Text") : QStringLiteral("Caption");
  if (const auto property = control.FindProperty(name)) return property->value;
  return {};
}

/// Lines are stored by their ends rather than a box.
QRect LineRect(const ide::Control& control, const ide::Designer& designer) {
  const int x1 = Pixels(&control, designer, QStringLiteral("X1"), 0);
  const int y1 = Pixels(&control, designer, QStringLiteral("Y1"), 0);
  const int x2 = Pixels(&control, designer, QStringLiteral("X2"), x1);
  const int y2 = Pixels(&control, designer, QStringLiteral("Y2"), y1);
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

void Place(const ide::Designer& designer, const std::vector<ide::Control*>& controls, QPoint origin, int depth,
           DesignerLayout& layout) {
  for (ide::Control* control : controls) {
    if (control->IsMenu()) {
      if (depth == 0 && control->Container() == nullptr) {
        QString caption = Caption(*control);
        if (const auto visible = control->FindProperty(QStringLiteral("Visible"));
            !visible || visible->value.trimmed() != u"0") {
          layout.menus << caption;
        }
      }
      continue;
    }
    DesignerItem item;
    item.control = control;
    item.class_name = control->ClassName();
    item.caption = Caption(*control);
    item.depth = depth;
    if (item.class_name == u"Line") {
      item.rect = LineRect(*control, designer).translated(origin);
    } else {
      // Controls without a stored size (timers, dialogs) show as an icon-sized box.
      item.rect = QRect(origin.x() + Pixels(control, designer, QStringLiteral("Left"), 0),
                        origin.y() + Pixels(control, designer, QStringLiteral("Top"), 0),
                        std::max(1, Pixels(control, designer, QStringLiteral("Width"), 28)),
                        std::max(1, Pixels(control, designer, QStringLiteral("Height"), 28)));
    }
    layout.items.push_back(item);
    const std::vector<ide::Control*> inner = control->ContainedControls();
    if (!inner.empty()) Place(designer, inner, item.rect.topLeft(), depth + 1, layout);
  }
}

}  // namespace

DesignerLayout LayoutDesigner(const ide::Designer& designer) {
  DesignerLayout layout;
  const int width = Pixels(nullptr, designer, QStringLiteral("ClientWidth"), 0);
  const int height = Pixels(nullptr, designer, QStringLiteral("ClientHeight"), 0);
  layout.client = QSize(width > 0 ? width : 320, height > 0 ? height : 240);
  layout.caption = designer.RootProperty(QStringLiteral("Caption"));
  Place(designer, designer.ContainedControls(), QPoint(0, 0), 0, layout);
  return layout;
}

const DesignerItem* ItemAt(const DesignerLayout& layout, QPoint point) {
  const DesignerItem* best = nullptr;
  for (const DesignerItem& item : layout.items) {
    if (!item.rect.adjusted(-1, -1, 1, 1).contains(point)) continue;
    if (!best || item.depth >= best->depth) best = &item;
  }
  return best;
}

}  // namespace host
