#pragma once
/// The shared error report: what failed, where, and a way to mail it to the support address.

#include <QDialog>
#include <QUrl>
#include <functional>

#include "core/error_report.h"

class QPlainTextEdit;
class QPushButton;

namespace controls {
class Prompts;
}

namespace core {

class ErrorReportDialog : public QDialog {
  Q_OBJECT
 public:
  ErrorReportDialog(const ErrorReport& report, QString mail_address, std::function<bool(const QUrl&)> url_opener,
                    controls::Prompts& prompts, QWidget* parent = nullptr);

  QPushButton* SendButton() const { return send_; }
  QString Text() const;

 private:
  void Send();

  ErrorReport report_;
  QString mail_address_;
  std::function<bool(const QUrl&)> url_opener_;
  controls::Prompts& prompts_;
  QPlainTextEdit* text_;
  QPushButton* send_;
};

}  // namespace core
