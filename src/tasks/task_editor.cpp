#include "tasks/task_editor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/controls/prompts.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "tasks/month_calendar.h"
#include "tasks/task_dates.h"

namespace tasks {

qint64 PriorityOf(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value) || std::fabs(value) > 9.0e18) return 0;
  return qint64(std::nearbyint(value));
}

TaskEditor::TaskEditor(ide::Vbe& vbe, controls::Prompts& prompts, QWidget* parent)
    : QDialog(parent), vbe_(vbe), prompts_(prompts), pick_date_(&MonthCalendar::PickDate) {
  setWindowTitle(QStringLiteral("Orvane Plexwork+ / Enter a New Task"));
  setObjectName(QStringLiteral("TaskEditor"));

  name_ = new QLineEdit(this);
  name_->setMaxLength(kTitleLimit);
  due_ = new QLineEdit(this);
  due_button_ = new QToolButton(this);
  due_button_->setText(QStringLiteral("..."));
  due_button_->setToolTip(QStringLiteral("Pick the due date"));
  prio_ = new QLineEdit(QStringLiteral("0"), this);
  // Only digits can be typed; Backspace and Delete edit as anywhere else. A pasted text is taken as it stands and
  // rounded when the task is confirmed.
  prio_->installEventFilter(this);
  prio_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 12);
  active_ = new QCheckBox(QStringLiteral("&Active"), this);
  active_->setChecked(true);
  description_ = new QPlainTextEdit(this);
  description_->setTabChangesFocus(true);

  auto* association = new QGroupBox(QStringLiteral("Task Association"), this);
  project_ = new QComboBox(association);
  component_ = new QComboBox(association);
  procedure_ = new QComboBox(association);
  for (QComboBox* box : {project_, component_, procedure_}) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
  }
  component_->setEnabled(false);
  procedure_->setEnabled(false);
  programmer_ = new QLineEdit(association);
  programmer_->setMaxLength(kNameLimit);
  group_ = new QLineEdit(association);
  group_->setMaxLength(kNameLimit);

  start_label_ = new QLabel(this);
  cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  confirm_ = new QPushButton(QStringLiteral("&Add Task"), this);
  confirm_->setEnabled(false);
  confirm_->setDefault(true);

  auto* title_label = new QLabel(QStringLiteral("&Title"), this);
  title_label->setBuddy(name_);
  auto* due_label = new QLabel(QStringLiteral("D&ue Date"), this);
  due_label->setBuddy(due_);
  auto* prio_label = new QLabel(QStringLiteral("&Priority:"), this);
  prio_label->setBuddy(prio_);
  auto* description_label = new QLabel(QStringLiteral("&Description"), this);
  description_label->setBuddy(description_);

  auto* dates = new QHBoxLayout;
  dates->addWidget(due_label);
  dates->addWidget(due_, 1);
  dates->addWidget(due_button_);
  dates->addSpacing(12);
  dates->addWidget(prio_label);
  dates->addWidget(prio_);
  dates->addSpacing(12);
  dates->addWidget(active_);

  auto* form = new QFormLayout(association);
  form->addRow(QStringLiteral("Pro&ject"), project_);
  form->addRow(QStringLiteral("C&omponent"), component_);
  form->addRow(QStringLiteral("Proc&edure"), procedure_);
  form->addRow(QStringLiteral("Pro&grammer"), programmer_);
  form->addRow(QStringLiteral("G&roup"), group_);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(start_label_, 1);
  buttons->addWidget(cancel_);
  buttons->addWidget(confirm_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_label);
  layout->addWidget(name_);
  layout->addLayout(dates);
  layout->addWidget(description_label);
  layout->addWidget(description_, 1);
  layout->addWidget(association);
  layout->addLayout(buttons);
  resize(sizeHint().expandedTo(QSize(400, 440)));

  setTabOrder(name_, due_);
  setTabOrder(due_, due_button_);
  setTabOrder(due_button_, prio_);
  setTabOrder(prio_, active_);
  setTabOrder(active_, description_);
  setTabOrder(description_, project_);
  setTabOrder(project_, component_);
  setTabOrder(component_, procedure_);
  setTabOrder(procedure_, programmer_);
  setTabOrder(programmer_, group_);
  setTabOrder(group_, cancel_);
  setTabOrder(cancel_, confirm_);

  connect(project_, &QComboBox::activated, this, [this] { ProjectChosen(); });
  connect(component_, &QComboBox::activated, this, [this] { ComponentChosen(); });
  connect(procedure_, &QComboBox::activated, this, [this] { ProcedureChosen(); });
  connect(due_, &QLineEdit::textChanged, this, [this] { UpdateConfirm(); });
  connect(name_, &QLineEdit::textChanged, this, [this] { CheckTitleLength(); });
  connect(due_button_, &QToolButton::clicked, this, [this] { PickDueDate(); });
  connect(confirm_, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    saved_ = false;
    reject();
  });

  FillProjectList();
}

void TaskEditor::FillProjectList() {
  project_->clear();
  for (const auto& project : vbe_.Projects()) project_->addItem(project->Name());
  project_->setCurrentIndex(-1);
  project_->setEditText(QString());
}

