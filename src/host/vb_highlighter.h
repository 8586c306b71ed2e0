#pragma once
/// Colours Visual Basic code in an editor from the one lexer: keywords, comments, strings and dates, numbers,
/// directives. A block's state carries the lexer's state to the next line, so continued comments stay coloured.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace host {

class VbHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  explicit VbHighlighter(QTextDocument* document);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QTextCharFormat keyword_, comment_, string_, number_, directive_;
};

}  // namespace host
