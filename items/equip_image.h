#pragma once
// THx_ItemImage: the item cell of every item window, with the cells of the
// items and equipment window derived from it (THx_EquipImage, and the
// compound and delivery cells TComImage and TDeliverImage, which start no
// drag). A cell shows one stack of a container: its picture, name, count and
// the stack's own values.
#include <array>
#include <cstdint>

#include "ui/item_image.h"

class THx_ItemImage : public TPx_ItemImage {
 public:
  using TPx_ItemImage::TPx_ItemImage;
  uint8_t Index = 255;  // the equipment slot 0..6 of an equipment cell, 255 for the rest
  std::array<uint8_t, 5> Attributes{};  // wear, bonus element, bonus value, resistance, growth
  uint32_t Extra = 0;                   // the growth points
  int32_t SourceSlot = 0;
};

class THx_EquipImage : public THx_ItemImage {
 public:
  using THx_ItemImage::THx_ItemImage;
  uint8_t Sale = 0;              // stall goods
  uint8_t CompoundReserved = 0;  // lies in a compound material cell
  int32_t CompoundSource = 0;    // in a compound cell: the material's bag slot, 0 empty
  uint8_t DeliveryReserved = 0;  // lies in a delivery cell
  uint8_t DeliverySource = 0;    // in a delivery cell: the bag slot, 0 empty
  uint8_t Marked = 0;            // chosen for a move between the bag and a pack

  void SetKindAndIndex(uint8_t kind, uint8_t index) {
    Kind = kind;
    Index = index;
  }
  void Draw() override;
  void DblClick() override;
  void LeftDown(TShiftState Shift, int32_t X, int32_t Y) override;
};

class TComImage : public THx_EquipImage {
 public:
  using THx_EquipImage::THx_EquipImage;
  void LeftDown(TShiftState, int32_t, int32_t) override {}
};

class TDeliverImage : public THx_EquipImage {
 public:
  using THx_EquipImage::THx_EquipImage;
  void LeftDown(TShiftState, int32_t, int32_t) override {}
};
