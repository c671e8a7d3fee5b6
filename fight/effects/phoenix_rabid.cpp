/*
 * Runs four steps: the cast, ten dives 100 ms apart, the results and a short close. PlanDives
 * fixes the victims and end points during the cast, so Dive just reads Plan at DiveIndex. The
 * shaking and the spinning state begun by the dives last until step 3 ends them.
 */
#include "fight/effects/phoenix_rabid.h"

#include <algorithm>
#include <cmath>

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr size_t PhoenixDiveSlot0 = 9;
constexpr double PhoenixSpeed = 0.76;
// A level line from the cast point leaves the screen at its left or right edge.
constexpr int32_t PhoenixScreenWidth = 800;
}  // namespace

TPhoenixRabid::TPhoenixRabid(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, WholeSideOf) {}

// The effect can end between the first dive and step 3, so the shaking is stopped here as well.
TPhoenixRabid::~TPhoenixRabid() {
  Shake(false);
  for (auto& l : Trails) l.reset();
  for (auto& l : Glows) l.reset();
}

TPoint TPhoenixRabid::DiveEnd(TPoint cast, TPoint v, bool upperVictim) {
  if (!upperVictim) return {v.X + 100, v.Y - 50 + Random(150)};
  // The line through the victim is level: it leaves at the edge it heads for.
  if (cast.Y == v.Y) return {v.X < cast.X ? 0 : PhoenixScreenWidth, cast.Y + Random(100) - 50};
  // m is the change in X for one unit of Y, and x0 is where the line meets the top edge. From
  // (600, 400) through (400, 300), m is 2 and x0 is -200, so the line leaves at the left edge
  // instead, at Y 400 - 600 / 2 = 100 before the random shift.
  const double m = double(cast.X - v.X) / double(cast.Y - v.Y);
  const int32_t x0 = int32_t(std::lround(cast.X - cast.Y * m));
  // An upright line (m 0) leaves at the top, straight above the cast point.
  if (x0 > 0 || m == 0) return {x0, Random(100) - 50};
  return {0, int32_t(std::lround(cast.Y - cast.X / m)) + Random(100) - 50};
}

void TPhoenixRabid::PlanDives(TPoint cast) {
  const size_t count = TargetCount;
  // An empty selection leaves the planned victims at -1; Dive then shows nothing but still counts
  // through its ten turns.
  if (count == 0) return;
  // The first dives visit every selected fighter once, in random order.
  std::array<uint8_t, GroupTargetsMax> left{};
  for (size_t i = 0; i < count; ++i) left[i] = uint8_t(i);
  size_t remaining = count;
  // q is the width of one fighter's share of a roll of 100. With three fighters it is 33, so a
  // roll of 99 gives 3, which the min below brings back to the last index, 2.
  const int32_t q = std::max<int32_t>(1, int32_t(std::lround(100.0 / double(count))));
  for (size_t d = 0; d < Dives; ++d) {
    size_t pick = 0;
    if (remaining > 0) {
      const size_t r = size_t(Random(int32_t(remaining)));
      pick = left[r];
      // The last unvisited index fills the gap, so a drawn fighter cannot be drawn again in this
      // first round.
      left[r] = left[--remaining];
    } else {
      pick = std::min(size_t(Random(100) / q), count - 1);
    }
    ++DiveCounts[pick];
    Plan[d].Victim = Targets[pick];
    const TFightHum* v = EffectFighter(Targets[pick]);
    if (v) Plan[d].End = DiveEnd(cast, PointOf(*v), v->Side == 2);
  }
}

void TPhoenixRabid::Dive(const TFightHum& c) {
  const size_t i = size_t(DiveIndex);
  const int32_t victim = i < Dives ? Plan[i].Victim : -1;
  TFightHum* v = victim < 0 ? nullptr : EffectFighter(victim);
  if (v) {
    // Dive 0 borrows slot 9 and leaves slot 0 alone; dive 9 later takes slot 9 over.
    const size_t slot = i == 0 ? PhoenixDiveSlot0 : i;
    StartLayerRow(Caster, slot, LayerOver, v->Side == 2 ? 10167 : 10161,
                  FlyingRow(PointOf(c), Plan[i].End, PhoenixSpeed, 1, 14, 14, 151, 3, 1, 30, 100));
    FadeSlot(Caster, slot, 30, -2, 13);
    TrailSlot(Caster, slot, 3, 30, -1);
    const TPoint at = PointOf(*v);
    StartOwned(Glows[i], 10055, LightRow(at, 1, 21, 21, 30, 2, 1, 30, 30));
    StartOwned(Trails[i], 10274, LightRow(at, 1, 16, 16, 30, 2, 1, 30, 50));
    if (i == 0) ShowHitOn(Caster, victim, 1, 1);
    v->SetFightState(SpinningState);
    Shake(true);
    ScatterAway(*v, 80 + Random(80));
  }
  // A missing victim still uses up its turn, which keeps the rhythm and lets step 2 end.
  ++DiveIndex;
  WaitThen(*this, 100, 2);
}

void TPhoenixRabid::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      CastWithGlow(*c, FireCast, FixedLayer);
      PlanDives(PointOf(*c));
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, CastOpeningMs, 2);
      DiveIndex = 0;
      break;
    case 2:
      if (!Wait.Passed()) break;
      Dive(*c);
      if (size_t(DiveIndex) < Dives) break;
      DiveIndex = 0;
      // This replaces the 100 ms wait and the step that the last Dive has just set.
      WaitThen(*this, 300, 3);
      break;
    case 3:
      // The results wait until the main target has come to rest; the other victims are not waited
      // for.
      if (!Wait.Passed() || !t->Idle) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        if (TFightHum* f = EffectFighter(Targets[i])) f->SetFightState(0);
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
      }
      Shake(false);
      WaitThen(*this, 200, 4);
      break;
    case 4:
      if (Wait.Passed()) Finished = 1;
      break;
    default:
      break;
  }
}

void TPhoenixRabid::DrawOver() {
  DrawOwnedLights(Trails);
  DrawOwnedLights(Glows);
}
