#pragma once
/// A control as the nodes name it: "txtQty", "cmdDigit(3)" for an element of a control array, or "cmdDigit()" for a
/// whole array below a code pane, which stands for its lowest element.

#include <QString>
#include <optional>

#include "platform/ide/designer.h"

namespace branches {

struct ControlName {
  QString name;
  std::optional<int> index;
  /// "()": the array as a whole.
  bool whole_array = false;
};

ControlName ParseControlName(const QString& text);
/// The control named, the lowest element for a whole array; null when the designer has none of that name.
ide::Control* FindControl(const ide::Designer& designer, const ControlName& name);

}  // namespace branches
