#pragma once
/// Finds the desktop's icon theme, falling back to Breeze, so that icons named by the menus and views are found on
/// desktops that name no theme (and off screen).

namespace host {

void UseIconTheme();

}  // namespace host
