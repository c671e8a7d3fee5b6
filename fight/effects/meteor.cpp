/*
 * Drops four volleys of five meteors on the main target and the cells around it, and bursts a
 * blast and a spark where one lands on a fighter. Run casts, waits, then alternates two calls:
 * Volley starts five flights on the caster's slots 1 to 5 and clears their landed marks, and
 * Landed sets a mark as each slot arrives and reports when all five are down. The number k of a
 * meteor, 1 to 5, ties together its slot, its aim, its blast point, its victim and its entry k - 1
 * in the arrays.
 */
#include "fight/effects/meteor.h"

#include <cmath>

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t MeteorForward = 1;
constexpr uint8_t MeteorBack = 2;
constexpr uint8_t MeteorAcrossLeft = 3;
constexpr uint8_t MeteorAcrossRight = 4;
constexpr int32_t MeteorSpread = 75;

bool UpperSide(const TFightHum& t) {
  return t.Side == 2;
}
// The fighter standing on a cell of the field; -1 for an empty cell or one off the grid.
int32_t MeteorCellFighter(int32_t row, int32_t column) {
  return FightField ? FightField->FighterAt(row, column) : -1;
}
}  // namespace

TMeteor::TMeteor(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, SideColumnAndBeside) {}

// Defined here, where TLight is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete.
TMeteor::~TMeteor() {
  for (auto& l : Blasts) l.reset();
  for (auto& l : Sparks) l.reset();
}

// Places 2 to 5 take offset directions 1 to 4 in turn on either side, while BlastOf picks its
// directions by side.
TPoint TMeteor::AimOf(const TFightHum& t, size_t k) {
  if (k <= 1) return t.GetCellPoint();
  return t.GetOffsetPoint(uint8_t(k - 1), MeteorSpread);
}

TPoint TMeteor::BlastOf(const TFightHum& t, size_t k) {
  const bool upper = UpperSide(t);
  switch (k) {
    case 2:
      return t.GetOffsetPoint(upper ? MeteorAcrossLeft : MeteorAcrossRight, MeteorSpread);
    case 3:
      return t.GetOffsetPoint(upper ? MeteorAcrossRight : MeteorAcrossLeft, MeteorSpread);
    case 4:
      return t.GetOffsetPoint(upper ? MeteorBack : MeteorForward, MeteorSpread);
    case 5:
      return t.GetOffsetPoint(upper ? MeteorForward : MeteorBack, MeteorSpread);
    default:
      return t.GetCellPoint();
  }
}

// Rows pair up as 0 with 1 and 2 with 3, so a strike stays on the target's own side. From row 1,
// place 4 gives row 0 and place 5 gives -1; from row 2, place 5 gives row 3 and place 4 gives -1.
// In column 0, place 2 asks for column -1, which the lookup answers with -1.
int32_t TMeteor::VictimOf(const TFightHum& t, size_t k) {
  const int32_t row = t.Row;
  const int32_t column = t.Column;
  switch (k) {
    case 1:
      return t.PlaceIndex();
    case 2:
      return MeteorCellFighter(row, column - 1);
    case 3:
      return column < FieldColumns - 1 ? MeteorCellFighter(row, column + 1) : -1;
    case 4:
      // One row toward the front, only from the side's second row.
      return row == 1 || row == 3 ? MeteorCellFighter(row - 1, column) : -1;
    case 5:
      return row == 0 || row == 2 ? MeteorCellFighter(row + 1, column) : -1;
    default:
      return -1;
  }
}

void TMeteor::Volley(const TFightHum& t) {
  const bool upper = UpperSide(t);
  // The slope of the fall, down over across. Dividing by n makes the start lie exactly d away
  // along it: for the lower side with d = 350, n is about 1.738, so dx is 201 and dy is 286.
  const double s = upper ? 1.32352 : 1.42105;
  const double n = std::sqrt(s * s + 1);
  for (size_t k = 1; k <= Meteors; ++k) {
    const TPoint p = AimOf(t, k);
    const double d = 300 + 50 * double(k) + Random(60);
    const int32_t dx = int32_t(std::lround(d / n));
    const int32_t dy = int32_t(std::lround(d * s / n));
    // Meteors come down from the right on an upper target and from the left on a lower one.
    const TPoint start{upper ? p.X + dx : p.X - dx, p.Y - dy};
    const double speed = 0.46 + Random(41) / 100.0;
    StartLayerRow(
        Caster, k, LayerOver, upper ? 10338 : 10339,
        FlyingRow({start.X, start.Y + 30}, {p.X, p.Y + 30}, speed, 1, 6, 9, 40, 3, 1, 255, 0));
    // Only the landed mark is cleared, which lets Landed act on this slot again; Hit and HitTime
    // keep what earlier volleys wrote.
    Falls[k - 1].Landed = 0;
  }
}

bool TMeteor::Landed(const TFightHum& t) {
  bool all = true;
  for (size_t k = 1; k <= Meteors; ++k) {
    TFall& fall = Falls[k - 1];
    // The mark makes an arrival count once, though Landed runs on each pass until the slowest
    // meteor is down. A meteor that strikes nobody is marked too, so empty cells don't hold up the
    // next volley.
    if (fall.Landed == 0 && SlotArrived(Caster, k)) {
      fall.Landed = 1;
      const int32_t victim = VictimOf(t, k);
      if (TFightHum* v = victim < 0 ? nullptr : EffectFighter(victim)) {
        const TPoint q = BlastOf(t, k);
        StartOwned(Blasts[k - 1], 10250, LightRow(q, 1, 6, 6, 100, 2, 0, 30, 30));
        StartOwned(Sparks[k - 1], 10090, LightRow(q, 11, 1, 12, 30, 2, 0, 30, 85));
        ShowHitOn(Caster, victim, 1, 1);
        v->SetAction(TakeHitPose);
        fall.Hit = 1;
        fall.HitTime = Now();
      }
    }
    all = all && fall.Landed != 0;
  }
  return all;
}

void TMeteor::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      CastWithGlow(*c, EarthCast, FixedLayer);
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, CastOpeningMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      Volley(*t);
      Step = 3;
      break;
    case 3:
    case 4:
    case 5:
      // Four volleys in all: the first after the wait, one more each time the last has landed.
      if (!Landed(*t)) break;
      Volley(*t);
      Step = uint8_t(Step + 1);
      break;
    case 6:
      if (Landed(*t)) WaitThen(*this, 200, 7);
      break;
    case 7:
      if (Wait.Passed()) Finished = 1;
      break;
    default:
      break;
  }
}

void TMeteor::DrawOver() {
  DrawOwnedLights(Blasts);
  DrawOwnedLights(Sparks);
}
