#include "codetools/select_case.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace codetools {

namespace {

constexpr int kMin = -32768;
constexpr int kMax = 32767;

bool Fits(double value) { return value >= kMin && value <= kMax; }

}  // namespace

QString CaseKindText(CaseKind kind) {
  switch (kind) {
    case CaseKind::Integer:
      return QStringLiteral("Integer");
    case CaseKind::Enum:
      return QStringLiteral("Enum");
    case CaseKind::FromClipboard:
      return QStringLiteral("From Clipboard");
    case CaseKind::StringNumbers:
      return QStringLiteral("String Numbers");
    case CaseKind::StringLetters:
      return QStringLiteral("String Letters");
    case CaseKind::StringLiteral:
      return QStringLiteral("String Literal");
    case CaseKind::Literal:
      return QStringLiteral("Literal");
  }
  return {};
}

namespace {

/// The number a text begins with, fraction and all; 0 when it begins with none.
double LeadingValue(const QString& text) {
  static const QRegularExpression number(QStringLiteral(R"(^\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?))"));
  const QRegularExpressionMatch match = number.match(text);
  return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

}  // namespace

std::optional<int> LeadingNumber(const QString& text) {
  const double value = std::nearbyint(LeadingValue(text));  // the default mode rounds half to even
  if (!Fits(value)) return std::nullopt;
  return int(value);
}

QStringList ClipboardValues(const QString& text) {
  if (text.isEmpty()) return {};
  static const QRegularExpression line_break(QStringLiteral("\r\n|\r|\n"));
  QStringList values = text.split(line_break);
  if (values.size() > 1 && values.back().isEmpty()) values.removeLast();
  return values;
}

SelectCaseBuild BuildSelectCase(const SelectCaseSpec& spec) {
  auto fail = [](const QString& why) { return SelectCaseBuild{{}, why}; };
  const std::optional<int> indent_count = LeadingNumber(spec.indent_count);
  const std::optional<int> quantity = LeadingNumber(spec.quantity);
  const std::optional<int> step = LeadingNumber(spec.step);
  if (!indent_count || !quantity || !step)
    return fail(QStringLiteral("A number does not fit between -32768 and 32767"));
  const int n = *indent_count < 1 || *indent_count > 255 ? 1 : *indent_count;
  const QString unit = spec.tabs ? QStringLiteral("\t") : QStringLiteral(" ");
  const QString indent = unit.repeated(n);
  const QString case_indent = spec.indent_case ? unit : QString();
  const QString crlf = QStringLiteral("\r\n");
  const QString line_end =
      spec.single_line ? QString(QStringLiteral(": ") + crlf) : QString(crlf + indent + case_indent + unit + crlf);
  const int q = std::max(1, *quantity);
  const int s = *step;

  QString text = indent + QStringLiteral("Select Case ") + spec.variable + crlf;
  const bool listed = spec.kind == CaseKind::Enum || spec.kind == CaseKind::FromClipboard;
  const int first = listed ? std::max(0, spec.first_value) : 0;
  const std::optional<int> start_number = LeadingNumber(spec.start);
  if (spec.kind == CaseKind::Integer && !start_number) {
    return fail(QStringLiteral("The initial value does not fit between -32768 and 32767"));
  }
  // The step comes off the start before rounding: a start of 2.5 with the step 1 counts from round(1.5) = 2.
  double counter = spec.kind == CaseKind::Integer ? std::nearbyint(LeadingValue(spec.start) - s) : 0;
  QString start = spec.start;
  for (int k = first; k < q; ++k) {
    QString value;
    switch (spec.kind) {
      case CaseKind::Integer:
      case CaseKind::StringNumbers:
        counter += s;
        if (!Fits(counter)) return fail(QStringLiteral("The values leave the range -32768 to 32767"));
        value = QString::number(qint64(counter));
        if (spec.kind == CaseKind::StringNumbers) value = u'"' + value + u'"';
        break;
      case CaseKind::Enum:
      case CaseKind::FromClipboard:
        value = k < spec.values.size() ? spec.values[k] : QStringLiteral("?");
        break;
      case CaseKind::StringLetters: {
        if (start.isEmpty()) return fail(QStringLiteral("String Letters need an initial letter"));
        const int code = int(start.front().unicode()) + s;
        if (code < 0 || code > 255) return fail(QStringLiteral("The letters leave the character codes 0 to 255"));
        start = QString(QChar(char16_t(code)));
        value = u'"' + start + u'"';
        break;
      }
      case CaseKind::StringLiteral:
        value = u'"' + spec.start + u'"';
        break;
      case CaseKind::Literal:
        value = spec.start;
        break;
    }
    text += indent + case_indent + QStringLiteral("Case ") + value + line_end;
  }
  if (spec.use_else) text += indent + case_indent + QStringLiteral("Case Else") + line_end;
  text += indent + QStringLiteral("End Select");
  return {text, {}};
}

}  // namespace codetools