void TaskEditor::SetupNew() {
  confirm_->setText(QStringLiteral("&Add Task"));
  values_ = {};
  values_.start_date = TodayText();
  values_.due_date = values_.start_date;
  start_label_->setText(QStringLiteral("Start Date - ") + values_.start_date);
  due_->setText(values_.due_date);
  if (ide::Project* active = vbe_.ActiveProject()) {
    project_->setEditText(active->Name());
    ProjectChosen();
    component_->setEditText(kNone);
    ComponentChosen();
  }
}

void TaskEditor::SetupUpdate(const TaskEditorValues& values) {
  values_ = values;
  if (values_.programmer == u" ") values_.programmer.clear();
  confirm_->setText(QStringLiteral("&Update Task"));
  start_label_->setText(QStringLiteral("Start Date - ") + values_.start_date);
  active_->setChecked(values_.active);
  // A title stored longer than the limit is told once and kept whole, not cut short.
  name_->setMaxLength(std::max<int>(kTitleLimit, int(values_.name.size())));
  name_->setText(values_.name);
  // The stored text breaks its lines with CR LF, as the IDE does; the box with LF alone.
  description_->setPlainText(QString(values_.description).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  programmer_->setText(values_.programmer);
  group_->setText(values_.group);
  due_->setText(values_.due_date);
  prio_->setText(QString::number(values_.prio));
  project_->setEditText(values_.project);
  component_->setEditText(values_.component);
  procedure_->setEditText(values_.procedure);
  project_->setEnabled(false);
  component_->setEnabled(false);
  procedure_->setEnabled(false);
  association_ready_ = true;
  UpdateConfirm();
}

void TaskEditor::ProjectChosen() {
  if (project_->currentText().isEmpty()) return;
  FillComponentList();
  component_->setEnabled(true);
  // A component and procedure of the project chosen before belong to it alone.
  component_->setEditText(kNone);
  procedure_->clear();
  procedure_->setEditText(kNone);
  procedure_->setEnabled(false);
  // The component now reads "< None >", which is a whole association: a button that was enabled stays so.
  UpdateConfirm();
}

void TaskEditor::ComponentChosen() {
  const QString component = component_->currentText();
  if (component.isEmpty()) {
    association_ready_ = false;
  } else if (component == kNone) {
    procedure_->clear();
    procedure_->setEditText(kNone);
    procedure_->setEnabled(false);
    association_ready_ = true;
  } else {
    FillProcedureList();
    procedure_->setEditText(kNone);
    procedure_->setEnabled(true);
    association_ready_ = true;
  }
  UpdateConfirm();
}

void TaskEditor::ProcedureChosen() {
  if (!project_->currentText().isEmpty() && !component_->currentText().isEmpty() &&
      !procedure_->currentText().isEmpty()) {
    association_ready_ = true;
  }
  UpdateConfirm();
}

void TaskEditor::FillComponentList() {
  component_->clear();
  component_->addItem(kNone);
  if (const ide::Project* project = vbe_.FindProject(project_->currentText())) {
    for (const auto& component : project->Components()) {
      if (component->Type() == ide::ComponentType::ResFile ||
          component->Type() == ide::ComponentType::RelatedDocument) {
        continue;
      }
      component_->addItem(component->Name());
    }
  }
}

void TaskEditor::FillProcedureList() {
  procedure_->clear();
  procedure_->addItem(kNone);
  const ide::Project* project = vbe_.FindProject(project_->currentText());
  const ide::Component* component = project ? project->FindComponent(component_->currentText()) : nullptr;
  if (const ide::CodeModule* module = component ? component->GetCodeModule() : nullptr) {
    for (const ide::Member& member : module->Members()) procedure_->addItem(member.name);
  }
}

void TaskEditor::UpdateConfirm() { confirm_->setEnabled(association_ready_ && !due_->text().trimmed().isEmpty()); }

void TaskEditor::CheckTitleLength() {
  if (name_->text().size() > kTitleLimit) {
    prompts_.Tell(QStringLiteral("The Title of a task can only be 80 characters long"), controls::Icon::Information,
                  QStringLiteral("Tasks"));
  }
}

void TaskEditor::PickDueDate() {
  const std::optional<QDate> due = ReadTaskDate(due_->text());
  const QPoint at = due_button_->mapToGlobal(QPoint(due_button_->width(), due_button_->height()));
  // Only a pick changes the due date; closing the calendar leaves it as it was.
  if (const std::optional<QDate> picked = pick_date_(this, at, due)) due_->setText(LocaleDateText(*picked));
}

void TaskEditor::Confirm() {
  saved_ = true;
  values_.active = active_->isChecked();
  values_.name = name_->text();
  values_.description = description_->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
  values_.programmer = programmer_->text() == u" " ? QString() : programmer_->text();
  values_.group = group_->text();
  values_.due_date = due_->text();
  values_.project = project_->currentText();
  values_.component = component_->currentText();
  values_.procedure = procedure_->currentText();
  values_.prio = PriorityOf(prio_->text());
  accept();
}

bool TaskEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == prio_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Shortcuts (paste among them) and editing keys carry no printable text and pass.
    const bool printable = !text.isEmpty() && text.at(0).isPrint() &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (printable) {
      if (text.size() != 1 || text.at(0) < u'0' || text.at(0) > u'9') return true;
      // A digit typed after a pasted negative value starts the number again.
      if (PriorityOf(prio_->text()) < 0) prio_->setText(QStringLiteral("0"));
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TaskEditor::closeEvent(QCloseEvent* event) {
  saved_ = false;
  QDialog::closeEvent(event);
}

}  // namespace tasks
