/*
 * Handles putting on and taking off equipment for the player and the generals, in two halves
 * joined by the server. The request methods check the rules, store the slots and an attribute
 * snapshot in members, and then send a message of family 23; outside a fight they leave the worn
 * pieces as they are. The Rev methods apply what the server answers to the equipment, the bag and
 * the open windows. Whom a request concerns comes from the items window, by order number, whereas
 * replies name a general by follower slot. In a running fight a change also costs the commanded
 * fighter's turn.
 */
#include "items/equip_manage.h"

#include <array>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "fight/calculator.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "hud/emotiom_form.h"
#include "hud/status_info_form.h"
#include "items/equip_form2.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/npc_table.h"
#include "world/player/player.h"

TEquipManage* EquipManage = nullptr;

namespace {
constexpr int32_t WearRefusalMs = 1500;
// This piece can be neither put on, replaced nor taken off by the player during a running fight.
constexpr uint16_t DisguiseItem = 23199;
constexpr uint8_t DisguiseSlot = 6;
constexpr uint8_t LookSlot = 5;
constexpr uint8_t BowCategory = 7;
constexpr uint16_t BowSkill = 14036, CallSkill = 14026;
constexpr uint8_t CallerUseKind = 81, CallerNpcKind = 9;
// Positions of single bytes in an item record, read through WornItemByte.
constexpr uint8_t ItemSexAt = 92, WearRebirthAt = 105;

// Gives 0, the player, when the items window doesn't exist.
uint8_t WearerShown() {
  return Px_EquipForm2 ? Px_EquipForm2->WearerIndex : 0;
}

// State 4 doesn't count as running, so the fight rules and the cost of a turn don't apply in it.
bool InRunningFight() {
  return Player && Player->FightState != 0 && Player->FightState != 4;
}

// Ends the action with the text in the message panel.
void RefuseWear(const char* utf8, int32_t ms = WearRefusalMs) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), ms);
}

// An unknown item reads as 0, which sets no condition: sex 0 fits everyone and rebirth stage 0 is
// met by everyone.
uint8_t WornItemByte(uint16_t id, size_t at) {
  const TItemRecord* r = FItem ? FItem->Record(id) : nullptr;
  return r ? (*r)[at] : 0;
}

// The general of a wearer index 1..4 and its follower slot; null when there is none.
TFollowNpc* GeneralOf(uint8_t wearer, uint8_t& slot) {
  // Order number and follower slot can differ: when the general of order 2 stands in slot 3, slot
  // becomes 3. It is set even when null is returned, and the range test guards the array access.
  slot = uint8_t(Player->FollowerSlotOfOrder(wearer));
  return slot >= 1 && slot <= 4 ? Player->Followers[slot].get() : nullptr;
}

// The fighter that gets the player's command, when the command may still be given; null ends
// the action.
TFightHum* CommandableFighter() {
  TFightHum* c = FightField ? FightField->Fighter(FightField->CommandedFighter) : nullptr;
  if (!c || c->SealByte != 0 || c->TurnDone != 0) return nullptr;
  return c;
}

// The command of this turn is spent on the change.
void SpendCommand(TFightHum& c) {
  // With TurnDone set, CommandableFighter refuses this fighter, so a second change in the same
  // turn is stopped. The fighter must come from CommandableFighter, which also guarantees that
  // FightField exists.
  c.TurnDone = 1;
  FightField->NextCommandFighter();
}

// The element-bound pieces: the element each needs of the player, and the skill a general needs.
struct TElementPiece {
  uint16_t Id;
  uint8_t Element;
  uint16_t GeneralSkill;
};
// Pieces come in pairs with the same demands: 23086 and 23135 both need element 1 of the player or
// skill 10016 of a general.
constexpr std::array<TElementPiece, 8> ElementPieces{{{23086, 1, 10016},
                                                      {23135, 1, 10016},
                                                      {23087, 2, 11016},
                                                      {23136, 2, 11016},
                                                      {23088, 3, 12016},
                                                      {23137, 3, 12016},
                                                      {23089, 4, 13015},
                                                      {23138, 4, 13015}}};

