#include "printing/menus_report.h"

#include "platform/ide/command_bars.h"

namespace printing {

namespace {

constexpr const char* kTypeNames[] = {
    "Custom",
    "Button",
    "Edit",
    "Dropdown",
    "ComboBox",
    "ButtonDropdown",
    "SplitDropdown",
    "OCXDropdown",
    "GenericDropdown",
    "GraphicDropdown",
    "Popup",
    "GraphicPopup",
    "ButtonPopup",
    "SplitButtonPopup",
    "SplitButtonMRUPopup",
    "Label",
    "ExpandingGrid",
    "SplitExpandingGrid",
    "Grid",
    "Gauge",
    "GraphicCombo",
};

QString BarTypeWord(ide::CommandBarType type) {
  switch (type) {
    case ide::CommandBarType::Normal:
      return QStringLiteral("Normal");
    case ide::CommandBarType::MenuBar:
      return QStringLiteral("MenuBar");
    case ide::CommandBarType::Popup:
      return QStringLiteral("Popup");
  }
  return {};
}

void Controls(const ide::CommandBar& bar, int level, QString& text) {
  const QString indent(qsizetype(2) * level, u' ');
  for (int i = 0; i < bar.Count(); ++i) {
    const ide::CommandBarControl* control = bar.Control(i);
    const QString caption = control->Visible() ? control->Caption() : control->DescriptionText();
    const int type = int(control->Type());
    text += indent + caption + PadMenuCaption(caption) + ControlTypeName(type) + QStringLiteral(" ,") + control->Tag() +
            u'\n';
    // Pop-ups open into their own controls, down to the third level.
    if (control->Type() == ide::CommandBarControlType::Popup && level < 3 && control->Controls()) {
      Controls(*control->Controls(), level + 1, text);
    }
  }
}

}  // namespace

QString ControlTypeName(int type) {
  if (type < 0 || type >= int(std::size(kTypeNames))) return {};
  return QString::fromLatin1(kTypeNames[type]);
}

QString PadMenuCaption(const QString& caption) {
  const qsizetype length = std::min<qsizetype>(caption.size(), 44);
  return QString(45 - length, u' ') + u'\t';
}

QString MenusReportText(const ide::CommandBars& bars) {
  QString text;
  for (const auto& bar : bars.Bars()) {
    text += bar->Name() + u'\t' + bar->NameLocal() + u'\t' + BarTypeWord(bar->Type()) + u'\n';
    Controls(*bar, 1, text);
  }
  return text;
}

}  // namespace printing
