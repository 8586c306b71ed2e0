#include "printing/reports_page.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ide/vbe.h"
#include "printing/menus_report.h"
#include "printing/print_commands.h"
#include "printing/statistics_report.h"

namespace printing {

ReportsPanel::ReportsPanel(ide::Vbe& vbe, const core::Settings& settings, controls::Prompts& prompts,
                           controls::Printer& printer, QWidget* parent)
    : QWidget(parent), vbe_(vbe), settings_(settings), prompts_(prompts), printer_(printer) {
  statistics_ = new QTreeWidget(this);
  statistics_->setObjectName(QStringLiteral("TV1"));
  statistics_->setHeaderHidden(true);
  menus_ = new QPlainTextEdit(this);
  menus_->setObjectName(QStringLiteral("txtReport"));
  menus_->setReadOnly(true);
  menus_->setLineWrapMode(QPlainTextEdit::NoWrap);
  menus_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  menus_->hide();
  report_ = new QPushButton(QStringLiteral("General &Project Report"), this);
  report_->setObjectName(QStringLiteral("cmdReport"));
  enum_menus_ = new QPushButton(QStringLiteral("Visual Basic IDE &Menus Report"), this);
  enum_menus_->setObjectName(QStringLiteral("cmdEnumMenus"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(report_);
  buttons->addWidget(enum_menus_);
  buttons->addStretch();
  // The box is empty until a report is chosen: its caption says what comes there.
  auto* caption = new QLabel(QStringLiteral("R&eport of the active project (choose one below):"), this);
  caption->setBuddy(statistics_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(caption);
  layout->addWidget(statistics_, 1);
  layout->addWidget(menus_, 1);
  layout->addLayout(buttons);
  connect(report_, &QPushButton::clicked, this, &ReportsPanel::ShowStatistics);
  connect(enum_menus_, &QPushButton::clicked, this, &ReportsPanel::MenusReport);
}

void ReportsPanel::ShowStatistics() {
  statistics_->show();
  menus_->hide();
  const ide::Project* project = vbe_.ActiveProject();
  statistics_->clear();
  if (!project) {
    new QTreeWidgetItem(statistics_, QStringList{QStringLiteral("No project is open.")});
    return;
  }
  QHash<QString, QTreeWidgetItem*> items;
  for (const StatisticsNode& node : StatisticsReport(*project)) {
    QTreeWidgetItem* parent = items.value(node.parent_key);
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(statistics_);
    item->setText(0, node.text);
    item->setData(0, Qt::UserRole, node.key);
    items.insert(node.key, item);
  }
  if (QTreeWidgetItem* root = items.value(QStringLiteral("X"))) root->setExpanded(true);
}

void ReportsPanel::MenusReport() {
  if (menus_built_) {
    const PrintServices services{vbe_, settings_, prompts_, printer_, window()};
    PrintText(services, Document::FromPlainText(menus_->toPlainText(), {}, TextRole::Listing),
              QStringLiteral("Visual Basic IDE"));
    return;
  }
  statistics_->hide();
  menus_->show();
  QString text = MenusReportText(vbe_.GetCommandBars());
  if (text.endsWith(u'\n')) text.chop(1);
  menus_->setPlainText(text);
  menus_built_ = true;
  enum_menus_->setText(QStringLiteral("Print IDE &Menus Report"));
}

core::OptionsPage ReportsPage(ide::Vbe& vbe, controls::Prompts& prompts, controls::Printer& printer) {
  return {QStringLiteral("Reports"), [&vbe, &prompts, &printer](core::OptionsDialog& dialog) -> QWidget* {
            return new ReportsPanel(vbe, dialog.Working(), prompts, printer);
          }};
}

}  // namespace printing
