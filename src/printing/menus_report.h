#pragma once
/// The IDE menus report: every command bar of the IDE with its controls, three levels deep, one line each, so that
/// an add-in's writer can find the IDE's menus and commands by name, caption and tag.

#include <QString>

namespace ide {
class CommandBars;
}

namespace printing {

/// "Custom", "Button", ... "GraphicCombo" for the control types 0 to 20; empty for any other.
QString ControlTypeName(int type);
/// The blanks that bring a control's text to 45 characters, one at least, and a tab.
QString PadMenuCaption(const QString& caption);
/// The report's text, a line each ended by a line feed.
QString MenusReportText(const ide::CommandBars& bars);

}  // namespace printing
