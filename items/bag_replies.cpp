// The server's replies about the local player's containers and its item notices: lists, adds and
// clears of the bag, the city warehouse, the backpack's pages and the sale box, the wear states,
// gifts, the shop points and the divine potion.
#include <array>
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "fight/calculator.h"
#include "games/slot_form.h"
#include "hud/input_bar.h"
#include "items/bag_entry.h"
#include "items/base_thing.h"
#include "items/item_table.h"
#include "items/thing_manage.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace {
constexpr int32_t PutNoticeMs = 1300;

// Each handler below reads its body through this, so they agree on where the fields begin.
TBodyReader ReplyFields(const std::string& data) {
  return TBodyReader::Message(data, 1);
}

// Without the item table the name is empty and the notices are still built, just without it.
std::string ItemNameOf(uint16_t id) {
  return FItem ? FItem->GetName(id) : std::string();
}

void BagPanel(const std::string& text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, ms);
}

void BagChat(const std::string& text, uint8_t channel = 0) {
  if (TalkMsgForm) TalkMsgForm->AddTalk(0, text, channel);
}

void BagSound() {
  PlayEffect(AppPath + "sound\\WA0014.wav", 0);
}

// Every whole entry of the body into its slot.
template <size_t N>
void PutBagEntries(std::array<TThing, N>& slots, const std::string& data) {
  TBodyReader in = ReplyFields(data);
  // The entry count is worked out once, before reading moves the reader on. With 30 bytes left, 30
  // / 12 gives 2 entries and the last 6 bytes are ignored.
  for (size_t n = in.Remaining() / BagEntrySize; n > 0; --n) PutBagEntry(slots, ReadBagEntry(in));
}

// The body's first byte is the slot; one past the container's end changes nothing.
template <size_t N>
void ClearStoreSlot(std::array<TThing, N>& slots, const std::string& data) {
  const uint8_t slot = ReplyFields(data).U8();
  if (slot < N) slots[slot].Clear();
}

// The 12-byte item body of the add replies: id, count (a byte of it where only the low byte
// counts), the four attributes and the growth points.
struct TStoreAdd {
  uint16_t Id = 0;
  uint16_t Count = 0;
  uint8_t Wear = 0, Element = 0, Value = 0, Resistance = 0;
  uint32_t Points = 0;
  // The body carries points but no level, so the level is derived from them whenever an item is
  // added.
  uint8_t Level() const { return TCalculator::SkillLevelFromPoints(Id, 0, Points); }
};

// wideCount decides where all later fields start: Wear is at byte 3 after a one-byte count and at
// byte 4 after a two-byte one. A caller with the wrong width would misread everything from the
// count on.
TStoreAdd ReadStoreAdd(const std::string& data, bool wideCount) {
  TBodyReader in = ReplyFields(data);
  TStoreAdd a;
  a.Id = in.U16();
  a.Count = wideCount ? in.U16() : in.U8();
  a.Wear = in.U8();
  a.Element = in.U8();
  a.Value = in.U8();
  a.Resistance = in.U8();
  a.Points = in.U32();
  return a;
}

using TStoreAddTo = void (TPlayer::*)(uint16_t, int32_t, uint8_t, uint8_t, uint8_t, uint8_t,
                                      uint8_t, uint32_t);

// The member pointer selects the container, so the four add replies share one argument order: the
// level goes between the resistance and the points.
void AddToStore(TStoreAddTo add, const TStoreAdd& a) {
  if (Player)
    (Player->*add)(a.Id, a.Count, a.Wear, a.Element, a.Value, a.Resistance, a.Level(), a.Points);
}

// The item body whose count word counts only by its low byte.
void AddByLowByte(TStoreAddTo add, const std::string& data) {
  TStoreAdd a = ReadStoreAdd(data, true);
  // The high byte has to be read to keep the later fields aligned, but is then dropped: 0x0105
  // counts as 5.
  a.Count &= 0xFF;
  AddToStore(add, a);
}

