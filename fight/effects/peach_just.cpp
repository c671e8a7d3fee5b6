/*
 * Plays a long strike in which Run moves from step to step when a picture on a caster's slot
 * reaches a given frame or a tick timer runs out. Variant, fixed at construction, picks the hero's
 * row in Heroes and its offsets, while the target's side picks the landing row and the mirroring.
 * Later steps read positions back from the slots of earlier ones, so slot numbers and the order of
 * starts matter. For variant 0 step 9 also calls Melee on each pass, which drives the lights in
 * Lights, separate from the slots.
 */
#include "fight/effects/peach_just.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t PeachSide = 8;

// What tells the three heroes apart: their figure, their ring's frames, their ground picture
// for a target of the upper side and of the lower side, and their finishing picture.
struct THero {
  int32_t Figure;
  uint8_t RingFirst;
  uint8_t RingLast;
  int32_t UpperGround;
  int32_t LowerGround;
  int32_t Finish;
  uint8_t FinishFirst;
  uint8_t FinishLast;
  uint8_t FinishCount;
};
// Indexed by Variant, so the order must match VariantOf, which returns 0, 1 or 2.
constexpr THero Heroes[] = {{10780, 1, 7, 10784, 10785, 10104, 3, 8, 10},
                            {10779, 2, 8, 10782, 10783, 10292, 7, 12, 12},
                            {10781, 3, 9, 10786, 10787, 10530, 12, 17, 20}};

// The melee's two pictures and the frame each shows last.
constexpr int32_t PeachSlashLight = 10788;
constexpr uint8_t PeachSlashLast = 9;
constexpr int32_t PeachSparkLight = 10000;
constexpr uint8_t PeachSparkLast = 3;
constexpr uint8_t BracedAction = 8;
constexpr size_t MostBusy = 5;
constexpr int MeleeTries = 21;

TPoint PeachMoved(TPoint p, TPoint by) {
  return {p.X + by.X, p.Y + by.Y};
}

// Active holds the number of the picture being shown and is 0 when the light is out; the first
// test keeps a dark light from matching picture 0.
bool Shows(const TLight& l, int32_t light) {
  return l.Active != 0 && l.Active == light;
}
// A light the melee may strike with again: out, or on the last frame of its picture.
bool FreeForStrike(const TLight& l) {
  // The last frame counts as free so that a new strike can follow without a gap.
  if (l.Active == 0) return true;
  return (Shows(l, PeachSlashLight) && l.FrameIndex == PeachSlashLast) ||
         (Shows(l, PeachSparkLight) && l.FrameIndex == PeachSparkLast);
}
}  // namespace

// An id not listed gets hero 0, the same as when the caster isn't found at construction.
uint8_t TPeachJust::VariantOf(int32_t id) {
  switch (id) {
    case 45130:
    case 41053:
      return 1;
    case 41049:
    case 45159:
      return 2;
    default:
      return 0;
  }
}

TPeachJust::TPeachJust(int32_t caster, int32_t target) : TGroupSkill(caster, target, PeachSide) {
  if (const TFightHum* c = EffectFighter(caster)) Variant = VariantOf(c->Id);
  // Melee and the drawing use these lights from the start, and Melee dereferences them without a
  // null test, so each entry is filled here.
  for (auto& l : Lights) l = std::make_unique<TLight>();
}

TPeachJust::~TPeachJust() = default;

