/*
 * Puts an item or money pile on the map, draws it and turns a mouse release on it into a pick-up
 * request. The map place is the lasting one; the screen place is derived from it and the view, so
 * it has to be refreshed when the view moves. Frame turns that centre into the top left corner
 * before the hit test and the glint use it. A release passes the reach and bag checks here and
 * then goes to GdThingManage.
 */
#include "items/gd_thing.h"

#include <cstdlib>
#include <string>

#include "core/input_device.h"
#include "core/time_helpers.h"
#include "items/gd_thing_manage.h"
#include "items/item_table.h"
#include "items/thing_manage.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/map/map.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
constexpr int32_t GroundCell = 32;
constexpr uint32_t FreeForAllMs = 60000;
constexpr int32_t PickReach = 150;
constexpr uint16_t LabelColour = 0xFFE0;
constexpr uint8_t GlintLevel = 20, HoverLevel = 15;
constexpr uint8_t BlinkCycleEnd = 100;
constexpr uint8_t GlintFrames = 11;

bool IsStaffCharacter(int32_t id) {
  const uint8_t c = RightClassOfId(id);
  return c >= 5 && c <= 8;
}
}  // namespace

TGdThing::TGdThing(int32_t index) : ArrayIndex(index) {
  Name = "TGdThing";
  // The glint may have been asked for before the packs were open.
  if (BlinkPicture == -1 && PicDB) {
    PicDB->FindInPacks("blink", 0, 0);
    BlinkPicture = PicDB->GetIndex("blink");
  }
}

void TGdThing::PlaceAt(int32_t x, int32_t y) {
  WorldX = x;
  WorldY = y;
  UpdateScreenPos();
}

// An id the item table lacks returns before anything is set, so a fresh entry keeps Kind 0 and is
// skipped by Frame and Draw. The place is set before SetItem, which is handed the screen
// coordinates derived from it.
void TGdThing::Setup(uint32_t itemId, int32_t x, int32_t y, uint32_t ownerId) {
  const uint16_t id = uint16_t(itemId);
  if (!FItem || FItem->IndexOf(id) == 0) return;
  PlaceAt(x, y);
  Present = true;
  Kind = 1;
  ItemId = itemId;
  OwnerId = ownerId;
  // The minute in CanBePickedBy counts from this local stamp, not from a time given by the caller.
  DropTime = Now();
  SetItem(std::to_string(FItem->GetPictureNumber(id)), ScreenX, ScreenY, GroundCell, GroundCell,
          false, 0, 0);
  HalfWidth = uint8_t(Width / 2);
  HalfHeight = uint8_t(Height / 2);
}

// An amount of 0 matches none of the ranges and gets the same picture as 100000 and more.
const char* TGdThing::MoneyPictureName(uint32_t amount) {
  if (amount >= 1 && amount <= 99) return "GdMoney1";
  if (amount >= 100 && amount <= 999) return "GdMoney2";
  if (amount >= 1000 && amount <= 9999) return "GdMoney3";
  if (amount >= 10000 && amount <= 99999) return "GdMoney4";
  return "GdMoney5";
}

void TGdThing::SetupMoney(uint32_t amount, int32_t x, int32_t y) {
  PlaceAt(x, y);
  Present = true;
  Kind = 2;
  Amount = amount;
  SetItem(MoneyPictureName(amount), ScreenX, ScreenY, GroundCell, GroundCell, false, 0, 0);
  HalfWidth = uint8_t(Width / 2);
  HalfHeight = uint8_t(Height / 2);
}

void TGdThing::UpdateScreenPos() {
  ScreenX = WorldX - (Map ? Map->ViewX : 0);
  ScreenY = WorldY - (Map ? Map->ViewY : 0);
}

bool TGdThing::CanBePickedBy(int32_t characterId) const {
  return uint32_t(characterId) == OwnerId || TimePassed(FreeForAllMs, DropTime);
}

