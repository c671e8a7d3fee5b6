// The items' requests: bag items thrown away, moved and used, worn items thrown
// away, the ends of the automatic walk, the stall, grilling or an activity
// and the magic bean, the floating item the ship touched, and the second
// generation's skills given up for an item.
#include <array>
#include <optional>
#include <string>

#include "core/protocol.h"
#include "core/request_table.h"
#include "games/water_manage.h"
#include "games/water_war_inn_form.h"
#include "hud/hot_key_form.h"
#include "items/attr_regress_form.h"
#include "items/bi_img_list.h"
#include "items/buy_vender_menu.h"
#include "items/child_skill_del_form.h"
#include "items/equip_form2.h"
#include "items/equip_manage.h"
#include "items/gd_thing_manage.h"
#include "items/gold_form.h"
#include "items/leave_word_form.h"
#include "items/mission_form.h"
#include "items/skill_regress_form.h"
#include "items/thing_manage.h"
#include "items/throw_moeny_menu.h"
#include "items/vender_manage.h"
#include "items/vender_menu.h"
#include "ui/editor.h"

namespace {
// Picking up the item of a ground entry.
std::optional<std::string> PickUp(uint8_t) {
  if (!GdThingManage) return std::nullopt;
  return MessageHead(23, 2) + char(GdThingManage->PickIndex) + char(0);
}

std::optional<std::string> ThrowItem(uint8_t) {
  if (!ThingManage) return std::nullopt;
  return MessageHead(23, 3) + char(ThingManage->ThrowSlot) + char(ThingManage->ThrowCount);
}

std::optional<std::string> MoveItems(uint8_t) {
  if (!ThingManage) return std::nullopt;
  return MessageHead(23, 10) + char(ThingManage->MoveSource) + char(ThingManage->MoveCount) +
         char(ThingManage->MoveTarget);
}

// The marked cells of a pack move, one byte per cell index.
std::optional<std::string> PackMove(uint8_t subCode) {
  if (!Px_EquipForm2) return std::nullopt;
  return MessageHead(23, subCode) + Px_EquipForm2->MarkedCells;
}

// Using pieces of a bag stack on the player or a general: slot, count, the wearer's follower
// slot (0 the player), then the flag. The wearer goes before the flag, in the order the use rules
// fill them and the server reads them; the two are not to be swapped.
std::optional<std::string> UseItem(uint8_t) {
  if (!ThingManage) return std::nullopt;
  return MessageHead(23, 15) + char(ThingManage->UseSlot) + char(ThingManage->UseCount) +
         char(ThingManage->UseWearer) + char(ThingManage->UseFlag);
}

// The three material cells of the compound panel, slot and count each.
// The armed shortcut slot used on its target.
std::optional<std::string> ShortcutUse(uint8_t) {
  if (!Px_HotKeyForm) return std::nullopt;
  const TPx_HotKeyForm& h = *Px_HotKeyForm;
  return MessageHead(23, 20) + char(h.ArmedKind) + TFConnect::WordToStr2(h.ArmedId) +
         char(h.TargetKind) + char(h.TargetIndex) + TFConnect::LongToStr4(uint32_t(h.TargetId));
}

std::optional<std::string> Compound(uint8_t) {
  if (!ThingManage) return std::nullopt;
  std::string body = MessageHead(23, 14);
  for (size_t k = 0; k < 3; ++k)
    body += std::string{char(ThingManage->CompoundSlots[k]), char(ThingManage->CompoundCounts[k])};
  return body;
}

// Wearing and taking off: the player's, or a general's.
std::optional<std::string> Wear(uint8_t) {
  if (!EquipManage) return std::nullopt;
  return MessageHead(23, 11) + char(EquipManage->BagSlot);
}

std::optional<std::string> TakeOff(uint8_t) {
  if (!EquipManage) return std::nullopt;
  return MessageHead(23, 12) + char(EquipManage->EquipSlot) + char(EquipManage->BagSlot);
}

std::optional<std::string> GeneralWears(uint8_t) {
  if (!EquipManage) return std::nullopt;
  return MessageHead(23, 17) + char(EquipManage->GeneralSlot) + char(EquipManage->BagSlot);
}

std::optional<std::string> GeneralTakesOff(uint8_t) {
  if (!EquipManage) return std::nullopt;
  return MessageHead(23, 18) + char(EquipManage->GeneralSlot) + char(EquipManage->EquipSlot) +
         char(EquipManage->BagSlot);
}

// Throwing a worn item away: the player's, or a general's.
std::optional<std::string> ThrowWorn(uint8_t) {
  if (!EquipManage) return std::nullopt;
  return MessageHead(23, 13) + char(EquipManage->EquipSlot);
}

std::optional<std::string> ThrowGeneralsWorn(uint8_t) {
  if (!EquipManage) return std::nullopt;
  return MessageHead(23, 19) + char(EquipManage->GeneralSlot) + char(EquipManage->EquipSlot);
}

// Money thrown on the ground: the amount dialog's number.
std::optional<std::string> ThrowMoney(uint8_t) {
  if (!Hx_ThrowMoenyMenu) return std::nullopt;
  return MessageHead(23, 16) + TFConnect::LongToStr4(Hx_ThrowMoenyMenu->Amount);
}

// The stalls: the own stall opened with its name, style and entries, another player's goods
// asked for, and a purchase from them.
std::optional<std::string> OpenOwnStall(uint8_t) {
  if (!Hx_VenderMenu) return std::nullopt;
  const THx_VenderMenu& v = *Hx_VenderMenu;
  return MessageHead(23, 30) + char(v.ShopName().size()) + v.ShopName() + char(v.Style) + v.Entries;
}

std::optional<std::string> ViewStall(uint8_t) {
  if (!VenderManage) return std::nullopt;
  return MessageHead(23, 32) + TFConnect::LongToStr4(VenderManage->ViewOwnerId);
}

std::optional<std::string> BuyFromStall(uint8_t) {
  if (!Hx_BuyVenderMenu) return std::nullopt;
  const THx_BuyVenderMenu& b = *Hx_BuyVenderMenu;
  const uint8_t slot = b.Selected < b.Records.size() ? b.Records[b.Selected].Slot : 0;
  return MessageHead(23, 33) + TFConnect::LongToStr4(b.SellerId) + char(slot) + char(b.BuyCount);
}

// The floating item the ship's hull touched.
std::optional<std::string> FloatingItem(uint8_t) {
  if (!WaterManage) return std::nullopt;
  return MessageHead(23, 57) + char(WaterManage->PickupIndex);
}

// The dock fits the fighting ship from a water-war bank slot (23/58) or takes fitting 1..4 off
// it (23/59).
std::optional<std::string> DockFitting(uint8_t subCode) {
  if (!WaterWarInnForm) return std::nullopt;
  return MessageHead(23, subCode) + char(WaterWarInnForm->FittingSlot);
}

// The second-generation warrior loses the skills of a group for the item of a bag slot.
std::optional<std::string> ChildSkillsForItem(uint8_t) {
  if (!Tq_ChildSkillDelForm) return std::nullopt;
  return MessageHead(69, 2) + char(Tq_ChildSkillDelForm->SkillGroup) +
         char(Tq_ChildSkillDelForm->ItemSlot);
}

// The notice board, the give-back windows and the staff windows.
// A mark added or deleted by the staff window: its number and value.
std::optional<std::string> StaffMark(uint8_t subCode) {
  if (!MissionForm) return std::nullopt;
  return MessageHead(24, subCode) + TFConnect::WordToStr2(MissionForm->MarkNumber) +
         char(MissionForm->MarkValue);
}

// Money added or taken away by the staff window.
std::optional<std::string> StaffMoney(uint8_t subCode) {
  if (!GoldForm) return std::nullopt;
  return MessageHead(26, subCode) + TFConnect::LongToStr4(uint32_t(GoldForm->Amount));
}

// A message left on the board: the editor's whole text, no length and no end mark.
std::optional<std::string> LeaveWord(uint8_t) {
  if (!Qe_LeaveWordForm) return std::nullopt;
  return MessageHead(36, 1) + Qe_LeaveWordForm->MessageEditor->Text;
}

// The chosen own message is deleted; the server counts the rows from 1.
std::optional<std::string> ClearLeaveWord(uint8_t) {
  if (!Qe_LeaveWordForm) return std::nullopt;
  return MessageHead(36, 2) +
         TFConnect::WordToStr2(uint16_t(Qe_LeaveWordForm->WordList->SelectedIndex + 1));
}

// One level of a learned skill given back for the item of a bag slot.
std::optional<std::string> SkillRegress(uint8_t) {
  if (!Qe_SkillRegressForm) return std::nullopt;
  return MessageHead(42, 1) + TFConnect::WordToStr2(Qe_SkillRegressForm->ChosenValue) +
         char(Qe_SkillRegressForm->ItemSlot);
}

// Points of one attribute given back; the attribute's number fits its byte.
std::optional<std::string> AttrRegress(uint8_t) {
  if (!Qe_AttrRegressForm) return std::nullopt;
  return MessageHead(42, 2) + char(Qe_AttrRegressForm->ChosenValue & 0xFF) +
         char(Qe_AttrRegressForm->ItemSlot);
}

// One skill of the second-generation warrior deleted, with its entry in the warrior's skills.
std::optional<std::string> ChildSkillForItem(uint8_t) {
  if (!Tq_ChildSkillDelForm) return std::nullopt;
  return MessageHead(69, 1) + TFConnect::WordToStr2(Tq_ChildSkillDelForm->ChosenValue) +
         char(Tq_ChildSkillDelForm->SkillSlot) + char(Tq_ChildSkillDelForm->ItemSlot);
}

constexpr std::array ItemRows{
    TRequestRow{23, 2, PickUp},
    TRequestRow{23, 3, ThrowItem},
    TRequestRow{23, 10, MoveItems},
    TRequestRow{23, 11, Wear},
    TRequestRow{23, 12, TakeOff},
    TRequestRow{23, 13, ThrowWorn},
    TRequestRow{23, 14, Compound},
    TRequestRow{23, 15, UseItem},  // slot, count, wearer, flag: the wearer before the flag
    TRequestRow{23, 16, ThrowMoney},
    TRequestRow{23, 17, GeneralWears},
    TRequestRow{23, 18, GeneralTakesOff},
    TRequestRow{23, 19, ThrowGeneralsWorn},
    TRequestRow{23, 20, ShortcutUse},
    TRequestRow{23, 30, OpenOwnStall},
    TRequestRow{23, 31, BarePair<23>},  // the stall is given up
    TRequestRow{23, 32, ViewStall},
    TRequestRow{23, 33, BuyFromStall},
    // The pack pages' moves of the marked cells.
    TRequestRow{23, 36, PackMove},
    TRequestRow{23, 37, PackMove},
    TRequestRow{23, 45, BarePair<23>},  // the magic bean has ended
    TRequestRow{23, 48, BarePair<23>},  // the automatic walk has ended
    TRequestRow{23, 51, PackMove},
    TRequestRow{23, 52, PackMove},
    TRequestRow{23, 53, BarePair<23>},  // the player stopped grilling or an activity
    TRequestRow{23, 57, FloatingItem},
    TRequestRow{23, 58, DockFitting},
    TRequestRow{23, 59, DockFitting},
    // The notice board, the give-back windows and the staff windows.
    TRequestRow{24, 1, StaffMark},
    TRequestRow{24, 2, StaffMark},
    TRequestRow{26, 1, StaffMoney},
    TRequestRow{26, 2, StaffMoney},
    TRequestRow{36, 1, LeaveWord},
    TRequestRow{36, 2, ClearLeaveWord},
    TRequestRow{42, 1, SkillRegress},
    TRequestRow{42, 2, AttrRegress},
    TRequestRow{69, 1, ChildSkillForItem},
    TRequestRow{69, 2, ChildSkillsForItem},
};
}  // namespace

TRequestRows ItemRequests() {
  return ItemRows;
}
