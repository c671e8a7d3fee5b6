/*
 * Runs the shortcut bar, whose slots hold skills or items, and a second set of slots for ship
 * skills that the status bar shows. SetSkillSlot and SetItemSlot fill the slots and ReportSlot
 * tells the server about the bar's own. A click arms a slot through ArmSlot, which leaves
 * ArmedKind, ArmedId and a mouse mode for the UseOn methods to read at the target click; a double
 * click goes to UseSlotNow and needs no target click. TargetId, TargetKind and TargetIndex must be
 * set before SendUse, which takes no arguments.
 */
#include "hud/hot_key_form.h"

#include <algorithm>
#include <string>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "fight/boat_skill_table.h"
#include "fight/fight_field.h"
#include "fight/fight_form.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "fight/skill_table.h"
#include "games/water_manage.h"
#include "hud/main_status.h"
#include "items/item_table.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "social/city_manage.h"
#include "ui/drag_item.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/characters/players.h"
#include "world/player/player.h"

TPx_HotKeyForm* Px_HotKeyForm = nullptr;

namespace {
constexpr uint16_t BarInstantVictoryId = 46301;
constexpr uint16_t BarInspectSkill = 14001;
// Known to every player, whatever the skill list says.
constexpr uint16_t BarCommonSkill = 20006;
constexpr uint8_t BarArmedMouseMode = 15;
constexpr int32_t BarArmedCursor = 7;
constexpr int32_t BarInspectCursor = 3;
// Past this record number a skill is not kept in the player's skill list.
constexpr uint16_t BarLastListedRecord = 255;
// The hint's name and " SP:" together are cut to this many characters.
constexpr size_t BarHintNameLength = 24;
constexpr int32_t BarShortMs = 1200, BarLongMs = 2000, BarPlaceMs = 1000;

void BarSay(const char* text, int32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(text), ms, false, 0);
}
void BarSayNotHere() {
  BarSay("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว", BarShortMs);
}
bool BarOnNoAbilityMap() {
  return Player && Player->MapNo == NoAbilityMapNo;
}
bool BarInLakeBattle() {
  return Player && (Player->MapMode == 1 || Player->MapMode == 2);
}
bool BarInFight() {
  return Player && Player->FightState != 0;
}
void BarSetCursor(int32_t kind) {
  if (MouseInfo) MouseInfo->SetWorldCursor(kind);
}
void BarSetMouse(uint8_t mode) {
  if (Form1)
    Form1->SetupMouse(mode);
  else
    MouseMode = mode;
}
bool BarBagHolds(uint16_t id) {
  // Bag slots count from 1, so 0 from the search means not found. A true answer also proves that
  // ThingManage exists, which callers rely on.
  return id != 0 && ThingManage && ThingManage->FindBagItem(id, false) != 0;
}
// The skills arming refuses outside a fight.
bool BarFightOnlySkill(uint16_t id) {
  return id == 10020 || id == 11020 || id == 12020 || id == 13019 || id == 14035;
}
uint8_t BarSkillTarget(uint16_t id) {
  return FSkill ? FSkill->GetTargetKind(id) : 0;
}
bool BarUsableOutOfFight(uint8_t targetKind) {
  // Kind 6 passes here but needs another target: UseOnSelf and UseSlotNow both refuse it for the
  // player.
  return targetKind == 6 || targetKind == 7 || targetKind == 14;
}
uint16_t BarSpCost(uint16_t id) {
  return FSkill ? FSkill->GetSpCost(id) : TFSkill::NoSpCost;
}
bool BarSpShort(uint16_t id) {
  return !Player || Player->Sp < BarSpCost(id);
}
uint8_t BarItemCategory(uint16_t id) {
  return FItem ? FItem->GetCategory(id) : 0;
}
// Items armed for a target click: by category or by their use kind.
bool BarTargetItem(uint16_t id) {
  // Without the item table both values are 0, which matches nothing in the list, so the item is
  // not armed.
  const uint8_t c = BarItemCategory(id), use = FItem ? FItem->GetUseKind(id) : 0;
  return c == 17 || c == 18 || c == 19 || c == 52 || use == 25 || use == 54 || use == 130;
}
bool BarPlayerKnows(uint16_t id) {
  if (!Player) return false;
  // A skill the player's list does not keep has to count as known here, because the search below
  // could not find it.
  if (id == BarCommonSkill || (FSkill && FSkill->IndexOf(id) > BarLastListedRecord)) return true;
  return Player->IndexOfSkill(id) != 0;
}
bool BarSomeGeneralKnows(uint16_t id) {
  if (!Player) return false;
  for (const auto& f : Player->Followers)
    if (f && f->Order >= 1 && f->IndexOfSkill(id) != 0) return true;
  return false;
}
bool BarShipKnows(uint16_t id) {
  if (!Player) return false;
  // Ship skills are numbered 1 to 4; element 0 is not looked at.
  for (size_t i = 1; i <= 4; ++i)
    if (Player->ShipSkills[i].SkillId == id) return true;
  return false;
}
int32_t BarPictureOf(const std::string& name) {
  return PictureNamed(name);
}
uint32_t BarRecordU32(const TItemRecord& r, size_t at) {
  // Low byte first: 44, 1, 0, 0 reads as 300. The bytes are widened before the shift so that a
  // high last byte cannot run into a sign bit.
  return uint32_t(r[at]) | uint32_t(r[at + 1]) << 8 | uint32_t(r[at + 2]) << 16 |
         uint32_t(r[at + 3]) << 24;
}
const char* BarAttributeName(uint16_t kind) {
  switch (kind) {
    case 25:
      return " HP";
    case 26:
      return " SP";
    case 207:
      return " HP สูงสุด";
    case 208:
      return " SP สูงสุด";
    case 210:
      return " โจมตี";
    case 211:
      return " ป้องกัน";
    case 212:
      return " ปัญญา";
    case 214:
      return " ว่องไว";
    default:
      return "";
  }
}
// The item's name and its first two attributes that differ from the bias of 100.
std::string BarItemHint(uint16_t id) {
  // The caller must have checked FItem, as SetItemSlot does. An item without a record gets its
  // bare name.
  std::string hint = FItem->GetName(id);
  const TItemRecord* r = FItem->Record(id);
  if (!r) return hint;
  constexpr size_t KindAt[2] = {32, 34}, ValueAt[2] = {38, 42};
  for (size_t a = 0; a < 2; ++a) {
    const uint16_t kind = uint16_t((*r)[KindAt[a]] | (*r)[KindAt[a] + 1] << 8);
    const uint32_t v = BarRecordU32(*r, ValueAt[a]);
    // A value of 0 or 100 means no change and prints nothing. 130 prints +30 and 85 prints -15;
    // choosing the side first keeps the unsigned subtraction from wrapping.
    if (v == 0 || v == 100) continue;
    hint += ' ';
    hint += cp874(BarAttributeName(kind));
    hint += v > 100 ? "+" + std::to_string(v - 100) : "-" + std::to_string(100 - v);
  }
  return hint;
}
TFightHum* BarCommandedFighter() {
  return FightField ? FightField->Fighter(FightField->CommandedFighter) : nullptr;
}
bool BarValidSlot(int32_t slot) {
  return slot >= 1 && slot <= TPx_HotKeyForm::SlotCount;
}
}  // namespace

