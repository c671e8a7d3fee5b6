/*
 * Plays the dragon's summoning from a grade table, so that the grades differ in data and not in
 * code. RunStep opens the crack, waits for its frame to start the burst and the first picture,
 * then shows one picture per step in a single slot, with hits and the lift tied to step numbers.
 * DrawOver works beside it and bobs the lifted targets from step 10 on. The destructor puts the
 * fighters back and returns their shadows.
 */
#include "fight/effects/dragon.h"

#include "fight/attack.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr size_t CrackSlot = 1;
constexpr size_t BurstSlot = 2;
constexpr size_t DragonSlot = 3;
constexpr size_t GlowSlot = 4;
constexpr double LiftSpeed = 0.15;
constexpr int32_t LiftHeight = 60;
constexpr uint8_t LiftedAction = 30;
// Where the first grade's pictures stand when the targets stand on rows 2-3.
constexpr TPoint DragonLowCrack{211, 342};
}  // namespace

TDragon::TDragon(int32_t caster, int32_t target, uint8_t pattern, const TDragonGrade& grade)
    : TElementGod(caster, target, pattern, grade.Capacity), Grade(grade) {
  // Side picks the table row later on; it stays 2 when the target cannot be found.
  if (const TFightHum* t = EffectFighter(target)) Side = t->Side == 1 ? 1 : 2;
}

TDragon::~TDragon() {
  // Comes before the loop, so that the fight state set there for the fallen has the last word.
  PutBack();
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* t = TargetFighter(i);
    if (!t) continue;
    t->ShowShadow = 1;
    if (t->Hp == 0) t->SetFightState(Saved.StateOf(1 + i).FightState);
  }
}

void TDragon::StartPicture(uint8_t step) {
  const size_t s = Side == 1 ? 0 : 1;
  // Valid for steps 3 to 12. Step 3 takes picture 0, step 9 picture 6, and steps 10 to 12 share
  // picture 7, while their frame times still change: step 9 reads ClosingMs[0] and step 12
  // ClosingMs[3].
  const TDragonPicture& p = Grade.Pictures[s][step <= 9 ? step - 3 : 7];
  const TPoint at = Grade.OnScreen[s] ? p.At : TPoint{Q.X + p.At.X, Q.Y + p.At.Y};
  const uint32_t ms = step <= 8 ? Grade.RisingMs : Grade.ClosingMs[size_t(step - 9)];
  StartLayerRow(Caster, DragonSlot, 3, p.Id,
                LightRow(at, 1, p.Frames, p.Frames, ms, 2, p.Loop, 255, p.YOffset));
}

void TDragon::Lift() {
  const size_t s = Side == 1 ? 0 : 1;
  TPoint glow = Grade.Glow[s];
  if (Grade.GlowAt == TDragonGlow::OverTarget) {
    const TFightHum* t = EffectFighter(Target);
    glow = t ? TPoint{t->X, t->Y - 20} : TPoint{};
  } else if (Grade.GlowAt == TDragonGlow::FromAnchor) {
    glow = {Q.X + glow.X, Q.Y + glow.Y};
  }
  StartLayerRow(Caster, GlowSlot, 3, 10020,
                LightRow(glow, 1, 10, 10, 80, 1, 1, 30, Grade.GlowYOffset));
  // A fallen fighter stays lying on its cell.
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* t = TargetFighter(i);
    if (!t || t->Hp == 0) continue;
    t->SetAction(LiftedAction);
    t->SetSpeed(LiftSpeed);
    t->SetFightState(1);
    t->WalkTo(t->X, t->Y - LiftHeight - Random(15), false);
    t->ShowShadow = 0;
  }
}

void TDragon::DrawOver() {
  if (!Grade.Bobs || Step < 10) return;
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* t = TargetFighter(i);
    // A new bob starts only after the last walk has ended; without the Idle test the goal would
    // move on at every draw.
    if (!t || t->Hp == 0 || !t->Idle) continue;
    t->SetSpeed(LiftSpeed);
    if (BobPhases[i] == 0)
      t->WalkTo(t->X, t->Y - LiftHeight - Random(15), false);
    else
      t->WalkTo(t->X, t->Y + LiftHeight, false);
    BobPhases[i] ^= 1;
  }
}

void TDragon::RunStep() {
  switch (Step) {
    case 1: {
      if (Grade.JumpsToCast) JumpToCastPoint(true);
      StartAura(6, 7, false);
      const TFightHum* t = EffectFighter(Target);
      // The crack and burst stand on K and the pictures on Q. The two differ only for
      // MiddleOfFront on side 2.
      if (Grade.Anchor == TDragonAnchor::MiddleOfFront) {
        if (Side == 1) {
          K = Q = DragonLowCrack;
        } else if (t) {
          K = t->GetGridOffsetPoint(1, 1, 1, 160);
          Q = t->GetGridOffsetPoint(1, 2, 1, 100);
        }
      } else if (t) {
        Q = Grade.Anchor == TDragonAnchor::BackRowOfColumn
                ? t->GetGridOffsetPoint(Side == 2 ? 0 : 3, t->Column, 1, 230)
                : t->GetCellOffsetPoint(1, 130);
        K = Q;
      }
      Step = 2;
      break;
    }
    case 2:
      StartLayerRow(Caster, CrackSlot, 1, 10171,
                    LightRow(K, 1, Grade.CrackLast, 6, 150, Grade.CrackMode,
                             Grade.CrackMode == 1 ? 0 : 1, 255, 100));
      Step = 3;
      break;
    case 3: {
      const TLight* crack = SlotLight(Caster, CrackSlot);
      // Goes straight on when the crack's light is missing or inactive, so a lost crack does not
      // hold up the burst.
      if (crack && crack->Active != 0 && crack->FrameIndex != Grade.BurstAtFrame) break;
      HitMoment(2, 1);
      StartLayerRow(Caster, BurstSlot, 3, 10027,
                    LightRow(K, Grade.BurstFirst, 1, 24, 60, 2, Grade.BurstLoop, 25, 5));
      StartPicture(3);
      Step = 4;
      break;
    }
    case 13:
      // This step is reached as soon as the last picture starts, so without LastPictureEnds the
      // effect finishes on the very next call.
      if (Grade.LastPictureEnds && !SlotOut(Caster, DragonSlot)) break;
      Finished = 1;
      break;
    default:
      if (Step > 13) {
        Finished = 1;
        break;
      }
      // Steps 4 to 12 come through here, each waiting for the picture before it to run out. With
      // SecondHitStep 8 the hits fall on steps 3, 8, 10 and 12.
      if (!SlotOut(Caster, DragonSlot)) break;
      if (Step == Grade.SecondHitStep || Step == 10) HitMoment(2, 1);
      if (Step == 12) HitMoment(2, 2);
      if (Step == 9) Lift();
      StartPicture(Step);
      ++Step;
      break;
  }
}
