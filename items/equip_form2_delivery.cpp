// The express delivery panel of the items window: up to five bag stacks sent by a courier to an
// online player. The server runs the delivery; the panel keeps the sent stacks locked in the bag
// from its start to its end, moves each carried stack into the courier's cell and shows the
// courier's progress.
#include <string>

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/protocol.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "items/item_table.h"
#include "items/scene_set_table.h"
#include "items/throw_thing_num_menu.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
// Cells 1..5 hold the chosen stacks; cell 0 is apart from this count and shows the stack the
// courier carries.
constexpr uint8_t DeliveryCellCount = 5;
constexpr uint8_t DeliveryMaxSteps = 22;
constexpr uint8_t DeliveryChatChannel = 10;
constexpr size_t CourierCount = std::size(CourierIds);
constexpr uint8_t NoDeliveryAction = 0x80;

void DeliveryPanel(const std::string& text, uint32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, ms, false, 0);
}

void DeliveryRefusal(const char* text, uint32_t ms = 1200) {
  DeliveryPanel(cp874(text), ms);
}

// Courier indexes start at 1, so entry index - 1 of CourierIds is looked up. The lower bound keeps
// index 0 from wrapping to a huge array position.
bool LeadsCourier(size_t index) {
  return Player && index >= 1 && index <= CourierCount &&
         Player->FollowerIndexOfId(CourierIds[index - 1]) != 0;
}

// The time for one step of the bar. Over 22 steps, couriers 1..7 need 22 * 1364 = 30008 ms, about
// 30 seconds, and the others 22 * 1091 = 24002 ms, about 24 seconds.
uint32_t CourierIntervalMs(uint8_t index) {
  return index <= 7 ? 1364 : 1091;
}

std::string DeliveryItemName(uint16_t id) {
  return FItem ? FItem->GetName(id) : std::string();
}
}  // namespace

// Maps 18 couriers onto ten pictures. Indexes 1..7 keep their number, 8..11 and 12..15 both fall
// back to 1..4, and 16, 17 and 18 give 8, 9 and 10. Index 13, for example, gives 13 - 11 = 2, the
// same picture as courier 2.
std::string CourierPictureName(size_t index) {
  const size_t n = index <= 7    ? index
                   : index <= 11 ? index - 7
                   : index <= 15 ? index - 11
                   : index == 16 ? 8
                                 : index - 8;
  return "icon_BaDoYao" + std::to_string(n);
}

// Scenes outside 60000..60999 all pass. Inside that band only the numbers and ranges listed here
// do, so a new scene number in the band is closed to deliveries until it is added.
bool TPx_EquipForm2::IsDeliveryScene(uint16_t scene) {
  if (scene < 60000 || scene > 60999) return true;
  if (scene == 60001 || scene == 60011 || scene == 60301 || scene == 60401 || scene == 60411 ||
      scene == 60421)
    return true;
  return (scene >= 60501 && scene <= 60512) || (scene >= 60801 && scene <= 60810);
}

// Walks in the direction of step to the next courier the player leads, wrapping at both ends. The
// current index is not tried again, and it stays when no other courier is led.
void TPx_EquipForm2::StepCourier(int32_t step) {
  for (size_t n = 1; n < CourierCount; ++n) {
    // Adding twice the count keeps the dividend positive for steps of 1 and -1, since % would keep
    // a negative sign. From index 1 with step -1 and n = 1 this is (0 - 1 + 36) % 18 + 1 = 18.
    const int32_t next =
        (int32_t(CourierIndex) - 1 + step * int32_t(n) + int32_t(CourierCount) * 2) %
            int32_t(CourierCount) +
        1;
    if (LeadsCourier(size_t(next))) {
      CourierIndex = uint8_t(next);
      return;
    }
  }
}

void TPx_EquipForm2::ClearDeliveryCells() {
  // Starts at 0 so that the stack being carried is cleared along with the five chosen ones.
  for (uint8_t c = 0; c <= DeliveryCellCount; ++c) ClearDeliveryCell(c);
}

