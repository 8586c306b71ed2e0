#include "host/properties_view.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/controls/colour_palette.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"
#include "platform/vb/error.h"

namespace host {

namespace {

const QString kNameRow = QStringLiteral("(Name)");

/// The desktop's colour for a system colour number, as near as the palette has one.
QColor SystemColour(int index, const QPalette& palette) {
  switch (index) {
    case 0:   // scroll bars
    case 15:  // button face
      return palette.color(QPalette::Button);
    case 1:   // desktop
    case 12:  // application workspace
      return palette.color(QPalette::Dark);
    case 2:  // active title bar
    case 13:
      return palette.color(QPalette::Highlight);
    case 9:  // active title text
    case 14:
      return palette.color(QPalette::HighlightedText);
    case 4:  // menu
    case 3:  // inactive title bar
      return palette.color(QPalette::Window);
    case 5:  // window background
      return palette.color(QPalette::Base);
    case 6:   // window frame
    case 16:  // button shadow
      return palette.color(QPalette::Mid);
    case 7:  // menu text
      return palette.color(QPalette::WindowText);
    case 8:  // window text
      return palette.color(QPalette::Text);
    case 17:  // grey text
      return palette.color(QPalette::Disabled, QPalette::Text);
    case 18:  // button text
      return palette.color(QPalette::ButtonText);
    case 20:  // 3D highlight
    case 22:
      return palette.color(QPalette::Light);
    case 21:  // 3D dark shadow
      return palette.color(QPalette::Shadow);
    case 23:  // tool tip text
      return palette.color(QPalette::ToolTipText);
    case 24:  // tool tip background
      return palette.color(QPalette::ToolTipBase);
    default:
      return palette.color(QPalette::Window);
  }
}

}  // namespace

ShownValue ShowProperty(const QString& name, const QString& value, const QString& raw, const QPalette& palette) {
  // A boolean is stored as -1 or 0 with its word behind it.
  static const QRegularExpression boolean(QStringLiteral(R"(^\s*(-1|0)\s*'\s*(True|False)\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
  if (const QRegularExpressionMatch match = boolean.match(raw); match.hasMatch()) {
    return {match.captured(1) == u"-1" ? QStringLiteral("True") : QStringLiteral("False"), std::nullopt};
  }
  if (!name.endsWith(QLatin1String("Color"), Qt::CaseInsensitive)) return {value, std::nullopt};
  bool ok = false;
  qint64 number = 0;
  static const QRegularExpression hex(QStringLiteral(R"(^&H([0-9A-Fa-f]{1,8})&?$)"));
  if (const QRegularExpressionMatch match = hex.match(raw.trimmed()); match.hasMatch()) {
    number = match.captured(1).toLongLong(&ok, 16);
  } else {
    number = value.trimmed().toLongLong(&ok);
  }
  if (!ok || number < -0x80000000LL || number > 0xFFFFFFFFLL) return {value, std::nullopt};
  const auto bits = quint32(number);
  const QString text = QStringLiteral("&H%1&").arg(bits, 8, 16, QLatin1Char('0')).toUpper();
  const QColor colour = (bits & 0x80000000U) ? SystemColour(int(bits & 0xFFU), palette)
                                             : controls::ColourOfValue(qint64(bits & 0xFFFFFFU));
  return {text, colour};
}

PropertiesView::PropertiesView(ide::Vbe& vbe, ErrorSink errors, QWidget* parent)
    : QWidget(parent), vbe_(vbe), errors_(std::move(errors)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  title_ = new QLabel(this);
  title_->setContentsMargins(4, 2, 4, 2);
  table_ = new QTableWidget(0, 2, this);
  table_->setHorizontalHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  title_->setBuddy(table_);
  layout->addWidget(title_);
  layout->addWidget(table_);
  connect(table_, &QTableWidget::itemChanged, this, &PropertiesView::OnEdited);
  connect(&vbe_, &ide::Vbe::ComponentSelected, this, &PropertiesView::Refresh);
  connect(&vbe_, &ide::Vbe::ComponentRemoved, this, &PropertiesView::Refresh, Qt::QueuedConnection);
  Refresh();
}

void PropertiesView::Watch(ide::Component* component) {
  disconnect(designer_selection_);
  disconnect(designer_changed_);
  component_ = component;
  if (ide::Designer* designer = component ? component->GetDesigner() : nullptr) {
    designer_selection_ = connect(designer, &ide::Designer::SelectionChanged, this, &PropertiesView::Refresh);
    designer_changed_ = connect(designer, &ide::Designer::Changed, this, [this] {
      if (!filling_) Refresh();
    });
  }
}

void PropertiesView::Refresh() {
  ide::Component* component = vbe_.SelectedComponent();
  if (component != component_) Watch(component);
  control_ = nullptr;
  filling_ = true;
  table_->setRowCount(0);
  const auto add_row = [&](const QString& name, const QString& value, bool editable, const QString& raw = {}) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    auto* key = new QTableWidgetItem(name);
    key->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    const ShownValue shown = ShowProperty(name, value, raw, palette());
    auto* cell = new QTableWidgetItem(shown.text);
    if (shown.colour) {
      QPixmap swatch(QSize(12, 12) * devicePixelRatioF());
      swatch.setDevicePixelRatio(devicePixelRatioF());
      swatch.fill(*shown.colour);
      {
        QPainter frame(&swatch);
        frame.setPen(palette().color(QPalette::Text));
        frame.drawRect(QRectF(0, 0, 11.5, 11.5));
      }
      cell->setIcon(QIcon(swatch));
    }
    if (!editable) cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table_->setItem(row, 0, key);
    table_->setItem(row, 1, cell);
  };
  if (!component) {
    title_->setText(QStringLiteral("&Properties"));
  } else if (ide::Designer* designer = component->GetDesigner()) {
    const std::vector<ide::Control*> selected = designer->SelectedControls();
    if (selected.size() == 1) {
      control_ = selected.front();
      title_->setText(QStringLiteral("&Properties - %1 %2").arg(control_->Name(), control_->ClassName()));
      add_row(kNameRow, control_->Name(), true);
      for (const ide::ControlProperty& property : control_->Properties()) {
        if (property.name.compare(u"Name", Qt::CaseInsensitive) == 0) continue;
        // A font or a picture is no text to type; it is shown by its name and left alone.
        if (property.is_object) {
          add_row(property.name, u'(' + property.name + u')', false);
        } else {
          add_row(property.name, property.value, true, property.raw);
        }
      }
    } else {
      title_->setText(QStringLiteral("&Properties - %1 %2").arg(component->Name(), designer->Root().ClassName()));
      add_row(kNameRow, component->Name(), true);
      for (const vb::DesignerProperty& property : designer->Root().Properties()) {
        if (property.is_group) continue;
        add_row(property.key, designer->RootProperty(property.key), true, property.raw);
      }
    }
  } else {
    title_->setText(QStringLiteral("&Properties - %1").arg(component->Name()));
    add_row(kNameRow, component->Name(), ide::HasCode(component->Type()));
  }
  table_->resizeColumnToContents(0);
  filling_ = false;
}

void PropertiesView::OnEdited(QTableWidgetItem* item) {
  if (filling_ || item->column() != 1 || !component_) return;
  const QString name = table_->item(item->row(), 0)->text();
  const QString value = item->text();
  filling_ = true;
  try {
    if (control_) {
      if (name == kNameRow) {
        control_->Rename(value);
      } else {
        control_->SetProperty(name, value);
      }
    } else if (name == kNameRow) {
      component_->Rename(value);
    } else if (ide::Designer* designer = component_->GetDesigner()) {
      designer->SetRootProperty(name, value);
    }
  } catch (const vb::Error& error) {
    if (errors_) errors_(QStringLiteral("Properties"), error.Description());
  }
  filling_ = false;
  QMetaObject::invokeMethod(this, &PropertiesView::Refresh, Qt::QueuedConnection);
}

}  // namespace host
