/*
 * Plays a throw as a chain of steps, in which a step starts a move and the next waits until the
 * mover is Idle or a timer has passed. Target moves are measured from the caster's position, read
 * anew on each Run, so they follow the caster when it leaps. Hits, dust, cracks and shaking are
 * started as the target comes down, and the destructor releases the held frames, slots and shake
 * if the effect ends early.
 */
#include "fight/effects/mountain_throw.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
// The carried target of the upper side hangs this far right of the caster's line.
constexpr int32_t UpperSideShift = 15;

// The dust of a slam on slot 1, and the crack in the ground on slot 5 at a frame.
void SlamDust(int32_t caster, TPoint at, uint8_t loop, uint16_t yOffset) {
  StartLayerRow(caster, 1, 3, 10342,
                LightRow({at.X + 6, at.Y}, 3, 10, 10, 30, 2, loop, 30, yOffset));
}
// The frame is passed as both first and last, which holds the picture still. The three uses pass
// 4, 5 and 6, so the crack is one frame further on at each.
void Crack(int32_t caster, const TFightHum& target, uint8_t frame, uint16_t yOffset) {
  StartLayerRow(caster, 5, 1, 10171,
                LightRow(target.GetCellPoint(), frame, frame, 6, 30, 1, 1, 255, yOffset));
}
}  // namespace

TMountainThrow::~TMountainThrow() {
  // The figures let go of their held frames, the caster's extra layer shows again.
  if (TFightHum* c = EffectFighter(Caster)) {
    // Step 1 hides the extra layer and the last step doesn't bring it back, so this line must
    // stay.
    c->ExtraLayer = 1;
    c->HeldFrame = NoHoldFrame;
  }
  if (TFightHum* t = EffectFighter(Target)) t->HeldFrame = NoHoldFrame;
  StopSlots(Caster, 1, 9);
  Shake(false);
}

void TMountainThrow::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const int32_t cx = c->X, cy = c->Y;
  // Zero for a target of the lower side, which makes it double as the side test in step 9.
  const int32_t shift = t->Side == 2 ? UpperSideShift : 0;
  const auto carry = [&](int32_t x, int32_t y, bool face) { t->WalkTo(x, y, face); };
  switch (Step) {
    case 1: {
      c->ExtraLayer = 0;
      c->SetSpeed(1.0);
      c->SetFightState(3);
      const TPoint p = t->GetGridOffsetPoint(t->Row, t->Column, 1, 30);
      c->WalkTo(p.X, p.Y, false);
      Step = 2;
      break;
    }
    case 2:
      // The caster must have reached the target before the lift, since cx and cy below are taken
      // as its place beside it.
      if (!c->Idle) break;
      c->SetSpeed(0.4);
      c->SetAction(ShortAttackAction);
      c->THuman::Frame = 1;
      c->HeldFrame = 1;
      t->SetSpeed(0.5);
      t->SetAction(DownedAction);
      t->HeldFrame = 1;
      carry(cx, cy - 80, false);
      Step = 3;
      break;
    case 3: {
      if (!t->Idle) break;
      ShowHitOn(Caster, Target, 1, 1);
      const TPoint q = c->GetOffsetPoint(2, 30);
      c->Pose = c->FaceToward(q.X, q.Y);
      carry(q.X, q.Y, false);
      t->SetAction(DownedAction);
      t->HeldFrame = 1;
      Step = 4;
      break;
    }
    case 4:
      if (!t->Idle) break;
      ApplyHitOn(Caster, Target, DownedAction, 3);
      // The shake lasts while the target is lifted again; step 5 ends it once that move is done.
      Shake(true);
      SlamDust(Caster, PointOf(*t), 1, 60);
      Crack(Caster, *t, 4, 110);
      carry(cx, cy - 80, false);
      Step = 5;
      break;
    case 5: {
      if (!t->Idle) break;
      Shake(false);
      const TPoint r = c->GetOffsetPoint(2, 50);
      carry(r.X, r.Y, false);
      c->Pose = c->FaceToward(r.X, r.Y);
      Step = 6;
      break;
    }
    case 6:
      if (!t->Idle) break;
      Shake(true);
      ApplyHitOn(Caster, Target, DownedAction, 3);
      t->SetAction(DownedAction);
      t->HeldFrame = 4;
      // The caster's pose is let go for the pause after the second slam; step 8 holds a frame
      // again.
      c->HeldFrame = NoHoldFrame;
      SlamDust(Caster, PointOf(*t), 0, 60);
      Crack(Caster, *t, 5, 110);
      WaitThen(*this, 50, 7);
      break;
    case 7:
      if (!Wait.Passed()) break;
      Shake(false);
      carry(cx + shift, cy - 70, false);
      Step = 8;
      break;
    case 8:
      if (!t->Idle) break;
      c->HeldFrame = 0;
      SlamDust(Caster, PointOf(*t), 0, 60);
      WaitThen(*this, 100, 9);
      break;
    case 9:
      if (!Wait.Passed()) break;
      t->SetSpeed(0.5);
      carry(cx + shift, shift ? cy - 150 : cy - 140, true);
      // The target rises too, but step 10 waits for the caster alone.
      c->WalkTo(cx, cy - 165, true);
      Step = 10;
      break;
    case 10:
      if (!c->Idle) break;
      c->SetAction(ShortAttackAction);
      c->HeldFrame = 1;
      SlamDust(Caster, PointOf(*t), 0, 40);
      FaceFighter(*c, *t);
      // Here cy is already the raised position. If the caster stood at Y 400 it is now at 235, so
      // the target goes down to 385, and step 11 brings the caster back by the same 165 to 400.
      carry(cx + shift, cy + 150, false);
      t->HeldFrame = 2;
      Step = 11;
      break;
    case 11: {
      if (!t->Idle) break;
      ApplyHitOn(Caster, Target, DownedAction, 4);
      StartLayerRow(Caster, 2, 3, 10419,
                    FlyingRow({cx, cy}, {cx, cy + 140}, 0.33, 2, 7, 7, 30, 3, 0, 30, 50));
      c->WalkTo(cx, cy + 165, false);
      // The caster turns toward its own cell while still dropping; step 12 turns it again from
      // where it landed, then sends it home.
      const TPoint home = c->GetCellPoint();
      c->Pose = c->FaceToward(home.X, home.Y);
      Step = 12;
      break;
    }
    case 12: {
      if (!c->Idle) break;
      ApplyHitOn(Caster, Target, DownedAction, 4);
      t->SetAction(DownedAction);
      Shake(true);
      StartLayerRow(Caster, 3, 3, 10435, LightRow(PointOf(*t), 1, 5, 5, 50, 2, 0, 30, 100));
      Crack(Caster, *t, 6, 100);
      t->HeldFrame = 4;
      c->SetSpeed(1.0);
      const TPoint home = c->GetCellPoint();
      c->Pose = c->FaceToward(home.X, home.Y);
      WalkHome(*c);
      Step = 13;
      break;
    }
    case 13:
      // Held frames stay on until the caster has walked home, so the target lies still meanwhile.
      if (c->Idle) Step = 14;
      break;
    case 14:
      c->HeldFrame = NoHoldFrame;
      t->HeldFrame = NoHoldFrame;
      Shake(false);
      Finished = 1;
      break;
    default:
      break;
  }
}