THotKeyImage::THotKeyImage() {
  Name = "THotKeyImage";
  PixelHitTest = false;
}

// The frame picture and the Tag stay, so an emptied slot still shows its blank frame and keeps its
// number. Dropping the left-up handler makes a click on it do nothing until it is filled again.
void THotKeyImage::Empty() {
  PictureIndex = -1;
  SetHint({});
  ItemId = 0;
  SlotKind = 0;
  OnLeftUpTag = nullptr;
}

void THotKeyImage::Draw() {
  if (BarInLakeBattle()) return Tpx_SkillButton::Draw();
  // Folding the bar hides the pictures only outside a fight; during one they are drawn whatever
  // Collapsed says.
  if (!BarInFight() && Px_HotKeyForm && Px_HotKeyForm->Collapsed) return;
  // Item pictures hold the icon 4 pixels in and 3 down.
  if (SlotKind == 1)
    DrawButton(4, 3);
  else
    DrawButton(0, 0);
}

void THotKeyImage::LeftDown(TShiftState Shift, int32_t X, int32_t Y) {
  Tpx_SkillButton::LeftDown(Shift, X, Y);
}

void THotKeyImage::RightDown(TShiftState Shift, int32_t X, int32_t Y) {
  TPx_GrBasic::RightDown(Shift, X, Y);
}

