#pragma once
/// The customiser's catalogue: ten categories of tools, each an ordered list of entries with a caption of its own,
/// fixed in the program. Every tool stands in it at least once, and the separator once.

#include <QString>
#include <span>

#include "toolbar/tool_info.h"

namespace toolbar {

struct CatalogueEntry {
  /// Shown as it stands, leading blanks included; null where the entry shows its tool's caption after a blank.
  const char* caption;
  ToolId tool;

  /// The text the customiser lists.
  QString Text() const;
};

struct Category {
  const char* caption;
  /// The category's key, which is not its position in the list.
  int item_data;
  std::span<const CatalogueEntry> entries;
};

/// The categories in the order the customiser lists them.
std::span<const Category> Categories();
/// The entries of the category with that key; none for another key.
std::span<const CatalogueEntry> CategoryEntries(int item_data);

}  // namespace toolbar
