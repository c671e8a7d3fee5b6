#pragma once
// The element skill trees: per element page (0 earth, 1 water, 2 fire, 3 wind) the skills of its
// nodes in node order and the nodes each needs, and the seven rebirth skills of each element.
// The skill window walks them to offer the skills that follow a learned one.
#include <array>
#include <cstdint>

struct TElementTreeNode {
  uint16_t SkillId = 0;
  // The nodes it needs, -1 for none; with both set either one is enough.
  int8_t Need1 = -1;
  int8_t Need2 = -1;
};

// Nodes 0..14 (wind 0..13); the final-skill placeholder that closes each page is not listed.
constexpr int32_t ElementTreeNodes = 15;
using TElementTree = std::array<TElementTreeNode, ElementTreeNodes>;
extern const std::array<TElementTree, 4> ElementTrees;
extern const std::array<int32_t, 4> ElementTreeSizes;
// The rebirth skills R1..R7 of each element page.
extern const std::array<std::array<uint16_t, 7>, 4> RebirthTreeSkills;
