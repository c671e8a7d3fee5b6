#pragma once
// TPx_TreeNodeBtn: a node of the element and mind pages of the skill tree window and of the trees
// of a general and of the child: the skill's icon under a frame strip (normal, under the mouse,
// locked, disabled), the level with its pending levels in the corner, and the node or nodes it
// needs. A node whose skill is neither learned nor pending is locked (kept down).
#include <cstdint>
#include <string>

#include "ui/button.h"

class TPx_TreeNodeBtn : public TPx_FixedButton {
 public:
  TPx_TreeNodeBtn() { Name = "TPx_TreeNodeBtn"; }

  uint32_t SkillId = 0;  // 0: an empty node
  uint8_t Level = 0;     // learned
  uint8_t Pending = 0;   // raised in the window and not sent yet
  uint8_t Spent = 0;     // the window's points the pending levels took
  // The nodes it needs; with both set either one is enough.
  TPx_TreeNodeBtn* Parent1 = nullptr;
  TPx_TreeNodeBtn* Parent2 = nullptr;
  std::string Description;
  bool Disabled = false;

  bool Locked() const { return StayDown; }
  void SetLocked(bool locked) { StayDown = locked; }
  int32_t Levels() const { return Level + Pending; }

  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  // A disabled node shows its disabled row and takes no press, so no click follows.
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
};

// The level of a node in its bottom right corner in the node's colours over a black shadow.
void DrawNodeLevel(const TPx_FixedButton& node, int32_t levels);

// The texts of the tree windows' description boxes: what the first learning (times the element
// factor) and each further level cost; what the skill does, on how many, and its SP; its SP
// alone; the closing "click to raise".
std::string SkillCostText(uint16_t id, int32_t factor);
std::string SkillUseText(uint16_t id);
std::string SkillSpText(uint16_t id);
const std::string& ClickToRaiseText();
