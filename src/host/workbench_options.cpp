#include "host/workbench_options.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/controls/prompts.h"

namespace host {

QString JoinArguments(const QStringList& arguments) {
  QStringList written;
  for (const QString& argument : arguments) {
    if (!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'\t') && !argument.contains(u'"')) {
      written << argument;
      continue;
    }
    // Inside quotes a quote is written three times, which is how the reader below takes one back.
    written << u'"' + QString(argument).replace(QStringLiteral("\""), QStringLiteral("\"\"\"")) + u'"';
  }
  return written.join(u' ');
}

QStringList SplitArguments(const QString& line) { return QProcess::splitCommand(line); }

namespace {

/// A program box with its Browse button, and the arguments box below it.
/// The captions of a group's boxes and button, with mnemonics of their own in each group.
struct GroupCaptions {
  QString program;
  QString arguments;
  QString browse;
};

QGroupBox* ProgramGroup(const QString& title, const QString& note, const GroupCaptions& captions, QLineEdit* program,
                        QLineEdit* arguments, controls::Prompts& prompts, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* form = new QFormLayout(group);
  auto* row = new QHBoxLayout;
  row->addWidget(program, 1);
  auto* browse = new QPushButton(captions.browse, group);
  row->addWidget(browse);
  auto* program_label = new QLabel(captions.program, group);
  program_label->setBuddy(program);
  form->addRow(program_label, row);
  auto* arguments_label = new QLabel(captions.arguments, group);
  arguments_label->setBuddy(arguments);
  form->addRow(arguments_label, arguments);
  auto* hint = new QLabel(note, group);
  hint->setWordWrap(true);
  hint->setForegroundRole(QPalette::PlaceholderText);
  form->addRow(QString(), hint);
  QObject::connect(browse, &QPushButton::clicked, group, [&prompts, program, title] {
    const QFileInfo current(program->text().trimmed());
    const QString chosen = prompts.OpenFile({QObject::tr("Program for %1").arg(title),
                                             QStringLiteral("All Files (*.*)|*"),
                                             current.isAbsolute() ? current.absolutePath() : QString(),
                                             {}});
    if (!chosen.isEmpty()) program->setText(chosen);
  });
  return group;
}

QStringList CommandOf(const QLineEdit* program, const QLineEdit* arguments) {
  const QString name = program->text().trimmed();
  if (name.isEmpty()) return {};
  return QStringList{name} + SplitArguments(arguments->text());
}

}  // namespace

WorkbenchOptionsDialog::WorkbenchOptionsDialog(const BuildPrograms& programs, controls::Prompts& prompts,
                                               QWidget* parent)
    : QDialog(parent),
      make_program_(new QLineEdit(this)),
      make_arguments_(new QLineEdit(this)),
      start_program_(new QLineEdit(this)),
      start_arguments_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("WorkbenchOptions"));
  setWindowTitle(tr("Workbench Options"));
  make_program_->setText(programs.make.value(0));
  make_arguments_->setText(JoinArguments(programs.make.mid(1)));
  start_program_->setText(programs.start.value(0));
  start_arguments_->setText(JoinArguments(programs.start.mid(1)));
  make_arguments_->setPlaceholderText(QStringLiteral("/make \"%1\" /outdir \"%2\""));
  start_arguments_->setPlaceholderText(QStringLiteral("\"%2\""));

  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(tr("There is no Visual Basic compiler in the workbench: File > Make and Run > Start run the "
                              "programs you name here, in the project's folder."),
                           this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  layout->addWidget(ProgramGroup(tr("Make"), tr("%1 is the project file, %2 the file that Make writes."),
                                 {tr("&Program:"), tr("&Arguments:"), tr("&Browse...")}, make_program_, make_arguments_,
                                 prompts, this));
  layout->addWidget(ProgramGroup(tr("Start"), tr("%1 is the project file, %2 the file that Make wrote."),
                                 {tr("Pro&gram:"), tr("Argume&nts:"), tr("Bro&wse...")}, start_program_,
                                 start_arguments_, prompts, this));
  layout->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  make_program_->setFocus();
  resize(sizeHint().expandedTo(QSize(520, 0)));
}

BuildPrograms WorkbenchOptionsDialog::Programs() const {
  return {CommandOf(make_program_, make_arguments_), CommandOf(start_program_, start_arguments_)};
}

}  // namespace host
