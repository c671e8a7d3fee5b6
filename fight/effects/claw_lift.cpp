/*
 * Throws a group of fighters into the air by tying each figure's height to a light that flies in
 * its place. The calls go in order: Select, Rise for each target, LiftStep every frame until it
 * returns true, Land, LandingShown, and PutBack at the end. Lights advance only through Draw or
 * DrawTarget, so one of these has to run between two LiftStep calls. Lifted and Done carry each
 * target's progress, while its single light serves as rise, fall and landing burst in turn.
 */
#include "fight/effects/claw_lift.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t ClawLiftPattern = 6;
constexpr int32_t ClawLiftHeight = 200;
constexpr double ClawRiseSpeed = FightSpeed;
constexpr double ClawFallSpeed = 0.72;
constexpr int32_t ClawLiftLight = 10017;

TLightParams ClawLiftRow(TPoint from, int32_t dy, double speed) {
  return FlyingRow(from, {from.X, from.Y + dy}, speed, 1, 6, 6, 50, 3, 1, 20, 15);
}
}  // namespace

TClawLift::TClawLift() {
  for (auto& l : TargetLights) l = std::make_unique<TLight>();
}

TClawLift::~TClawLift() = default;

void TClawLift::Select(int32_t target, TSavedFighters& saved) {
  SelectCastTargets(ClawLiftPattern, target, Targets, TargetCount, saved);
}

void TClawLift::Rise(size_t i) {
  TFightHum* t = i < TargetCount ? EffectFighter(Targets[i]) : nullptr;
  if (!t || !FreeToMove(*t)) return;
  t->SetAction(ActStand);
  // The figure holds the frame it shows while it flies.
  t->HeldFrame = t->THuman::Frame;
  t->JumpHold = 1;
  t->JumpY = t->Y;
  Lifted[i] = 1;
  StartOwnRow(*TargetLights[i], ClawLiftLight,
              ClawLiftRow(PointOf(*t), -ClawLiftHeight, ClawRiseSpeed));
}

bool TClawLift::LiftStep() {
  size_t done = 0;
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* t = EffectFighter(Targets[i]);
    // A target sealed or gone in mid-air counts as down from then on, so it cannot keep the lift
    // from ending.
    if (!t || !Lifted[i] || !FreeToMove(*t)) {
      Done[i] = 1;
      ++done;
      continue;
    }
    TLight& l = *TargetLights[i];
    if (l.Active == 0) {
      // The light goes out twice: with Done at 0 the rise is over, with Done at 1 the fall is. A
      // rise from Y 500 aims at 300, and the fall from there aims at 500 again.
      if (Done[i] == 0) {
        t->Flipped = 1;
        Done[i] = 1;
        StartOwnRow(l, ClawLiftLight, ClawLiftRow({l.X, l.Y}, ClawLiftHeight, ClawFallSpeed));
      } else {
        ++done;
      }
    }
    t->JumpY = l.Y;
  }
  return done == TargetCount;
}

void TClawLift::Land(int32_t caster) {
  for (size_t i = 0; i < TargetCount; ++i) {
    PlainHitSound(Targets[i]);
    ApplyHitOn(caster, Targets[i], TakeHitPose, 1);
    if (const TFightHum* t = EffectFighter(Targets[i]); t && FreeToMove(*t))
      StartOwnRow(*TargetLights[i], 10016,
                  LightRow({t->X, t->Y + 60}, 1, 15, 15, 30, 1, 0, 30, 25));
  }
}

bool TClawLift::LandingShown(uint8_t frames) const {
  bool anyBurst = false;
  for (size_t i = 0; i < TargetCount; ++i) {
    const TLight& l = *TargetLights[i];
    // Bursts that have already gone out are passed over, so a missed frame count cannot stall the
    // caller.
    if (!Lifted[i] || l.Active == 0) continue;
    if (l.FrameIndex >= frames) return true;
    anyBurst = true;
  }
  return !anyBurst;
}

void TClawLift::DrawTarget(size_t i) {
  if (i < TargetCount) MoveAndDrawLight(TargetLights[i].get());
}

void TClawLift::Draw() {
  for (size_t i = 0; i < TargetCount; ++i) DrawTarget(i);
}

void TClawLift::PutBack() {
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* t = EffectFighter(Targets[i]);
    // Lifted is not asked here, so targets that never rose are reset as well.
    if (!t) continue;
    t->Flipped = 0;
    t->JumpHold = 0;
    t->JumpY = 0;
    t->HeldFrame = NoHoldFrame;
  }
}
