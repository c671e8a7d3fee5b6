/*
 * Searches the local player's containers, decides whether an item may be thrown where the player
 * stands, and applies the server's bag messages to the player. Slots count from 1, so 0 can answer
 * for none found, a full container or no player. A request is stored in the manager's fields first
 * and then named to Send. ThrowItem runs the place and chariot rules before it stores anything,
 * and ConfirmThrow sends what was stored. The Rev methods read their numbers in wire order and
 * leave the bag change itself to Player.
 */
#include "items/thing_manage.h"

#include <cstdlib>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/calculator.h"
#include "games/water_manage.h"
#include "hud/emotiom_form.h"
#include "hud/status_info_form.h"
#include "items/base_thing.h"
#include "items/equip_form2.h"
#include "items/gd_thing_manage.h"
#include "items/item_table.h"
#include "items/scene_set_table.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/city_manage.h"
#include "social/organ_manage.h"
#include "ui/short_msg_panel.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/gar_npc.h"
#include "world/player/player.h"

TThingManage* ThingManage = nullptr;

namespace {
constexpr int32_t RefusalMs = 1500;
constexpr int32_t GroundLimit = 255;
constexpr uint16_t CrowdedMap = 13431;
constexpr int32_t CrowdedMapLimit = 100;
// Throwing anything away is never allowed here, whatever the scene rules say.
constexpr uint16_t NoThrowMaps[] = {12406, 12407, 12418, 12419, 49801, 49802, 49803};
// Items of this use kind go down anywhere.
constexpr uint8_t ThrownAnywhere = 108;
constexpr uint8_t ChariotCategory = 53;
// These chariots stand only beyond the city's third camp line.
constexpr uint16_t LineChariots[] = {53005, 53011, 53016, 53022};
constexpr uint8_t ChariotLine = 3;
constexpr uint8_t River = 2;
constexpr uint8_t TransformDoll = 48;

// Slot 0 is left out because 0 is the answer for a full range. Only Count decides: a slot whose
// count is 0 is free whatever else it still holds. The i < N test keeps a too large last inside
// the array.
template <size_t N>
uint8_t FirstFree(const std::array<TThing, N>& slots, size_t last) {
  for (size_t i = 1; i <= last && i < N; ++i)
    if (slots[i].Count == 0) return uint8_t(i);
  return 0;
}

// needRoom asks for room for one more piece, not for the amount the caller has in mind: a stack
// one below the limit still matches. With a full stack in slot 3 and a part one in slot 7,
// needRoom gives 7, otherwise 3.
template <size_t N>
uint8_t Find(const std::array<TThing, N>& slots, size_t last, uint16_t id, bool needRoom) {
  for (size_t i = 1; i <= last && i < N; ++i) {
    const TThing& t = slots[i];
    if (t.Count > 0 && t.Id == id && (!needRoom || t.Count < TBaseThing::StackLimit))
      return uint8_t(i);
  }
  return 0;
}

// How near the city gate a chariot may not stand, in pixels.
constexpr int32_t GateReachX = 50, GateReachY = 200;

bool Refuse(const char* utf8) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), RefusalMs, 0, 0);
  return false;
}

template <size_t N>
bool Among(const uint16_t (&list)[N], uint16_t value) {
  for (uint16_t v : list)
    if (v == value) return true;
  return false;
}

int32_t GroundCount() {
  return GdThingManage ? GdThingManage->ItemCount : 0;
}

// The place rules: false (with the refusal shown) when nothing may be thrown here.
bool PlaceAllows(uint8_t count) {
  const uint16_t map = Player->MapNo;
  // The whole throw has to fit: with 250 items lying, 5 pieces pass and 6 are refused.
  if (GroundCount() + count > GroundLimit) return Refuse("สิ่งของบนพื้นถึงขีดจำกัด,อีกสักครู่ค่อยทิ้ง");
  if (Among(NoThrowMaps, map)) return Refuse("สถานที่นี้ห้ามทิ้งสิ่งของ");
  // On this map a throw counts as one whatever its size: 99 items lying pass, 100 refuse.
  if (map == CrowdedMap && GroundCount() + 1 > CrowdedMapLimit)
    return Refuse("สิ่งของบนพื้นถึงขีดจำกัด,อีกสักครู่ค่อยทิ้ง");
  if (FSceneSet && FSceneSet->IsActionBlocked(map, TFSceneSet::NoThrowing))
    return Refuse("สถานที่นี้ห้ามทิ้งสิ่งของ");
  return true;
}

