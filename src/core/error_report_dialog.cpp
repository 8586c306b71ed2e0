#include "core/error_report_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

#include "platform/controls/prompts.h"

namespace core {

ErrorReportDialog::ErrorReportDialog(const ErrorReport& report, QString mail_address,
                                     std::function<bool(const QUrl&)> url_opener, controls::Prompts& prompts,
                                     QWidget* parent)
    : QDialog(parent),
      report_(report),
      mail_address_(std::move(mail_address)),
      url_opener_(std::move(url_opener)),
      prompts_(prompts) {
  setWindowTitle(report.title.isEmpty() ? QStringLiteral("Error Report") : report.title);
  setObjectName(QStringLiteral("frmError"));

  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  auto* intro = new QLabel(QStringLiteral("An error was caught. The program goes on; the details are below."), this);
  intro->setWordWrap(true);

  text_ = new QPlainTextEdit(ErrorReportText(report), this);
  text_->setReadOnly(true);
  text_->setObjectName(QStringLiteral("txtError"));
  text_->setMinimumSize(420, 120);

  auto* buttons = new QDialogButtonBox(this);
  send_ = buttons->addButton(QStringLiteral("&Send Report..."), QDialogButtonBox::ActionRole);
  QPushButton* close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  connect(send_, &QPushButton::clicked, this, &ErrorReportDialog::Send);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addWidget(intro, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(text_, 1);
  layout->addWidget(buttons);
}

QString ErrorReportDialog::Text() const { return text_->toPlainText(); }

void ErrorReportDialog::Send() {
  const QString link = ErrorReportMailLink(report_, mail_address_);
  if (link.isEmpty()) {
    prompts_.Tell(QStringLiteral("No support mail address is set. Enter one on the General page of the options to "
                                 "send reports."),
                  controls::Icon::Information, QStringLiteral("Send Report"));
    return;
  }
  if (!url_opener_ || !url_opener_(QUrl(link))) {
    prompts_.Tell(QStringLiteral("No mail program could be started."), controls::Icon::Exclamation,
                  QStringLiteral("Send Report"));
  }
}

}  // namespace core
