// The local player's target in the water war, chosen by a click and
// checked every frame.
#include "core/time_helpers.h"
#include "games/water_manage.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

// A ClickIndex of 0 means nothing was picked, so the earlier target stays.
void THuman::SetWaterTarget() {
  if (HumManage && HumManage->ClickIndex != 0) SetWaterTargetSelf();
}

// Writes to Player whichever character it is called on, and does nothing unless the map mode is 2.
void THuman::SetWaterTargetSelf() {
  if (!Player || !HumManage || Player->MapMode != 2) return;
  Player->WaterTargetIndex = HumManage->ClickIndex;
  Player->WaterTargetKind = HumManage->ClickKind;
  if (WaterManage) WaterManage->SetPlayerMark();
}

void THuman::CheckTarget() {
  if (!Player || Player->MapMode != 2) {
    WaterTargetKind = 0;
    WaterTargetIndex = 0;
    WaterTargetValues.fill(0);
    return;
  }
  // A player target is gone once its Players slot is empty, an event NPC while its vanish time
  // still runs. Then only kind and index are cleared; WaterTargetValues stays.
  bool gone = false;
  if (WaterTargetKind == PickPlayer) {
    gone = WaterTargetIndex <= 0 || !Players[size_t(WaterTargetIndex)];
  } else if (WaterTargetKind == PickEventNpc) {
    const TMapNpc* npc = MapNpcAt(WaterTargetIndex);
    gone = !npc || !TimePassed(npc->VanishDuration, npc->VanishStart);
  }
  if (gone) {
    WaterTargetKind = 0;
    WaterTargetIndex = 0;
  }
}
