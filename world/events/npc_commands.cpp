// The server's commands to the event NPCs of the map (an emotion, an action, an action facing
// another event NPC, a walk), the waiting sign of message 20/44, and the light where the NPC
// 38010 vanishes.
#include <cstdint>
#include <memory>
#include <string>

#include "core/body_reader.h"
#include "media/light.h"
#include "media/role_show.h"
#include "platform/clock.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
// Whether the NPC figure set draws the NPC's figure in that pose.
bool HasFrames(const THuman& npc, uint8_t pose) {
  return RoleShow001 && RoleShow001->GetFrameCount(1000 + npc.LookNo, pose) != 0;
}
}  // namespace

void THumManage::StartVanishEffect(int32_t x, int32_t y) {
  VanishFxOn = 1;
  VanishFxTime = GetTickCount();
  VanishFxX = x;
  VanishFxY = y;
  if (!VanishFx) VanishFx = std::make_unique<TLight>();
  VanishFx->Start(10016, 30, 1, 15, 15, 2, x - MapViewX(), y - MapViewY(), 30, false, 25, 0, 0,
                  0.36, 1);
}

void THumManage::DrawVanishEffect() {
  if (!VanishFxOn || !VanishFx) return;
  VanishFx->X = VanishFxX - MapViewX();
  VanishFx->Y = VanishFxY - MapViewY();
  VanishFx->Draw(true);
  if (VanishFx->Active == 0) {
    VanishFxOn = 0;
    VanishFx.reset();
  }
}

void THumManage::ReceiveNpcEmotion(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint16_t index = in.U16();
  const uint8_t emotion = in.U8();
  // The event NPCs' emotions are the pictures from 100 on.
  if (TMapNpc* npc = MapNpcAt(index)) npc->SetEmotion(uint8_t(emotion + 100));
}

void THumManage::ReceiveNpcAction(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint16_t index = in.U16();
  const uint8_t action = in.U8();
  TMapNpc* npc = MapNpcAt(index);
  if (!npc) return;
  // SetAction tells the pose the action takes; the NPC changes only when its figure has it.
  const uint8_t pose = npc->Pose;
  const uint8_t oldAction = npc->Action;
  npc->SetAction(action);
  const uint8_t actionPose = npc->Pose;
  npc->Pose = pose;
  npc->Action = oldAction;
  if (HasFrames(*npc, actionPose)) npc->DoAction(action);
}

void THumManage::ReceiveNpcActionToward(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint16_t indexA = in.U16();
  const uint8_t action = in.U8();
  const uint8_t indexB = in.U8();
  TMapNpc* a = MapNpcAt(indexA);
  const TMapNpc* b = MapNpcAt(indexB);
  if (!a || !b || !HasFrames(*a, action)) return;
  if (a->TargetX != a->X && a->TargetY != a->Y) a->PlaceAt(a->TargetX, a->TargetY);
  a->DoAction(action);
  if (b->X != 0 && b->Y != 0) a->TurnTo(b->X - MapViewX(), b->Y - MapViewY());
}

void THumManage::ReceiveNpcWalk(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t index = in.U8();
  in.Skip(1);
  const uint16_t x = in.U16();
  const uint16_t y = in.U16();
  if (TMapNpc* npc = MapNpcAt(index)) npc->SetTarget(x, y);
}

void THumManage::ReceiveWaitingSign(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const int32_t id = in.I32();
  const uint8_t value = in.U8();
  TBasePlayer* who = nullptr;
  if (IsLocalPlayerId(id))
    who = Player;
  else
    who = OnMap(id);
  if (!who) return;
  if (value == 1)
    who->StartWaiting();
  else if (value == 2)
    who->StopWaiting();
}