// The name of a user of items: 0 the player, 1..4 the general of that follower slot; empty when
// there is none.
bool ItemUserName(uint8_t user, std::string& name) {
  // False means no player or a number above 4. An empty follower slot still returns true, with an
  // empty name.
  if (!Player || user > 4) return false;
  if (user == 0) {
    name = Player->Name;
    return true;
  }
  const TFollowNpc* g = Player->Followers[user].get();
  name = g ? g->Name : std::string();
  return true;
}
}  // namespace

void TThingManage::RevBagList(const std::string& data) {
  if (!Player) return;
  // The list replaces the bag: slots 1 to 25 are emptied first, so an item the server leaves out
  // disappears. Slot 0 is not cleared.
  for (size_t s = 1; s <= 25; ++s) Player->Bag[s].Clear();
  PutBagEntries(Player->Bag, data);
}

void TThingManage::RevBagPut(const std::string& data) {
  if (!Player) return;
  TBodyReader in = ReplyFields(data);
  const TBagEntry e = ReadBagEntry(in);
  PutBagEntry(Player->Bag, e);
  // The switch silences only the panel and the sound; the item is already in the bag by now.
  if (Nz_Slotform && Nz_Slotform->ItemNoticeOff) return;
  BagPanel(cp874("ได้รับ ") + std::to_string(e.Count) + cp874(" อัน ") + ItemNameOf(e.Id),
           PutNoticeMs);
  BagSound();
}

// Unlike the bag list, this one and the three below clear nothing first: slots that the message
// does not name keep their contents.
void TThingManage::RevWarehouseList(const std::string& data) {
  if (Player) PutBagEntries(Player->Warehouse, data);
}
void TThingManage::RevBackpackList(const std::string& data) {
  if (Player) PutBagEntries(Player->Backpack, data);
}
void TThingManage::RevSaleBoxList(const std::string& data) {
  if (Player) PutBagEntries(Player->WebSaleItems, data);
}
void TThingManage::RevBackpack2List(const std::string& data) {
  if (Player) PutBagEntries(Player->SecondPack, data);
}

// The add replies carry no slot, only the item, which goes to the player's own add method. The
// warehouse is the one container here whose count is a single byte.
void TThingManage::RevWarehouseAdd(const std::string& data) {
  AddToStore(&TPlayer::AddWarehouseItem, ReadStoreAdd(data, false));
}
void TThingManage::RevBackpackAdd(const std::string& data) {
  AddByLowByte(&TPlayer::AddBackpackItem, data);
}
void TThingManage::RevSaleBoxAdd(const std::string& data) {
  AddByLowByte(&TPlayer::AddWebSaleItem, data);
}
void TThingManage::RevBackpack2Add(const std::string& data) {
  AddByLowByte(&TPlayer::AddSecondPackItem, data);
}

void TThingManage::RevWarehouseClear(const std::string& data) {
  if (Player) ClearStoreSlot(Player->Warehouse, data);
}
void TThingManage::RevBackpackClear(const std::string& data) {
  if (Player) ClearStoreSlot(Player->Backpack, data);
}
void TThingManage::RevSaleBoxClear(const std::string& data) {
  if (Player) ClearStoreSlot(Player->WebSaleItems, data);
}
void TThingManage::RevBackpack2Clear(const std::string& data) {
  if (Player) ClearStoreSlot(Player->SecondPack, data);
}

void TThingManage::RevBagGifts(const std::string& data) {
  if (!Player) return;
  TBodyReader in = ReplyFields(data);
  std::string text = cp874("ได้รับ");
  // Each gift takes 4 bytes: slot, id (two bytes) and count. All are read before the slot is
  // checked, so a skipped slot does not shift the next gift.
  for (size_t n = in.Remaining() / 4; n > 0; --n) {
    const uint8_t slot = in.U8();
    const uint16_t id = in.U16();
    const uint8_t count = in.U8();
    // The message has no attributes or growth points for a gift, so these are put as zero.
    if (slot < Player->Bag.size()) Player->Bag[slot].Put(id, count, 0, 0, 0, 0, 0, 0);
    text += ItemNameOf(id) + std::to_string(count) + cp874("อัน") + " ";
  }
  BagPanel(text, 1200);
  BagSound();
}

