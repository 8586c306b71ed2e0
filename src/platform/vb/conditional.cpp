#include "platform/vb/conditional.h"

#include <limits>
#include <vector>

#include "platform/vb/lexer.h"

namespace vb {

CompileConstants CompileConstants::BuiltIn() {
  CompileConstants constants;
  constants.Set(u"Win32", -1);
  constants.Set(u"Win16", 0);
  return constants;
}

CompileConstants CompileConstants::FromProject(QStringView cond_comp) {
  CompileConstants constants = BuiltIn();
  for (QStringView part : cond_comp.split(u':')) {
    const qsizetype equals = part.indexOf(u'=');
    if (equals < 0) continue;
    const QStringView name = part.left(equals).trimmed();
    const std::optional<qint64> value = EvaluateDirectiveExpression(part.mid(equals + 1), constants);
    if (!name.isEmpty() && value) constants.Set(name, *value);
  }
  return constants;
}

void CompileConstants::Set(QStringView name, qint64 value) { values_.insert(name.toString().toCaseFolded(), value); }

qint64 CompileConstants::Value(QStringView name) const { return values_.value(name.toString().toCaseFolded(), 0); }

bool CompileConstants::Contains(QStringView name) const { return values_.contains(name.toString().toCaseFolded()); }

namespace {

/// Recursive descent with the operator precedence of Visual Basic, over the lexer's tokens. Depth is bounded so that
/// absurd nesting gives no value rather than a stack overflow.
class Evaluator {
 public:
  Evaluator(QStringView text, const CompileConstants& constants)
      : text_(text), tokens_(Tokenize(text).tokens), constants_(constants) {
    while (!tokens_.empty() && tokens_.back().kind == TokenKind::Comment) tokens_.pop_back();
  }

  std::optional<qint64> Run() {
    const std::optional<qint64> value = Imp();
    if (!value || pos_ != tokens_.size()) return std::nullopt;
    return value;
  }

 private:
  static constexpr int max_depth = 200;

