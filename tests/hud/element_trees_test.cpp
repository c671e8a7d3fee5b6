// The tree tables hold together: the rebirth page's nodes are the skill window's R1..R7 of each
// element in the same order, each group's first node needs a line of its element tree and every
// other node a node of its own group above it; the mind page's 62 places never overlap; the
// final skills and their placeholder.
#include "hud/element_trees.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {
TEST(TreeTables, TheRebirthNodesAreTheRebirthSkillsOfTheirGroups) {
  for (int32_t k = 1; k <= 28; ++k) {
    const TRebirthNode& n = RebirthNodes[size_t(k)];
    const int32_t group = (k - 1) / 7, first = group * 7 + 1;
    EXPECT_EQ(n.SkillId, RebirthTreeSkills[size_t(group)][size_t(k - first)]) << k;
    EXPECT_EQ(n.SkillId / 1000, 10 + group) << "the group's element, node " << k;
    if (k == first) {
      EXPECT_EQ(n.Needs, 0) << "a line of the element tree, node " << k;
      continue;
    }
    EXPECT_GE(n.Needs, first) << k;
    EXPECT_LT(n.Needs, k) << k;
    EXPECT_LT(RebirthNodes[n.Needs].Y, n.Y) << "the node needed stands above, node " << k;
  }
}

TEST(TreeTables, TheMindPlacesNeverOverlap) {
  std::set<std::pair<int32_t, int32_t>> places;
  for (int32_t i = 0; i < MindNodes; ++i) {
    const TMindNode n = i < MindFixedNodes ? MindTreeNodes[size_t(i)] : MindSlotPlace(i);
    EXPECT_TRUE(places.insert({n.X, n.Y}).second) << "node " << i;
    if (i >= MindFixedNodes) EXPECT_EQ(n.SkillId, 0) << "a free slot starts empty";
  }
  EXPECT_EQ(MindSlotPlace(16).X, 229);
  EXPECT_EQ(MindSlotPlace(21).X, 454);
  EXPECT_EQ(MindSlotPlace(22).Y, 130);
  EXPECT_EQ(MindSlotPlace(61).X, 229 + 45 * 7);
  EXPECT_EQ(MindSlotPlace(61).Y, 294);
  EXPECT_EQ(MindSlotPlace(62).X, 0) << "past the last slot";
}

TEST(TreeTables, TheFinalSkillsAndNothingElse) {
  for (const uint16_t id : {10016, 11016, 12016, 13015}) EXPECT_TRUE(IsFinalTreeSkill(id)) << id;
  for (const uint16_t id : {0, 10015, 13016, int(FinalSkillPlaceholder)})
    EXPECT_FALSE(IsFinalTreeSkill(uint16_t(id))) << id;
}
}  // namespace
