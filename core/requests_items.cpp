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
#include "hud/hot_key_form.h"
#include "items/child_skill_del_form.h"
#include "items/equip_form2.h"
#include "items/equip_manage.h"
#include "items/gd_thing_manage.h"
#include "items/thing_manage.h"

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

// Using pieces of a bag stack on the player or a general.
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

// The floating item the ship's hull touched.
std::optional<std::string> FloatingItem(uint8_t) {
  if (!WaterManage) return std::nullopt;
  return MessageHead(23, 57) + char(WaterManage->PickupIndex);
}

// The second-generation warrior loses the skills of a group for the item of a bag slot.
std::optional<std::string> ChildSkillsForItem(uint8_t) {
  if (!Tq_ChildSkillDelForm) return std::nullopt;
  return MessageHead(69, 2) + char(Tq_ChildSkillDelForm->SkillGroup) +
         char(Tq_ChildSkillDelForm->BagSlot);
}

constexpr std::array ItemRows{
    TRequestRow{23, 2, PickUp},
    TRequestRow{23, 3, ThrowItem},
    TRequestRow{23, 10, MoveItems},
    TRequestRow{23, 11, Wear},
    TRequestRow{23, 12, TakeOff},
    TRequestRow{23, 13, ThrowWorn},
    TRequestRow{23, 14, Compound},
    TRequestRow{23, 15, UseItem},
    TRequestRow{23, 17, GeneralWears},
    TRequestRow{23, 18, GeneralTakesOff},
    TRequestRow{23, 19, ThrowGeneralsWorn},
    TRequestRow{23, 20, ShortcutUse},
    TRequestRow{23, 31, BarePair<23>},  // the stall is given up
    // The pack pages' moves of the marked cells.
    TRequestRow{23, 36, PackMove},
    TRequestRow{23, 37, PackMove},
    TRequestRow{23, 45, BarePair<23>},  // the magic bean has ended
    TRequestRow{23, 48, BarePair<23>},  // the automatic walk has ended
    TRequestRow{23, 51, PackMove},
    TRequestRow{23, 52, PackMove},
    TRequestRow{23, 53, BarePair<23>},  // the player stopped grilling or an activity
    TRequestRow{23, 57, FloatingItem},
    TRequestRow{69, 2, ChildSkillsForItem},
};
}  // namespace

TRequestRows ItemRequests() {
  return ItemRows;
}
