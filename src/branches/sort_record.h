#pragma once
/// A node waiting to be added in alphabetical order. The fields stay apart, so that a caption holding "**" or "##"
/// loses nothing, while records compare as their packed text (text "**" key "^^" parent "~~" tag "##" rest) would
/// sort in a sorted list: letter case ignored, ties kept in the order they came.

#include <QString>
#include <vector>

#include "branches/branch_kinds.h"
#include "branches/images.h"
#include "platform/vb/outline.h"

namespace branches {

struct SortRecord {
  QString text;
  QString key;
  QString parent_key;
  QString tag;
  bool has_placeholder = false;
  Image image = Image::None;
  /// What follows the tag in the packed text of a control ("3{{Name}}..."), in place of "Yes" or "No".
  QString rest;
  /// What the node stands for, carried to its NodeSpec; not part of the sort.
  QString member{};
  vb::ProcKind accessor = vb::ProcKind::Proc;
  BranchKind kind = BranchKind::Detail;

  /// The text that the record sorts by.
  QString PackedText() const;
};

/// Collects records and hands them back sorted. The packed text of each record is made once, when it is added.
class SortedRecords {
 public:
  void Add(SortRecord record);
  bool IsEmpty() const { return entries_.empty(); }
  int Count() const { return int(entries_.size()); }
  /// The records in order, leaving the collection empty.
  std::vector<SortRecord> Take();

 private:
  struct Entry {
    QString packed;
    SortRecord record;
  };
  std::vector<Entry> entries_;
};

/// True when `a` sorts before `b` as a sorted list orders texts.
bool SortsBefore(const QString& a, const QString& b);

}  // namespace branches
