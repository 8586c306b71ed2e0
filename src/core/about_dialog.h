#pragma once
/// The About box: the product, its version and what it is for.

#include <QDialog>

namespace core {

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

/// Shows the About box modally.
void ShowAboutBox(QWidget* parent);

}  // namespace core
