#include "core/tip_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

QStringList ReadTips(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QStringList tips;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const QString tip = line.trimmed();
    if (!tip.isEmpty() && !tip.startsWith(u'#')) tips << tip;
  }
  return tips;
}

QString TipsFilePath(const QString& data_folder) {
  const QString own = data_folder + QStringLiteral("/tips.txt");
  if (!data_folder.isEmpty() && QFile::exists(own)) return own;
  return QStringLiteral(":/core/tips.txt");
}

TipDialog::TipDialog(QStringList tips, int first, bool show_at_startup, QWidget* parent)
    : QDialog(parent), tips_(std::move(tips)) {
  setObjectName(QStringLiteral("frmTip"));
  setWindowTitle(QStringLiteral("Tip of the Day"));
  index_ = tips_.isEmpty() ? 0 : ((first % tips_.size()) + tips_.size()) % tips_.size();

  auto* icon = new QLabel(this);
  icon->setPixmap(QIcon::fromTheme(QStringLiteral("help-hint"), QIcon::fromTheme(QStringLiteral("dialog-information")))
                      .pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  auto* heading = new QLabel(QStringLiteral("<b>Did you know...</b>"), this);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("lblTipText"));
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  text_->setMinimumSize(360, 90);

  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setBackgroundRole(QPalette::Base);
  panel->setAutoFillBackground(true);
  auto* panel_layout = new QHBoxLayout(panel);
  auto* words = new QVBoxLayout;
  words->addWidget(heading);
  words->addWidget(text_, 1);
  panel_layout->addWidget(icon);
  panel_layout->addLayout(words, 1);

  show_ = new QCheckBox(QStringLiteral("&Show tips at startup"), this);
  show_->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
  show_->setChecked(show_at_startup);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* next = buttons->addButton(QStringLiteral("&Next Tip"), QDialogButtonBox::ActionRole);
  next->setObjectName(QStringLiteral("cmdNextTip"));
  next->setEnabled(tips_.size() > 1);
  QPushButton* close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::AcceptRole);
  close->setDefault(true);
  connect(next, &QPushButton::clicked, this, &TipDialog::NextTip);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(show_);
  bottom->addStretch();
  bottom->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel, 1);
  layout->addLayout(bottom);
  ShowTip();
}

int TipDialog::NextIndex() const { return tips_.isEmpty() ? 0 : (index_ + 1) % tips_.size(); }

bool TipDialog::ShowAtStartup() const { return show_->isChecked(); }

QString TipDialog::CurrentTip() const { return tips_.isEmpty() ? QString() : tips_[index_]; }

void TipDialog::NextTip() {
  index_ = NextIndex();
  ShowTip();
}

void TipDialog::ShowTip() {
  text_->setText(tips_.isEmpty() ? QStringLiteral("There are no tips to show: the tips file is missing.")
                                 : CurrentTip());
}

}  // namespace core

#include "core/settings.h"
#include "platform/controls/prompts.h"

namespace core {

void ShowTipOfTheDay(Settings& settings, const QString& data_folder, controls::Prompts& prompts, QWidget* parent) {
  TipDialog dialog(ReadTips(TipsFilePath(data_folder)), settings.tip_index, settings.show_tips, parent);
  prompts.Exec(dialog);
  settings.tip_index = dialog.NextIndex();
  settings.show_tips = dialog.ShowAtStartup();
}

}  // namespace core
