#include "fight/effects/city_wall.h"

#include <cmath>

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t WallHits = 3;
constexpr uint8_t StoneFrames = 6;
// A stone's point over its fighter, where it comes down.
constexpr int32_t StoneDrop = 120;

// Where a volley's stones leave a wall of the upper side, from its head; the wall of the other
// side throws every volley from its head at the given speed.
struct TVolley {
  int32_t DX = 0;
  int32_t DY = 0;
  double LowerSpeed = 0;
};
constexpr TVolley Volleys[] = {{-130, 90, 0.72}, {-50, 70, 0.36}, {0, 0, 0.36}};
constexpr double UpperSpeed = 0.72;
}  // namespace

TCityWall::TCityWall(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(TargetWholeSide, target, Targets, TargetCount, Saved);
  for (auto& volley : Stones)
    for (auto& l : volley) l = std::make_unique<TLight>();
}

TCityWall::~TCityWall() {
  // The wall lets its throwing frame go with the effect, also when cut short.
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
  StopSlots(Caster, 1, 1);
}

// A stone shows the frame of how far it has come from the wall's head toward its fighter: frames
// 2 to 6 on the way, and the frame it had once it is farther out than its fighter's point.
void TCityWall::TurnStones() {
  const TFightHum* c = EffectFighter(Caster);
  if (!c) return;
  const TPoint head{c->X, c->Y - c->FigureHeight};
  for (size_t i = 0; i < TargetCount; ++i) {
    const TFightHum* t = EffectFighter(Targets[i]);
    if (!t) continue;
    const int32_t d2 = RoundedDistance(head, {t->X, t->Y - StoneDrop});
    for (auto& volley : Stones) {
      TLight& stone = *volley[i];
      if (stone.Active == 0) continue;
      const int32_t d1 = RoundedDistance({stone.X, stone.Y}, head);
      if (d1 > d2) continue;
      const uint8_t frame = uint8_t(std::ceil(double(d1) / (d2 + 0.01) * 4) + 2);
      stone.FirstFrame = stone.LastFrame = frame;
      stone.FrameIndex = 0;
    }
  }
}

// A wave of the volley landing: a share on every listed fighter, the sound on the last.
void TCityWall::Wave(uint8_t next) {
  for (size_t i = 0; i < TargetCount; ++i) ApplyHitOn(Caster, Targets[i], TakeHitPose, WallHits);
  if (TargetCount > 0) ShowHitOn(Caster, Targets[TargetCount - 1], 1, 1);
  WaitThen(*this, 50, next);
}

void TCityWall::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  const TPoint head{c->X, c->Y - c->FigureHeight};
  const bool upper = c->Side == 2;
  const auto throwVolley = [&](size_t k) {
    const TPoint from = upper ? TPoint{head.X + Volleys[k].DX, head.Y + Volleys[k].DY} : head;
    const double speed = upper ? UpperSpeed : Volleys[k].LowerSpeed;
    for (size_t i = 0; i < TargetCount; ++i) {
      const TFightHum* t = EffectFighter(Targets[i]);
      if (!t) continue;
      TLight& stone = *Stones[k][i];
      StartOwnRow(stone, upper ? 10073 : 10072,
                  FlyingRow(from, {t->X, t->Y - StoneDrop}, speed, 3, 3, StoneFrames, 50, 4, 0, 255,
                            StoneDrop));
      stone.ShadowOn = false;
    }
  };
  // Whether the first listed fighter's stone of a volley has come down (at once for no list).
  const auto landed = [&](size_t k) { return TargetCount == 0 || Stones[k][0]->Active == 0; };
  if (Step >= 2 && Step <= 8) TurnStones();
  switch (Step) {
    case 1:
      c->THuman::Frame = 0;
      c->SetAction(ShortAttackAction);
      throwVolley(0);
      WaitThen(*this, 100, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      throwVolley(1);
      WaitThen(*this, 100, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      throwVolley(2);
      c->THuman::Frame = 0;
      c->HeldFrame = 1;
      Step = 4;
      break;
    case 4:
    case 6:
      if (landed(Step == 4 ? 0 : 1)) Wave(uint8_t(Step + 1));
      break;
    case 5:
    case 7:
      if (!Wait.Passed()) break;
      // Each fighter is put back on its cell after every wave.
      for (size_t i = 0; i < TargetCount; ++i) StandBack(Targets[i], 1);
      Step = uint8_t(Step + 1);
      break;
    case 8:
      if (!landed(2)) break;
      ShowHitOn(Caster, Target, 1, 1);
      WaitThen(*this, 50, 9);
      break;
    case 9:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        ApplyHitOn(Caster, Targets[i], TakeHitPose, WallHits);
        StandBack(Targets[i], 1);
      }
      c->HeldFrame = NoHoldFrame;
      Step = 10;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TCityWall::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i) {
    MoveAndDrawLight(Stones[0][i].get());
    MoveAndDrawLight(Stones[1][i].get());
    MoveAndDrawLight(Stones[2][i].get());
  }
}
