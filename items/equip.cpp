/*
 * Empties an equipment slot and blanks its cell in the items window.
 */
#include "items/equip.h"

#include "items/equip_form2.h"

void TEquip::Clear() {
  ItemId = 0;
  A = B = C = D = 0;
  Level = 0;
  Points = 0;
  PictureIndex = -1;
  if (SlotNo <= 6 && Px_EquipForm2) Px_EquipForm2->SetEquipPicture(SlotNo, -1);
}
