#pragma once
/// The Select Case block that the wizard builds from its fields: a variable, a kind of case values with a start, a
/// quantity and a step, the indentation and the layout of each Case. A build that cannot be made says why and gives
/// no text, so that nothing half built is inserted.

#include <QString>
#include <QStringList>
#include <optional>

namespace codetools {

enum class CaseKind {
  Integer = 1,
  Enum = 2,
  FromClipboard = 3,
  StringNumbers = 4,
  StringLetters = 5,
  StringLiteral = 6,
  Literal = 7,
};

/// The kinds as the wizard lists them, in order.
QString CaseKindText(CaseKind kind);

struct SelectCaseSpec {
  QString variable = QStringLiteral("Temp");
  CaseKind kind = CaseKind::Integer;
  /// The typed start value (Integer, the string kinds).
  QString start = QStringLiteral("1");
  /// Enum members or clipboard lines, and the one to start at (0-based).
  QStringList values;
  int first_value = 0;
  QString quantity = QStringLiteral("5");
  QString step = QStringLiteral("1");
  bool indent_case = true;
  bool single_line = false;
  bool use_else = true;
  bool tabs = false;
  QString indent_count = QStringLiteral("1");
};

struct SelectCaseBuild {
  QString text;  // lines joined by CR LF, without one at the end
  /// Why no block could be built; empty when it was.
  QString error;
};

/// Builds the block. Numbers are read as the number a text begins with, rounded half to even; a count or counter
/// outside -32768 to 32767, or a letter outside the character codes 0 to 255, fails the build.
SelectCaseBuild BuildSelectCase(const SelectCaseSpec& spec);

/// The number a text begins with (0 when none), rounded half to even; empty when it does not fit 16 bits.
std::optional<int> LeadingNumber(const QString& text);

/// The lines of a clipboard text that a line break ends, and a last line without one when it holds anything.
QStringList ClipboardValues(const QString& text);

}  // namespace codetools