// Null means an ordinary piece, for which the callers skip the element rules.
const TElementPiece* ElementPieceOf(uint16_t id) {
  for (const TElementPiece& p : ElementPieces)
    if (p.Id == id) return &p;
  return nullptr;
}

// The player's rules; false when the wear is refused.
bool PlayerMayWear(uint16_t id, uint8_t kind) {
  // Needs Player and FItem, which WearFromBag has checked. Rules run in order and the first one
  // broken shows its message; the comma in the returns makes the result false after RefuseWear,
  // which returns nothing.
  TPlayer& p = *Player;
  if (FItem->GetRequiredLevel(id) > p.Level) return RefuseWear("ระดับไม่พอ,ไม่สามารถสวมใส่"), false;
  if (WornItemByte(id, WearRebirthAt) > p.RebirthStage())
    return RefuseWear("เงื่อนไขจุติใหม่ไม่สอดคล้อง"), false;
  // Bit 0x80 keeps a piece from the player; its counterpart 0x40 in GeneralMayWear keeps one from
  // generals.
  if (FItem->GetRestrictions(id) & 0x80) return RefuseWear("สวมใส่ได้เฉพาะขุนพล"), false;
  const uint8_t sex = WornItemByte(id, ItemSexAt);
  // Only the values 1 and 2 bind a piece to a body. A piece of sex 2 on BodyType 1 is refused as
  // being for women, while BodyType 0 fits neither and gets a text of its own.
  if ((sex == 1 || sex == 2) && sex != p.BodyType) {
    if (p.BodyType == 0) RefuseWear("อยู่ระหว่างการแปลงกาย ยุทธภัณฑ์นี้ไม่สามารถสวมใส่ชั่วคราว");
    if (p.BodyType == 1) RefuseWear("ยุทธภัณฑ์นี้ใช้เฉพาะผู้หญิงเท่านั้น");
    if (p.BodyType == 2) RefuseWear("ยุทธภัณฑ์นี้ใช้เฉพาะผู้ชายเท่านั้น");
    return false;
  }
  if (FItem->GetCategory(id) == BowCategory && p.IndexOfSkill(BowSkill) == 0)
    return RefuseWear("ต้องฝึกฝนร้อยก้าวผ่าตะวันสำเร็จก่อนจึงจะสวมใส่ได้"), false;
  // The rest concerns slot 6 only, so pieces of other kinds are accepted here.
  if (kind != DisguiseSlot) return true;
  if (const TElementPiece* piece = ElementPieceOf(id)) {
    if (p.IndexOfSkill(CallSkill) == 0)
      return RefuseWear("ยังไม่เรียนทักษะร้องเรียกสำเร็จ ไม่สามารถสวมใส่"), false;
    if (p.Element != piece->Element) return RefuseWear("คุณสมบัติไม่สอดคล้องไม่สามารถสวมใส่"), false;
  }
  if (id == DisguiseItem && InRunningFight())
    return RefuseWear("ระหว่างต่อสู้ไม่สามารถสวมใส่ยุทธภัณฑ์นั้น"), false;
  // Putting another piece into slot 6 would take the worn one off, so this is refused as well.
  if (InRunningFight() && p.Equipment[DisguiseSlot].ItemId == DisguiseItem)
    return RefuseWear("ระหว่างต่อสู้ไม่สามารถถอดยุทธภัณฑ์นั้น", 1200), false;
  return true;
}

