#pragma once
// TPx_HotKeyForm: the shortcut bar with ten slots (global Px_HotKeyForm,
// made by the start-up loader).
#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and the slots its server message
// fills.
class TPx_HotKeyForm : public TPx_Form {
 public:
  // The text request 40/1 sends.
  std::string Prepared;
  // Server messages, each handed the whole body; none changes anything yet.
  void LoadFromServer(const std::string&) {}
  // Not built yet: shortcut slots 1..5 (F1..F5) and 6..10 (Alt+1..Alt+5); no slot is used.
  void HandleHotKey(uint16_t, TShiftState) {}
  // Empties the ten shortcut slots; none is kept yet.
  void ClearSlots() {}
  // Not built yet: the item slots that lose their picture once the bag holds none of the item;
  // no slot is kept.
  void BlankSlotsOf(uint16_t) {}
  // Not built yet: using the chosen shortcut item on a character (the local player, a general,
  // another player) by its picking kind and index; the target is only kept.
  uint8_t UsedOnKind = 0;
  int32_t UsedOnIndex = 0;
  void UseOn(uint8_t kind, int32_t index) {
    UsedOnKind = kind;
    UsedOnIndex = index;
  }
  // Not built yet: the ship-skill buttons' pictures and the report of a change; the skill id of
  // each button 1..4 is only kept.
  std::array<uint16_t, 5> ShipSkillIds{};
  void SetSkillSlot(uint8_t slot, uint16_t skillId, bool) {
    if (slot >= 1 && slot < ShipSkillIds.size()) ShipSkillIds[slot] = skillId;
  }
};

extern TPx_HotKeyForm* Px_HotKeyForm;