// The status bar's mirror slots have another parent, so they are recognised by address: this slot
// lies between the first and the last element of that array.
void THotKeyImage::DblClick() {
  // The bar's slots and the status bar's fight mirror of them; the ship mirror has no double
  // click.
  const bool fightMirror = Px_MainStatus && this >= &Px_MainStatus->FightSlots.front() &&
                           this <= &Px_MainStatus->FightSlots.back();
  if (Px_HotKeyForm && (Parent == Px_HotKeyForm || fightMirror)) Px_HotKeyForm->UseSlotNow(*this);
}

// Answers true when the slot took the key, false when the slot is empty, blocked or out of stock.
bool THotKeyImage::UseByKey() {
  if (PictureIndex == -1 || !Player) return false;
  // The Tag cannot tell the two sets apart, since slot 3 and ship slot 3 both carry 3; the address
  // can. The mirror's disabled state is asked only for the bar's own slots.
  const bool ship = Px_HotKeyForm && this >= &Px_HotKeyForm->ShipSlots.front() &&
                    this <= &Px_HotKeyForm->ShipSlots.back();
  if (!ship && Px_MainStatus && Px_MainStatus->ShortcutMirrorDisabled(Tag)) {
    BarSay("ไม่สามารถใช้ skill นี้", BarLongMs);
    return false;
  }
  const uint16_t id = uint16_t(ItemId);
  if (SlotKind == 1) {
    // A slot can outlive its item, so the bag is asked again at each use.
    if (!BarBagHolds(id)) {
      BarSay("ไม่มีสิ่งของให้ใช้", BarLongMs);
      return false;
    }
    if (BarInFight()) {
      if (id == BarInstantVictoryId) {
        if (Tq_FightForm) Tq_FightForm->Show();
      } else if (FightField) {
        FightField->SelectItem(id);
        BarSetCursor(BarArmedCursor);
      }
      return true;
    }
    if (Px_HotKeyForm) Px_HotKeyForm->ArmSlot(Tag);
    return true;
  }
  if (SlotKind == 2) {
    // A fight field takes the skill whatever the map mode. Without one, map mode 2 fires the ship
    // slot of the same number and any other mode arms the bar's slot.
    if (FightField) {
      FightField->SelectSkill(id);
      return true;
    }
    if (!Px_HotKeyForm) return true;
    if (Player->MapMode == 2)
      Px_HotKeyForm->UseShipSlot(Tag);
    else
      Px_HotKeyForm->ArmSlot(Tag);
    return true;
  }
  return false;
}

TPx_HotKeyForm::TPx_HotKeyForm() {
  Name = "Px_HotKeyForm";
  SetupStrip(*this, "main_hotKey", 640, 550, 160, 15);
  SetHint("Short Cut Bar");
  Movable = false;
  EscCloses = false;
  ShowInModalMode = true;
  PixelHitTest = false;
  Visible = false;
  // Slots are indexed by their own number from 1, so element 0 is not set up here.
  for (int32_t i = 1; i <= SlotCount; ++i) {
    // Five to a row: slot 7 is in column 1 of row 1, at left 8 + 30 = 38 and top 29 + 41 = 70.
    const int32_t left = 8 + 30 * ((i - 1) % 5), top = 29 + 41 * ((i - 1) / 5);
    // The ship slots are kept but never take the mouse on the bar: the status bar shows them.
    for (THotKeyImage* slot : {&ShipSlots[size_t(i)], &Slots[size_t(i)]}) {
      SetupStrip(*slot, "", left, top, 24, 24);
      slot->ExtraPicture = BarPictureOf("btn_blank2");
      slot->Tag = i;
      slot->Kind = 5;
      slot->Visible = false;
    }
    // Only the bar's own slots get the drag and remove handlers and become children. The left-up
    // handler is missing on purpose: it comes with the content.
    THotKeyImage& slot = Slots[size_t(i)];
    slot.OnLeftDown = [this] { RegisterDrop(); };
    slot.OnRightUpTag = [this](int32_t n) { RemoveSlot(n); };
    AddChild(&slot);
  }
  SetupStrip(ToggleButton, "btn_016", 146, 4, 10, 10);
  ToggleButton.SetHint(cp874("ขยายลดหน้าต่าง"));
  ToggleButton.OnLeftUp = [this] { ToggleBar(); };
  AddChild(&ToggleButton);
}

