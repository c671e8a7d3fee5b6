// The local player's and its generals' equipment: wearing from the bag with the swap of the item
// worn before, dressing a general, and throwing a worn item away.
#include <cstdint>

#include "core/protocol.h"
#include "items/equip_manage.h"
#include "items/gd_thing_manage.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
constexpr int32_t GroundItemLimit = 255;
constexpr uint32_t ThrowNoticeMs = 1500;

bool Wearable(uint8_t kind) {
  return kind >= 1 && kind <= 6;
}

uint8_t KindOf(uint16_t id) {
  return FItem ? FItem->GetKind(id) : 0;
}

bool BagSlotInRange(const TPlayer& p, uint8_t slot) {
  return slot >= 1 && slot < p.Bag.size();
}

// The general present in a follower slot 1..4; null for a slot in no use or another number.
THuman* GeneralIn(const TPlayer& p, uint8_t followerSlot) {
  if (followerSlot < 1 || followerSlot >= p.Followers.size()) return nullptr;
  TFollowNpc* general = p.Followers[followerSlot].get();
  return general && general->Present ? general : nullptr;
}

// The piece of the wearer's slot of that kind goes into the bag slot, and the equipment slot is
// emptied.
void ReturnToBag(TPlayer& p, THuman& wearer, uint8_t kind, uint8_t bagSlot) {
  if (!Wearable(kind) || !BagSlotInRange(p, bagSlot)) return;
  TEquip& worn = wearer.Equipment[kind];
  if (worn.ItemId == 0) return;
  p.Bag[bagSlot].Put(worn.ItemId, 1, worn.A, worn.B, worn.C, worn.D, worn.Level, worn.Points);
  worn.Clear();
}

// Takes the piece of the bag slot out, puts the one worn before in its place, and wears it.
void WearFromBagOn(TPlayer& p, THuman& wearer, uint8_t followerSlot, uint8_t bagSlot) {
  if (!BagSlotInRange(p, bagSlot)) return;
  const TThing piece = p.Bag[bagSlot];
  const uint8_t kind = KindOf(piece.Id);
  if (piece.Count == 0 || !Wearable(kind)) return;
  p.TakeFromBagSlot(bagSlot, 1);
  if (followerSlot == 0)
    p.ReturnWornToBag(kind, bagSlot);
  else
    p.ReturnFollowerWornToBag(followerSlot, kind, bagSlot);
  wearer.Wear(piece.Id, piece.Wear, piece.BonusElement, piece.BonusValue, piece.Resistance,
              piece.GrowthLevel, piece.GrowthPoints, true);
}

// Sends the throw request at once, or after the question for an item lost when thrown.
void SendThrow(uint16_t itemId, uint8_t subCode) {
  const uint8_t flags = FItem ? FItem->GetRestrictions(itemId) : 0;
  auto send = [subCode] {
    if (FConnect) FConnect->Send(23, subCode);
  };
  if ((flags & TFItem::LostWhenThrown) && Px_AskPanel) {
    Px_AskPanel->Ask(cp874("สิ่งของนี้เมื่อทิ้งแล้วจะสูญหายไป ยืนยันจะทิ้งหรือไม่?"), false, send, [] {});
    return;
  }
  send();
}
}  // namespace

void TPlayer::WearFromBag(uint8_t bagSlot) {
  WearFromBagOn(*this, *this, 0, bagSlot);
}

void TPlayer::ReturnWornToBag(uint8_t kind, uint8_t bagSlot) {
  ReturnToBag(*this, *this, kind, bagSlot);
}

void TPlayer::WearOnFollower(uint8_t followerSlot, uint8_t bagSlot) {
  if (THuman* general = GeneralIn(*this, followerSlot))
    WearFromBagOn(*this, *general, followerSlot, bagSlot);
}

void TPlayer::ReturnFollowerWornToBag(uint8_t followerSlot, uint8_t kind, uint8_t bagSlot) {
  if (THuman* general = GeneralIn(*this, followerSlot)) ReturnToBag(*this, *general, kind, bagSlot);
}

void TPlayer::DressFollower(uint8_t followerSlot, uint16_t id, uint8_t a, uint8_t b, uint8_t c,
                            uint8_t d, uint8_t level, uint32_t points) {
  THuman* general = GeneralIn(*this, followerSlot);
  if (general && Wearable(KindOf(id))) general->Wear(id, a, b, c, d, level, points, false);
}

void TPlayer::ThrowWornItem(uint8_t equipSlot, uint8_t wearer) {
  if (GdThingManage && GdThingManage->ItemCount + 1 > GroundItemLimit) {
    if (Px_MsgPanel)
      Px_MsgPanel->ShowMessage(cp874("สิ่งของบนพื้นถึงขีดจำกัด,อีกสักครู่ค่อยทิ้ง"), ThrowNoticeMs);
    return;
  }
  if (FightState != 0) return;
  if (EquipManage) EquipManage->EquipSlot = equipSlot;
  if (equipSlot >= Equipment.size()) return;
  if (wearer == 0) {
    AttrSnapshot = AttrValues();
    SendThrow(Equipment[equipSlot].ItemId, 13);
    return;
  }
  if (wearer > 4) return;
  const int32_t slot = FollowerSlotOfOrder(wearer);
  THuman* general = GeneralIn(*this, uint8_t(slot));
  if (!general) return;
  if (EquipManage) EquipManage->GeneralSlot = uint8_t(slot);
  AttrSnapshot = general->AttrValues();
  SendThrow(general->Equipment[equipSlot].ItemId, 19);
}
