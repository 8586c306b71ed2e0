#include "navigation/node_history.h"

#include <gtest/gtest.h>

#include "platform/controls/tree_model.h"

namespace {

using controls::NodeHandle;
using navigation::NodeHistory;
using Direction = NodeHistory::Direction;

class History : public ::testing::Test {
 protected:
  NodeHandle Add(const QString& key) { return model_.AddTop(key, key); }
  controls::TreeModel model_;
  NodeHistory history_;
};

TEST_F(History, WalksBackAndForwardAndNeedsThreeEntries) {
  const NodeHandle a = Add("A"), b = Add("B"), c = Add("C");
  history_.Record(a);
  history_.Record(b);
  EXPECT_FALSE(history_.CanGoBack());
  EXPECT_FALSE(history_.CanGoForward());
  history_.Record(c);
  EXPECT_EQ(history_.Position(), 1);
  EXPECT_TRUE(history_.CanGoBack());
  EXPECT_FALSE(history_.CanGoForward());

  EXPECT_EQ(history_.Go(Direction::Back), b);
  EXPECT_TRUE(history_.CanGoBack());
  EXPECT_TRUE(history_.CanGoForward());
  EXPECT_EQ(history_.Go(Direction::Back), a);
  EXPECT_FALSE(history_.CanGoBack());
  EXPECT_TRUE(history_.CanGoForward());
  EXPECT_EQ(history_.Go(Direction::Forward), b);

  // A click while an older entry is shown goes in front; the position stays and now shows the next newer one.
  const NodeHandle d = Add("D");
  history_.Record(d);
  EXPECT_EQ(history_.Position(), 2);
  EXPECT_EQ(history_.At(2), c);

  // Past the newest entry nothing is selected, and Back comes back into the range.
  history_.Go(Direction::Forward);
  EXPECT_EQ(history_.Go(Direction::Forward), std::nullopt);
  EXPECT_EQ(history_.Go(Direction::Back), d);
}

TEST_F(History, ANodeThatLeftTheTreeSelectsNothingAndAnotherNeverTakesItsPlace) {
  const NodeHandle a = Add("A"), b = Add("B"), c = Add("C");
  for (const NodeHandle& node : {a, b, c}) history_.Record(node);
  model_.Remove(b);
  // A node made since, even under the same key, is another node.
  const NodeHandle again = Add("B");
  EXPECT_EQ(history_.Go(Direction::Back), std::nullopt);
  EXPECT_EQ(history_.Position(), 2);
  EXPECT_EQ(history_.Go(Direction::Back), a);
  EXPECT_FALSE(again == history_.At(2));
}

TEST_F(History, KeepsTheLastHundredAndReplaysAreNotRecorded) {
  std::vector<NodeHandle> nodes;
  for (int i = 0; i <= NodeHistory::kCapacity; ++i) nodes.push_back(Add(QString::number(i)));
  for (const NodeHandle& node : nodes) history_.Record(node);
  EXPECT_EQ(history_.Count(), NodeHistory::kCapacity);
  EXPECT_EQ(history_.At(1), nodes.back());
  EXPECT_EQ(history_.At(NodeHistory::kCapacity), nodes[1]);

  history_.SetRecording(false);
  history_.Record(nodes[0]);
  EXPECT_EQ(history_.At(1), nodes.back());
  history_.Clear();
  EXPECT_EQ(history_.Count(), 0);
  EXPECT_EQ(history_.Position(), 0);
  EXPECT_TRUE(history_.Recording());
  EXPECT_FALSE(history_.CanGoBack());
}

}  // namespace