void TPx_HotKeyForm::Show() {
  if (BarInLakeBattle()) return;
  TPx_FixedForm::Show();
}

void TPx_HotKeyForm::Layout() {
  // The bottom edge stays put, as 550 + 15 and 467 + 98 are both 565, so the bar unfolds upwards.
  // The toggle button's picture follows the state.
  const int32_t height = Collapsed ? 15 : 98;
  Top = Collapsed ? 550 : 467;
  Height = SrcHeight = height;
  ToggleButton.PictureIndex = BarPictureOf(Collapsed ? "btn_016" : "btn_015");
  for (int32_t i = 1; i <= SlotCount; ++i) {
    Slots[size_t(i)].Visible = !Collapsed;
    ShipSlots[size_t(i)].Visible = !Collapsed;
  }
}

void TPx_HotKeyForm::ToggleBar() {
  Collapsed = !Collapsed;
  Layout();
}

void TPx_HotKeyForm::SetSkillSlot(uint8_t n, uint16_t s, bool report) {
  if (!BarValidSlot(n) || !Player) return;
  // The first k slots belong to the ship's own skills. With k = 2 in a lake battle, slots 1 and 2
  // take only the ship's skill of that number, while slot 5 takes any ship skill that is known.
  // Outside a battle the rule turns round: a ship skill is accepted in slots 1 and 2 and refused
  // above.
  const int32_t k = std::clamp(Player->ShipSlotCount(), 1, 4);
  const bool shipId = IsShipSkillId(s);
  if (BarInLakeBattle()) {
    if (!shipId) return;
    if (n <= k && Player->ShipSkills[n].SkillId != s) return;
  } else if (shipId && n > k) {
    return;
  }
  // A skill known to a follower or to the ship is enough; the player need not have learnt it.
  if (!BarPlayerKnows(s) && !BarSomeGeneralKnows(s) && !BarShipKnows(s)) return;
  if (BarInLakeBattle() || shipId) {
    THotKeyImage& slot = ShipSlots[n];
    slot.SlotKind = 2;
    slot.ItemId = s;
    slot.PictureIndex = BarPictureOf(SkillIconName(s) + "s");
    const uint16_t arms = FBoatSkill ? FBoatSkill->GetAmmunition(s) : TFBoatSkill::NoAmmunition;
    slot.SetHint((FBoatSkill ? FBoatSkill->GetName(s) : std::string()) +
                 " Arms:" + std::to_string(arms));
    // Ship slots end here without a report, so the server's list holds only the bar's own slots.
    // The mirror must be refreshed because it is where these slots are seen.
    if (Px_MainStatus) Px_MainStatus->MirrorShortcutSlots();
    return;
  }
  THotKeyImage& slot = Slots[n];
  slot.SlotKind = 2;
  slot.ItemId = s;
  slot.PictureIndex = BarPictureOf(SkillIconName(s) + "s");
  const std::string name = ((FSkill ? FSkill->GetName(s) : std::string()) + " SP:");
  // The cut comes before the cost is added, so a long name cannot push the cost out of the hint.
  // It counts bytes.
  slot.SetHint(name.substr(0, BarHintNameLength) + std::to_string(BarSpCost(s)));
  slot.OnLeftUpTag = [this](int32_t i) { ArmSlot(i); };
  if (Px_MainStatus) Px_MainStatus->UpdateShortcutStates();
  if (report) ReportSlot(2, s, n);
}

void TPx_HotKeyForm::SetItemSlot(uint8_t n, uint16_t t, bool report) {
  // An item the bag does not hold is dropped without a word, so the bag has to be filled before
  // the server's slot list is loaded.
  if (!BarValidSlot(n) || BarInLakeBattle() || !FItem || !BarBagHolds(t)) return;
  const uint8_t category = BarItemCategory(t);
  // Categories 1 to 14 may not be placed on the bar.
  if (category >= 1 && category <= 14) return BarSay("สิ่งของนี้ไม่สามารถเก็บวาง", BarPlaceMs);
  THotKeyImage& slot = Slots[n];
  slot.SlotKind = 1;
  slot.ItemId = t;
  slot.PictureIndex = BarPictureOf(std::to_string(FItem->GetPictureNumber(t)));
  slot.SetHint(BarItemHint(t));
  slot.OnLeftUpTag = [this](int32_t i) { ArmSlot(i); };
  if (Px_MainStatus) Px_MainStatus->UpdateShortcutStates();
  if (report) ReportSlot(1, t, n);
}

