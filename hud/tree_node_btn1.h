#pragma once
// TEp_TreeNodeBtn1: a node button of a skill tree.
#include <cstdint>

// Not built yet: the button's drawing, hint and clicks; it keeps the skill it holds.
class TEp_TreeNodeBtn1 {
 public:
  uint16_t Skill = 0;  // 0: no skill chosen for the node
};