bool GeneralMayWear(const TFollowNpc& g, uint16_t id) {
  if (FItem->GetRequiredLevel(id) > g.Level) return RefuseWear("ระดับไม่พอ,ไม่สามารถสวมใส่"), false;
  if (g.OwnRebirthStage < WornItemByte(id, WearRebirthAt))
    return RefuseWear("เงื่อนไขจุติใหม่ไม่สอดคล้อง"), false;
  if (FItem->GetRestrictions(id) & 0x40) return RefuseWear("ขุนพลไม่สามารถสวมใส่"), false;
  // Items of use kind 81 fit only generals of NPC kind 9. Without the NPC table the kind can't be
  // confirmed and the wear is refused.
  if (FItem->GetUseKind(id) == CallerUseKind &&
      (!FNpc || FNpc->GetKind(g.NpcNumberOf()) != CallerNpcKind))
    return RefuseWear("ขุนพลไม่สามารถสวมใส่"), false;
  // A general is judged by the skill of the piece's entry, where the player needs the matching
  // element and CallSkill.
  if (const TElementPiece* piece = ElementPieceOf(id);
      piece && g.IndexOfSkill(piece->GeneralSkill) == 0)
    return RefuseWear("คุณสมบัติไม่สอดคล้องไม่สามารถสวมใส่"), false;
  return true;
}

// The player's piece of a slot is gone (23/12, 23/16): the report, the slot and its fight copy,
// the look of slot 5, the status and emote windows.
void PieceGone(uint8_t slot) {
  TPlayer& p = *Player;
  TEquip& worn = p.Equipment[slot];
  // The report needs the item id, so it must come before Clear.
  p.ReportEquipChange(worn.ItemId, 2);
  worn.Clear();
  // Any fight state other than 0 counts here, even 4, unlike in InRunningFight: the fighter's copy
  // has to lose the piece too.
  THuman* fighter = p.FightState != 0 && FightField ? FightField->OwnFighter() : nullptr;
  if (fighter) fighter->Equipment[slot].Clear();
  if (slot == LookSlot) {
    // The piece of slot 5 coloured 24..26; the character's own colours come back.
    for (size_t i = 0; i < 3; ++i) p.Dyes[24 + i] = p.Dyes[42 + i];
    if (fighter)
      for (size_t i = 0; i < 3; ++i) fighter->Dyes[24 + i] = fighter->Dyes[42 + i];
  }
  // The windows are refreshed last, when the slot and the colours already have their new values.
  if (Px_StatusInfoForm && Px_EquipForm2) Px_StatusInfoForm->ShowHuman(Px_EquipForm2->ShownHuman);
  if (Px_EmotiomForm) Px_EmotiomForm->RefreshActions();
}

// The general's version of PieceGone: the same order of report and clearing, but no fight copy,
// colours or emote window.
void GeneralPieceGone(TFollowNpc& g, uint8_t slot) {
  g.ReportEquipChange(g.Equipment[slot].ItemId, 2);
  g.Equipment[slot].Clear();
  if (Px_StatusInfoForm && Px_EquipForm2) Px_StatusInfoForm->ShowHuman(Px_EquipForm2->ShownHuman);
}

// Copies a worn piece into the bag as a stack of one. It has to run before PieceGone or
// GeneralPieceGone, which clear the piece it reads. Slot 0 and slots past the bag are ignored.
void PutInBag(uint8_t bagSlot, const TEquip& worn) {
  if (bagSlot < 1 || bagSlot >= Player->Bag.size()) return;
  Player->Bag[bagSlot].Put(worn.ItemId, 1, worn.A, worn.B, worn.C, worn.D, worn.Level, worn.Points);
}

TBodyReader EquipFields(const std::string& data) {
  return TBodyReader::Message(data, 1);
}

// The general of a follower slot 1..4 as a reply names it; null for another number.
TFollowNpc* GeneralInSlot(uint8_t slot) {
  // Takes the follower slot directly, without the order lookup that GeneralOf does for requests.
  return Player && slot >= 1 && slot <= 4 ? Player->Followers[slot].get() : nullptr;
}

// The wearer of a reply: 0 the player, 1..4 a follower slot; null for another value.
THuman* WearerOf(uint8_t wearer) {
  if (!Player) return nullptr;
  if (wearer == 0) return Player;
  return GeneralInSlot(wearer);
}