// Ties a bag slot to a cell: the bag cell is reserved and can't be dragged, and DeliverySource
// remembers the slot. The bag's own stack is not changed, and count may be less than the whole
// stack when it comes from the number menu.
void TPx_EquipForm2::PutIntoDeliveryCell(uint8_t slot, uint8_t cell, int32_t count) {
  if (slot < 1 || slot > 25 || cell < 1 || cell > DeliveryCellCount || !Player) return;
  THx_EquipImage& bag = *BagCells[slot];
  bag.DeliveryReserved = 1;
  bag.DragEnabled = false;
  TDeliverImage& c = *DeliveryCells[cell];
  c.DeliverySource = slot;
  c.PictureIndex = bag.PictureIndex;
  c.Count = count;
  c.ItemId = Player->Bag[slot].Id;
  c.SetHint(DeliveryItemName(Player->Bag[slot].Id));
}

// A click on a bag cell toggles its stack: a free stack goes into the first empty cell, a reserved
// one comes out again. With all five cells taken, a further stack is left where it is.
void TPx_EquipForm2::DeliveryBagCellLeftUp(int32_t slot) {
  // The flag is used up before anything else, so it swallows exactly one button-up, the one that
  // ends a drop.
  if (IgnoreCompoundUp) {
    IgnoreCompoundUp = false;
    return;
  }
  if (slot < 1 || slot > 25 || !Player) return;
  const TThing& thing = Player->Bag[size_t(slot)];
  if (thing.Id == 0 || thing.Count == 0) return;
  if (thing.ForSale != 0) return DeliveryRefusal("สิ่งของขายไม่สามารถส่งด่วน", 1500);
  // During a delivery the choice is frozen, because the cells then mirror what the server is
  // delivering. This must come before the toggle below, which could otherwise take out a stack
  // that is on its way.
  if (Player->Delivering != 0) return DeliveryRefusal("ท่านกำลังส่งด่วนอยู่แล้วนะ!");
  const uint8_t restrictions = FItem ? FItem->GetRestrictions(thing.Id) : 0;
  const uint8_t trade = FItem ? FItem->GetTradeFlags(thing.Id) : 0;
  if ((restrictions & 0x02) != 0 || (trade & 0x01) != 0)
    return DeliveryRefusal("สิ่งของนี้ไม่สามารถส่งด่วน", 1500);
  if (BagCells[size_t(slot)]->DeliveryReserved != 0) {
    for (uint8_t c = 1; c <= DeliveryCellCount; ++c)
      if (DeliveryCells[c]->DeliverySource == slot) ClearDeliveryCell(c);
    return;
  }
  for (uint8_t c = 1; c <= DeliveryCellCount; ++c) {
    if (DeliveryCells[c]->DeliverySource != 0) continue;
    // A plain click sends the whole stack. With Ctrl the number menu gets the slot and the free
    // cell found here, and nothing is reserved yet at this point.
    if (!CtrlWithButton())
      PutIntoDeliveryCell(uint8_t(slot), c, thing.Count);
    else if (Hx_ThrowThingNumMenu)
      Hx_ThrowThingNumMenu->OpenForDelivery(uint8_t(slot), c);
    return;
  }
}