// Where a siege chariot may stand.
bool ChariotAllowed(uint16_t id) {
  const auto army = int32_t(Player->OrganId);
  if (CityManage && !CityManage->CanAddSiegeUnit(army))
    return Refuse("รถศึกที่สามารเฝ้ารักษาถึงขีดจำกัดแล้ว");
  // On siege maps entry 1 of the NPC table is the city gate.
  if (const TGarNpc* gate = NpcHumans[1]; gate && std::abs(gate->X - Player->X) < GateReachX &&
                                          std::abs(gate->Y - Player->Y) < GateReachY)
    return Refuse("รถศึกนี้ใกล้ประตูเมืองเกินไป ไม่สามารถตั้งวาง");
  // These four are judged by the camp line and skip CanThrowHere; with no FCtrl the side cannot be
  // told, so they are refused.
  if (Among(LineChariots, id)) {
    if (!FCtrl || FCtrl->TestLineSide(Player->X, Player->Y, ChariotLine, Player->CampWarCity) == 0)
      return Refuse("รถศึกนี้ไม่สามารถตั้งวางไว้ที่นี้");
  } else if (!Player->CanThrowHere()) {
    // The chariot is refused whatever the side is; side only picks the text, and a side other than
    // 1 or 2 refuses without one.
    const uint8_t side = CityManage ? CityManage->SideOf(army) : 0;
    if (side == 1) return Refuse("ไม่สามารถจัดวางรถศึกที่นี้");
    if (side == 2) return Refuse("อยู่ในสมรภูมิจึงจะส่งรถศึกออกไป");
    return false;
  }
  if (Player->GroundKind == River) return Refuse("ไม่สามารถวางรถศึกบนแม่น้ำ");
  return true;
}
}  // namespace

uint8_t TThingManage::FirstFreeBagSlot() const {
  return Player ? FirstFree(Player->Bag, 25) : 0;
}
uint8_t TThingManage::FirstFreeWarehouseSlot() const {
  return Player ? FirstFree(Player->Warehouse, 25) : 0;
}
uint8_t TThingManage::FirstFreeBackpackSlot() const {
  return Player ? FirstFree(Player->Backpack, 25) : 0;
}
uint8_t TThingManage::FirstFreeBackpack2Slot() const {
  return Player ? FirstFree(Player->SecondPack, 10) : 0;
}
uint8_t TThingManage::FirstFreeSaleBoxSlot() const {
  return Player ? FirstFree(Player->WebSaleItems, 10) : 0;
}
uint8_t TThingManage::FindBagItem(uint16_t id, bool needRoom) const {
  return Player ? Find(Player->Bag, 25, id, needRoom) : 0;
}
uint8_t TThingManage::FindWarehouseItem(uint16_t id, bool needRoom) const {
  return Player ? Find(Player->Warehouse, 25, id, needRoom) : 0;
}
uint8_t TThingManage::FindBackpackItem(uint16_t id, bool needRoom) const {
  return Player ? Find(Player->Backpack, 25, id, needRoom) : 0;
}
uint8_t TThingManage::FindBackpack2Item(uint16_t id, bool needRoom) const {
  return Player ? Find(Player->SecondPack, 10, id, needRoom) : 0;
}
uint8_t TThingManage::FindSaleBoxItem(uint16_t id, bool needRoom) const {
  return Player ? Find(Player->WebSaleItems, 10, id, needRoom) : 0;
}

// Counts over the same 25 slots as FirstFreeBagSlot, so the result is 0 exactly when that finds
// none.
uint8_t TThingManage::CountFreeBagSlots() const {
  if (!Player) return 0;
  uint8_t n = 0;
  for (size_t i = 1; i <= 25; ++i)
    if (Player->Bag[i].Count == 0) ++n;
  return n;
}

void TThingManage::SendMoveItem(uint8_t sourceSlot, uint8_t count, uint8_t targetSlot) {
  MoveSource = sourceSlot;
  MoveCount = count;
  MoveTarget = targetSlot;
  if (FConnect) FConnect->Send(23, 10);
}

// Carries CompoundSlots and CompoundCounts as they stand, so the caller fills both arrays first.
void TThingManage::SendCompound() {
  if (FConnect) FConnect->Send(23, 14);
}

void TThingManage::ThrowItem(uint8_t slot, uint8_t count) {
  if (!Player || slot >= Player->Bag.size()) return;
  const uint16_t id = Player->Bag[slot].Id;
  const uint8_t useKind = FItem ? FItem->GetUseKind(id) : 0;
  // Use kind 108 skips the place rules only; the chariot test below still applies to it.
  if (useKind != ThrownAnywhere && !PlaceAllows(count)) return;
  const uint8_t category = FItem ? FItem->GetCategory(id) : 0;
  // The chariot rules count only while SiegeFlag is set; otherwise a chariot goes down under the
  // place rules alone.
  if (Player->SiegeFlag != 0 && category == ChariotCategory && !ChariotAllowed(id)) return;
  // Stored before the question because its answer arrives later and ConfirmThrow takes no
  // arguments.
  ThrowSlot = slot;
  ThrowCount = count;
  const uint8_t flags = FItem ? FItem->GetRestrictions(id) : 0;
  // The question only opens here: ThrowItem returns and the request waits for the yes. The
  // callbacks hold this manager, so it has to outlive the question.
  if ((flags & TFItem::LostWhenThrown) && Px_AskPanel) {
    Px_AskPanel->Ask(
        cp874("สิ่งของนี้เมื่อทิ้งแล้วจะสูญหายไป ยืนยันจะทิ้งหรือไม่?"), false, [this] { ConfirmThrow(); },
        [this] { CancelThrow(); });
    return;
  }
  ConfirmThrow();
}

