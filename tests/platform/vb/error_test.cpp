#include "platform/vb/error.h"

#include <gtest/gtest.h>

TEST(Error, CarriesNumberAndDescriptionThroughStdException) {
  try {
    throw vb::Error(vb::ErrorNumber::ModuleReadOnly, QStringLiteral("Form1.frm is read-only"));
  } catch (const std::exception& error) {
    const auto& vb_error = dynamic_cast<const vb::Error&>(error);
    EXPECT_EQ(vb_error.Code(), 40198);
    EXPECT_STREQ(error.what(), "Form1.frm is read-only");
  }
}
