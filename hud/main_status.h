#pragma once
// TPx_MainStatus: the main status bar with its plain and army layouts
// (global Px_MainStatus, made by the start-up loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps its layout, the party
// hint and the money hint.
class TPx_MainStatus : public TPx_Form {
 public:
  // 1 while the army layout with its army button is shown.
  uint8_t ArmyLayout = 0;

  void SetArmyButton(bool flag) { ArmyLayout = flag ? 1 : 0; }
  // The hint that tells how to form a party.
  bool TeamHint = false;
  void SetTeamHint(bool flag) { TeamHint = flag; }
  // Returns the bar to its state for a newly entered map.
  void Reset() {}
  // The element the bar shows (1 Earth, 2 Water, 3 Fire, 4 Wind).
  // Not built yet: its picture; only the element is kept.
  uint8_t Element = 0;
  void SetElement(uint8_t element) { Element = element; }
  // The hint of its money widget: the money the player carries.
  std::string MoneyHint;
  // Which of the bar's status pages is shown (0 the first).
  // Not built yet: the pages themselves; only the mode is kept.
  uint8_t StatusMode = 0;
  void SetStatusMode(uint8_t mode) { StatusMode = mode; }
  // True when the key was one of the bar's own keys while sailing.
  // Not built yet: the bar's keys; none is taken.
  bool HandleHotKey(uint16_t, TShiftState) { return false; }
  // Not built yet: the bar's mirror of the ship-skill buttons; the slots emptied are only noted,
  // bit i for slot i.
  uint8_t EmptiedShipSlots = 0;
  void EmptyShipSkillSlot(uint8_t slot) {
    if (slot >= 1 && slot <= 4) EmptiedShipSlots = uint8_t(EmptiedShipSlots | (1u << slot));
  }
  // Not built yet: the fight layout of the bar; only whether it is in fight mode is kept.
  uint8_t InFight = 0;
  void SetInFight(bool on) { InFight = on ? 1 : 0; }
  // Not built yet: the status icon lists of the own fighter and of its generals; nothing is kept.
  void SetStatusIcon(uint8_t, uint8_t, uint16_t, uint8_t) {}
  // Not built yet: the mirrored shortcut slots, refreshed on a map change; nothing is mirrored.
  void MirrorShortcutSlots() {}
  // Not built yet: the skill of the selected shortcut slot; no slot holds one.
  uint16_t SelectedShortcutSkill() const { return 0; }
};

extern TPx_MainStatus* Px_MainStatus;
