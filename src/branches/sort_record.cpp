#include "branches/sort_record.h"

#include <algorithm>

namespace branches {

QString SortRecord::PackedText() const {
  const QString tail = rest.isEmpty() ? (has_placeholder ? QStringLiteral("Yes") : QStringLiteral("No")) : rest;
  return text + u"**" + key + u"^^" + parent_key + u"~~" + tag + u"##" + tail;
}

bool SortsBefore(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

void SortedRecords::Add(SortRecord record) {
  QString packed = record.PackedText();
  entries_.push_back({std::move(packed), std::move(record)});
}

std::vector<SortRecord> SortedRecords::Take() {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return SortsBefore(a.packed, b.packed); });
  std::vector<SortRecord> records;
  records.reserve(entries_.size());
  for (Entry& entry : entries_) records.push_back(std::move(entry.record));
  entries_.clear();
  return records;
}

}  // namespace branches
