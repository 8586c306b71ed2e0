#pragma once
/// The end of a compile with line numbers: once the compiled file is written, the numbers that were added for it may
/// go again, and only those.

#include <QString>
#include <functional>

#include "codetools/undo_record.h"

namespace controls {
class Prompts;
}

namespace codetools {

/// Whether the file just written is the compiled file that the added numbers wait for: the project's build file,
/// written after this compile numbered the lines (`numbers_added`), while the record still holds those numbers.
/// The build file's name is read from the project file, so it is asked for last: not for every file a save writes.
bool EndsNumberedCompile(const QString& written_path, const std::function<QString()>& build_file, bool numbers_added,
                         const UndoRecord& numbers);

/// Asks whether the numbers that were added go again; Yes takes out those numbers and no others, naming a module
/// that could not be changed. The record is emptied either way.
void OfferNumberRemoval(controls::Prompts& prompts, UndoRecord& numbers);

}  // namespace codetools