// Makes one pass per listed target. A pass counts the strikes under way, moves the idle fighters a
// little, then starts at most one new strike on a random free target. With no targets there is no
// pass, so Random isn't called with 0.
void TPeachJust::Melee() {
  const int32_t n = TargetCount;
  for (int32_t pass = 0; pass < n; ++pass) {
    size_t busy = 0;
    for (size_t i = 0; i < TargetCount; ++i) {
      const TLight& l = *Lights[i];
      TFightHum* t = EffectFighter(Targets[i]);
      if (!t) continue;
      if (Shows(l, PeachSlashLight) && l.FrameIndex != PeachSlashLast) ++busy;
      // From frame 8 of the slash, and from frame 3 of the spark below, the fighter braces. This
      // takes it out of TakeHitPose, which would bar it from being picked again.
      if (Shows(l, PeachSlashLight) && l.FrameIndex > PeachSlashLast - 2)
        t->SetAction(BracedAction);
      if (Shows(l, PeachSparkLight) && l.FrameIndex != PeachSparkLast) ++busy;
      if (Shows(l, PeachSparkLight) && l.FrameIndex > PeachSparkLast - 1)
        t->SetAction(BracedAction);
      // The struck stagger about their places.
      if (t->Idle && !HeldBySeal(*t)) {
        t->Speed = 0.05;
        const uint8_t direction = uint8_t(1 + Random(4));
        const TPoint to = t->GetOffsetPoint(direction, 5 + Random(3));
        t->WalkTo(to.X, to.Y, true);
      }
    }
    // Five running strikes still allow another, six end the call. The count is taken afresh in
    // each pass, so strikes started by earlier passes are included.
    if (busy > MostBusy) return;
    // Random picks may keep hitting missing or busy fighters, so the number of tries is bounded
    // and a pass can end without a strike.
    for (int tries = 0; tries < MeleeTries; ++tries) {
      const size_t k = size_t(Random(n));
      TLight& l = *Lights[k];
      const TFightHum* t = EffectFighter(Targets[k]);
      if (!t || !FreeForStrike(l) || t->Action == TakeHitPose) continue;
      ShowHitOn(Caster, Targets[k], 1, uint8_t(2 + Random(4)));
      ApplyHitOn(Caster, Targets[k], TakeHitPose, 1);
      // Of the eight draws, two slash from the right, two from the left with the picture mirrored,
      // and the other four give a spark within 20 of the fighter either way.
      switch (1 + Random(8)) {
        case 1:
        case 8:
          StartOwnRow(l, PeachSlashLight,
                      LightRow({t->X + 60, t->Y - Random(16)}, 1, 10, 10, 50, 2, 0, 30, 0));
          // The light is reused from strike to strike, so each branch sets Mirror and doesn't
          // inherit the last one.
          l.Mirror = false;
          break;
        case 2:
        case 7:
          StartOwnRow(l, PeachSlashLight,
                      LightRow({t->X - 60, t->Y - Random(20)}, 1, 10, 10, 50, 2, 0, 30, 0));
          l.Mirror = true;
          break;
        default: {
          ShowHitOn(Caster, Targets[k], 1, 2);
          const int32_t dx = Random(41);
          const int32_t dy = Random(41);
          StartOwnRow(l, PeachSparkLight,
                      LightRow({t->X - 20 + dx, t->Y - 20 + dy}, 1, 4, 4, 200, 2, 0, 255, 0));
          l.Mirror = false;
          break;
        }
      }
      // Leaves the loop of tries; the breaks above leave only the switch.
      break;
    }
  }
}

