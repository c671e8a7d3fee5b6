#include "items/equip_manage.h"

#include "core/protocol.h"
#include "items/equip_form2.h"
#include "items/item_table.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

TEquipManage* EquipManage = nullptr;

namespace {
uint8_t ShownWearer() {
  return Px_EquipForm2 ? Px_EquipForm2->WearerIndex : 0;
}

bool FightRunning() {
  return Player && Player->FightState != 0 && Player->FightState != 4;
}

// The general of a wearer index 1..4: its follower slot, 0 when there is none.
uint8_t GeneralSlotOf(uint8_t wearer) {
  if (!Player || wearer < 1 || wearer > 4) return 0;
  const int32_t slot = Player->FollowerSlotOfOrder(wearer);
  return slot >= 1 && slot <= 4 && Player->Followers[size_t(slot)] ? uint8_t(slot) : 0;
}
}  // namespace

void TEquipManage::WearFromBag(uint8_t bagSlot) {
  if (!Player || bagSlot < 1 || bagSlot >= Player->Bag.size() || !FItem) return;
  const uint16_t id = Player->Bag[bagSlot].Id;
  if (FItem->IndexOf(id) == 0) return;
  BagSlot = bagSlot;
  const uint8_t kind = FItem->GetKind(id);
  if (kind < 1 || kind > 6 || FightRunning()) return;
  const uint8_t wearer = ShownWearer();
  if (wearer == 0) {
    if (FConnect) FConnect->Send(23, 11);
    return;
  }
  GeneralSlot = GeneralSlotOf(wearer);
  if (GeneralSlot != 0 && FConnect) FConnect->Send(23, 17);
}

void TEquipManage::TakeOff(uint8_t equipSlot, uint8_t bagSlot) {
  EquipSlot = equipSlot;
  BagSlot = bagSlot;
  if (!Player || equipSlot >= Player->Equipment.size() || FightRunning()) return;
  const uint8_t wearer = ShownWearer();
  if (wearer == 0) {
    if (Player->Equipment[equipSlot].ItemId != 0 && FConnect) FConnect->Send(23, 12);
    return;
  }
  GeneralSlot = GeneralSlotOf(wearer);
  if (GeneralSlot == 0) return;
  if (Player->Followers[GeneralSlot]->Equipment[equipSlot].ItemId != 0 && FConnect)
    FConnect->Send(23, 18);
}

void TEquipManage::ThrowEquipped(uint8_t equipSlot) {
  if (Player) Player->ThrowWornItem(equipSlot, ShownWearer());
}