void TPx_HotKeyForm::LoadFromServer(const std::string& data) {
  // Whole four-byte entries after the sub-code; a shorter tail is no entry.
  for (size_t at = 1; at + 4 <= data.size(); at += 4) {
    const uint8_t kind = uint8_t(data[at]), slot = uint8_t(data[at + 3]);
    const uint16_t id = uint16_t(uint8_t(data[at + 1]) | uint8_t(data[at + 2]) << 8);
    // The bytes 2, 38, 78, 3 put skill 78 * 256 + 38 = 20006 in slot 3. Other kinds are skipped.
    // Reporting is off, so the server is not told what it has just sent.
    if (kind == 1)
      SetItemSlot(slot, id, false);
    else if (kind == 2)
      SetSkillSlot(slot, id, false);
  }
}

void TPx_HotKeyForm::ClearSlots() {
  for (int32_t i = 1; i <= SlotCount; ++i) {
    THotKeyImage& slot = Slots[size_t(i)];
    slot.PictureIndex = -1;
    slot.Kind = 0;
    slot.ItemId = 0;
  }
}

// Call it after the bag has changed: while any of the item is left, nothing happens. The slot
// keeps its kind and id and loses only its picture, which is what UseByKey and UseSlotNow test
// before a use. The server is not told.
void TPx_HotKeyForm::BlankSlotsOf(uint16_t t) {
  if (BarBagHolds(t)) return;
  for (int32_t i = 1; i <= SlotCount; ++i) {
    THotKeyImage& slot = Slots[size_t(i)];
    if (slot.SlotKind == 1 && slot.ItemId == t) slot.PictureIndex = -1;
  }
}

void TPx_HotKeyForm::ReportSlot(uint8_t kind, uint16_t id, uint8_t slot) {
  // The same four bytes that LoadFromServer reads: kind, id low byte, id high byte, slot. They
  // wait in ReportText because Send takes no body, and are cleared once the call returns. Kind 0
  // with id 0 reports an emptied slot.
  ReportText = std::string{char(kind), char(id & 0xFF), char(id >> 8), char(slot)};
  if (FConnect) FConnect->Send(40, 1);
  ReportText.clear();
}

void TPx_HotKeyForm::SendUse() {
  if (FConnect) FConnect->Send(23, 20);
}

void TPx_HotKeyForm::ArmSlot(int32_t n) {
  if (!BarValidSlot(n) || !Player) return;
  if (BarOnNoAbilityMap()) return BarSayNotHere();
  THotKeyImage& slot = Slots[size_t(n)];
  const uint16_t id = uint16_t(slot.ItemId);
  if (slot.SlotKind == 1) {
    if (!BarTargetItem(id)) return;
    // UseSlotNow sets this flag on a double click. The release that follows clears it here and
    // stops, or the slot just used would be armed again.
    if (slot.DoubleClicked) {
      slot.DoubleClicked = false;
      return;
    }
    if (BarInFight()) return;
    BarSetMouse(BarArmedMouseMode);
    ArmedKind = 1;
    ArmedId = id;
    BarSetCursor(BarArmedCursor);
    return;
  }
  if (slot.SlotKind != 2) return;
  // Inspection is handled before the target and SP checks, so neither can refuse it in a fight.
  if (BarInFight() && id == BarInspectSkill) {
    if (FightManage) FightManage->InspectMode = 1;
    BarSetCursor(BarInspectCursor);
    return;
  }
  if (BarFightOnlySkill(id)) return BarSay("เทคนิคนี้ใช้ในระหว่างการต่อสู้เท่านั้น", BarShortMs);
  if (slot.DoubleClicked) {
    slot.DoubleClicked = false;
    return;
  }
  if (!BarUsableOutOfFight(BarSkillTarget(id)))
    return BarSay("เทคนิคนี้ใช้ในระหว่างการต่อสู้เท่านั้น", BarShortMs);
  if (BarSpShort(id)) return BarSay("SP ไม่พอ", BarShortMs);
  if (BarInFight()) return;
  // From here the UseOn methods act on ArmedKind and ArmedId, but only while the mouse stays in
  // this mode.
  BarSetMouse(BarArmedMouseMode);
  ArmedKind = 2;
  ArmedId = id;
  BarSetCursor(BarArmedCursor);
}

