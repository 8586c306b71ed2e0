#pragma once
/// The find box's search of the library tree: the words typed are looked for in the names of the snips, handlers
/// and headers, every hit is coloured, and the same words again step to the next hit. Hits are found anew at each
/// search, so that a tree changed since never leads to a stale node.

#include <QString>
#include <functional>
#include <vector>

#include "library/editing/snip_search.h"
#include "library/window/window_services.h"
#include "platform/controls/tree_model.h"

namespace library {

class LibraryFind {
 public:
  /// `show` treats a hit's node as clicked.
  LibraryFind(WindowServices services, std::function<void(const controls::NodeHandle&)> show);

  /// Searches for `text` and shows the first hit; the same text again shows the next hit.
  void Search(const QString& text);
  /// Shows the hit after the one shown, from the first again after the last.
  void Next();

 private:
  void Find(const QString& text);

  WindowServices services_;
  std::function<void(const controls::NodeHandle&)> show_;
  QString last_search_;
  std::vector<SearchHit> hits_;
  int current_hit_ = -1;
};

}  // namespace library
