/*
 * Runs the fixed light of two maps, a one-shot light at an NPC and the lights over players.
 * AddPlayerLight starts the last two from a message, and Update then moves the stages on and frees
 * what has ended. The frames of the player lights advance in DrawFront, not in Update, so both
 * must run each frame or the stages stand still.
 */
#include "world/sky/sky_fight.h"

#include "core/body_reader.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"
#include "world/sky/hold_map_light.h"

TTq_SkyFight* SkyFight = nullptr;

namespace {

void StartFirstLight(TLight& light, const THuman& p) {
  light.Start(10361, 50, 1, 14, 14, 2, p.ScreenX, p.ScreenY, 30, false, 10, 0, 0, 0.36, 1);
}

}  // namespace

THuman* TTq_PlayerLight::FindPlayer(int32_t Id) {
  return OwnOrOnMap(Id);
}

void TTq_PlayerLight::Step() {
  // The player is looked up anew on each call, so no pointer outlives the character. While none is
  // found the stage waits and the entry is kept.
  const THuman* p = FindPlayer(PlayerId);
  if (!p) return;
  switch (Stage) {
    case 1:
      StartFirstLight(LightA, *p);
      Stage = 2;
      break;
    case 2:
      // LightB joins when LightA reaches frame index 9, while LightA is still playing.
      if (LightA.FrameIndex != 9) break;
      LightB.Start(10699, 130, 1, 7, 7, 2, p->ScreenX, p->ScreenY, 30, false, 100, 0, 0, 0.36, 1);
      Stage = 3;
      break;
    case 3:
      // LightA plays twice: its first end restarts it here, and its second end sets Done, without
      // asking whether LightB has ended.
      if (LightA.Active != 0) break;
      StartFirstLight(LightA, *p);
      Stage = 4;
      break;
    case 4:
      if (LightA.Active != 0) break;
      Done = true;
      Stage = 5;
      break;
    default:
      break;
  }
}

// Defined here, like the destructor, because the header only declares TTq_HoldMapLight and
// unique_ptr needs the full type to delete it.
TTq_SkyFight::TTq_SkyFight() = default;

TTq_SkyFight::~TTq_SkyFight() {
  Clear();
}

void TTq_SkyFight::Update() {
  UpdateHoldLight();
  UpdateSecondLight();
  UpdatePlayerLights();
}

void TTq_SkyFight::UpdateHoldLight() {
  const uint16_t map = Player ? Player->MapNo : 0;
  if (map == 49901 || map == 49910) {
    const bool first = map == 49901;
    const int32_t number = first ? 10681 : 10680;
    if (!HoldLight) HoldLight = std::make_unique<TTq_HoldMapLight>();
    // Starts the light only when its picture is not the running one; starting it every frame would
    // hold it at its first frame. Going from map 49901 to 49910 changes 10681 to 10680 and so
    // restarts it.
    if (HoldLight->Active != number)
      HoldLight->StartHeldNumber(number, 220, 1, 6, 6, 1, first ? 530 : 538, first ? 366 : 309, 20,
                                 true, 0, 0, 0, 0.36, 1);
  } else {
    HoldLight.reset();
  }
  if (HoldLight) HoldLight->FollowView();
}

void TTq_SkyFight::UpdateSecondLight() {
  if (!SecondLight) return;
  SecondLight->FollowView();
  // FollowView also updates the light, so one that ends in this frame is freed before DrawFront.
  if (SecondLight->Active == 0) SecondLight.reset();
}

void TTq_SkyFight::UpdatePlayerLights() {
  for (auto& light : PlayerLights) {
    if (!light) continue;
    light->Step();
    if (light->Done) light.reset();
  }
  // At most one empty slot is taken off the end per call; empty slots in the middle stay for
  // AddPlayerLight to reuse. PlayerLightCount equals the number of slots, empty ones included.
  if (!PlayerLights.empty() && !PlayerLights.back()) {
    PlayerLights.pop_back();
    --PlayerLightCount;
  }
}

void TTq_SkyFight::DrawBack() {
  if (HoldLight) HoldLight->Draw(true);
}

void TTq_SkyFight::DrawFront() {
  if (SecondLight) SecondLight->Draw(true);
  for (auto& light : PlayerLights) {
    if (!light) continue;
    light->LightA.Update();
    light->LightA.Draw(true);
    light->LightB.Update();
    light->LightB.Draw(true);
  }
}

void TTq_SkyFight::AddPlayerLight(const std::string& Body) {
  const int32_t id = TBodyReader::Message(Body, 1).I32();
  size_t slot = 0;
  while (slot < PlayerLights.size() && PlayerLights[slot]) ++slot;
  if (slot == PlayerLights.size()) {
    PlayerLights.emplace_back();
    ++PlayerLightCount;
  }
  // Taken only after emplace_back, which may move the slots and would leave an earlier reference
  // dangling.
  auto& light = PlayerLights[slot];
  light = std::make_unique<TTq_PlayerLight>();
  light->PlayerId = id;
  light->Stage = 1;
  light->Done = false;

  const TMapNpc* npc = MapNpcs[1];
  // Without the NPC the player's light still runs.
  if (!npc) return;
  // There is one NPC light, so a further message restarts it instead of adding another.
  if (!SecondLight) SecondLight = std::make_unique<TTq_HoldMapLight>();
  SecondLight->StartHeldNumber(10698, 50, 1, 25, 25, 2, npc->X, npc->Y - 48, 30, false, 0, 0, 0,
                               0.36, 1);
}

void TTq_SkyFight::Clear() {
  HoldLight.reset();
  SecondLight.reset();
  PlayerLights.clear();
  PlayerLightCount = 0;
}
