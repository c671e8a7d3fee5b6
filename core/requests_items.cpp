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
#include "items/child_skill_del_form.h"
#include "items/equip_manage.h"
#include "items/thing_manage.h"

namespace {
std::optional<std::string> ThrowItem(uint8_t) {
  if (!ThingManage) return std::nullopt;
  return MessageHead(23, 3) + char(ThingManage->ThrowSlot) + char(ThingManage->ThrowCount);
}

std::optional<std::string> MoveItems(uint8_t) {
  if (!ThingManage) return std::nullopt;
  return MessageHead(23, 10) + char(ThingManage->MoveSource) + char(ThingManage->MoveCount) +
         char(ThingManage->MoveTarget);
}

// Using a bag item: the item request's slot, count and wearer, and its fourth byte as it stands.
std::optional<std::string> UseBagItem(uint8_t) {
  if (!ThingManage) return std::nullopt;
  const TThingManage& t = *ThingManage;
  return MessageHead(23, 15) + char(t.UseSlot) + char(t.UseCount) + char(t.UseWearer) +
         char(t.UseFlag);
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
    TRequestRow{23, 3, ThrowItem},
    TRequestRow{23, 10, MoveItems},
    TRequestRow{23, 13, ThrowWorn},
    TRequestRow{23, 15, UseBagItem},
    TRequestRow{23, 19, ThrowGeneralsWorn},
    TRequestRow{23, 31, BarePair<23>},  // the stall is given up
    TRequestRow{23, 45, BarePair<23>},  // the magic bean has ended
    TRequestRow{23, 48, BarePair<23>},  // the automatic walk has ended
    TRequestRow{23, 53, BarePair<23>},  // the player stopped grilling or an activity
    TRequestRow{23, 57, FloatingItem},
    TRequestRow{69, 2, ChildSkillsForItem},
};
}  // namespace

TRequestRows ItemRequests() {
  return ItemRows;
}
