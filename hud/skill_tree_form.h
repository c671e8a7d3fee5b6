#pragma once
// TPx_SkillTreeForm: element skill tree window (tabs, node buttons, rebirth balls) (global
// Px_SkillTreeForm, made by the start-up loader).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "hud/tree_node_btn1.h"
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; resetting the tree changes
// nothing.
class TPx_SkillTreeForm : public TPx_Form {
 public:
  // The bytes request 28/5 sends.
  std::string Prepared;
  void ResetTree() {}
  // Not built yet: the node buttons; the skill given to each node and each
  // node picture are only kept.
  std::array<uint16_t, 261> NodeSkills{};
  std::array<int32_t, 256> NodePictures{};
  void SetNode(int32_t node, uint16_t skill, int32_t, int32_t, int32_t, int32_t) {
    if (node >= 0 && size_t(node) < NodeSkills.size()) NodeSkills[size_t(node)] = skill;
  }
};

extern TPx_SkillTreeForm* Px_SkillTreeForm;
// The hero nodes 1..13 of the tree (0 unused), made by the tree window; null
// while it has not made them.
extern std::array<TEp_TreeNodeBtn1*, 14> SkillTreeNodes;
