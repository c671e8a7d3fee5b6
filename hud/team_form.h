#pragma once
// TPx_TeamForm: the window of the player's generals and party (global
// Px_TeamForm, made by the start-up loader).
#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; a refresh rebuilds nothing.
class TPx_TeamForm : public TPx_Form {
 public:
  // The selected general's slot and id, and the new name typed for it
  // (requests 15/2, 15/6, 15/17, 18/1 and 19/1).
  uint8_t SelectedSlot = 0;
  int32_t SelectedGeneralId = 0;
  std::string NewName;
  // Rebuilds the window from the party and the followers; nothing is drawn yet.
  void Refresh() {}
  // The member whose switch was turned on (13/5) and the member id field (13/6).
  int32_t SwitchedMemberId = 0;
  int32_t MemberId = 0;
  // Not built yet: what the window shows by them; a flag byte per general slot 1..4, which the
  // fight clears before a fallen general leaves the fight party.
  std::array<uint8_t, 5> FollowerFlags{};
};

extern TPx_TeamForm* Px_TeamForm;