void TPeachJust::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const THero& hero = Heroes[Variant];
  // The target's side decides where the hero lands and which way its pictures face.
  const bool upperTarget = t->Side == 2;
  switch (Step) {
    case 1:
      MirrorSlot(Caster, 1, false);
      MirrorSlot(Caster, 2, false);
      StartLayerRow(Caster, 5, 3, 10710, LightRow({400, 270}, 1, 42, 42, 30, 1, 0, 255, 0));
      ShowHitOn(Caster, Target, 2, 1);
      Step = 2;
      break;
    case 2:
      if (!SlotReached(Caster, 5, 41)) break;
      StartLayerRow(Caster, 6, 3, 10711, LightRow({400, 370}, 1, 27, 27, 30, 1, 0, 255, 0));
      Step = 3;
      break;
    case 3: {
      if (!SlotReached(Caster, 6, 26)) break;
      // Started here but first tested in step 5, so the leap and the hero's appearance run inside
      // these 800 ms, and the two large pictures stay up at least that long.
      TickWait.Start(800);
      const bool upper = c->Side == 2;
      // The heroes spread over columns 3, 2, 1 against an upper target and 1, 2, 3 against a lower
      // one, so variant 1 is in the middle either way. The row comes from the caster's side
      // instead.
      const uint8_t column = upperTarget ? uint8_t(3 - Variant) : uint8_t(1 + Variant);
      const TPoint cell = CellCentre(upper ? 1 : 2, column);
      const TPoint stand{cell.X + (upper ? 67 : -67), cell.Y + (upper ? 35 : -35)};
      c->JumpTo(stand.X, stand.Y, false);
      c->SetAction(CastAction);
      StartLayerRow(Caster, 1, 3, 10778, LightRow({c->X, c->Y - 25}, 1, 7, 7, 50, 2, 1, 50, 0));
      Step = 4;
      break;
    }
    case 4: {
      // The cry sounds on every frame until the hero shows.
      ShowHitOn(Caster, Target, 1, 1);
      if (!SlotReached(Caster, 1, 5)) break;
      const bool upper = c->Side == 2;
      StartLayerRow(Caster, 2, 3, hero.Figure,
                    LightRow({c->X, c->Y - 25}, 1, 8, 8, 80, 2, 1, 255, 0));
      if (Variant == 1)
        StartLayerRow(Caster, 3, 1, 10343,
                      LightRow({c->X + (upper ? -18 : 18), c->Y + 85}, 1, 17, 17, 80, 2, 1, 50, 0));
      MirrorSlot(Caster, 2, upper);
      MirrorSlot(Caster, 3, upper);
      Step = 5;
      break;
    }
    case 5:
      if (!TickWait.Passed()) break;
      StopSlots(Caster, 5, 6);
      Step = 6;
      break;
    case 6: {
      if (!SlotReached(Caster, 2, 7)) break;
      ShowHitOn(Caster, Target, 1, 1);
      // The outermost row of the target's side: 0 above, 3 below.
      const uint8_t row = upperTarget ? 0 : 3;
      MirrorSlot(Caster, 2, upperTarget);
      TPoint land;
      // Variants 0 and 2 land at opposite ends of that row and swap ends with the side; variant 1
      // takes column 2. For an upper target variant 0 goes to column 4 and variant 2 to column 0.
      if (Variant == 0)
        land = upperTarget ? PeachMoved(t->GetGridOffsetPoint(row, 4, 4, 10), {30, 0})
                           : PeachMoved(t->GetGridOffsetPoint(row, 0, 3, 10), {-80, 0});
      else if (Variant == 1)
        land = t->GetGridOffsetPoint(row, 2, 1, 10);
      else
        land = upperTarget ? t->GetGridOffsetPoint(row, 0, 3, 10)
                           : t->GetGridOffsetPoint(row, 4, 4, 10);
      // The figure is started on frame 8, the one step 7 waits for.
      StartLayerRow(Caster, 2, 3, hero.Figure,
                    LightRow({land.X, land.Y - 25}, 8, 1, 8, 80, 2, 1, 255, 0));
      Step = 7;
      break;
    }
    case 7: {
      if (!SlotReached(Caster, 2, 8)) break;
      // The landing point isn't stored; it is read back from slot 2 and passed on through slot 4
      // to steps 8 and 9.
      const TPoint at = SlotPoint(Caster, 2);
      MirrorSlot(Caster, 4, upperTarget);
      if (Variant == 0) ShowHitOn(Caster, Target, 1, 8);
      StartLayerRow(Caster, 4, 3, hero.Figure, LightRow(at, 1, 1, 8, 560, 2, 1, 255, 0));
      StartLayerRow(
          Caster, 3, 3, 10174,
          LightRow({at.X, at.Y + 180}, hero.RingFirst, hero.RingLast, 12, 80, 2, 1, 50, 0));
      TickWait.Start(500);
      Step = 8;
      break;
    }
    case 8: {
      if (!TickWait.Passed()) break;
      // Must be read before slot 4 is started again below, since the ground picture takes over the
      // slot and gets its own place.
      const TPoint p = PeachMoved(SlotPoint(Caster, 4), {0, upperTarget ? 60 : 30});
      MirrorSlot(Caster, 4, false);
      static constexpr TPoint UpperGround[] = {{20, 0}, {50, 0}, {20, 40}};
      static constexpr TPoint LowerGround[] = {{0, 50}, {-50, 0}, {0, 0}};
      const TPoint d = upperTarget ? UpperGround[Variant] : LowerGround[Variant];
      StartLayerRow(Caster, 4, 3, upperTarget ? hero.UpperGround : hero.LowerGround,
                    LightRow(PeachMoved(p, d), 1, 19, 19, 80, 1, 0, 30, 0));
      TickWait.Start(500);
      Step = 9;
      break;
    }
    case 9: {
      // The melee begins 500 ms after the ground picture and stops when that picture reaches frame
      // 17. At 80 ms a frame that is about 1280 ms in, which leaves the melee some 780 ms.
      if (Variant == 0 && TickWait.Passed()) Melee();
      if (!SlotReached(Caster, 4, 17)) break;
      Shake(true);
      if (Variant == 0) ShowHitOn(Caster, Target, 1, 7);
      const TPoint ground = SlotPoint(Caster, 4);
      const TPoint at{upperTarget ? ground.X : ground.X - 50, ground.Y + 50};
      static constexpr TPoint UpperFinish[] = {{-30, -30}, {-70, 20}, {-50, 0}};
      static constexpr TPoint LowerFinish[] = {{80, -80}, {50, 0}, {-20, 0}};
      const TPoint d = upperTarget ? UpperFinish[Variant] : LowerFinish[Variant];
      StartLayerRow(Caster, 5, 3, hero.Finish,
                    LightRow(PeachMoved(at, d), hero.FinishFirst, hero.FinishLast, hero.FinishCount,
                             80, 2, 1, 50, 0));
      // Only variant 0 knocks the listed targets about: rows 0 and 3 run 60 in direction 2, rows 1
      // and 2 in direction 1. A fighter held by a seal goes down where it stands.
      if (Variant == 0)
        for (size_t i = 0; i < TargetCount; ++i) {
          TFightHum* struck = EffectFighter(Targets[i]);
          if (!struck) continue;
          struck->Speed = 0.16;
          if (!HeldBySeal(*struck)) {
            const uint8_t direction = struck->Row == 0 || struck->Row == 3 ? 2 : 1;
            const TPoint to = struck->GetOffsetPoint(direction, 60);
            struck->RunTo(to.X, to.Y, true);
          }
          struck->SetAction(DownedAction);
        }
      TickWait.Start(1000);
      Step = 10;
      break;
    }
    case 10:
      if (!TickWait.Passed()) break;
      Shake(false);
      Step = 11;
      break;
    // Step 11 has no case of its own and ends here.
    default:
      Finished = 1;
      break;
  }
}

void TPeachJust::DrawOver() {
  DrawOwnedLights(Lights);
}
