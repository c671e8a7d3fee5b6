#pragma once
// TEp_TreeNodeBtn1: a node of the rebirth page, the hero page and the hero skill chooser. Its
// window draws the skill's icon at the node's place; the node draws its frame row over it and
// its level, also 0, unless it is locked.
#include <cstdint>
#include <string>

#include "ui/button.h"

class TEp_TreeNodeBtn1 : public TPx_FixedButton {
 public:
  TEp_TreeNodeBtn1() { Name = "TEp_TreeNodeBtn1"; }

  int32_t NodeLeft = 0;  // the node's place in its window
  int32_t NodeTop = 0;
  uint8_t Level = 0;
  uint8_t Pending = 0;
  uint8_t Spent = 0;
  uint16_t SkillId = 0;  // 0: no skill chosen for the node
  std::string Description;

  bool Locked() const { return StayDown; }
  void SetLocked(bool locked) { StayDown = locked; }
  int32_t Levels() const { return Level + Pending; }

  void Draw() override;
};

// TLv_BallNodeBtn: a sky pearl of the hero page, an 8 x 8 hot spot; kept down while taken.
class TLv_BallNodeBtn : public TPx_FixedButton {
 public:
  TLv_BallNodeBtn() { Name = "TLv_BallNodeBtn"; }
  uint8_t Chosen = 0;  // taken in the window and not sent yet
};
