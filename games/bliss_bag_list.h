#pragma once
// TTq_BlissBagList: the window that lists what a bliss bag holds (global
// Tq_BlissBagList): the bag's icon, its title, how many kinds the player
// receives, and every item it can give with its count, in columns of ten. A
// right release on the bag's item icon in any window opens it; it sends
// nothing.
#include <array>
#include <cstdint>

#include "items/bliss_bag_table.h"
#include "items/equip_image.h"
#include "ui/form.h"

class TPx_FixedButton;

class TTq_BlissBagList : public TPx_Form {
 public:
  static constexpr int32_t MaxEntries = 30;
  static constexpr int32_t EntriesPerColumn = 10;

  TTq_BlissBagList();

  THx_ItemImage BagCell;
  std::array<THx_ItemImage, MaxEntries + 1> EntryCells;  // 1..30
  TPx_FixedButton* CloseButton = nullptr;                // child
  TPx_FixedButton* SmallCloseButton = nullptr;           // child

  // Fills the window for the bag (its size, its cells); it does not show it.
  void ShowBag(uint16_t Id);
  void Draw() override;

  // The bag's record; all zero for an id that is no bag.
  static TFBlissBag::TRecord RecordOf(uint16_t Id);
  // Where entry cell i (1..30) lies in the window.
  static TPoint EntryPlace(int32_t i);

 private:
  void PlaceCloseButtons();
};

extern TTq_BlissBagList* Tq_BlissBagList;