void TThingManage::ConfirmThrow() {
  if (FConnect) FConnect->Send(23, 3);
}

// A number without a text of its own comes out as digits, so 4 gives the text 4.
void TThingManage::ResistanceName(int32_t number, std::string& text) {
  switch (number) {
    case 0:
      text = cp874("ไม่มี");
      break;
    case 1:
      text = cp874("น้ำแข็งปิดคลุม");
      break;
    case 2:
      text = cp874("ลมสลาตัน");
      break;
    case 3:
      text = cp874("ปิศาจต้นไม้");
      break;
    case 5:
      text = cp874("โจมตีสลบ");
      break;
    case 6:
      text = cp874("หลับไหล");
      break;
    case 171:
      text = cp874("ถูกพิษ");
      break;
    case 173:
      text = cp874("สับสนวุ่นวาย");
      break;
    default:
      text = std::to_string(number);
  }
}

bool TThingManage::IsSpentAtHundred(uint16_t id) {
  return (id >= 23086 && id <= 23089) || (id >= 23135 && id <= 23138);
}

bool TThingManage::IsSpentOnceUsed(uint16_t id) {
  static constexpr uint16_t Ids[] = {23023, 23085, 23179, 23180, 23198, 23206};
  return Among(Ids, id);
}

bool TThingManage::IsTransformDollSlot(uint8_t slot) const {
  if (!Player || !FItem || slot >= Player->Bag.size()) return false;
  return FItem->GetCategory(Player->Bag[slot].Id) == TransformDoll;
}

namespace {
constexpr uint32_t GainNoticeMs = 1300;
constexpr uint8_t SeaMapMode = 2;

// Body offset 2, the first byte after the sub-code.
TBodyReader Fields(const std::string& data) {
  return TBodyReader::Message(data, 1);
}

// The status window shows whom the items window shows.
void ShowSelectedWearer() {
  if (Px_StatusInfoForm && Px_EquipForm2) Px_StatusInfoForm->ShowHuman(Px_EquipForm2->ShownHuman);
}
}  // namespace

// The body is two 16-bit numbers, four single bytes and a 32-bit number, 12 bytes in all. The
// reads must keep this order, since each one moves the reader on.
void TThingManage::RevBagAdd(const std::string& data) {
  TBodyReader in = Fields(data);
  const uint16_t id = in.U16();
  const uint16_t count = in.U16();
  const uint8_t wear = in.U8();
  const uint8_t element = in.U8();
  const uint8_t value = in.U8();
  const uint8_t resistance = in.U8();
  const uint32_t points = in.U32();
  if (!Player) return;
  // The message carries only points; the skill level is worked out from the id and those points.
  Player->AddBagItem(id, count, wear, element, value, resistance,
                     TCalculator::SkillLevelFromPoints(id, 0, points), points);
  // The bag is already changed at this point; an open item bank holds back only the notice, sound
  // and effect.
  if (!Player->ItemBankClosed()) return;
  const std::string name = FItem ? FItem->GetName(id) : std::string();
  if (Px_MsgPanel)
    Px_MsgPanel->ShowMessage(cp874("ได้รับ ") + std::to_string(count) + cp874(" อัน ") + name,
                             GainNoticeMs);
  PlayEffect(AppPath + "sound\\WA0014.wav", 0);
  // The water war's effect starts where the player stands on the screen.
  if (Player->MapMode == SeaMapMode && WaterManage)
    WaterManage->AddEffect(Player->ScreenX, Player->ScreenY);
}

void TThingManage::RevBagRemove(const std::string& data) {
  TBodyReader in = Fields(data);
  const uint16_t id = in.U16();
  const uint8_t count = in.U8();
  if (Player) Player->RemoveBagItems(id, count);
}

void TThingManage::RevBagTake(const std::string& data) {
  TBodyReader in = Fields(data);
  const uint8_t slot = in.U8();
  const uint8_t count = in.U8();
  // Asked before the pieces are taken, while the slot still holds its id; taking the last doll
  // could empty it.
  if (IsTransformDollSlot(slot) && Px_EmotiomForm) Px_EmotiomForm->RefreshActions();
  if (Player) Player->TakeFromBagSlot(slot, count);
}

void TThingManage::RevBagMove(const std::string& data) {
  TBodyReader in = Fields(data);
  const uint8_t from = in.U8();
  const uint8_t count = in.U8();
  const uint8_t to = in.U8();
  if (Player) Player->MoveBagItems(from, count, to);
}

void TThingManage::RevWear(const std::string& data) {
  if (Player) Player->WearFromBag(Fields(data).U8());
  ShowSelectedWearer();
}

// The follower slot comes first on the wire, the bag slot second; swapping the reads would dress
// from the wrong slot.
void TThingManage::RevGeneralWear(const std::string& data) {
  TBodyReader in = Fields(data);
  const uint8_t followerSlot = in.U8();
  const uint8_t bagSlot = in.U8();
  if (Player) Player->WearOnFollower(followerSlot, bagSlot);
  ShowSelectedWearer();
}
