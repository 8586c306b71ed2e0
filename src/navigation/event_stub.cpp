#include "navigation/event_stub.h"

namespace navigation {

bool IsProcedureName(const QString& name) {
  if (name.isEmpty() || name.size() > 255 || !name.front().isLetter()) return false;
  for (const QChar c : name) {
    if (!c.isLetterOrNumber() && c != u'_') return false;
  }
  return true;
}

QString EventStub(const StubRequest& request) {
  if (!IsProcedureName(request.procedure)) return {};
  std::vector<branches::HandlerDeclaration> declarations = request.declarations;
  if (declarations.empty()) declarations.push_back({QStringLiteral("Sub"), {}, {}});
  const QString crlf = QStringLiteral("\r\n");
  // A help text of several lines would end the comment; only its first line is kept.
  const QString help = request.help.section(u'\n', 0, 0).remove(u'\r').trimmed();
  QStringList procedures;
  for (const branches::HandlerDeclaration& declaration : declarations) {
    QStringList parameters = declaration.parameters;
    if (request.array_element) parameters.prepend(QStringLiteral("Index As Integer"));
    // The End of a property's accessor is "End Property", of the others their keyword's.
    const QString end_word = declaration.keyword.section(u' ', 0, 0);
    const bool bare = request.bare_header && parameters.isEmpty() && declaration.returns.isEmpty();
    QString procedure = QStringLiteral("Private ") + declaration.keyword + u' ' + request.procedure +
                        (bare ? QString() : u'(' + parameters.join(QStringLiteral(", ")) + u')') + declaration.returns +
                        crlf;
    if (!help.isEmpty()) procedure += u'\'' + help + crlf;
    procedures << procedure + crlf + QStringLiteral("End ") + end_word;
  }
  const QString stub = crlf + procedures.join(crlf + crlf);
  return stub;
}

}  // namespace navigation
