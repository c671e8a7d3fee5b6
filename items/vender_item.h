#pragma once
// TVenderItem: the sign over the head of a character who keeps a street
// stall. The character places it every frame and runs its frame pass; a
// double click on it opens the player's own stall window for the own sign,
// or asks the server for another player's goods (23/32).
#include <cstdint>

#include "ui/item_object.h"

class TVenderItem : public TPx_itemObject {
 public:
  TVenderItem();

  uint32_t StallOwnerId = 0;

  // The picture "Panel16" at its own size, and the stall's owner. A missing picture leaves the
  // sign without size: it draws nothing and takes no click.
  void Setup(uint32_t ownerId);
  using TPx_itemObject::Setup;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  void DblClick() override;
};
