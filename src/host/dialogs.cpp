#include "host/dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ide/project.h"
#include "platform/vb/error.h"

namespace host {

namespace {

QDialogButtonBox* Buttons(QDialog& dialog, QDialogButtonBox::StandardButtons buttons) {
  auto* box = new QDialogButtonBox(buttons, &dialog);
  QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return box;
}

/// A project's type in the words of the IDE's Project Properties.
QString TypeName(ide::ProjectType type) {
  switch (type) {
    case ide::ProjectType::OleDll:
      return QStringLiteral("ActiveX DLL");
    case ide::ProjectType::Control:
      return QStringLiteral("ActiveX Control");
    case ide::ProjectType::OleExe:
      return QStringLiteral("ActiveX EXE");
    case ide::ProjectType::Exe:
      break;
  }
  return QStringLiteral("Standard EXE");
}

QString ReferenceText(const ide::Reference& reference) {
  const QString name = reference.description.isEmpty() ? reference.name : reference.description;
  return reference.IsBroken() ? QStringLiteral("MISSING: %1").arg(name) : name;
}

}  // namespace

void WorkbenchDialogBoxes::ProjectProperties(ide::Project& project) {
  QDialog dialog(owner_);
  dialog.setWindowTitle(QStringLiteral("%1 - Project Properties").arg(project.Name()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* name = new QLineEdit(project.Name(), &dialog);
  auto* name_label = new QLabel(QStringLiteral("Project &Name:"), &dialog);
  name_label->setBuddy(name);
  form->addRow(name_label, name);
  form->addRow(QStringLiteral("Project type:"), new QLabel(TypeName(project.Type()), &dialog));
  form->addRow(
      QStringLiteral("Project file:"),
      new QLabel(project.Saved() ? QDir::toNativeSeparators(project.FileName()) : QStringLiteral("(not saved)"),
                 &dialog));
  form->addRow(QStringLiteral("Output file:"), new QLabel(QDir::toNativeSeparators(project.BuildFileName()), &dialog));
  form->addRow(QStringLiteral("Description:"), new QLabel(project.Description(), &dialog));
  layout->addLayout(form);
  layout->addWidget(Buttons(dialog, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
  if (dialog.exec() != QDialog::Accepted || name->text() == project.Name()) return;
  try {
    project.Rename(name->text().trimmed());
  } catch (const vb::Error& error) {
    workbench_.ReportError(QStringLiteral("Project Properties"), error.Description());
  }
}

void WorkbenchDialogBoxes::References(ide::Project& project) {
  QDialog dialog(owner_);
  dialog.setWindowTitle(QStringLiteral("References - %1").arg(project.Name()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(QStringLiteral("&Available References:"), &dialog);
  auto* list = new QListWidget(&dialog);
  label->setBuddy(list);
  const auto fill = [&] {
    list->clear();
    for (const ide::Reference& reference : project.References()) {
      auto* item = new QListWidgetItem(ReferenceText(reference), list);
      item->setData(Qt::UserRole, reference.name);
      item->setToolTip(
          QDir::toNativeSeparators(reference.full_path.isEmpty() ? reference.stored_path : reference.ShownPath()));
      item->setCheckState(Qt::Checked);
      if (reference.built_in) item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
  };
  fill();
  auto* buttons = Buttons(dialog, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QPushButton* browse = buttons->addButton(QStringLiteral("&Browse..."), QDialogButtonBox::ActionRole);
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
    const QString path = workbench_.Prompts().OpenFile(
        {QStringLiteral("Add Reference"),
         QStringLiteral("Type Libraries (*.tlb;*.olb;*.dll;*.ocx;*.exe)|*.tlb;*.olb;*.dll;*.ocx;*.exe|"
                        "Visual Basic Projects (*.vbp)|*.vbp|All Files (*.*)|*.*"),
         project.Folder(),
         {}});
    if (path.isEmpty()) return;
    try {
      project.AddReference(path);
      fill();
    } catch (const vb::Error& error) {
      workbench_.ReportError(QStringLiteral("Add Reference"), error.Description());
    }
  });
  layout->addWidget(label);
  layout->addWidget(list);
  layout->addWidget(buttons);
  dialog.resize(dialog.sizeHint().expandedTo(QSize(420, 320)));
  if (dialog.exec() != QDialog::Accepted) return;
  for (int i = 0; i < list->count(); ++i) {
    QListWidgetItem* item = list->item(i);
    if (item->checkState() == Qt::Checked) continue;
    try {
      project.RemoveReference(item->data(Qt::UserRole).toString());
    } catch (const vb::Error& error) {
      workbench_.ReportError(QStringLiteral("References"), error.Description());
    }
  }
}

void WorkbenchDialogBoxes::Components(ide::Project& project) {
  QDialog dialog(owner_);
  dialog.setWindowTitle(QStringLiteral("Components - %1").arg(project.Name()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(QStringLiteral("&Controls the project uses:"), &dialog);
  auto* list = new QListWidget(&dialog);
  label->setBuddy(list);
  for (const ide::Reference& object : project.Objects()) new QListWidgetItem(ReferenceText(object), list);
  if (project.Objects().empty()) new QListWidgetItem(QStringLiteral("(none)"), list);
  layout->addWidget(label);
  layout->addWidget(list);
  layout->addWidget(Buttons(dialog, QDialogButtonBox::Close));
  dialog.exec();
}

void WorkbenchDialogBoxes::AddinManager() {
  QDialog dialog(owner_);
  dialog.setWindowTitle(QStringLiteral("Add-In Manager"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(QStringLiteral("&Available Add-Ins:"), &dialog);
  auto* list = new QListWidget(&dialog);
  label->setBuddy(list);
  for (const ide::Addin& addin : workbench_.Vbe().Addins()) {
    auto* item = new QListWidgetItem(
        QStringLiteral("%1 - %2").arg(addin.description.isEmpty() ? addin.prog_id : addin.description,
                                      addin.connected ? QStringLiteral("Loaded") : QStringLiteral("Not installed")),
        list);
    item->setFlags(Qt::ItemIsEnabled);
  }
  layout->addWidget(label);
  layout->addWidget(list);
  layout->addWidget(Buttons(dialog, QDialogButtonBox::Close));
  dialog.exec();
}

}  // namespace host
