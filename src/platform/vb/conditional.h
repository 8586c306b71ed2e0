#pragma once
/// Conditional compilation: the values of `#If` and `#ElseIf` conditions and `#Const` expressions, and the project's
/// own constants (the `CondComp` value of a project file). The outline uses them to tell which branches are compiled.

#include <QHash>
#include <QString>
#include <QStringView>
#include <optional>

namespace vb {

/// Compile constants by name; names are matched in any letter case.
class CompileConstants {
 public:
  /// The built-in constants of the 32-bit compiler: Win32 is True, Win16 False.
  static CompileConstants BuiltIn();
  /// Parses a project's `TRACE = 1 : DEMO = -1` on top of the built-in constants. Malformed parts are skipped.
  static CompileConstants FromProject(QStringView cond_comp);

  void Set(QStringView name, qint64 value);
  /// An undefined constant is Empty, which counts as 0 — as the compiler treats it.
  qint64 Value(QStringView name) const;
  bool Contains(QStringView name) const;

 private:
  QHash<QString, qint64> values_;  // by case-folded name
};

/// The value of a directive expression: numbers (also &H), True, False, constants, Not, And, Or, Xor, Eqv, Imp,
/// comparisons, + - * / \ Mod and parentheses. Empty when the text is no expression that can be evaluated.
std::optional<qint64> EvaluateDirectiveExpression(QStringView expression, const CompileConstants& constants);

}  // namespace vb
