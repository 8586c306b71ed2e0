#pragma once
/// The pictures of the tools: one table from tool number to a theme icon, with a small badge where one picture must
/// be told from another. The band's buttons and the customiser's list show the same picture for a tool.

#include <QIcon>
#include <span>

#include "toolbar/tool_info.h"

namespace toolbar {

struct ToolPicture {
  ToolId tool;
  const char* theme;
  /// A second theme icon drawn small over the lower right corner; empty for none.
  const char* badge;
};

/// Every tool that can stand on the band, in number order.
std::span<const ToolPicture> ToolPictureTable();
/// The tool's picture; an empty icon for a number that is no tool.
QIcon ToolIcon(ToolId tool);
/// The name of the tool's picture in the icon theme, without its badge, for menus and bars that take a name; empty
/// for a number that is no tool.
QString ToolIconName(ToolId tool);
/// The separator's picture in the customiser's list.
QIcon SeparatorIcon();

}  // namespace toolbar