// Slots 0..6 exist. The number comes from outside, so each handler tests it before indexing
// Equipment.
bool EquipSlotInRange(uint8_t slot) {
  return slot < 7;
}
}  // namespace

// Asks the server to put on the piece in a bag slot. The piece stays in the bag here, and nothing
// is sent when a rule fails.
void TEquipManage::WearFromBag(uint8_t bagSlot) {
  if (!Player || bagSlot < 1 || bagSlot >= Player->Bag.size() || !FItem) return;
  const uint16_t id = Player->Bag[bagSlot].Id;
  if (FItem->IndexOf(id) == 0) return;
  BagSlot = bagSlot;
  const uint8_t kind = FItem->GetKind(id);
  // The kind is also the equipment slot the piece goes to, so only 1..6 can be worn.
  if (kind < 1 || kind > 6) return;
  const uint8_t wearer = WearerShown();
  if (wearer == 0) {
    // The rules come before the fight part, so a refused piece never costs a turn.
    if (!PlayerMayWear(id, kind)) return;
    if (InRunningFight()) {
      TFightHum* c = CommandableFighter();
      if (!c) return;
      // In a fight the fighter's copy shows the new piece at once; the player's own equipment is
      // left alone.
      c->Equipment[kind].ItemId = id;
      SpendCommand(*c);
    }
    // The snapshot is taken before the request goes out, so it holds the attributes without the
    // new piece.
    AttrSnapshot = Player->AttrValues();
    if (FConnect) FConnect->Send(23, 11);
    return;
  }
  if (wearer > 4) return;
  uint8_t slot = 0;
  TFollowNpc* g = GeneralOf(wearer, slot);
  // Only generals of EquipRank 1 or 2 can be dressed; others are passed over without a message.
  if (!g || (g->EquipRank != 1 && g->EquipRank != 2)) return;
  GeneralSlot = slot;
  if (!GeneralMayWear(*g, id)) return;
  if (InRunningFight()) {
    TFightHum* c = CommandableFighter();
    if (!c) return;
    SpendCommand(*c);
  }
  AttrSnapshot = g->AttrValues();
  if (FConnect) FConnect->Send(23, 17);
}

// Asks the server to move a worn piece into a bag slot. Both slots are stored first because Send
// gets only the codes.
void TEquipManage::TakeOff(uint8_t equipSlot, uint8_t bagSlot) {
  EquipSlot = equipSlot;
  BagSlot = bagSlot;
  if (!Player || !EquipSlotInRange(equipSlot)) return;
  const uint8_t wearer = WearerShown();
  if (wearer == 0) {
    const uint16_t id = Player->Equipment[equipSlot].ItemId;
    if (id == 0) return;
    if (InRunningFight()) {
      TFightHum* c = CommandableFighter();
      if (!c) return;
      // Tested before SpendCommand, so the refusal leaves the turn unspent.
      if (id == DisguiseItem) return RefuseWear("ระหว่างต่อสู้ไม่สามารถถอดยุทธภัณฑ์นั้น", 1200);
      SpendCommand(*c);
    }
    AttrSnapshot = Player->AttrValues();
    if (FConnect) FConnect->Send(23, 12);
    return;
  }
  if (wearer > 4) return;
  uint8_t slot = 0;
  TFollowNpc* g = GeneralOf(wearer, slot);
  GeneralSlot = slot;
  if (!g || g->Equipment[equipSlot].ItemId == 0) return;
  if (InRunningFight()) {
    TFightHum* c = CommandableFighter();
    if (!c) return;
    SpendCommand(*c);
  }
  AttrSnapshot = g->AttrValues();
  if (FConnect) FConnect->Send(23, 18);
}

void TEquipManage::ThrowEquipped(uint8_t equipSlot) {
  if (Player) Player->ThrowWornItem(equipSlot, WearerShown());
}

