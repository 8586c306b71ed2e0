#include "core/error_text.h"

#include "platform/db/error.h"
#include "platform/vb/error.h"

namespace core {

QString ErrorText(const std::exception& error) {
  if (const auto* database = dynamic_cast<const db::Error*>(&error)) {
    return QStringLiteral("Error: %1 - %2").arg(database->Code()).arg(database->Description());
  }
  if (const auto* basic = dynamic_cast<const vb::Error*>(&error)) {
    return QStringLiteral("Error: %1 - %2").arg(basic->Code()).arg(basic->Description());
  }
  return QStringLiteral("Error: ") + QString::fromLocal8Bit(error.what());
}

}  // namespace core
