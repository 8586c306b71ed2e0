#include "branches/control_icons.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QStandardPaths>

#include "module_fixture.h"

namespace {

TEST(ControlClassIcon, ByClassWithTheLibraryThatDefinesIt) {
  EXPECT_EQ(branches::ControlClassIcon("CommandButton", "VB.CommandButton"), "insert-button");
  EXPECT_EQ(branches::ControlClassIcon("TreeView", "MSComctlLib.TreeView"), "view-list-tree");
  EXPECT_EQ(branches::ControlClassIcon("textbox", "vb.textbox"), "insert-text");  // letter case ignored
  EXPECT_EQ(branches::ControlClassIcon("Timer", "Timer"), "chronometer");         // no library named
  // A class of the same name in another library is not ours; an unknown class has no picture.
  EXPECT_EQ(branches::ControlClassIcon("TextBox", "Forms.TextBox"), std::nullopt);
  EXPECT_EQ(branches::ControlClassIcon("ctlAmount", "ShopKit.ctlAmount"), std::nullopt);
  EXPECT_EQ(branches::ControlClassIcon("", ""), std::nullopt);
  EXPECT_EQ(branches::kControlFallbackImage, branches::Image::Control);
}

TEST(ControlClassIcon, EveryIconOfTheTableIsInTheTheme) {
  const QString theme =
      QStandardPaths::locate(QStandardPaths::GenericDataLocation, "icons/breeze", QStandardPaths::LocateDirectory);
  if (theme.isEmpty()) GTEST_SKIP() << "the Breeze icon theme is not installed";
  QSet<QString> names;
  for (QDirIterator it(theme, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    names.insert(it.nextFileInfo().completeBaseName());
  }
  ASSERT_GT(branches::ControlIconTable().size(), 20u);
  for (const branches::ControlIconEntry& entry : branches::ControlIconTable()) {
    const QString icon = QString::fromLatin1(entry.icon);
    // Our own pictures stand in where the theme has none.
    if (icon.startsWith(u':')) {
      EXPECT_TRUE(QFile::exists(icon)) << entry.icon;
    } else {
      EXPECT_TRUE(names.contains(icon)) << entry.icon;
    }
  }
}

}  // namespace
