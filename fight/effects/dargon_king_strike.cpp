/*
 * Plays three dragons as nine layer slots that rise, fly and burst, with nine separately owned
 * rain lights falling meanwhile. The constructor picks the targets; Run then goes through Rise,
 * Fly with StartRain, and Burst, each restarting the same slots from the offset tables. The side
 * of the main target chooses the table and pictures in every phase, so the parts stay matched.
 * DrawOver moves the rain, while the slots' lights tell Run when to go on.
 */
#include "fight/effects/dargon_king_strike.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
// Where each slot's part of a dragon rises, flies from and flies to, offsets from the caster, and
// how fast it flies: slots 1-3 the shadows, 4-6 the bodies, 7-9 the heads of dragons 1, 2 and 3.
// The dragons fly toward the lower right at a main target on the lower side, toward the upper left
// at one on the upper side (2).
struct TDragonPart {
  TPoint Rise;
  TPoint From;
  TPoint To;
  // One dragon takes slots n, n + 3 and n + 6, so its shadow, body and head need matching speeds
  // to keep together in flight.
  double Speed;
};
// Entry 0 is slot 1: from the caster at (400, 300) that shadow rises at (620, 320) and flies to
// (770, 370).
constexpr TDragonPart DragonPartsDown[9] = {
    {{220, 20}, {220, 20}, {370, 70}, 0.2},  {{150, 70}, {150, 70}, {240, 140}, 0.1},
    {{10, 120}, {10, 120}, {100, 200}, 0.1}, {{260, 20}, {260, 20}, {430, 70}, 0.2},
    {{190, 70}, {190, 70}, {300, 140}, 0.1}, {{50, 120}, {70, 120}, {160, 200}, 0.1},
    {{220, 20}, {260, 20}, {430, 70}, 0.2},  {{190, 70}, {190, 70}, {300, 140}, 0.1},
    {{50, 120}, {50, 120}, {160, 200}, 0.1}};
constexpr TDragonPart DragonPartsUp[9] = {
    {{-150, 40}, {-150, 40}, {-300, -40}, 0.2},   {{-75, -30}, {-75, -30}, {-200, -80}, 0.2},
    {{90, -60}, {90, -60}, {-120, -140}, 0.2},    {{-210, 40}, {-210, 40}, {-360, -40}, 0.2},
    {{-135, -30}, {-135, -30}, {-260, -80}, 0.2}, {{30, -60}, {30, -60}, {-180, -140}, 0.2},
    {{-210, 40}, {-210, 40}, {-360, -40}, 0.2},   {{-130, -30}, {-135, -30}, {-260, -80}, 0.2},
    {{30, -60}, {30, -60}, {-180, -140}, 0.2}};
constexpr int32_t DragonShadow = 10443;

// Both tables have nine entries, read at slot - 1 for slots 1 to 9.
const TDragonPart* PartsOf(bool upper) {
  return upper ? DragonPartsUp : DragonPartsDown;
}
TPoint Off(TPoint at, TPoint d) {
  return {at.X + d.X, at.Y + d.Y};
}
// The three parts of a slot: its layer and picture.
uint8_t LayerOf(size_t slot) {
  return slot <= 3 ? LayerUnder : LayerOver;
}
int32_t PictureOf(size_t slot, bool upper) {
  if (slot <= 3) return DragonShadow;
  if (slot <= 6) return upper ? 10541 : 10542;
  return upper ? 10543 : 10544;
}
// The rain's streaks: the row of the target's side each falls over (its front or back row by the
// side), the columns 0, 2 and 4 and how far ahead of the cell it starts.
struct TRainStreak {
  int32_t RowDown;
  int32_t RowUp;
  // A greater value starts the streak farther from its cell, giving it a longer way to fall.
  int32_t Ahead;
};
constexpr TRainStreak RainStreaks[3] = {{2, 1, 120}, {2, 1, 60}, {3, 0, 60}};
}  // namespace

// Targets, TargetCount and Saved are already initialised when the body runs, so the selection can
// fill them here.
TDargonKingStrike::TDargonKingStrike(int32_t caster, int32_t target)
    : TPlainEffect(caster, target) {
  SelectCastTargets(WholeSideOf, target, Targets, TargetCount, Saved);
}

// The effect may go while the dragons still fly, so the slots and the shaking are stopped here too
// and not left to step 5.
TDargonKingStrike::~TDargonKingStrike() {
  Saved.PutBack();
  StopSlots(Caster, 1, 9);
  Shake(false);
  for (auto& r : Rain) r.reset();
}