  bool Word(QLatin1StringView word) {
    if (pos_ < tokens_.size() && tokens_[pos_].Is(text_, word)) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool Op(QStringView op) {
    if (pos_ < tokens_.size() && tokens_[pos_].kind == TokenKind::Operator && tokens_[pos_].Text(text_) == op) {
      ++pos_;
      return true;
    }
    return false;
  }

  template <typename Next, typename Combine>
  std::optional<qint64> Binary(Next next, QLatin1StringView word, Combine combine) {
    std::optional<qint64> left = (this->*next)();
    while (left && Word(word)) {
      const std::optional<qint64> right = (this->*next)();
      if (!right) return std::nullopt;
      left = combine(*left, *right);
    }
    return left;
  }

  std::optional<qint64> Imp() {
    return Binary(&Evaluator::Eqv, QLatin1StringView("Imp"), [](qint64 a, qint64 b) { return ~a | b; });
  }
  std::optional<qint64> Eqv() {
    return Binary(&Evaluator::Xor, QLatin1StringView("Eqv"), [](qint64 a, qint64 b) { return ~(a ^ b); });
  }
  std::optional<qint64> Xor() {
    return Binary(&Evaluator::Or, QLatin1StringView("Xor"), [](qint64 a, qint64 b) { return a ^ b; });
  }
  std::optional<qint64> Or() {
    return Binary(&Evaluator::And, QLatin1StringView("Or"), [](qint64 a, qint64 b) { return a | b; });
  }
  std::optional<qint64> And() {
    return Binary(&Evaluator::Not, QLatin1StringView("And"), [](qint64 a, qint64 b) { return a & b; });
  }
  std::optional<qint64> Not() {
    if (Word(QLatin1StringView("Not"))) {
      if (++depth_ > max_depth) return std::nullopt;
      const std::optional<qint64> value = Not();
      --depth_;
      return value ? std::optional<qint64>(~*value) : std::nullopt;
    }
    return Compare();
  }
  std::optional<qint64> Compare() {
    std::optional<qint64> left = Sum();
    while (left) {
      int which = -1;
      static const QStringView comparisons[] = {u"=", u"<>", u"<=", u">=", u"<", u">"};
      for (int i = 0; i < 6 && which < 0; ++i) {
        if (Op(comparisons[i])) which = i;
      }
      if (which < 0) break;
      const std::optional<qint64> right = Sum();
      if (!right) return std::nullopt;
      const bool result = which == 0   ? *left == *right
                          : which == 1 ? *left != *right
                          : which == 2 ? *left <= *right
                          : which == 3 ? *left >= *right
                          : which == 4 ? *left < *right
                                       : *left > *right;
      left = result ? -1 : 0;
    }
    return left;
  }
  std::optional<qint64> Sum() {
    std::optional<qint64> left = Product();
    while (left) {
      const bool plus = Op(u"+");
      if (!plus && !Op(u"-")) break;
      const std::optional<qint64> right = Product();
      if (!right) return std::nullopt;
      qint64 result = 0;
      if (plus ? __builtin_add_overflow(*left, *right, &result) : __builtin_sub_overflow(*left, *right, &result)) {
        return std::nullopt;
      }
      left = result;
    }
    return left;
  }
  std::optional<qint64> Product() {
    std::optional<qint64> left = Unary();
    while (left) {
      const bool times = Op(u"*");
      const bool divide = !times && (Op(u"/") || Op(u"\\") || Word(QLatin1StringView("Mod")));
      if (!times && !divide) break;
      const QStringView op = tokens_[pos_ - 1].Text(text_);
      const std::optional<qint64> right = Unary();
      if (!right) return std::nullopt;
      if (times) {
        qint64 result = 0;
        if (__builtin_mul_overflow(*left, *right, &result)) return std::nullopt;
        left = result;
      } else if (*right == 0 || (*right == -1 && *left == std::numeric_limits<qint64>::min())) {
        return std::nullopt;  // no value, as the compiler would refuse it
      } else {
        left = op.compare(QLatin1StringView("Mod"), Qt::CaseInsensitive) == 0 ? *left % *right : *left / *right;
      }
    }
    return left;
  }
  std::optional<qint64> Unary() {
    if (Op(u"-")) {
      if (++depth_ > max_depth) return std::nullopt;
      const std::optional<qint64> value = Unary();
      --depth_;
      if (!value || *value == std::numeric_limits<qint64>::min()) return std::nullopt;
      return -*value;
    }
    return Primary();
  }
  std::optional<qint64> Primary() {
    if (pos_ >= tokens_.size()) return std::nullopt;
    const Token& token = tokens_[pos_];
    if (Op(u"(")) {
      if (++depth_ > max_depth) return std::nullopt;
      const std::optional<qint64> value = Imp();
      --depth_;
      if (!value || !Op(u")")) return std::nullopt;
      return value;
    }
    if (Word(QLatin1StringView("True"))) return -1;
    if (Word(QLatin1StringView("False"))) return 0;
    if (token.kind == TokenKind::Number || token.kind == TokenKind::LineNumber) {
      ++pos_;
      QStringView digits = token.Text(text_);
      if (token.suffix) digits.chop(1);
      bool ok = false;
      qint64 value = 0;
      if (digits.startsWith(u"&H", Qt::CaseInsensitive)) {
        value = digits.mid(2).toLongLong(&ok, 16);
      } else if (digits.startsWith(u"&O", Qt::CaseInsensitive)) {
        value = digits.mid(2).toLongLong(&ok, 8);
      } else {
        value = digits.toLongLong(&ok);
        if (!ok) {
          const double real = digits.toDouble(&ok);
          ok = ok && real > -9e18 && real < 9e18;
          value = ok ? qint64(real) : 0;
        }
      }
      return ok ? std::optional<qint64>(value) : std::nullopt;
    }
    if (token.kind == TokenKind::Identifier || token.kind == TokenKind::BracketedName) {
      ++pos_;
      return constants_.Value(token.Name(text_));
    }
    return std::nullopt;
  }

  QStringView text_;
  std::vector<Token> tokens_;
  const CompileConstants& constants_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

std::optional<qint64> EvaluateDirectiveExpression(QStringView expression, const CompileConstants& constants) {
  return Evaluator(expression, constants).Run();
}

}  // namespace vb
