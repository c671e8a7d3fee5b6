#include "fight/effects/shaow_repeated.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
// The dash with after-images.
constexpr uint8_t AfterImageDash = 3;
constexpr int32_t DashWaitMs = 500;

TLightParams SlashRow(TPoint at, uint16_t yOffset) {
  return LightRow(at, 1, 7, 7, 50, 2, 1, 30, yOffset);
}
}  // namespace

TShaowRepeated::~TShaowRepeated() {
  StopSlots(Caster, 1, 7);
}

void TShaowRepeated::Run() {
  // A fallen caster keeps lying where it fell.
  TFightHum* c = StandingFighter(Caster);
  TFightHum* t = EffectFighter(Target);
  // With its target gone the attack has nothing to play on.
  if (!t) {
    Finished = 1;
    return;
  }
  const TPoint to = t ? PointOf(*t) : TPoint{};
  // Each pass through the target: two slashes, the sound and a third of the values.
  const auto pass = [&](size_t slot, int32_t first, TPoint a, uint16_t offsetA, int32_t second,
                        TPoint b, uint16_t offsetB) {
    StartLayerRow(Caster, slot, 3, first, SlashRow(a, offsetA));
    StartLayerRow(Caster, slot + 1, 3, second, SlashRow(b, offsetB));
    ShowHitOn(Caster, Target, 2, 2);
    ApplyHitOn(Caster, Target, TakeHitPose, 3);
  };
  const auto dashTo = [&](uint8_t direction) {
    if (!c || !t) return;
    const TPoint p = t->GetOffsetPoint(direction, 60);
    c->WalkTo(p.X, p.Y, true);
  };
  if (Step >= 3 && Step <= 5 && !Wait.Passed()) return;
  switch (Step) {
    case 1:
      if (c) {
        c->Speed = 1.33;
        dashTo(1);
        c->SetFightState(AfterImageDash);
      }
      ShowHitOn(Caster, Target, 2, 1);
      Step = 2;
      return;
    case 2:
      if (c && !c->Idle) return;
      dashTo(1);
      if (c) {
        c->Pose = c->FaceToward(to.X, to.Y);
        c->SetAction(ShortAttackAction);
      }
      // The second slash of the first pass is drawn where the later passes draw it.
      pass(2, 10301, {to.X + Random(30), to.Y - Random(40)}, 220, 10302,
           {to.X + Random(30), to.Y - Random(60)}, 80);
      dashTo(2);
      break;
    case 3:
      if (t) t->SetAction(TakeHitPose);
      pass(4, 10301, {to.X + Random(30), to.Y}, 180, 10303, {to.X + Random(30), to.Y}, 0);
      dashTo(1);
      break;
    case 4:
      if (c) c->JumpTo(to.X + 20, to.Y - 120, false);
      pass(6, 10302, {to.X + Random(30), to.Y}, 80, 10303, {to.X + Random(30), to.Y}, 0);
      if (c) c->WalkTo(to.X, to.Y, true);
      break;
    case 5:
      Step = 6;
      return;
    default:
      Finished = 1;
      return;
  }
  Wait.Start(DashWaitMs);
  ++Step;
}