void TDargonKingStrike::Rise(TPoint at, bool upper) {
  const TDragonPart* parts = PartsOf(upper);
  for (size_t slot = 1; slot <= 9; ++slot) {
    const TPoint p = Off(at, parts[slot - 1].Rise);
    // The shadow's row is the default; heads (7-9) and bodies (4-6) replace it. Bodies run frames
    // 1 to 10 here, 11 to 13 in Fly and 13 to 21 in Burst, which carries one picture on through
    // three calls.
    TLightParams row = LightRow(p, 1, 8, 8, 100, 1, 1, 20, 0);
    if (slot > 6)
      row = LightRow(p, 1, 9, 18, 60, 2, 0, 255, 0);
    else if (slot > 3)
      row = LightRow(p, 1, 10, 21, 60, 2, 0, 30, 0);
    StartLayerRow(Caster, slot, LayerOf(slot), PictureOf(slot, upper), row);
  }
}

// Reuses the nine slots of Rise, so it has to wait until the rise is done or it would cut it
// short.
void TDargonKingStrike::Fly(TPoint at, bool upper) {
  const TDragonPart* parts = PartsOf(upper);
  for (size_t slot = 1; slot <= 9; ++slot) {
    const TDragonPart& part = parts[slot - 1];
    const TPoint from = Off(at, part.From);
    const TPoint to = Off(at, part.To);
    TLightParams row = FlyingRow(from, to, part.Speed, 1, 8, 8, 100, 3, 1, 20, 0);
    if (slot > 6)
      row = FlyingRow(from, to, part.Speed, 11, 11, 18, 100, 3, 1, 255, 0);
    else if (slot > 3)
      row = FlyingRow(from, to, part.Speed, 11, 13, 21, 100, 3, 1, 30, 0);
    StartLayerRow(Caster, slot, LayerOf(slot), PictureOf(slot, upper), row);
  }
}

void TDargonKingStrike::Burst(TPoint at, bool upper) {
  const TDragonPart* parts = PartsOf(upper);
  // The shadows in slots 1-3 are left as they are; bodies and heads are set down at the To point
  // of their flight.
  for (size_t slot = 4; slot <= 9; ++slot) {
    const TPoint p = Off(at, parts[slot - 1].To);
    const TLightParams row = slot > 6 ? LightRow(p, 11, 18, 18, 30, 1, 0, 255, 0)
                                      : LightRow(p, 13, 21, 21, 30, 2, 0, 30, 0);
    StartLayerRow(Caster, slot, LayerOver, PictureOf(slot, upper), row);
  }
}

void TDargonKingStrike::StartRain(const TFightHum& t, bool upper) {
  for (size_t i = 0; i < Rain.size(); ++i) {
    // i / 3 picks the entry and i % 3 the column: i = 7 gives entry 2 and column 2, so row 3, or
    // row 0 for the upper side, starting 60 ahead.
    const TRainStreak& s = RainStreaks[i / 3];
    const uint8_t row = uint8_t(upper ? s.RowUp : s.RowDown);
    const uint8_t column = uint8_t(2 * (i % 3));
    const TPoint a = t.GetGridOffsetPoint(row, column, 1, s.Ahead);
    const TPoint b = t.GetGridOffsetPoint(row, column, 2, upper ? 60 : 80);
    Rain[i] = std::make_unique<TLight>();
    StartOwnRow(*Rain[i], 10549, FlyingRow(a, b, 0.08, 1, 10, 10, 80, 3, 1, 30, 60));
  }
}

void TDargonKingStrike::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const bool upper = t->Side == 2;
  // Taken before the switch, so in step 1 this is the point before StepToCast; that step reads the
  // caster again for its lights, and later passes get the new place.
  const TPoint at = PointOf(*c);
  switch (Step) {
    case 1:
      StepToCast(*c, true);
      StartLayerRow(Caster, 1, LayerUnder, 10078,
                    LightRow({c->X + 5, c->Y}, 1, 20, 20, 30, 2, 1, 20, 80));
      StartLayerRow(Caster, 2, LayerOver, 10281, LightRow(PointOf(*c), 1, 6, 6, 60, 2, 1, 20, 30));
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, CastOpeningMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      Rise(at, upper);
      Step = 3;
      break;
    case 3:
      if (!SlotOut(Caster, 9)) break;
      ShowHitOn(Caster, Target, 2, 2);
      Fly(at, upper);
      StartRain(*t, upper);
      Shake(true);
      Step = 4;
      break;
    case 4:
      // The first dragon's shadow times the burst for all three dragons.
      if (!SlotArrived(Caster, 1)) break;
      Burst(at, upper);
      for (size_t i = 0; i < TargetCount; ++i)
        if (TFightHum* f = EffectFighter(Targets[i])) f->SetAction(TakeHitPose);
      Step = 5;
      break;
    case 5:
      // Slot 6 is a body, whose frames 13 to 21 are one more than the heads' 11 to 18.
      if (!SlotOut(Caster, 6)) break;
      Shake(false);
      Step = 6;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TDargonKingStrike::DrawOver() {
  for (auto& r : Rain) {
    // The pointers are empty until StartRain has run in step 3.
    if (!r) continue;
    r->Draw(true);
    r->Update();
  }
}
