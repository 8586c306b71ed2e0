#include "library/window/library_find.h"

#include "core/connect.h"
#include "library/panes/code_colouring.h"
#include "platform/controls/colour_palette.h"
#include "platform/controls/prompts.h"
#include "platform/controls/tree_view.h"

namespace library {

using controls::Icon;
using controls::NodeHandle;

LibraryFind::LibraryFind(WindowServices services, std::function<void(const NodeHandle&)> show)
    : services_(std::move(services)), show_(std::move(show)) {}

void LibraryFind::Search(const QString& text) {
  try {
    Find(text);
  } catch (const std::exception& error) {
    current_hit_ = -1;
    services_.report(error, QStringLiteral("SearchMe"));
  }
}

void LibraryFind::Find(const QString& text) {
  if (text.isEmpty()) return;
  if (text == last_search_ && current_hit_ < 0) return;  // found nothing, and nothing has been typed since
  const bool again = text == last_search_;
  last_search_ = text;
  controls::TreeModel& nodes = services_.tree.Nodes();
  for (const SearchHit& hit : hits_) {
    if (const NodeHandle node = NodeOfHit(nodes, hit)) node.SetForeColor(QColor());
  }
  // The tree may have changed since the last search: the hits are always found anew.
  const int shown = current_hit_;
  hits_ = FindHits(nodes, SearchWords(text),
                   services_.connect.GetSettings().options[core::Option::AppendWildcardsWhenSearching]);
  const QColor highlight = controls::ColourOfValue(services_.connect.GetSettings().editor_colors[5]);
  for (const SearchHit& hit : hits_) {
    if (const NodeHandle node = NodeOfHit(nodes, hit)) node.SetForeColor(highlight);
  }
  if (hits_.empty()) {
    current_hit_ = -1;
    services_.connect.GetPrompts().Tell(QStringLiteral("No items found that match your search criteria"),
                                        Icon::Information, QStringLiteral("Search Code Library"));
    return;
  }
  current_hit_ = again && shown >= 0 ? shown : -1;
  Next();
}

void LibraryFind::Next() {
  if (current_hit_ < -1 || hits_.empty() || (current_hit_ == -1 && last_search_.isEmpty())) return;
  const int count = int(hits_.size());
  for (int step = 0; step < count; ++step) {
    current_hit_ = current_hit_ + 1 >= count ? 0 : current_hit_ + 1;
    const NodeHandle node = NodeOfHit(services_.tree.Nodes(), hits_[std::size_t(current_hit_)]);
    if (!node) continue;  // gone since the search
    node.EnsureVisible();
    services_.tree.Nodes().SetSelectedItem(node);
    show_(node);
    return;
  }
}

}  // namespace library
