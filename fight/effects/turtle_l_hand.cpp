#include "fight/effects/turtle_l_hand.h"

#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr uint8_t LHandPattern = 6;
constexpr uint8_t LHandSwingFrame = 3;
constexpr int32_t LHandScatter = 60;
constexpr int32_t LeftHandPart = 35034;
// A knocked fighter whose figure never holds the last frame of its fall is waited for this long.
constexpr int32_t LHandLieStillMs = 1500;

// Whether a knocked fighter has come to lie still: its fall holds its last frame, or has run
// through its frames.
bool LiesStill(const TFightHum& f) {
  return f.Idle && (f.HeldFrame != NoHoldFrame || f.THuman::Frame + 1 >= PoseFrames(f, f.Pose));
}
}  // namespace

TTurtleLHand::TTurtleLHand(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(LHandPattern, target, Targets, TargetCount, Saved);
}

TTurtleLHand::~TTurtleLHand() {
  // The hand's flash goes with the strike, however soon it ends.
  StopSlots(Caster, 1, 9);
  Shake(false);
  for (TFieldCell cell : {TurtleBody, TurtleLeftHand, TurtleRightHand}) ShowCell(cell, 1);
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
}

bool TTurtleLHand::KnockedItself() const {
  for (size_t i = 0; i < TargetCount; ++i)
    if (Targets[i] == Caster) return true;
  return false;
}

void TTurtleLHand::Run() {
  TFightHum* c = EffectFighter(Caster);
  // Each swing: the flash at the hand, the plain hit sound, and every free fighter knocked down
  // and scattered a little back or forward.
  const auto swing = [&] {
    if (c)
      StartLayerRow(Caster, 2, 3, 10016,
                    LightRow({c->X + 137, c->Y - 23}, 1, 15, 15, 60, 2, 0, 50, 55));
    PlainHitSound(Caster);
    for (size_t i = 0; i < TargetCount; ++i) {
      TFightHum* t = StandingFighter(Targets[i]);
      if (!t || HeldBySeal(*t)) continue;
      t->SetAction(DownedAction);
      const TPoint p = t->GetOffsetPoint(Random(2) == 1 ? 2 : 1, LHandScatter);
      t->RunTo(p.X, p.Y, true);
    }
  };
  // A caster its own swing knocked down swings no more: the knocked fighters get up and walk
  // back, the caster onto its cell.
  if (Step >= 2 && Step <= 6 && c && c->Action != ShortAttackAction && KnockedItself()) {
    Wait.Start(LHandLieStillMs);
    Step = 7;
  }
  switch (Step) {
    case 1:
      if (c) StartAction(*c, ShortAttackAction);
      ShowCell(TurtleBody, 0);
      ShowCell(c && c->Id == LeftHandPart ? TurtleRightHand : TurtleLeftHand, 0);
      Step = 2;
      break;
    case 2:
    case 4:
    case 6:
      if (c && !AtPhase(*c, LHandSwingFrame)) break;
      swing();
      if (Step == 6) Wait.Start(LHandLieStillMs);
      ++Step;
      break;
    case 3:
    case 5:
      // The next swing waits for the action to run through.
      if (c && !AtPhase(*c, 0)) break;
      ++Step;
      break;
    case 7: {
      bool still = true;
      for (size_t i = 0; i < TargetCount; ++i)
        if (const TFightHum* t = StandingFighter(Targets[i]);
            t && !HeldBySeal(*t) && !LiesStill(*t))
          still = false;
      if (!still && !Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        TFightHum* t = StandingFighter(Targets[i]);
        if (!t) continue;
        t->SetAction(ActWalk);
        const TPoint home = t->GetGridOffsetPoint(t->Row, t->Column, 0, 0);
        t->WalkTo(home.X, home.Y, true);
        t->Speed = 0.24;
      }
      Step = 8;
      break;
    }
    case 8:
      for (size_t i = 0; i < TargetCount; ++i)
        if (const TFightHum* t = StandingFighter(Targets[i]); t && !t->Idle) return;
      Step = 9;
      break;
    default:
      Finished = 1;
      break;
  }
}
