#include "toolbar/customizer.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/controls/prompts.h"
#include "platform/controls/soft_button.h"
#include "toolbar/band_geometry.h"
#include "toolbar/catalogue.h"
#include "toolbar/tool_band.h"
#include "toolbar/tool_pictures.h"

namespace toolbar {

CommandList::CommandList(QWidget* parent) : QListWidget(parent) {
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::CopyAction);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setIconSize(QSize(16, 16));
}

void CommandList::startDrag(Qt::DropActions) {
  if (QListWidgetItem* item = currentItem()) Q_EMIT DragWanted(item);
}

void CommandList::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
    Q_EMIT AddWanted(currentItem());
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

void CommandList::dragEnterEvent(QDragEnterEvent* event) {
  if (controls::SoftButtonMime::SourceOf(event->mimeData())) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void CommandList::dragMoveEvent(QDragMoveEvent* event) {
  if (controls::SoftButtonMime::SourceOf(event->mimeData())) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void CommandList::dropEvent(QDropEvent* event) {
  controls::SoftButton* source = controls::SoftButtonMime::SourceOf(event->mimeData());
  if (!source) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::MoveAction);
  event->accept();
  Q_EMIT ButtonDropped(source->Index());
}

Customizer::Customizer(ToolBand& band, QWidget* parent)
    : QDialog(parent),
      band_(band),
      categories_(new QListWidget(this)),
      commands_(new CommandList(this)),
      description_(new QLabel(this)),
      quantity_(new QLabel(this)),
      room_(new QLabel(this)),
      previous_(new QPushButton(QStringLiteral("Restore &Previous"), this)),
      default_(new QPushButton(QStringLiteral("Restore &Default"), this)),
      close_(new QPushButton(QStringLiteral("&Close"), this)) {
  setWindowTitle(QStringLiteral("Orvane Plexwork+ / Customize Toolbar"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* categories_label = new QLabel(QStringLiteral("C&ategories:"), this);
  categories_label->setBuddy(categories_);
  auto* commands_label = new QLabel(QStringLiteral("Co&mmands:"), this);
  commands_label->setBuddy(commands_);
  for (const Category& category : Categories()) {
    auto* item = new QListWidgetItem(QString::fromLatin1(category.caption), categories_);
    item->setData(Qt::UserRole, category.item_data);
  }
  categories_->setMaximumWidth(categories_->sizeHintForColumn(0) + 40);
  commands_->setMinimumWidth(240);

  auto* description_box = new QGroupBox(QStringLiteral("Command Description"), this);
  description_->setWordWrap(true);
  description_->setMinimumHeight(description_->fontMetrics().lineSpacing() * 2);
  (new QVBoxLayout(description_box))->addWidget(description_);
  auto* stats_box = new QGroupBox(QStringLiteral("Toolbar Stats"), this);
  auto* stats = new QVBoxLayout(stats_box);
  stats->addWidget(quantity_);
  stats->addWidget(room_);

  auto* grid = new QGridLayout(this);
  grid->addWidget(categories_label, 0, 0);
  grid->addWidget(commands_label, 0, 1);
  grid->addWidget(categories_, 1, 0);
  grid->addWidget(commands_, 1, 1);
  grid->addWidget(description_box, 2, 0, 1, 2);
  grid->addWidget(stats_box, 3, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(previous_);
  buttons->addWidget(default_);
  buttons->addStretch(1);
  buttons->addWidget(close_);
  grid->addLayout(buttons, 4, 0, 1, 2);
  grid->setRowStretch(1, 1);

  previous_->setEnabled(false);
  previous_layout_ = band_.CurrentLayout();

  connect(categories_, &QListWidget::currentRowChanged, this, &Customizer::ChooseCategory);
  connect(commands_, &QListWidget::itemClicked, this, &Customizer::ShowDescription);
  connect(commands_, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item, QListWidgetItem*) { ShowDescription(item); });
  connect(commands_, &CommandList::DragWanted, this, [this](QListWidgetItem* item) { DragEntry(item); });
  connect(commands_, &CommandList::AddWanted, this, &Customizer::AddEntry);
  connect(commands_, &CommandList::ButtonDropped, this, &Customizer::RemoveButton);
  close_->setDefault(true);  // Enter closes the customiser, as Escape does
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  connect(previous_, &QPushButton::clicked, this, [this] {
    band_.SetLayout(previous_layout_);
    description_->clear();
  });
  connect(default_, &QPushButton::clicked, this, [this] {
    band_.SetLayout(*FixedLayoutOf(kDefaultLayout));
    description_->clear();
    commands_->clear();
  });
  // Every change, whoever made it, can be taken back and is counted at once.
  connect(&band_, &ToolBand::LayoutEdited, this, &Customizer::Changed);

  UpdateStats();
  categories_->setCurrentRow(0);
  // Tall enough for a category of eighteen commands with little scrolling.
  resize(sizeHint().expandedTo(QSize(460, 520)));
}

void Customizer::Changed() {
  UpdateStats();
  previous_->setEnabled(true);
}

void Customizer::UpdateStats() {
  const Layout& layout = band_.CurrentLayout();
  const int available = IsHorizontal(band_.CurrentEdge()) ? band_.width() : band_.height();
  room_left_ = toolbar::RoomLeft(layout, available);
  quantity_->setText(QString::number(ButtonCount(layout)) + QStringLiteral(" Buttons, ") +
                     QString::number(SeparatorCount(layout)) + QStringLiteral(" Seperators"));
  // A band too short for its buttons has room for none; those that do not fit are reached through its last button.
  room_->setText(QStringLiteral("Room for ") + QString::number(std::max(0, room_left_)) +
                 QStringLiteral(" more buttons"));
}

void Customizer::ChooseCategory(int row) {
  Q_UNUSED(row);
  FillCommandList();
  description_->clear();
}

void Customizer::FillCommandList() {
  commands_->setUpdatesEnabled(false);
  commands_->clear();
  const QListWidgetItem* category = categories_->currentItem();
  const int item_data = category ? category->data(Qt::UserRole).toInt() : 0;
  for (const CatalogueEntry& entry : CategoryEntries(item_data)) {
    auto* item = new QListWidgetItem(entry.Text(), commands_);
    item->setData(kToolRole, entry.tool);
    item->setIcon(entry.tool == kSeparator ? SeparatorIcon() : ToolIcon(entry.tool));
  }
  commands_->setUpdatesEnabled(true);
}

void Customizer::ShowDescription(QListWidgetItem* item) {
  if (!item) return;
  const ToolId id = item->data(kToolRole).toInt();
  if (id == kSeparator) {
    description_->setText(QStringLiteral("Toolbar Seperator"));
  } else {
    description_->setText(band_.Tools() ? band_.Tools()(id).description : QString());
  }
}

bool Customizer::MayAdd(QListWidgetItem* item) {
  if (!item) return false;
  UpdateStats();
  if (room_left_ <= 0) {
    controls::Message message;
    message.text = QStringLiteral("The Toolbar is currently full\r\nRemove buttons by dragging them off the toolbar");
    message.title = QStringLiteral("Customize Toolbar");
    message.icon = controls::Icon::Information;
    band_.GetPrompts().Ask(message);
    return false;
  }
  const ToolId id = item->data(kToolRole).toInt();
  if (id != kSeparator && band_.ToolItemData(id) < 0) {
    description_->setText(QStringLiteral("This tool is already on the toolbar"));
    return false;
  }
  return true;
}

void Customizer::AddEntry(QListWidgetItem* item) {
  if (!MayAdd(item)) return;
  const Layout& layout = band_.CurrentLayout();
  band_.SetLayout(InsertAt(layout, int(layout.size()), item->data(kToolRole).toInt()));
}

Qt::DropAction Customizer::DragEntry(QListWidgetItem* item) {
  if (!MayAdd(item)) return Qt::IgnoreAction;
  const ToolId id = item->data(kToolRole).toInt();
  auto* drag = new QDrag(commands_);
  auto* mime = new QMimeData;
  mime->setText(QString::number(id));
  mime->setData(QString::fromLatin1(kToolMimeFormat), QByteArray::number(id));
  drag->setMimeData(mime);
  drag->setPixmap(item->icon().pixmap(QSize(16, 16), devicePixelRatioF()));
  const Qt::DropAction action = drag->exec(Qt::CopyAction, Qt::CopyAction);
  // The band draws its marker while the tool is over it; whatever happened, it goes.
  band_.EraseMarker();
  return action;
}

void Customizer::RemoveButton(int button_index) {
  const auto& buttons = band_.Buttons();
  if (button_index < 0 || button_index >= int(buttons.size())) return;
  // The button's own entry, even where its tool stands twice.
  int k = -1;
  int own = -1;
  const Layout& layout = band_.CurrentLayout();
  for (int i = 0; i < int(layout.size()); ++i) {
    if (layout[std::size_t(i)] != kSeparator && ++k == button_index) own = i;
  }
  if (own >= 0) band_.SetLayout(RemoveAt(layout, own));
}

}  // namespace toolbar
