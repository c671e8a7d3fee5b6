#pragma once
// THx_ThrowThingNumMenu: the item quantity dialog (global Hx_ThrowThingNumMenu, made by the
// start-up loader): how many pieces of a bag stack a split, a throw, a use or a compound or
// delivery cell takes. OK acts on the player's bag stack it was opened for.
#include <cstdint>

#include "ui/form.h"

class TPx_Editor;
class TPx_FixedButton;

class THx_ThrowThingNumMenu : public TPx_Form {
 public:
  THx_ThrowThingNumMenu();

  uint8_t Mode = 0;  // 1 split, 2 throw, 3 use, 4 compound, 5 delivery
  TPx_Editor* Editor = nullptr;
  TPx_FixedButton* OkButton = nullptr;
  TPx_FixedButton* CancelButton = nullptr;
  TPx_FixedButton* UpButton = nullptr;
  TPx_FixedButton* DownButton = nullptr;
  uint8_t Slot = 0;
  uint8_t Target = 0;  // the split's bag slot, or the compound or delivery cell

  void OpenForSplit(uint8_t fromSlot, uint8_t toSlot);
  void OpenForThrow(uint8_t slot);
  void OpenForUse(uint8_t slot);
  void OpenForCompound(uint8_t slot, uint8_t cell);
  void OpenForDelivery(uint8_t slot, uint8_t cell);
  void IncClick();
  void DecClick();
  void OkClick();

 private:
  void Open(uint8_t mode, uint8_t slot, uint8_t target, int32_t proposal);
};

extern THx_ThrowThingNumMenu* Hx_ThrowThingNumMenu;
