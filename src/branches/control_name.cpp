#include "branches/control_name.h"

namespace branches {

ControlName ParseControlName(const QString& text) {
  ControlName parsed;
  const qsizetype open = text.indexOf(u'(');
  if (open < 0 || !text.endsWith(u')')) {
    parsed.name = text.trimmed();
    return parsed;
  }
  parsed.name = text.left(open).trimmed();
  const QString number = text.mid(open + 1, text.size() - open - 2).trimmed();
  bool ok = false;
  const int index = number.toInt(&ok);
  if (number.isEmpty()) {
    parsed.whole_array = true;
  } else if (ok && index >= 0) {
    parsed.index = index;
  }
  return parsed;
}

ide::Control* FindControl(const ide::Designer& designer, const ControlName& name) {
  if (name.name.isEmpty()) return nullptr;
  if (!name.whole_array) return designer.FindControl(name.name, name.index);
  // An array need not begin at 0: its lowest element stands for it.
  ide::Control* lowest = nullptr;
  for (const std::unique_ptr<ide::Control>& control : designer.Controls()) {
    if (control->Name().compare(name.name, Qt::CaseInsensitive) != 0 || !control->Index()) continue;
    if (!lowest || *control->Index() < *lowest->Index()) lowest = control.get();
  }
  return lowest ? lowest : designer.FindControl(name.name);
}

}  // namespace branches