void TGdThing::DrawLabel() const {
  std::string text;
  if (Kind == 1)
    text = FItem ? FItem->GetName(uint16_t(ItemId)) : std::string();
  else if (Kind == 2)
    text = std::to_string(Amount) + cp874(" ตำลึง");
  else
    return;
  if (!TextRenderer || !Px_HInputDevice) return;
  TPoint end{};
  TextRenderer->TextOut(Px_HInputDevice->MouseX + 15, Px_HInputDevice->MouseY, 2, LabelColour, 0,
                        8 * int32_t(text.size()), 12, text, nullptr, 0, end);
}

bool TGdThing::Glints() const {
  if (Kind == 2) return true;
  if (Kind != 1 || !FItem) return false;
  // These six ids stay without a glint whatever their category.
  switch (ItemId) {
    case 10037:
    case 18776:
    case 19738:
    case 20741:
    case 21737:
    case 22737:
      return false;
    default: {
      const uint8_t category = FItem->GetCategory(uint16_t(ItemId));
      return category >= 1 && category <= 14;
    }
  }
}

void TGdThing::Draw() {
  if (!Shown || Kind == 0) return;
  const int32_t x = ScreenX - HalfWidth, y = ScreenY - HalfHeight;
  if (PicDB && PictureIndex != -1) {
    const TRect src{0, 0, Width, Height};
    PicDB->DrawColorKeyRect(PictureIndex, x, y, src);
    if (MouseInside) PicDB->DrawLightAlphaRect(PictureIndex, x, y, src, HoverLevel);
  }
  // BlinkPhase runs from 0 to 100, one step per drawing: the 11 glint frames show at 0 to 10, then
  // 90 drawings pass without one. The frames lie one below another, so phase 3 copies from row 96.
  if (Glints() && PicDB && BlinkPicture != -1 && BlinkPhase < GlintFrames) {
    const int32_t top = GroundCell * BlinkPhase;
    PicDB->DrawLightAlphaRect(BlinkPicture, Left, Top, TRect{0, top, GroundCell, top + GroundCell},
                              GlintLevel);
  }
  BlinkPhase = BlinkPhase >= BlinkCycleEnd ? 0 : uint8_t(BlinkPhase + 1);
}

void TGdThing::Frame(TPx_HInputDevice* Device) {
  if (!Shown || Kind == 0) return;
  Left = ScreenX - HalfWidth;
  Top = ScreenY - HalfHeight;
  HitAndFocus(Device);
  Draw();
}

void TGdThing::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_itemObject::LeftUp(Shift, X, Y);
  if (!Player || !GdThingManage) return;
  constexpr uint8_t WaterBattle = 2;
  if (Player->WaterWarByte == WaterBattle || IsStaffCharacter(Player->Id)) return;
  // The reach is tested per axis, a square around the player: 150 across and 150 down still
  // passes, 151 on either axis does not.
  if (std::abs(WorldX - Player->X) > PickReach || std::abs(WorldY - Player->Y) > PickReach) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ระยะห่างไกลเกินไป"), 1500);
    return;
  }
  // Kinds 1 to 6 need a free bag slot of their own; other items also pass when FindBagItem finds a
  // slot for them. Money skips this test.
  if (Kind == 1 && ThingManage && FItem) {
    const uint16_t id = uint16_t(ItemId);
    const uint8_t kind = FItem->GetKind(id);
    const bool single = kind >= 1 && kind <= 6;
    const bool room = (!single && ThingManage->FindBagItem(id, true) != 0) ||
                      ThingManage->FirstFreeBagSlot() != 0;
    if (!room) {
      if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("สิ่งของบนตัวเต็มแล้ว,ไม่สามารถเก็บวาง"), 1200);
      return;
    }
  }
  // Nothing is removed here: the item stays on the map until the manager frees its entry.
  GdThingManage->SendPickUp(uint8_t(ArrayIndex));
}
