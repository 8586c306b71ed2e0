#include "codetools/compile_numbers.h"

#include "codetools/formatter.h"
#include "platform/controls/prompts.h"

namespace codetools {

bool EndsNumberedCompile(const QString& written_path, const std::function<QString()>& build_file, bool numbers_added,
                         const UndoRecord& numbers) {
  return numbers_added && !numbers.IsEmpty() && written_path == build_file();
}

void OfferNumberRemoval(controls::Prompts& prompts, UndoRecord& numbers) {
  const QString title = QStringLiteral("Compile with Line Numbers");
  const controls::Answer answer =
      prompts.Ask(QStringLiteral("Would you like to remove the line numbers that were added"), controls::Buttons::YesNo,
                  controls::Icon::Question, title);
  if (answer == controls::Answer::Yes) ReportReadOnly(prompts, title, UndoInsert(numbers).read_only);
  numbers.Clear();
}

}  // namespace codetools
