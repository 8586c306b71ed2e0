#include "core/about_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "core/connect.h"

namespace core {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About Orvane Plexwork+"));

  auto* icon = new QLabel(this);
  icon->setPixmap(QIcon::fromTheme(QStringLiteral("view-list-tree"), QIcon::fromTheme(QStringLiteral("help-about")))
                      .pixmap(48, 48));
  icon->setAlignment(Qt::AlignTop);

  auto* name = new QLabel(QStringLiteral("<h2>Orvane Plexwork+</h2>"), this);
  const QString version = QCoreApplication::applicationVersion();
  auto* details = new QLabel(
      (version.isEmpty() ? QString() : QStringLiteral("Version ") + version + QStringLiteral("<br><br>")) +
          QString::fromLatin1(kAddinDescription) +
          QStringLiteral(".<br><br>Every project, component, member, control and reference in one tree; a code "
                         "library of snips, handlers and headers; tasks kept with the code."),
      this);
  details->setWordWrap(true);
  details->setTextInteractionFlags(Qt::TextSelectableByMouse);
  details->setMinimumWidth(320);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* text = new QVBoxLayout;
  text->addWidget(name);
  text->addWidget(details);
  text->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addLayout(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
}

void ShowAboutBox(QWidget* parent) {
  AboutDialog dialog(parent);
  dialog.exec();
}

}  // namespace core
