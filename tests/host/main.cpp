// The window tests need one application object for all of them; it runs off screen unless told otherwise.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/controls/image_list.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  controls::UseIconTheme();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
