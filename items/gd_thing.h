#pragma once
// TGdThing: one item or money pile lying on the map, a picture of the scene
// kept by the ground item manager, with its label, glint and pick-up.
#include <cstdint>

#include "platform/clock.h"
#include "ui/item_object.h"

class TGdThing : public TPx_itemObject {
 public:
  explicit TGdThing(int32_t index = 0);

  using TPx_itemObject::Setup;
  // Places an item the item table knows (nothing is set for another id), or a money pile,
  // on the map with its picture centred there.
  void Setup(uint32_t itemId, int32_t x, int32_t y, uint32_t ownerId);
  void SetupMoney(uint32_t amount, int32_t x, int32_t y);
  // The screen place from the map place and the view.
  void UpdateScreenPos();
  // The owner may take the item at once, everyone else a minute after it was placed.
  bool CanBePickedBy(int32_t characterId) const;
  // The item's name, or the pile's amount, beside the mouse.
  void DrawLabel() const;
  // The picture of a money pile by its amount.
  static const char* MoneyPictureName(uint32_t amount);

  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;
  // A double click does nothing; releasing the mouse over the item picks it up.
  void DblClick() override {}
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;

  // Set up as an item or a pile: Kind 1 or 2; 0 a bare entry, never drawn.
  bool Present = false;
  uint8_t Kind = 0;
  uint32_t OwnerId = 0;
  TDateTime DropTime = 0;
  uint32_t ItemId = 0;
  uint32_t Amount = 0;
  int32_t ArrayIndex = 0;
  uint8_t Shown = 1;  // drawn and clickable only while 1; 0 while its arrival runs
  int32_t ScreenX = 0, ScreenY = 0;
  int32_t WorldX = 0, WorldY = 0;
  uint8_t HalfWidth = 0, HalfHeight = 0;

 private:
  void PlaceAt(int32_t x, int32_t y);
  bool Glints() const;
};
