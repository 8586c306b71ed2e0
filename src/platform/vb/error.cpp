#include "platform/vb/error.h"

namespace vb {

Error::Error(ErrorNumber number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

}  // namespace vb