// Checks what the client can know and then asks for the delivery. Delivering is not set here; that
// waits for state 1 in RevDeliverState, so a refused request leaves the panel editable.
void TPx_EquipForm2::DeliveryOkClick() {
  if (!Player) return;
  if (Player->Delivering != 0) return DeliveryRefusal("ท่านกำลังส่งด่วนอยู่แล้วนะ!");
  if (Player->MapNo == NoAbilityMapNo) return DeliveryRefusal("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว");
  const std::string name = ReceiverEditor ? ReceiverEditor->Text : std::string();
  if (name.empty()) return DeliveryRefusal("โปรดใส่ชื่อฝ่ายตรงข้าม");
  const TWorldPlayer* receiver = WHumManage ? WHumManage->GetByName(name) : nullptr;
  if (!receiver) return DeliveryRefusal("ผู้เล่นนี้ไม่ออนไลน์");
  const uint8_t rights = RightClassOfId(receiver->Id);
  // A receiver of right class 5..8 gets the same answer as a name that isn't found.
  if (rights >= 5 && rights <= 8) return DeliveryRefusal("ผู้เล่นนี้ไม่ออนไลน์");
  if (!IsDeliveryScene(Player->MapNo)) return DeliveryRefusal("ที่นี่ห้ามส่งด่วน");
  if (FSceneSet && FSceneSet->IsActionBlocked(Player->MapNo, NoDeliveryAction))
    return DeliveryRefusal("ที่นี่ห้ามส่งด่วน");
  // Both ends must be in a delivery scene: the player's own map was tested above, the receiver's
  // is tested here.
  if (!IsDeliveryScene(receiver->MapNo)) return DeliveryRefusal("ผู้เล่นคนนี้ตอนนี้งดรับของส่งด่วน");
  if (IsCrossServerNumber(ServerNo)) return DeliveryRefusal("ที่นี่ห้ามส่งด่วน");
  if (CourierIndex >= 1 && CourierIndex <= CourierCount) {
    const int32_t slot = Player->FollowerIndexOfId(CourierIds[CourierIndex - 1]);
    const TFollowNpc* courier =
        slot >= 1 && slot <= 4 ? Player->Followers[size_t(slot)].get() : nullptr;
    // The courier can't set out while it is being ridden. The refusal names it, with the name cut
    // to 25 bytes.
    if (courier && courier->Ridden != 0) {
      const std::string text = cp874("กำลังขี่") + courier->Name.substr(0, 25);
      return DeliveryPanel((text + cp874("ไม่สามารถส่งด่วน")).substr(0, 41), 1200);
    }
  }
  // Both values must be stored before Send, which is given only the two codes. The courier is
  // copied because CourierIndex can still be changed by browsing, while the bar's speed must keep
  // following the courier that was sent.
  DeliveryReceiverId = receiver->Id;
  SentCourierIndex = CourierIndex;
  if (FConnect) FConnect->Send(25, 20);
}

// Before the start, cancelling is local and just empties the cells. Once a delivery runs it is
// only a request: the cells stay filled until the server reports state 2.
void TPx_EquipForm2::DeliveryCancelClick() {
  if (Player && Player->Delivering != 0) {
    if (FConnect) FConnect->Send(25, 21);
    return;
  }
  ClearDeliveryCells();
}

void TPx_EquipForm2::RevDeliverState(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const int32_t courier = in.I32();
  const uint8_t state = in.U8();
  // Follower ids are 16 bits wide, so a wider number is dropped, as is a courier the player
  // doesn't lead.
  if (!Player || courier <= 0 || courier > 0xFFFF || Player->FollowerIndexOfId(courier) == 0)
    return;
  if (state == 1) {
    Player->Delivering = 1;
    for (uint8_t c = 1; c <= DeliveryCellCount; ++c) {
      const uint8_t slot = DeliveryCells[c]->DeliverySource;
      // Marks the bag stacks themselves, in addition to the reservation of their cells. Empty
      // cells have source 0 and are skipped by the range test.
      if (slot >= 1 && slot <= 25) Player->Bag[slot].InDelivery = 1;
    }
    ProgressStamp = GetTickCount();
    ProgressSteps = 0;
  } else if (state == 2) {
    // A courier that ends its delivery while no general is chosen to fight keeps the mark.
    const int32_t slot = Player->FollowerIndexOfId(courier);
    TFollowNpc* f = slot >= 1 && slot <= 4 ? Player->Followers[size_t(slot)].get() : nullptr;
    if (f && Player->SelectedFollowerSlot == 0) f->Delivered = 1;
    Player->Delivering = 0;
    ClearDeliveryCells();
    ProgressSteps = 0;
  }
}

void TPx_EquipForm2::RevDeliverResult(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  static constexpr const char* Refusals[] = {
      nullptr,
      "จำนวนไม่พอ,ยกเลิกส่งด่วน",
      "ฝ่ายตรงข้ามไม่ออนไลน์,ยกเลิกส่งด่วน",
      "ฝ่ายตรงข้ามเนื้อที่ว่างสิ่งของไม่พอ,ยกเลิกส่งด่วน",
      "ฝ่ายตรงข้ามอยู่ในคุก,ยกเลิกส่งด่วน",
      "อยู่ในคุก,ยกเลิกส่งด่วน",
      "ข้อมูลนี้ผิดปกติ,ยกเลิกส่งด่วน",
  };
  const uint8_t code = in.U8();
  // Entry 0 is a null pointer, so code 0 must leave here, as must codes past the table.
  if (code == 0 || code >= std::size(Refusals)) return;
  std::string text = cp874(Refusals[code]);
  // Only code 1 is followed by an item id, so the id is read only in this case and its name is put
  // before the text.
  if (code == 1) text = DeliveryItemName(in.U16()) + text;
  DeliveryPanel(text, 1500);
}

