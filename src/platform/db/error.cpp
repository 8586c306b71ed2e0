#include "platform/db/error.h"

namespace db {

Error::Error(ErrorNumber number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

}  // namespace db