void TThingManage::RevGiftsDeferred(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  std::string text = cp874("เนื่องจากคอลัมน์สิ่งของเต็มแล้ว,จะให้เสริมในวันถัดไป");
  // Only 3 bytes an entry, id and count: these gifts are not placed in the bag yet, so there is no
  // slot and the bag is left alone.
  for (size_t n = in.Remaining() / 3; n > 0; --n) {
    const uint16_t id = in.U16();
    text += ItemNameOf(id) + std::to_string(in.U8()) + cp874("อัน") + " ";
  }
  BagPanel(text, 2000);
}

void TThingManage::RevBagSlotPut(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  // The first byte is not used, but has to be read to reach the slot.
  in.U8();
  const uint8_t slot = in.U8();
  const uint16_t id = in.U16();
  const uint8_t count = in.U8();
  // Accepts just slots 1 to 25, the same range RevBagList clears, and shows no notice.
  if (Player && slot >= 1 && slot <= 25) Player->Bag[slot].Put(id, count, 0, 0, 0, 0, 0, 0);
}

void TThingManage::RevWearOnWearer(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  const uint8_t wearer = in.U8();
  const uint16_t id = in.U16();
  if (!Player || wearer > 4) return;
  // Wearer 0 is the player and 1 to 4 a follower; the cast gives both branches the common type
  // THuman*.
  THuman* h = wearer == 0 ? static_cast<THuman*>(Player) : Player->Followers[wearer].get();
  uint8_t kind = 0;
  // The item id decides which equipment slot is used. An id without a kind stops here, before
  // anything is cleared.
  if (!h || !THuman::EquipKindOf(id, kind)) return;
  h->Equipment[kind].Clear();
  // A piece worn this way is spent at once.
  constexpr uint8_t Spent = 250;
  h->Wear(id, Spent, 0, 0, 0, 0, 0, false);
}

void TThingManage::RevGeneralUnequip(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  const uint8_t slot = in.U8();
  const uint8_t equipSlot = in.U8();
  // The range is checked before Followers is indexed. Slot 0, which stands for the player in
  // RevWearOnWearer, is refused here.
  if (!Player || slot < 1 || slot > 4) return;
  TFollowNpc* g = Player->Followers[slot].get();
  if (g && equipSlot < g->Equipment.size()) g->Equipment[equipSlot].Clear();
}

void TThingManage::RevDestroyed(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  const uint16_t id = in.U16();
  // Only the notice is given here, and only for a flag of 1; no container is changed.
  if (in.U8() == 1) BagPanel(ItemNameOf(id) + cp874("ทำลายหายไปแล้ว"), 1200);
}

void TThingManage::RevWearState(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  const uint8_t slot = in.U8();
  const uint8_t wear = in.U8();
  if (!Player || slot >= Player->Equipment.size()) return;
  TEquip& worn = Player->Equipment[slot];
  worn.A = wear;
  const std::string name = ItemNameOf(worn.ItemId);
  // The notices depend on exact values: 200 and 250 are announced for any item, 100 only for items
  // IsSpentAtHundred accepts. A value such as 199 updates the state silently.
  if (wear == 100 && IsSpentAtHundred(worn.ItemId)) BagPanel(name + cp874(" ใช้ไปแล้ว"), 2000);
  if (wear == 200) BagPanel(name + cp874(" บกพร่อง"), 2000);
  if (wear == 250) BagPanel(name + cp874(" เสียแล้ว"), 2000);
}

