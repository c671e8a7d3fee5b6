#pragma once
// TTq_ApparatusMenu: the mechanism box, the automatic fight box with its
// choices, thresholds, crystal stone slots and remaining time (global
// Tq_ApparatusMenu, made by the start-up loader).
#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class TTq_ItemImage;

// Not built yet: the window's own controls, picture, drawing and requests, and what its server
// messages change beyond the crystal stones; it keeps the automatic mode, the busy flag and the
// crystal stone slots with their cells.
class TTq_ApparatusMenu : public TPx_Form {
 public:
  TTq_ApparatusMenu();

  // Not built yet: server messages, each handed the whole body, that change nothing yet.
  void RevTimeLeft(const std::string&) {}
  void RevCrystalFull(const std::string&) {}
  // 65/6: records of a slot 1..3, the stone's item id and its uses left; other slots are skipped.
  void RevCrystals(const std::string& data);

  // A crystal stone slot: no stone while the id is 0; a stone with no uses left is used up.
  struct TCrystal {
    uint16_t ItemId = 0;
    uint16_t Uses = 0;
  };
  std::array<TCrystal, 4> Crystals{};  // 1..3
  // The stones' cells, children of the box, shown for the slots that hold a stone.
  std::array<TTq_ItemImage*, 4> CrystalIcons{};  // 1..3
  // The slot 1..3 holding the stone, 0 when none does.
  uint8_t FindCrystal(uint16_t id) const;
  // The first slot 1..3 without a stone, 0 when all three hold one.
  uint8_t FreeCrystalSlot() const;
  // Each drawing of the box first puts the stones' cells in step with the slots.
  void Draw() override;
  void UpdateCrystalIcons();
  // 1 while automatic fighting runs.
  uint8_t AutoMode = 0;
  // Not built yet: the box's two automatic modes (1..5), for the own character and for the other
  // own fighters; they stay at the normal attack on the first enemy.
  uint8_t OwnMode = 1;
  uint8_t OtherMode = 1;
  // Not built yet: the end of the box's running time (a date-time), which its server messages
  // set; it stays 0, so that the box has no time left.
  double EndTime = 0;
  // While set, the box does not open at the server's word.
  uint8_t Busy = 0;
  void StartAuto() { AutoMode = 1; }
  void StopAuto() { AutoMode = 0; }
  void ShowUnlessBusy() {
    if (!Busy) Show();
  }
  // Set while the box is switched on (the map change clears it), and while its wander option is
  // chosen: the player then walks about by itself.
  uint8_t SwitchedOn = 0;
  uint8_t WanderOption = 0;
  // Not built yet: the box's four setting bytes and four switches, which request 65/1 carries.
  std::array<uint8_t, 4> Settings{};
  std::array<bool, 4> Switches{};
  // Not built yet: the maps where the automatic fight box may not be used; it may be used
  // everywhere.
  static bool AllowedHere() { return true; }
  // The NPC record of the mechanism companion of a kind 1..4, 0 for any other kind.
  static uint16_t FigureNo(uint8_t kind) { return kind >= 1 && kind <= 4 ? 40040 + kind : 0; }
  // Back to the state of a new box: no automatic fighting, not busy.
  void Reset() {
    AutoMode = 0;
    Busy = 0;
    Crystals = {};
  }
};

extern TTq_ApparatusMenu* Tq_ApparatusMenu;
