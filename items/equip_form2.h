#pragma once
// TPx_EquipForm2: the items and equipment window (global Px_EquipForm2, made
// by the start-up loader).
#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class THuman;

// Not built yet: the window's own controls, drawing and requests, and what its cell-mark and
// delivery messages change; it keeps the character it shows.
class TPx_EquipForm2 : public TPx_Form {
 public:
  // Looks up the progress bar's pictures once, while a picture store is made.
  TPx_EquipForm2();
  // The progress bar of the player's work: its frame and its filling of 22 steps of 3 pixels.
  int32_t BarFramePicture = -1;
  int32_t BarFillPicture = -1;
  // Server messages, each handed the whole body; none changes anything yet.
  void RevCellMarks(const std::string&) {}
  void ClearCellMarks(const std::string&) {}
  void RevDelivery(const std::string&) {}
  void RevDeliverResult(const std::string&) {}
  void RevDeliveredItem(const std::string&) {}
  void RevDeliverState(const std::string&) {}
  // The character the window shows; null when it shows none.
  THuman* ShownHuman = nullptr;
  // Points the window at another character and draws it for that one.
  void ShowHuman(THuman* human) { ShownHuman = human; }
  // Not built yet: the bag cells' views and marks; resetting them changes nothing.
  void ResetCells() {}
  // Not built yet: the bag cells; the picture of cell n (1..25) is only kept.
  void SetBagPicture(uint8_t cell, int32_t picture) {
    if (cell < BagPictures.size()) BagPictures[cell] = picture;
  }
  std::array<int32_t, 26> BagPictures{};
  // Not built yet: the equipment cells; the picture of cell n (0..6) is only kept.
  void SetEquipPicture(uint8_t cell, int32_t picture) {
    if (cell < EquipPictures.size()) EquipPictures[cell] = picture;
  }
  std::array<int32_t, 7> EquipPictures{};
};

extern TPx_EquipForm2* Px_EquipForm2;
