#include "items/base_thing.h"

#include "items/child_skill_del_form.h"
#include "items/equip_form2.h"
#include "items/item_table.h"
#include "items/thing_manage.h"
#include "media/picture_store.h"
#include "world/player/player.h"

namespace {
bool SinglePiece(uint16_t id) {
  const uint8_t kind = FItem ? FItem->GetKind(id) : 0;
  return kind >= 1 && kind <= 6;
}
}  // namespace

void TBaseThing::StoreAttributes(uint8_t wear, uint8_t bonusElement, uint8_t bonusValue,
                                 uint8_t resistance, uint8_t growthLevel, uint32_t growthPoints) {
  Wear = wear;
  BonusElement = bonusElement;
  BonusValue = bonusValue;
  Resistance = resistance;
  GrowthLevel = growthLevel;
  GrowthPoints = growthPoints;
}

uint8_t TBaseThing::Put(uint16_t id, uint16_t count, uint8_t wear, uint8_t bonusElement,
                        uint8_t bonusValue, uint8_t resistance, uint8_t growthLevel,
                        uint32_t growthPoints) {
  if (Count == 0 && count >= 1) {
    PictureIndex = FItem ? FItem->GetPictureIndex(id) : -1;
    Id = id;
  }
  if (SinglePiece(id)) {
    Count = 1;
    StoreAttributes(wear, bonusElement, bonusValue, resistance, growthLevel, growthPoints);
    return 1;
  }
  if (Count + count < MaxCount) {
    Count = uint8_t(Count + count);
    return uint8_t(count);
  }
  const uint8_t taken = Count < MaxCount ? uint8_t(MaxCount - Count) : 0;
  Count = MaxCount;
  return taken;
}

void TBaseThing::Clear() {
  Id = 0;
  Count = 0;
  StoreAttributes(0, 0, 0, 0, 0, 0);
  PictureIndex = -1;
}

uint8_t TBaseThing::Remove(uint8_t n) {
  uint8_t removed = n;
  if (Count > n) {
    Count = uint8_t(Count - n);
  } else {
    removed = Count;
    Count = 0;
  }
  if (Count == 0) Clear();
  return removed;
}

int32_t TBaseThing::GetPictureIndex() const {
  if (Id == 0) return -1;
  return FItem ? FItem->GetPictureIndex(Id) : -1;
}

void TBaseThing::GetItemName(std::string& text) const {
  text = FItem ? FItem->GetName(Id) : std::string();
}

uint8_t TThing::Put(uint16_t id, uint16_t count, uint8_t wear, uint8_t bonusElement,
                    uint8_t bonusValue, uint8_t resistance, uint8_t growthLevel,
                    uint32_t growthPoints) {
  const uint8_t taken = TBaseThing::Put(id, count, wear, bonusElement, bonusValue, resistance,
                                        growthLevel, growthPoints);
  // The warehouse and the packs hold slots of the same kind; only the bag's own have a cell.
  const bool bagSlot =
      Player && Slot != 0 && Slot < Player->Bag.size() && this == &Player->Bag[Slot];
  if (Px_EquipForm2 && bagSlot) Px_EquipForm2->SetBagPicture(Slot, PictureIndex);
  return taken;
}

void TThing::Clear() {
  TBaseThing::Clear();
  ForSale = 0;
  SalePrice = 0;
  InDelivery = 0;
}

void TThing::SetStallPrice(uint32_t price) {
  ForSale = 1;
  SalePrice = price;
}

void TThing::ClearStall() {
  ForSale = 0;
  SalePrice = 0;
}

void TThing::ThrowOne() const {
  if (Tq_ChildSkillDelForm && Tq_ChildSkillDelForm->ItemSlot != 0) return;
  if (ThingManage) ThingManage->ThrowItem(Slot, 1);
}

uint8_t TWaterWarBankThing::Put(uint16_t id, uint16_t count, uint8_t wear, uint8_t bonusElement,
                                uint8_t bonusValue, uint8_t resistance, uint8_t growthLevel,
                                uint32_t growthPoints) {
  if (Count == 0 && count >= 1) {
    PictureIndex =
        FItem && PicDB ? PicDB->GetIndex(std::to_string(FItem->GetPictureNumber(id))) : -1;
    Id = id;
  }
  Count = uint8_t(count);
  StoreAttributes(wear, bonusElement, bonusValue, resistance, growthLevel, growthPoints);
  return Count;
}
