// Clicks are tested in the main tree, whose widgets need an application object; off screen.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/controls/image_list.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  controls::UseIconTheme();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
