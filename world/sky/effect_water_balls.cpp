// The water balls of TYm_EffectManage (message 23/72): the thrower turns and throws, the ball
// flies in an arc to where the target stood, splashes, and the target reacts when it is still
// there.
#include <cstdlib>
#include <string>

#include "core/body_reader.h"
#include "items/item_table.h"
#include "platform/random.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/map/map.h"
#include "world/player/player.h"
#include "world/sky/effect_manage.h"

namespace {

// Where a ball's player is: 0 the local player, a slot of the player table, or Absent for an id
// that is neither. An absent player is drawn from the local player's place but never turned or
// made to act, so that other people's balls do not move the local player.
constexpr int32_t Absent = -1;

int32_t BallIndexOf(uint32_t id) {
  if (Player && uint32_t(Player->Id) == id) return 0;
  const int32_t slot = HumManage ? HumManage->IndexOfId(int32_t(id)) : 0;
  return slot > 0 ? slot : Absent;
}

THuman* BallCharacter(int32_t index) {
  if (index == 0) return Player;
  if (index > 0) return Players[size_t(index)];
  return nullptr;
}

// The place a ball starts from or aims at: the player's, or the local player's for an absent one.
THuman* PlaceOf(int32_t index) {
  THuman* h = BallCharacter(index);
  return h ? h : Player;
}

void PlayActionTowards(uint8_t action, int32_t index, int32_t x, int32_t y) {
  THuman* h = BallCharacter(index);
  if (!h) return;
  h->FacePoint(x, y);
  h->SetAction(action);
  if (index != 0) h->DoAction(action);
}

void RestoreAction(uint8_t action, int32_t index, int32_t x, int32_t y) {
  THuman* h = BallCharacter(index);
  if (!h) return;
  const uint8_t now = h->Action;
  if (now == 30 || now == 31 || now == 34 || now == 35) PlayActionTowards(action, index, x, y);
}

bool IsNear(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return std::abs(x1 - x2) <= 20 && std::abs(y1 - y2) <= 20;
}

struct TSplash {
  int32_t Number;
  uint8_t Frames;
  int32_t ShiftX, ShiftY;
  uint8_t Alpha;
};

// The splash of a ball kind, picked at random; none for another kind.
const TSplash* PickSplash(uint8_t kind) {
  static constexpr TSplash KindOne[] = {
      {10046, 13, 0, 0, 30}, {10047, 11, 40, 120, 30}, {10048, 4, 0, 0, 255}};
  static constexpr TSplash KindTwo[] = {{10763, 13, 0, 0, 255}, {10764, 11, 40, 120, 255}};
  if (kind == 1) return &KindOne[Random(3)];
  if (kind == 2) return &KindTwo[Random(2)];
  return nullptr;
}

}  // namespace

void TYm_EffectManage::ReceiveWaterBall(const std::string& Message) {
  TBodyReader in = TBodyReader::Message(Message, 1);
  const uint32_t throwerId = in.U32();
  const uint32_t targetId = in.U32();
  const uint8_t kind = in.U8();
  const uint16_t record = kind == 2 ? 46193 : 46089;
  const std::string picture = std::to_string(FItem ? FItem->GetPictureNumber(record) : 0);

  const int32_t target = BallIndexOf(targetId), thrower = BallIndexOf(throwerId);
  const THuman* to = PlaceOf(target);
  const THuman* from = PlaceOf(thrower);
  if (!to || !from) return;
  const int32_t hitX = to->X, hitY = to->Y, fromX = from->X, fromY = from->Y;
  const uint8_t targetAction = to->Action, throwerAction = from->Action;

  PlayActionTowards(34, thrower, hitX, hitY);

  size_t entry = 1;
  while (entry < WaterBalls.size() && WaterBalls[entry]) ++entry;
  if (entry == WaterBalls.size()) return;
  auto& ball = WaterBalls[entry];
  ball = std::make_unique<TWaterBallLight>();
  ball->Stage = 1;
  ball->HitX = hitX;
  ball->HitY = hitY;
  ball->FromX = fromX;
  ball->FromY = fromY;
  ball->TargetId = targetId;
  ball->ThrowerId = throwerId;
  ball->ThrowerAction = throwerAction;
  ball->TargetAction = targetAction;
  ball->BallKind = kind;
  const int32_t viewX = Map ? Map->ViewX : 0, viewY = Map ? Map->ViewY : 0;
  ball->StartByName(picture, 500, 1, 1, 1, 4, fromX - viewX, fromY - viewY - 30, 255, true, 1,
                    hitX - viewX, hitY - viewY - 30, 0.26, 1);
  ++WaterBallCount;
}

void TYm_EffectManage::ClearWaterBalls() {
  for (auto& ball : WaterBalls) ball.reset();
  WaterBallCount = 0;
}

void TYm_EffectManage::ProcessWaterBalls() {
  AdvanceWaterBalls();
  DrawWaterBalls();
}

void TYm_EffectManage::AdvanceWaterBalls() {
  if (WaterBallCount <= 0) return;
  int32_t met = 0;
  for (size_t i = 1; i < WaterBalls.size(); ++i) {
    TWaterBallLight* ball = WaterBalls[i].get();
    if (!ball) continue;
    if (++met > WaterBallCount) break;
    const int32_t thrower = BallIndexOf(ball->ThrowerId), target = BallIndexOf(ball->TargetId);
    switch (ball->Stage) {
      case 1:
        if (ball->Active == 0) ball->Stage = 2;
        break;
      case 2: {
        RestoreAction(ball->ThrowerAction, thrower, ball->HitX, ball->HitY);
        const THuman* hit = BallCharacter(target);
        if (hit && IsNear(hit->X, hit->Y, ball->HitX, ball->HitY))
          PlayActionTowards(30, target, ball->FromX, ball->FromY);
        if (const TSplash* s = PickSplash(ball->BallKind))
          ball->Start(s->Number, 100, 1, s->Frames, s->Frames, 2, ball->HitX + s->ShiftX,
                      ball->HitY + s->ShiftY, s->Alpha, true, 0, 0, 0, 0.36, 1);
        ball->Stage = 3;
        break;
      }
      case 3:
        if (ball->Active != 0) break;
        RestoreAction(ball->TargetAction, target, ball->FromX, ball->FromY);
        WaterBalls[i].reset();
        if (WaterBallCount >= 1) --WaterBallCount;
        break;
      default:
        break;
    }
  }
}

void TYm_EffectManage::DrawWaterBalls() {
  const int32_t viewX = Map ? Map->ViewX : 0, viewY = Map ? Map->ViewY : 0;
  int32_t met = 0;
  for (size_t i = 1; i < WaterBalls.size(); ++i) {
    TWaterBallLight* ball = WaterBalls[i].get();
    if (!ball) continue;
    if (++met > WaterBallCount) break;
    if (ball->Stage != 1) {
      const bool shifted = ball->PictureName == "L10047" || ball->PictureName == "L10764";
      ball->X = ball->HitX - viewX + (shifted ? 40 : 0);
      ball->Y = ball->HitY - viewY + (shifted ? 120 : 0);
    }
    ball->Update();
    ball->Draw(true);
  }
}
