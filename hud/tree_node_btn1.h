#pragma once
// TEp_TreeNodeBtn1: a node button of a skill tree.
#include <cstdint>

// Not built yet: the button's drawing, hint and clicks; it keeps the skill it holds.
class TEp_TreeNodeBtn1 {
 public:
  uint16_t Skill = 0;  // 0: no skill chosen for the node
  // Not built yet: the learned state the tree shows; nothing sets it, so no node is learned.
  uint8_t Learned = 0;
  uint16_t LearnedLevel = 0;
};