void TThingManage::RevGeneralWearState(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  const uint8_t slot = in.U8();
  const uint8_t equipSlot = in.U8();
  const uint8_t wear = in.U8();
  // Follower slots are 1 to 4; the player's own wear comes through RevWearState.
  if (!Player || slot < 1 || slot > 4) return;
  TFollowNpc* g = Player->Followers[slot].get();
  if (!g || equipSlot >= g->Equipment.size()) return;
  TEquip& worn = g->Equipment[equipSlot];
  worn.A = wear;
  // The cut comes after the space is added: a short name keeps its space, while one of 18 bytes or
  // more fills the whole field and runs straight into the item name.
  const std::string who = (g->Name + " ").substr(0, 18);
  if (wear == 200) BagPanel(who + ItemNameOf(worn.ItemId) + cp874(" บกพร่อง"), 2000);
  if (wear == 250) BagPanel(who + ItemNameOf(worn.ItemId) + cp874(" เสียแล้ว"), 2000);
}

void TThingManage::RevItemsUsed(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  constexpr uint8_t UseChannel = 10;
  for (size_t n = in.Remaining() / 4; n > 0; --n) {
    const uint8_t user = in.U8();
    const uint16_t id = in.U16();
    const uint8_t count = in.U8();
    std::string name;
    // Skipping is possible only here, once all 4 bytes of the entry are read; the next entry then
    // starts in the right place.
    if (!ItemUserName(user, name)) continue;
    // The 20-byte limit covers the name and the verb together, so a long name takes room from the
    // verb and never from the item or the count.
    BagChat(
        (name + cp874("ใช้")).substr(0, 20) + ItemNameOf(id) + std::to_string(count) + cp874("อัน"),
        UseChannel);
  }
}

void TThingManage::RevPointExchange(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  const uint16_t id = in.U16();
  // These four bytes are passed over to reach the points.
  in.U32();
  const int32_t points = in.I32();
  const uint8_t flag = in.U8();
  // The message holds the new balance, not a change, so it is assigned. This happens whatever the
  // flag; the flag only decides whether the chat line appears.
  if (Player) Player->ShopPoints = points;
  if (flag == 1)
    BagChat(cp874("แลก ") + ItemNameOf(id) + cp874(" สำเร็จ, เหลือคะแนน ") + std::to_string(points) +
            cp874(" คะแนน"));
}

// Shows the number from the message without storing it in ShopPoints.
void TThingManage::ShowRemainingPoints(const std::string& data) {
  BagChat(cp874("คะแนน QX ที่ยังเหลืออยู่ของท่าน: ") + std::to_string(ReplyFields(data).I32()) +
          cp874(" คะแนน"));
}

// Codes other than 1 to 3 say nothing.
void TThingManage::RevPointRefusal(const std::string& data) {
  switch (ReplyFields(data).U8()) {
    case 1:
      BagChat(cp874("ต้องมีคะแนนอย่างน้อย50จึงจะเข้าร่วมใช้ความสามารถนี้ได้"));
      break;
    case 2:
      BagChat(cp874("เวลาออนไลน์ยังไม่ครบ200ชั่วโมง"));
      break;
    case 3:
      BagChat(cp874("ต้องมีอย่างน้อย") + "195" + cp874("คะแนนจึงเข้าร่วมได้"));
      break;
    default:
      break;
  }
}

void TThingManage::RevItemExpired(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  switch (in.U8()) {
    case 1: {
      // The id comes as four bytes here, not two, and only its low 16 bits are kept.
      const uint16_t id = uint16_t(in.I32());
      // The holder's name has no length of its own: it is whatever remains of the body, so it has
      // to be read last.
      std::string holder;
      while (!in.AtEnd()) holder += char(in.U8());
      BagChat(ItemNameOf(id) + cp874(" ผู้ครอบครองคือ ") + holder);
      break;
    }
    case 2:
      BagChat(cp874("เพราะว่าครบกำหนด1สัปดาห์แล้ว ระบบจะเรียกเก็บแหวนสู้ชุลมุนของท่านคืน"));
      break;
    case 3:
      BagChat(cp874("เนื่องจากครบเวลา1อาทิตย์แล้ว ระบบจะยึดแหวนประลองกลุ่มของท่าน"));
      break;
    case 4:
      BagChat(cp874("เนื่องจากครบเวลา1อาทิตย์แล้ว ระบบจะยึดไร้เขตของท่าน"));
      break;
    default:
      break;
  }
}

