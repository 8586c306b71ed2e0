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

ErrorReport ErrorReportOf(const std::exception& error, const QString& component, const QString& procedure) {
  if (const auto* database = dynamic_cast<const db::Error*>(&error)) {
    return MakeErrorReport(database->Code(), database->Description(), component, procedure);
  }
  if (const auto* basic = dynamic_cast<const vb::Error*>(&error)) {
    return MakeErrorReport(basic->Code(), basic->Description(), component, procedure);
  }
  return MakeErrorReport(0, QString::fromLocal8Bit(error.what()), component, procedure);
}

}  // namespace core