void TPx_HotKeyForm::UseOnSelf() {
  if (MouseMode != BarArmedMouseMode || !Player || BarInFight()) return;
  if (ArmedKind == 1) {
    const uint8_t bagSlot = ThingManage ? ThingManage->FindBagItem(ArmedId, false) : 0;
    // A slot number other than 0 can only have come from ThingManage, so it needs no second test.
    // Items used on the player go through the bag; skills go out by SendUse.
    if (bagSlot != 0) ThingManage->UseItem(bagSlot, 1, 0, 1);
    return;
  }
  if (ArmedKind != 2) return;
  if (BarSkillTarget(ArmedId) == 6) return BarSay("วิชานี้ไม่สามารถใช้ต่อตนเอง", BarShortMs);
  // Target kind 2 is the player and kind 4 a general, the only one with an index; a map character
  // brings its own kind.
  TargetId = Player->Id;
  TargetKind = 2;
  TargetIndex = 0;
  SendUse();
}

void TPx_HotKeyForm::UseOnGeneral(int32_t generalSlot) {
  if (MouseMode != BarArmedMouseMode || !Player) return;
  if (generalSlot < 1 || generalSlot > 4 || !Player->Followers[size_t(generalSlot)]) return;
  if (ArmedKind == 1 && FItem) {
    // Use kinds 25 and 54 are refused on a map where the city search with 3 finds something. The
    // armed state is kept, so the player can still choose another target.
    const uint8_t use = FItem->GetUseKind(ArmedId);
    if ((use == 25 || use == 54) && CityManage && CityManage->FindCity(Player->MapNo, 3) != 0)
      return BarSay("สิ่งของนี้ห้ามใช้ที่นี่", BarShortMs);
  }
  TargetId = Player->Followers[size_t(generalSlot)]->Id;
  TargetKind = 4;
  TargetIndex = uint8_t(generalSlot);
  SendUse();
}

void TPx_HotKeyForm::UseOnMapCharacter(int32_t place) {
  if (MouseMode != BarArmedMouseMode) return;
  // A place below 1 is treated as nobody. There is no upper test, so the caller must pass a place
  // inside Players.
  const TPlayers* other = place >= 1 ? Players[size_t(place)] : nullptr;
  if (!other) return;
  TargetId = other->Id;
  TargetKind = other->Kind;
  if (ArmedKind == 1 && BarItemCategory(ArmedId) == 16) return;
  TargetIndex = 0;
  SendUse();
}

void TPx_HotKeyForm::UseSlotNow(THotKeyImage& slot) {
  if (BarOnNoAbilityMap()) return BarSayNotHere();
  // The first click of the pair may have armed the slot, so the mouse mode and cursor are put back
  // first. The flag is raised before the early returns below, so the following release is
  // swallowed even when nothing is used.
  BarSetMouse(0);
  BarSetCursor(0);
  slot.DoubleClicked = true;
  if (slot.PictureIndex == -1 || !slot.Visible || slot.Disabled || !Player) return;
  const uint16_t id = uint16_t(slot.ItemId);
  if (slot.SlotKind == 1) {
    // The category is compared bitwise negated, so only 236..238 are refused here.
    const uint8_t negated = uint8_t(~BarItemCategory(id));
    if (negated >= 17 && negated <= 19) return BarSay("ประเภทนี้ใช้กับตัวเองไม่ได้", BarLongMs);
    if (id == BarInstantVictoryId || !BarBagHolds(id)) return;
    if (!BarInFight()) {
      ThingManage->UseItem(ThingManage->FindBagItem(id, false), 1, 0, 0);
      return;
    }
    // The commanded fighter is clicked as the target, so the item must be selected first. With no
    // such fighter nothing is selected; a fighter found proves that FightField exists.
    if (TFightHum* c = BarCommandedFighter()) {
      FightField->SelectItem(id);
      c->Click();
    }
    return;
  }
  if (slot.SlotKind != 2) return;
  if (FightField) {
    // In a fight only target kind 4 may be turned on the commanded fighter.
    if (BarSkillTarget(id) != 4) return BarSay("ใช้ skill กับตัวเองไม่ได้", BarLongMs);
    FightField->SelectSkill(id);
    if (TFightHum* c = BarCommandedFighter()) c->Click();
  } else {
    const uint8_t target = BarSkillTarget(id);
    if (!BarUsableOutOfFight(target)) return BarSay("เทคนิคนี้ใช้ในระหว่างการต่อสู้เท่านั้น", BarShortMs);
    if (BarSpShort(id)) return BarSay("SP ไม่พอ", BarShortMs);
    if (target == 6) return BarSay("วิชานี้ไม่สามารถใช้ต่อตนเอง", BarShortMs);
    TargetId = Player->Id;
    TargetKind = 2;
    TargetIndex = 0;
    SendUse();
  }
  // Named by class on purpose: a plain DblClick would enter THotKeyImage::DblClick, which calls
  // this method again without end.
  slot.TPx_GrBasic::DblClick();
}

