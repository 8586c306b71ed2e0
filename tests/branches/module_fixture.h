#pragma once
/// A module's code for the rule tests: its lines and their outline, from a fixture or from literal lines.

#include <QStringList>
#include <ostream>

#include "branches/classification.h"
#include "platform/vb/outline.h"
#include "support/fixtures.h"

/// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace test {

struct Module {
  QStringList lines;
  vb::ModuleOutline outline;
  bool is_class = false;

  explicit Module(QStringList code, bool class_module = false)
      : lines(std::move(code)), outline(vb::Outline(lines)), is_class(class_module) {}
  branches::ModuleCode Code() const { return {lines, outline, is_class}; }
};

/// The module with every oddity that real code has (continued headers, several names in one statement, blocks with
/// keyword fields, comments above procedures, two headers under #If), as a class module.
inline Module Oddities() {
  QString text = QString::fromUtf8(ReadFile(FixturePath(QStringLiteral("branches/oddities.txt"))));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith(u'\n')) text.chop(1);
  return Module(text.split(u'\n'), true);
}

}  // namespace test
