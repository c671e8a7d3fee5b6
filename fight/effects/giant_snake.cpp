/*
 * Raises three rows before the target's side, then breaks the ground and throws the selected
 * fighters back. Run goes through its steps by timed waits and one frame test, and sets Finished
 * on the call after step 6. The rising rows, sparks and bursts use the caster's slots, while the
 * effect owns the glows and ground patches and draws them itself in DrawOver.
 */
#include "fight/effects/giant_snake.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t SnakeSidePattern = 8;

// A broken patch of ground: its picture and frame time, where it lies from the column's point
// P(0), P(2) or P(4) over the lower side and over the upper one, and its y offsets.
struct TGroundPatch {
  int32_t Light;
  uint32_t Interval;
  uint8_t Column;
  TPoint Lower, Upper;
  uint16_t LowerY, UpperY;
};
// The first patch, for example, lies at front(0) moved by (-30, 0) with y offset 10 over the lower
// side, and by (-100, -10) with y offset 0 over the upper.
constexpr TGroundPatch GroundPatches[] = {
    {10498, 120, 0, {-30, 0}, {-100, -10}, 10, 0}, {10494, 130, 0, {-30, 0}, {-100, 0}, 80, 0},
    {10493, 160, 2, {-30, 0}, {-100, 0}, 80, 0},   {10496, 120, 2, {-20, 0}, {-50, 0}, 70, 0},
    {10497, 100, 4, {20, 0}, {-80, 0}, 80, 0},     {10495, 150, 4, {0, 0}, {-80, -30}, 50, 0}};
// The index into this list also picks the entry of behind, the slots and the glow in Run, so all
// of them must keep three places.
constexpr uint8_t SnakeColumns[] = {0, 2, 4};
}  // namespace

TGiantSnake::TGiantSnake(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(SnakeSidePattern, target, Targets, TargetCount, Saved);
}

TGiantSnake::~TGiantSnake() {
  StopSlots(Caster, 1, 9);
  // Ends the shaking begun in step 2 if the effect goes before step 6 has done so.
  Shake(false);
}

void TGiantSnake::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const bool upper = t->Side == 2;
  // The row in front of the target's side, and a point 30 px before one of its cells.
  const uint8_t row = upper ? 1 : 2;
  // The row is the one facing the target's side, so only the column varies.
  const auto front = [&](uint8_t column) { return t->GetGridOffsetPoint(row, column, 1, 30); };
  switch (Step) {
    case 1:
      PoseCastThenWait(*this, c, EarthCast, 1, 800);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      Shake(true);
      // The fighters take the pose as the ground starts to shake; ThrowBack follows only in step
      // 4.
      for (size_t i = 0; i < TargetCount; ++i)
        if (TFightHum* f = EffectFighter(Targets[i])) f->SetAction(TakeHitPose);
      constexpr int32_t behind[] = {10, 40, 30};
      for (size_t i = 0; i < 3; ++i)
        StartLayerRow(Caster, 1 + i, 1, 10171,
                      LightRow(t->GetGridOffsetPoint(row, SnakeColumns[i], 2, behind[i]), 1, 6, 6,
                               150, 1, 0, 255, 100));
      Step = 3;
      break;
    }
    case 3:
      // Slot 3 is the last of three rows started together at the same pace, so its frame 5 of 6
      // speaks for all three.
      if (!SlotReached(Caster, 3, 5)) break;
      for (size_t i = 0; i < 3; ++i) {
        const TPoint p = front(SnakeColumns[i]);
        // Sparks take slots 5, 7 and 9 and bursts 4, 6 and 8. With the rows in 1 to 3, slots 1 to
        // 9 are all in use, and the glows are lights of the effect's own.
        const size_t spark = 5 + 2 * i, burst = 4 + 2 * i;
        Glows[i] = std::make_unique<TLight>();
        if (upper) {
          StartLayerRow(Caster, spark, 1, 10503,
                        LightRow({p.X - 40, p.Y - 30}, 1, 3, 7, 50, 1, 0, 255, 50));
          StartLayerRow(Caster, burst, 1, 10504,
                        LightRow({p.X - 30, p.Y}, 1, 3, 7, 50, 1, 0, 255, 30));
          StartOwnRow(*Glows[i], 10016, LightRow({p.X - 30, p.Y}, 1, 15, 15, 80, 1, 1, 30, 30));
        } else {
          // Over the lower side only the middle burst is moved, 30 px to the right.
          const TPoint b = SnakeColumns[i] == 2 ? TPoint{p.X + 30, p.Y} : p;
          StartLayerRow(Caster, spark, 1, 10503,
                        LightRow({p.X + 30, p.Y + 30}, 1, 3, 7, 50, 1, 0, 255, 50));
          StartLayerRow(Caster, burst, 1, 10504, LightRow(b, 1, 3, 7, 50, 1, 0, 255, 50));
          StartOwnRow(*Glows[i], 10016, LightRow({p.X + 30, p.Y}, 1, 15, 15, 80, 1, 1, 30, 65));
        }
      }
      WaitThen(*this, 30, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      // Ground and GroundPatches both have six entries and must stay equal: a longer Ground would
      // read past the end of the table.
      for (size_t i = 0; i < Ground.size(); ++i) {
        const TGroundPatch& g = GroundPatches[i];
        const TPoint p = front(g.Column);
        const TPoint d = upper ? g.Upper : g.Lower;
        // One picture is played for 11 frames, the others for 10.
        const uint8_t frames = g.Light == 10495 ? 11 : 10;
        Ground[i] = std::make_unique<TLight>();
        StartOwnRow(*Ground[i], g.Light,
                    LightRow({p.X + d.X, p.Y + d.Y}, 1, frames, frames, g.Interval, 1, 0, 255,
                             upper ? g.UpperY : g.LowerY));
      }
      for (size_t i = 0; i < TargetCount; ++i) {
        ShowHitOn(Caster, Targets[i], 1, 1);
        ThrowBack(Caster, Targets[i], ByRow, 60);
      }
      WaitThen(*this, 400, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      // Comes 400 ms after the throw, so that the fighters are thrown first and laid down
      // afterwards.
      LayDown(Targets.data(), TargetCount);
      WaitThen(*this, 2000, 6);
      break;
    case 6:
      if (!Wait.Passed()) break;
      Shake(false);
      Step = 7;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TGiantSnake::DrawOver() {
  // The ground goes first, so the glows are drawn over it.
  DrawOwnedLights(Ground);
  DrawOwnedLights(Glows);
}