bool TPx_HotKeyForm::HandleHotKey(uint16_t key, TShiftState shift) {
  // F1 to F5 give slots 1 to 5 and Alt with 1 to 5 gives 6 to 10, so Alt+3 is 8. Zero means the
  // key is not the bar's, and false is returned.
  int32_t n = 0;
  if (key >= vkF1 && key <= vkF5)
    n = key - vkF1 + 1;
  else if ((shift & ssAlt) && key >= '1' && key <= '5')
    n = key - '1' + 6;
  if (n == 0 || !Player) return false;
  if (Player->MapMode == 2) return ShipSlots[size_t(n)].UseByKey();
  THotKeyImage& slot = Slots[size_t(n)];
  // Without a commanded fighter only the inspection works, which needs none.
  if (BarInFight() && !BarCommandedFighter() &&
      !(slot.SlotKind == 2 && slot.ItemId == BarInspectSkill)) {
    BarSay("ยังไม่สามารถออกกระบวนท่า", BarLongMs);
    return false;
  }
  return slot.UseByKey();
}

void TPx_HotKeyForm::UseShipSlot(int32_t n) {
  if (!BarValidSlot(n) || !Player) return;
  if (BarOnNoAbilityMap()) return BarSayNotHere();
  THotKeyImage& slot = ShipSlots[size_t(n)];
  if (slot.SlotKind != 2) return;
  if (slot.DoubleClicked) {
    slot.DoubleClicked = false;
    return;
  }
  const uint16_t id = uint16_t(slot.ItemId);
  const TPlayer& p = *Player;
  const uint16_t arms = FBoatSkill ? FBoatSkill->GetAmmunition(id) : TFBoatSkill::NoAmmunition;
  if (arms > p.ArmsNow) return BarSay("ดินปืนไม่พอ", BarShortMs);
  // A missing WaterManage is refused like a skill that is not ready, which lets the lines below
  // use it unchecked.
  if (!WaterManage || !WaterManage->BoatSkillReady(id))
    return BarSay("ต้องใช้เวลาจัดเตรียมดินปืน", BarShortMs);
  // Kind 0 is no target and kind 1 the player. The text for allies is worded as a question, but it
  // refuses the shot like the others. Kind 3 is decided by TargetIsAllied, and other kinds pass.
  switch (p.WaterTargetKind) {
    case 0:
      return BarSay("ยังไม่ได้เลือกเป้าหมายหรือเป้าหมายสูญสาย", BarShortMs);
    case 1:
      return BarSay("ล้อเล่น? จะโจมตีตัวเองได้ยังไง?", BarShortMs);
    case 2:
      return BarSay("นั่นเป็นทหารสหาย ท่านยืนยันจะโจมตีเขาหรือไม่?", BarShortMs);
    case 3:
      if (WaterManage->TargetIsAllied())
        return BarSay("นั่นเป็นทหารสหาย ท่านยืนยันจะโจมตีเขาหรือไม่?", BarShortMs);
      break;
    default:
      break;
  }
  if (!WaterManage->BoatSkillInRange(id)) return BarSay("ระยะไกลเกินไป", BarShortMs);
  if (p.ShipUnderRepair()) return BarSay("ทหารน้ำกำลังซ่อมบำรุงเรือ ยังไม่ว่างออกโจมตี", BarShortMs);
  WaterManage->UseBoatSkill(id);
}

