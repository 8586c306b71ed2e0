#pragma once
/// A module-level identifier as the IDE lists it among a code module's members: one per name, accessors merged.

#include <QString>

#include "platform/ide/kinds.h"

namespace ide {

struct Member {
  QString name;
  MemberType type = MemberType::Method;
  Scope scope = Scope::Public;
  /// The line of the member's declaration in the visible code, from 1.
  int code_location = 0;
  /// From the member's hidden attributes; empty or 0 when it has none.
  QString description;
  int help_context_id = 0;
};

}  // namespace ide
