#pragma once
// TLv_TurnTwoHeroSkillForm: second-rebirth hero skill window (global Lv_TurnTwoHeroSkillForm, made
// by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps the hero slot it was
// opened for.
class TLv_TurnTwoHeroSkillForm : public TPx_Form {
 public:
  uint8_t HeroSlot = 0;  // the outer hero node 6..13 being filled
};

extern TLv_TurnTwoHeroSkillForm* Lv_TurnTwoHeroSkillForm;
