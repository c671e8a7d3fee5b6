// The fight, watch and join actions of a click on an NPC or an object
// character, by mouse mode.
#include <cstdlib>

#include "core/frame_globals.h"
#include "fight/fight_manage.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/foreign_npc.h"
#include "world/characters/gar_npc.h"
#include "world/characters/hum_manage.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
constexpr int32_t NearReach = 100;
constexpr uint32_t NpcTooFarMs = 1500;

// Screen position plus view offset gives the map position to compare with the player's. The reach
// is a square, not a circle: 100 off on both axes is near, 101 on one axis is not. Player must be
// set, which ClickNpcActions checks first.
bool Near(const THuman& h) {
  const int32_t x = h.ScreenX + (Map ? Map->ViewX : 0);
  const int32_t y = h.ScreenY + (Map ? Map->ViewY : 0);
  return std::abs(x - Player->X) <= NearReach && std::abs(y - Player->Y) <= NearReach;
}

// The request when the character is near, else the distance text.
void WhenNear(const THuman& h, void (TFightManage::*request)(int32_t), int32_t index) {
  if (Near(h))
    (FightManage->*request)(index);
  else if (Px_MsgPanel)
    Px_MsgPanel->ShowMessage(cp874("ระยะห่างไกลเกินไป"), NpcTooFarMs);
}
}  // namespace

// Mode 1 asks for a fight and needs an idle NPC; modes 3 and 4 watch or join and need a fight
// under way. Watching works from any distance, while the others go through WhenNear. Object
// characters can be watched and joined, but have no fight request here.
void THuman::ClickNpcActions() {
  if (!Player || !HumManage || !FightManage) return;
  const int32_t index = HumManage->HoverIndex;
  const uint8_t kind = HumManage->ClickKind;
  // A negative index is raised to 0 before the conversion to size_t, where it would turn into a
  // huge subscript.
  const THuman* target = kind == PickNpc
                             ? static_cast<THuman*>(NpcHumans[size_t(std::max(index, 0))])
                         : kind == PickObject ? ObjectHumans[size_t(std::max(index, 0))]
                                              : nullptr;
  if (!target) return;
  const bool fighting = target->FightState != 0;
  if (kind == PickNpc) {
    if (MouseMode == 1 && !fighting) WhenNear(*target, &TFightManage::RequestFightNpc, index);
    if (MouseMode == 3 && fighting) FightManage->RequestWatchNpcFight(index);
    if (MouseMode == 4 && fighting) WhenNear(*target, &TFightManage::RequestJoinNpcFight, index);
  } else {
    if (MouseMode == 3 && fighting) FightManage->RequestWatchObjectFight(index);
    if (MouseMode == 4 && fighting) WhenNear(*target, &TFightManage::RequestJoinObjectFight, index);
  }
}