void TEquipManage::RevWornList(const std::string& data) {
  if (!Player) return;
  TBodyReader in = EquipFields(data);
  // One entry is 2 + 1 + 1 + 1 + 1 + 4 = 10 bytes, so the reads below must add up to this. A body
  // of 25 bytes gives two entries and the last 5 bytes are ignored.
  constexpr size_t EntrySize = 10;
  for (size_t n = in.Remaining() / EntrySize; n > 0; --n) {
    const uint16_t id = in.U16();
    const uint8_t wear = in.U8();
    const uint8_t element = in.U8();
    const uint8_t value = in.U8();
    const uint8_t resistance = in.U8();
    const uint32_t points = in.U32();
    // The level isn't part of the entry; it is worked out from the item id and the growth points.
    Player->Wear(id, wear, element, value, resistance,
                 TCalculator::SkillLevelFromPoints(id, 0, points), points, false);
  }
  if (Px_EmotiomForm) Px_EmotiomForm->RefreshActions();
}

// The piece is gone for good: unlike in RevTakenOff, nothing is put into the bag.
void TEquipManage::RevWornRemoved(const std::string& data) {
  const uint8_t slot = EquipFields(data).U8();
  if (Player && EquipSlotInRange(slot)) PieceGone(slot);
}

void TEquipManage::RevTakenOff(const std::string& data) {
  TBodyReader in = EquipFields(data);
  const uint8_t slot = in.U8();
  const uint8_t bagSlot = in.U8();
  if (!Player || !EquipSlotInRange(slot)) return;
  // The bag gets its copy first, since PieceGone empties the slot.
  PutInBag(bagSlot, Player->Equipment[slot]);
  PieceGone(slot);
}

// Empties the slot and nothing more: no change report, no fight copy and no window refresh, which
// PieceGone would bring.
void TEquipManage::RevSlotCleared(const std::string& data) {
  const uint8_t slot = EquipFields(data).U8();
  if (Player && EquipSlotInRange(slot)) Player->Equipment[slot].Clear();
}

void TEquipManage::RevGeneralWornRemoved(const std::string& data) {
  TBodyReader in = EquipFields(data);
  TFollowNpc* g = GeneralInSlot(in.U8());
  const uint8_t slot = in.U8();
  if (g && EquipSlotInRange(slot)) GeneralPieceGone(*g, slot);
}

// The body names follower slot, equipment slot and bag slot in this order. All three are read
// before the checks, and the copy into the bag again precedes the clearing.
void TEquipManage::RevGeneralTakenOff(const std::string& data) {
  TBodyReader in = EquipFields(data);
  TFollowNpc* g = GeneralInSlot(in.U8());
  const uint8_t slot = in.U8();
  const uint8_t bagSlot = in.U8();
  if (!g || !EquipSlotInRange(slot)) return;
  PutInBag(bagSlot, g->Equipment[slot]);
  GeneralPieceGone(*g, slot);
}

void TEquipManage::RevGrowthPoints(const std::string& data) {
  TBodyReader in = EquipFields(data);
  THuman* wearer = WearerOf(in.U8());
  const uint8_t slot = in.U8();
  const uint32_t points = in.U32();
  if (!wearer || !EquipSlotInRange(slot)) return;
  TEquip& worn = wearer->Equipment[slot];
  // Level is derived from the points, so the two must be set together to stay in step.
  worn.Level = TCalculator::SkillLevelFromPoints(worn.ItemId, 0, points);
  worn.Points = points;
}

void TEquipManage::RevGrowthLevelUp(const std::string& data) {
  TBodyReader in = EquipFields(data);
  THuman* wearer = WearerOf(in.U8());
  const uint8_t slot = in.U8();
  if (!wearer || !EquipSlotInRange(slot) || !FItem) return;
  TEquip& worn = wearer->Equipment[slot];
  const uint8_t category = FItem->GetCategory(worn.ItemId);
  // Only categories 57 and 62 react to this message; for them A starts again from 0 and a line in
  // the talk window names the piece.
  if (category != 57 && category != 62) return;
  worn.A = 0;
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, FItem->GetName(worn.ItemId) + cp874(" เพิ่มระดับ"), 0);
}
