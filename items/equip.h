#pragma once
// TEquip: one equipment slot of a character, made with its slot number.
#include <cstdint>

class TEquip {
 public:
  explicit TEquip(uint8_t slotNo = 0) : SlotNo(slotNo) {}
  uint16_t ItemId = 0;
  uint8_t A = 0, B = 0, C = 0, D = 0;
  uint8_t Level = 0;
  uint32_t Points = 0;
  uint8_t ItemKind = 0;
  uint8_t SlotNo = 0;
  int32_t PictureIndex = -1;
  // Empties the slot and the items window's equipment cell of its number, whoever wears it.
  void Clear();
};