void TPx_HotKeyForm::RemoveSlot(int32_t n) {
  if (!BarValidSlot(n)) return;
  if (BarOnNoAbilityMap()) return BarSayNotHere();
  // A folded bar outside a fight does not show its slots, so a right click there must not empty
  // one.
  if (!BarInFight() && Collapsed) return;
  Slots[size_t(n)].Empty();
  ReportSlot(0, 0, uint8_t(n));
}

void TPx_HotKeyForm::RemoveShipSlot(int32_t n) {
  if (!BarValidSlot(n) || !Player) return;
  if (BarOnNoAbilityMap()) return BarSayNotHere();
  THotKeyImage& slot = ShipSlots[size_t(n)];
  const int32_t c = Player->ShipSlotCount();
  // The ship's own skill stays in its slot. Above the ship's slot count, or when the slot holds
  // something else, it may be emptied; the server is not told.
  if (n <= c && Player->ShipSkills[size_t(n)].SkillId == slot.ItemId)
    return BarSay("ทักษะเรือรบไม่สามารถลบทิ้ง", BarShortMs);
  slot.Empty();
  if (Px_MainStatus) Px_MainStatus->MirrorShortcutSlots();
}

void TPx_HotKeyForm::RegisterDrop() {
  if (!Px_DragItem) return;
  // Set again at each press, because the drag item is shared and its handler may belong to another
  // window.
  Px_DragItem->OnDrop = [this](TPx_DragItem* item, TPx_GrBasic* target) {
    DropOnSlot(item, target);
  };
  Px_DragItem->ExtraMode = 2;
}

void TPx_HotKeyForm::DropOnSlot(TPx_DragItem* item, TPx_GrBasic* target) {
  auto* source = dynamic_cast<THotKeyImage*>(item->Source);
  // Only a visible drag that began on one of the bar's own slots is handled.
  if (!item->Visible || !source || source->Parent != this) return;
  auto* onto = dynamic_cast<THotKeyImage*>(target);
  if (onto == source) {
    // A plain click drops the slot on itself: it gets its values back and is reported twice.
    source->PictureIndex = item->PictureIndex;
    source->SetHint(item->Hint);
    source->ItemId = item->ItemId;
    for (int32_t twice = 0; twice < 2; ++twice)
      ReportSlot(source->SlotKind, uint16_t(source->ItemId), uint8_t(source->Tag));
  } else if (onto && onto->Parent == this) {
    // The target's values are saved first because the next lines overwrite them. The kind is taken
    // from the source slot, while picture, hint and id come from the drag item.
    const int32_t picture = onto->PictureIndex;
    const std::string hint = onto->Hint;
    const uint32_t id = onto->ItemId;
    const uint8_t kind = onto->SlotKind;
    onto->PictureIndex = item->PictureIndex;
    onto->SetHint(item->Hint);
    onto->ItemId = item->ItemId;
    onto->SlotKind = source->SlotKind;
    source->PictureIndex = picture;
    source->SetHint(hint);
    source->ItemId = id;
    source->SlotKind = kind;
    // A slot that was empty has no click handler, so the filled ones get it after the swap. An
    // emptied source may keep its handler: ArmSlot ignores kind 0.
    for (THotKeyImage* s : {source, onto})
      if (s->SlotKind != 0) s->OnLeftUpTag = [this](int32_t i) { ArmSlot(i); };
    ReportSlot(source->SlotKind, uint16_t(source->ItemId), uint8_t(source->Tag));
    ReportSlot(onto->SlotKind, uint16_t(onto->ItemId), uint8_t(onto->Tag));
    if (Px_MainStatus) Px_MainStatus->UpdateShortcutStates();
  } else if (!target) {
    // Dropped on no control at all, the entry leaves the bar. Dropped on some other control, it
    // goes back to its slot below, unreported.
    source->Empty();
    ReportSlot(0, 0, uint8_t(source->Tag));
    if (Px_MainStatus) Px_MainStatus->UpdateShortcutStates();
  } else {
    source->PictureIndex = item->PictureIndex;
    source->SetHint(item->Hint);
    source->ItemId = item->ItemId;
  }
  // Comes last, after the final read of the drag item's values.
  item->ClearSource();
}
