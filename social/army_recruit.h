#pragma once
// TPx_ArmyRecruit: army recruiting list window (global Px_ArmyRecruit, made by the start-up
// loader).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/gr_basic.h"
#include "ui/select_text.h"

// Not built yet: the window's own controls, drawing and requests; it keeps
// the caption, the NPC ids and the handlers an event's service window gives it.
class TPx_ArmyRecruit : public TPx_Form {
 public:
  std::string Caption;
  std::vector<uint16_t> NpcIds;
  TPx_Event OnClose;
  TPx_IndexEvent OnChoose;
  // Not built yet: the list of army types that sets it; none is selected (-1).
  int32_t SelectedArmyType = -1;
};

extern TPx_ArmyRecruit* Px_ArmyRecruit;