// Reports one delivered item: kind 1 came from the other player, kind 2 reached that player.
// Nothing is shown when the other player can't be found, as the text needs the name.
void TPx_EquipForm2::RevDeliverDone(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t kind = in.U8();
  const int32_t other = in.I32();
  const uint16_t item = in.U16();
  const uint8_t count = in.U8();
  const TWorldPlayer* p = WHumManage ? WHumManage->GetById(other) : nullptr;
  if (!p || (kind != 1 && kind != 2)) return;
  const std::string what = DeliveryItemName(item) + " " + std::to_string(count) + cp874(" อัน");
  // Only the part with the name is cut; item and count are always added whole. With one byte per
  // Thai letter in code page 874, the limits 23 and 39 both leave 17 bytes for the name next to
  // the fixed words.
  const std::string text = kind == 1 ? (p->Name + cp874("ส่งมา ")).substr(0, 23) + what
                                     : (cp874("ส่งด่วนสำเร็จแล้ว ให้ ") + p->Name).substr(0, 39) + what;
  DeliveryPanel(text, 1200);
  if (TalkMsgForm) TalkMsgForm->AddTalk(other, text, DeliveryChatChannel);
}

void TPx_EquipForm2::RevDeliverStep(const std::string& data) {
  const uint8_t n = TBodyReader::Message(data, 1).U8();
  if (n < 1 || n > DeliveryCellCount) return;
  // From the second stack on, cell 0 still holds the one before, which is cleared first. For n = 1
  // nothing has been carried yet.
  if (n != 1) ClearDeliveryCell(0);
  TDeliverImage& carried = *DeliveryCells[0];
  TDeliverImage& from = *DeliveryCells[n];
  carried.PictureIndex = from.PictureIndex;
  carried.Count = from.Count;
  carried.ItemId = from.ItemId;
  carried.SetHint(from.Hint);
  // The bag slot moves along with the picture, so cell 0 now answers for that stack. The old cell
  // is emptied by hand instead of through ClearDeliveryCell, since the stack remains in the
  // delivery.
  carried.DeliverySource = from.DeliverySource;
  from.DeliverySource = 0;
  from.PictureIndex = -1;
  from.Count = 0;
  from.ItemId = 0;
  from.SetHint(std::string());
  // The bar counts per carried stack and so starts again at empty.
  ProgressSteps = 0;
}

void TPx_EquipForm2::AdvanceDeliveryProgress() {
  if (!Player || Player->Delivering == 0) return;
  const uint32_t now = GetTickCount();
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100
  // it gives 512 ms.
  if (uint32_t(now - ProgressStamp) < CourierIntervalMs(SentCourierIndex)) return;
  // Taking the current time means a long pause adds one step, not several. At 22 steps the bar
  // stays full until a message from the server resets it.
  ProgressStamp = now;
  if (ProgressSteps < DeliveryMaxSteps) ++ProgressSteps;
}

void TPx_EquipForm2::DrawDeliveryPage() {
  if (!PicDB) return;
  const TPoint at = GetScreenPos();
  if (CourierIndex >= 1 && CourierIndex < CourierPictures.size())
    PicDB->Draw(CourierPictures[CourierIndex], at.X + 59, at.Y + 120, true);
  PicDB->Draw(BarFramePicture, at.X + 81, at.Y + 96, true);
  // The filling is clipped to 3 pixels a step: 7 steps show 21 pixels, the full 22 show 66.
  if (ProgressSteps > 0)
    PicDB->DrawRect(BarFillPicture, at.X + 81, at.Y + 96, TRect{0, 0, 3 * ProgressSteps, 11}, true);
}
