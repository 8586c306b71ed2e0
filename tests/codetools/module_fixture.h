#pragma once
// A project with modules made from text or read from the fixtures, for the code tools' tests.

#include <QStringList>
#include <ostream>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/lexer.h"
#include "support/fixtures.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace test {

class ModuleFixture {
 public:
  ModuleFixture() { project_ = vbe_.NewProject(ide::ProjectType::Exe); }

  /// A new standard module holding the lines.
  ide::CodeModule& AddModule(const QStringList& lines) {
    ide::Component* component = project_->AddComponent(ide::ComponentType::StdModule);
    std::vector<vb::CodeLine> code;
    for (const QString& line : lines) code.push_back({line, false, -1});
    component->GetCodeModule()->Load(code);
    return *component->GetCodeModule();
  }
  /// A copy of a fixture file added to the project as it is.
  ide::Component& AddFile(const QString& fixture) {
    const QString copy = scratch_.Path(fixture.section(u'/', -1));
    WriteFile(copy, ReadFile(FixturePath(fixture)));
    return *project_->AddFromFile(copy);
  }

  ide::Vbe& Vbe() { return vbe_; }
  ide::Project& Project() { return *project_; }

 private:
  ScratchDir scratch_;
  ide::Vbe vbe_;
  ide::Project* project_ = nullptr;
};

/// The statements of the lines as the compiler sees them, each as its tokens' texts, comments left out.
inline QStringList StatementsOf(const QStringList& lines, bool with_comments = true) {
  QStringList out;
  for (const vb::Statement& statement : vb::LogicalStatements(lines)) {
    QStringList tokens;
    for (const vb::Token& token : statement.tokens) {
      if (!with_comments && token.kind == vb::TokenKind::Comment) continue;
      tokens << token.Text(statement.text).toString();
    }
    if (!tokens.isEmpty()) out << tokens.join(u' ');
  }
  return out;
}

}  // namespace test
