#include "branches/sort_record.h"

#include <gtest/gtest.h>

#include "module_fixture.h"

namespace {

using branches::SortRecord;

TEST(SortedRecords, OrderAsThePackedTextWithoutLosingSeparators) {
  branches::SortedRecords records;
  records.Add({"beta", "K2", "P", "t", false, branches::Image::Property, {}});
  records.Add({"Caption - a**b##c", "K3", "P", "t~~x", true, branches::Image::Property, {}});
  records.Add({"Alpha", "K1", "P", "t", false, branches::Image::Property, {}});
  records.Add({"alpha", "K0", "P", "t", false, branches::Image::Property, {}});
  EXPECT_EQ(records.Count(), 4);
  const std::vector<SortRecord> sorted = records.Take();
  EXPECT_TRUE(records.IsEmpty());
  ASSERT_EQ(sorted.size(), 4u);
  // Letter case is ignored; equal texts are ordered by the rest of the record (K0 before K1).
  EXPECT_EQ(sorted[0].key, "K0");
  EXPECT_EQ(sorted[1].key, "K1");
  EXPECT_EQ(sorted[2].key, "K2");
  // Separators inside the fields come back whole.
  EXPECT_EQ(sorted[3].text, "Caption - a**b##c");
  EXPECT_EQ(sorted[3].tag, "t~~x");
  EXPECT_TRUE(sorted[3].has_placeholder);
}

TEST(SortRecord, PacksAsTheListHeldIt) {
  const SortRecord member{"Name", "MMB1", "C1", "P%C@Name", true, branches::Image::PublicMethod, {}};
  EXPECT_EQ(member.PackedText(), "Name**MMB1^^C1~~P%C@Name##Yes");
  SortRecord control{"Text1 - [ ]", "K", "C1Ctl", "P;C", false, branches::Image::Control, "0{{Text1}}5"};
  EXPECT_EQ(control.PackedText(), "Text1 - [ ]**K^^C1Ctl~~P;C##0{{Text1}}5");
}

}  // namespace
