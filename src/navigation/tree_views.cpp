#include "navigation/tree_views.h"

#include "core/views.h"

namespace navigation {

TreeViews::TreeViews(core::Settings& settings, std::function<void()> refill)
    : settings_(settings), refill_(std::move(refill)) {}

void TreeViews::ChangeView(int view, bool refill) {
  QString& current = settings_.current_view;
  QString& last = settings_.last_view;
  if (view == kRestoreLast) {
    if (last.isEmpty()) return;
    std::swap(current, last);
  } else {
    QString next;
    if (view == kRestoreDefault) {
      next = core::DefaultViewString(core::BuiltInView::Default);
    } else if (view >= kInitialViews && view < kInitialViews + 5) {
      next = core::DefaultViewString(view - kInitialViews + int(core::BuiltInView::SmallProjects));
    } else if (view > kBuiltInViews && view < kRestoreLast) {
      next = core::DefaultViewString(view - kBuiltInViews);
    } else if (view >= 0 && view < core::kSavedViewCount) {
      next = settings_.saved_views[std::size_t(view)].view;
    } else {
      return;  // no view of that number: nothing changes
    }
    last = current;
    current = next;
  }
  core::ApplyViewString(settings_.options, current);
  if (refill && refill_) refill_();
}

void TreeViews::ApplyViewPreset(core::ViewPreset preset) {
  ChangeView(kBuiltInViews + int(core::BuiltInViewOf(preset)), true);
}

int TreeViews::SaveCurrentView() {
  for (int record = 0; record < core::kSavedViewCount; ++record) {
    core::SavedView& saved = settings_.saved_views[std::size_t(record)];
    if (saved.id != -1) continue;
    QString view;
    for (int i = 0; i < core::kOptionCount; ++i) view += settings_.options.At(i) ? u'1' : u'0';
    // Options of the user's own, not of what the tree shows.
    static constexpr std::pair<int, int> kKept[] = {{10, 13}, {16, 16}, {20, 20}, {26, 28},
                                                    {33, 33}, {48, 48}, {51, 52}, {55, 71}};
    for (const auto& [from, to] : kKept) {
      for (int i = from; i <= to && i < view.size(); ++i) view[i] = u'2';
    }
    saved.id = record + 1;
    saved.name.clear();
    saved.view = view;
    return record;
  }
  return -1;
}

}  // namespace navigation
