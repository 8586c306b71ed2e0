#include "host/properties_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ide/component.h"
#include "platform/ide/designer.h"
#include "platform/vb/error.h"

namespace host {

namespace {
const QString kNameRow = QStringLiteral("(Name)");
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
  const auto add_row = [&](const QString& name, const QString& value, bool editable) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    auto* key = new QTableWidgetItem(name);
    key->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto* cell = new QTableWidgetItem(value);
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
          add_row(property.name, property.value, true);
        }
      }
    } else {
      title_->setText(QStringLiteral("&Properties - %1 %2").arg(component->Name(), designer->Root().ClassName()));
      add_row(kNameRow, component->Name(), true);
      for (const vb::DesignerProperty& property : designer->Root().Properties()) {
        if (property.is_group) continue;
        add_row(property.key, designer->RootProperty(property.key), true);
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
