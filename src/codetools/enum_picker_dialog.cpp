#include "codetools/enum_picker_dialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/settings.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"

namespace codetools {

namespace {

enum ItemKind { kProject, kComponent, kProjectEnum, kReference, kLibraryEnum, kInformation };
constexpr int kKindRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kMembersRole = Qt::UserRole + 2;

QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, ItemKind kind, const QString& icon) {
  auto* item = new QTreeWidgetItem(parent, {text});
  item->setData(0, kKindRole, kind);
  item->setIcon(0, QIcon::fromTheme(icon));
  return item;
}

constexpr double kTwipsPerInch = 1440;

}  // namespace

int TwipsToPixels(double twips, double dots_per_inch) { return qRound(twips * dots_per_inch / kTwipsPerInch); }

double PixelsToTwips(int pixels, double dots_per_inch) { return qRound(pixels * kTwipsPerInch / dots_per_inch); }

EnumPickerDialog::EnumPickerDialog(ide::Vbe& vbe, ide::Project& project, QWidget* parent)
    : QDialog(parent), vbe_(vbe), project_(project) {
  setWindowTitle(QStringLiteral("Pick an Enum for The Select Case"));
  splitter_ = new QSplitter(this);
  tree_ = new QTreeWidget(splitter_);
  tree_->setHeaderHidden(true);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  members_ = new QListWidget(splitter_);
  members_->setSortingEnabled(true);
  splitter_->setStretchFactor(1, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setText(QStringLiteral("&Ok"));
  ok_->setEnabled(false);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancel"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("&Enums of the project and its references:"), this);
  label->setBuddy(tree_);
  layout->addWidget(label);
  layout->addWidget(splitter_, 1);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    if (item->data(0, kKindRole).toInt() == kReference) FillReference(item);
  });
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { Choose(item); });
  connect(members_, &QListWidget::itemDoubleClicked, this, [this] {
    if (ok_->isEnabled()) accept();
  });
  resize(520, 360);
  Fill();
}

void EnumPickerDialog::Fill() {
  tree_->clear();
  auto* project = new QTreeWidgetItem(tree_, {project_.Name()});
  project->setData(0, kKindRole, kProject);
  project->setIcon(0, QIcon::fromTheme(QStringLiteral("project-development")));
  const std::vector<ComponentEnums> components = ProjectEnums(project_);
  if (project_.Components().empty()) {
    AddItem(project, QStringLiteral("No Components"), kInformation, QStringLiteral("dialog-information"));
  } else if (components.empty()) {
    AddItem(project, QStringLiteral("No Enums"), kInformation, QStringLiteral("dialog-information"));
  }
  for (const ComponentEnums& component : components) {
    QTreeWidgetItem* node = AddItem(project, component.component, kComponent, QStringLiteral("text-x-generic"));
    for (const EnumInfo& info : component.enums) {
      QTreeWidgetItem* item = AddItem(node, QStringLiteral("%1 (%2)").arg(info.name).arg(info.members.size()),
                                      kProjectEnum, QStringLiteral("view-list-details"));
      item->setData(0, kIndexRole, info.name);
      item->setData(0, kMembersRole, info.members);
      for (const QString& member : info.members) {
        AddItem(item, member, kInformation, QStringLiteral("format-list-unordered"));
      }
    }
  }
  project->setExpanded(true);
  int number = 0;
  for (const ide::Reference& reference : project_.References()) {
    auto* item = new QTreeWidgetItem(tree_);
    item->setData(0, kKindRole, kReference);
    item->setData(0, kIndexRole, number++);
    item->setIcon(0, QIcon::fromTheme(QStringLiteral("package-x-generic")));
    if (reference.IsBroken()) {
      item->setText(0, reference.name + QStringLiteral(" < Missing >"));
      continue;
    }
    item->setText(0, reference.name);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  }
  has_content_ = !project_.Components().empty() || !project_.References().empty();
  tree_->setCurrentItem(project);
}

void EnumPickerDialog::FillReference(QTreeWidgetItem* item) {
  if (item->childCount() > 0) return;
  const int index = item->data(0, kIndexRole).toInt();
  if (index < 0 || index >= int(project_.References().size())) return;
  const ide::Reference& reference = project_.References()[std::size_t(index)];
  std::vector<EnumInfo> enums;
  QString problem;
  try {
    enums = LibraryEnums(vbe_, reference);
  } catch (const vb::Error& error) {
    problem = error.Description();
  }
  if (!problem.isEmpty()) {
    AddItem(item, problem, kInformation, QStringLiteral("dialog-warning"));
  } else if (enums.empty()) {
    AddItem(item, QStringLiteral("No Enums"), kInformation, QStringLiteral("dialog-information"));
  }
  for (const EnumInfo& info : enums) {
    QTreeWidgetItem* node = AddItem(item, info.name, kLibraryEnum, QStringLiteral("view-list-details"));
    node->setData(0, kIndexRole, info.name);
    node->setData(0, kMembersRole, info.members);
  }
}

void EnumPickerDialog::Choose(QTreeWidgetItem* item) {
  ok_->setEnabled(false);
  if (!item) return;
  const int kind = item->data(0, kKindRole).toInt();
  if (kind != kProjectEnum && kind != kLibraryEnum) return;
  members_->clear();
  const QStringList members = item->data(0, kMembersRole).toStringList();
  members_->addItems(members);
  chosen_name_ = item->data(0, kIndexRole).toString();
  if (!members.isEmpty()) {
    members_->setCurrentRow(0);
    ok_->setEnabled(true);
  }
}

std::optional<EnumInfo> EnumPickerDialog::Chosen() const {
  if (result() != QDialog::Accepted || !ok_->isEnabled()) return std::nullopt;
  EnumInfo info{chosen_name_, {}};
  for (int i = 0; i < members_->count(); ++i) info.members << members_->item(i)->text();
  return info;
}

int EnumPickerDialog::TreeWidth() const { return splitter_->sizes().value(0); }

void EnumPickerDialog::SetTreeWidth(int pixels) {
  const int total = std::max(splitter_->width(), pixels + 100);
  splitter_->setSizes({pixels, total - pixels});
}

void EnumPickerDialog::KeepPlaceIn(core::Settings& settings) {
  place_ = &settings;
  const QSize size(TwipsToPixels(settings.width2, logicalDpiX()), TwipsToPixels(settings.height2, logicalDpiY()));
  // A size too small to hold the tree and the list is not applied.
  if (size.width() > settings.split_location_x2 + 30 && size.height() > 40) resize(size);
  // The splitter lays out its panes only once it has its width.
  splitter_->resize(std::max(splitter_->width(), width()), splitter_->height());
  SetTreeWidth(settings.split_location_x2);
  connect(splitter_, &QSplitter::splitterMoved, this, [this] {
    if (place_) place_->split_location_x2 = TreeWidth();
  });
}

void EnumPickerDialog::closeEvent(QCloseEvent* event) {
  // The close box accepts what is chosen; the size is kept only from this close, as the picker always has.
  event->ignore();
  if (place_) {
    place_->width2 = PixelsToTwips(width(), logicalDpiX());
    place_->height2 = PixelsToTwips(height(), logicalDpiY());
  }
  accept();
}

}  // namespace codetools