void TThingManage::ShowPlayTimeNotice(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  const uint8_t kind = in.U8();
  std::string text;
  // The health notices stay for 10 seconds; the experience notice of kind 1 shortens this to 3.
  int32_t ms = 10000;
  if (kind == 1) {
    text = cp874("เพิ่มค่าประสบการณ์ ") + std::to_string(in.I32()) + " ";
    ms = 3000;
  } else if (kind == 2) {
    const uint16_t hours = in.U16();
    text = cp874("ชั่วโมงที่ท่าน log in เต็ม ") + std::to_string(hours) + cp874(" แล้ว");
    // The advice to log out is added from the third hour: 2 hours gives the count alone, 3 gives
    // both.
    if (hours >= 3) text += cp874(" โปรด log out เพื่อพักเปลี่ยนอิริยาบถก่อน");
  } else if (kind == 3) {
    text = cp874(
        "ท่านได้เข้าสู่ช่วงเวลาที่อ่อนเพลีย ผลที่ได้จะมีค่าเพียง 50% ของค่าปกติ เพื่อสุขภาพของท่าน "
        "โปรดรีบ log out และพักเปลี่ยนอิริยาบถ เพื่อเตรียมตัวไปเรียนได้แล้ว");
  } else if (kind == 4) {
    text = cp874(
        "ท่านได้เข้าสู่ช่วงเวลาที่เป็นอันตรายต่อสุขภาพ เพื่อสุขภาพของท่าน โปรดรีบ log out หากยังไม่ log "
        "out จะเป็นผลเสียต่อร่างกาย ผลที่ได้จะลดลงเหลือศูนย์ ท่านต้อง log out เป็นเวลา 5 ชั่วโมงก่อน "
        "จึงจะกลับสู่สภาพปกติ ");
  } else {
    // An unknown kind leaves before the shared ending, so no empty notice is posted.
    return;
  }
  BagPanel(text, ms);
  BagChat(text);
}

void TThingManage::RevEventNpcGift(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  const uint8_t number = in.U8();
  const uint8_t value = in.U8();
  const uint16_t id = in.U16();
  // When no NPC is found under that number, the prize is dropped.
  if (TMapNpc* npc = MapNpcAt(number)) npc->StartPrize(value, id);
}

void TThingManage::RevDivinePotion(const std::string& data) {
  TBodyReader in = ReplyFields(data);
  const uint16_t id = in.U16();
  const uint8_t fights = in.U8();
  const uint8_t flag = in.U8();
  if (!Player) return;
  // No fights left ends the potion: the item and its count are zeroed and the input bar's counter
  // picture is set to -1, the same value used below when there is no item table.
  if (fights == 0) {
    Player->FightItemId = 0;
    Player->FightItemCount = 0;
    if (Px_InputBar) Px_InputBar->ItemCounterPicture = -1;
    return;
  }
  Player->FightItemId = id;
  Player->FightItemCount = fights;
  if (Px_InputBar) Px_InputBar->ItemCounterPicture = FItem ? FItem->GetPictureIndex(id) : -1;
  // The flag controls only the notice. The count and the picture are already updated, so the
  // server can refresh them silently.
  if (flag == 1)
    BagPanel(cp874("ใช้ ") + ItemNameOf(id) + " " + std::to_string(fights) + " " + cp874("ต่อสู้ครั้งที่"),
             2000);
}
