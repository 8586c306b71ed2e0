// The program is tried with its real windows, off screen unless a display is asked for, and set up as it starts.
#include <gtest/gtest.h>

#include <QApplication>

#include "host/session.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  host::PrepareApplication(QStringLiteral("0.0"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
