/*
 * Drives the four sword effects from step tables: the form picks a table, and each Run call plays
 * at most one step, once that step's condition holds. A condition mostly watches a light or a wait
 * that an earlier step started, so the tables and the slots used in Play have to change together.
 * Slot 1 holds the picture under the caster and slots 2 to 7 the six blades; later stages pick the
 * blades up from where their slots stand. Mist and sparks are lights the effect owns, drawn in
 * DrawOver.
 */
#include "fight/effects/magic_sword.h"

#include <cmath>

#include "fight/attack.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t SwordPattern = 6;
constexpr int32_t SwordFlightMs = 500;
constexpr int32_t SwordRunMs = 150;
// Length of one leg. RunThrough is played twice, so a blade covers 2 x 230 = 460, each leg in
// SwordRunMs.
constexpr int32_t SwordRunDistance = 230;
constexpr double FlameSpeed = 0.2;
constexpr uint32_t HoverMs = 400;

// What each step of a form does, and what it waits for before it does it.
enum class TSwordPhase : uint8_t {
  Under,
  Appear,
  AppearMist,
  BladesAtMist,
  ChainOut,
  ChainOn,
  ChainStand,
  Flights,
  Hover,
  RunThrough,
  RunAgain,
  End
};
enum class TSwordWhen : uint8_t { Now, SlotFrame, SlotArrived, MistFrame, WaitPassed };
// When is tested before Phase is played. Slot is read only for the two slot conditions and Frames
// only for SlotFrame and MistFrame; a field that isn't read stands at 0.
struct TSwordStep {
  TSwordPhase Phase;
  TSwordWhen When;
  uint8_t Slot;
  uint8_t Frames;
};
using P = TSwordPhase;
using W = TSwordWhen;
// The blades lift off at frame 9 of slot 2, which is also First in the earth look, so the flying
// row carries on from the frame being shown. The wind table does the same with frame 6.
constexpr TSwordStep EarthSteps[] = {{P::Under, W::Now, 0, 0},
                                     {P::Appear, W::SlotFrame, 1, 7},
                                     {P::Flights, W::SlotFrame, 2, 9},
                                     {P::Hover, W::SlotArrived, 3, 0},
                                     {P::RunThrough, W::WaitPassed, 0, 0},
                                     {P::RunAgain, W::SlotArrived, 3, 0},
                                     {P::End, W::SlotArrived, 3, 0}};
// Both mist waits follow Mist[0]: the blades come up at its frame 12 and leave at frame 16, its
// last. AppearMist has to come before them, because it makes that light.
constexpr TSwordStep WaterSteps[] = {{P::Under, W::Now, 0, 0},
                                     {P::AppearMist, W::SlotFrame, 1, 7},
                                     {P::BladesAtMist, W::MistFrame, 0, 12},
                                     {P::Flights, W::MistFrame, 0, 16},
                                     {P::Hover, W::SlotArrived, 3, 0},
                                     {P::RunThrough, W::WaitPassed, 0, 0},
                                     {P::RunAgain, W::SlotArrived, 3, 0},
                                     {P::End, W::SlotArrived, 3, 0}};
// ChainOut sends only slots 4 and 7, while ChainOn sends 3, 4, 6 and 7, so the waits name slot 4
// first and then slot 3. The full chain stands 200 ms before Flights.
constexpr TSwordStep FireSteps[] = {{P::Under, W::Now, 0, 0},
                                    {P::ChainOut, W::SlotFrame, 1, 7},
                                    {P::ChainOn, W::SlotArrived, 4, 0},
                                    {P::ChainStand, W::SlotArrived, 3, 0},
                                    {P::Flights, W::WaitPassed, 0, 0},
                                    {P::Hover, W::SlotArrived, 3, 0},
                                    {P::RunThrough, W::WaitPassed, 0, 0},
                                    {P::RunAgain, W::SlotArrived, 3, 0},
                                    {P::End, W::SlotArrived, 2, 0}};
constexpr TSwordStep WindSteps[] = {{P::Under, W::Now, 0, 0},
                                    {P::Appear, W::SlotFrame, 1, 7},
                                    {P::Flights, W::SlotFrame, 2, 6},
                                    {P::Hover, W::SlotArrived, 3, 0},
                                    {P::RunThrough, W::WaitPassed, 0, 0},
                                    {P::RunAgain, W::SlotArrived, 3, 0},
                                    {P::End, W::SlotArrived, 2, 0}};

std::span<const TSwordStep> StepsOf(TSwordForm form) {
  switch (form) {
    case TSwordForm::Water:
      return WaterSteps;
    case TSwordForm::Fire:
      return FireSteps;
    case TSwordForm::Wind:
      return WindSteps;
    default:
      return EarthSteps;
  }
}

// The order the six blades take off in.
constexpr size_t FlightOrder[] = {2, 5, 3, 6, 4, 7};
}  // namespace

// Look is kept as a reference, so the look passed in must outlive the effect; the four swords pass
// constants of static lifetime. Sparks gets one empty place per target, filled in Strike.
TMagicSword::TMagicSword(int32_t caster, int32_t target, const TMagicSwordLook& look)
    : TGroupSkill(caster, target, SwordPattern), Look(look) {
  Sparks.resize(TargetCount);
}

// Defined here, where TLight is complete: the header only declares it, and a unique_ptr can't
// delete an incomplete type.
TMagicSword::~TMagicSword() = default;

bool TMagicSword::Upper() const {
  const TFightHum* c = EffectFighter(Caster);
  return c && c->Side == 2;
}

int32_t TMagicSword::Blade() const {
  return Look.Blade[Upper() ? 1 : 0];
}

bool TMagicSword::Ready(uint8_t step) {
  const TSwordStep& s = StepsOf(Look.Form)[step - 1];
  switch (s.When) {
    case W::SlotFrame:
      return SlotReached(Caster, s.Slot, s.Frames);
    case W::SlotArrived:
      if (!SlotArrived(Caster, s.Slot)) return false;
      // The last step also waits for the first target's spark to play its seven frames.
      return s.Phase != P::End || Sparks.empty() || OwnLightReached(Sparks[0].get(), 7);
    case W::MistFrame:
      return OwnLightReached(Mist[0].get(), s.Frames);
    case W::WaitPassed:
      return Wait.Passed();
    default:
      return true;
  }
}

void TMagicSword::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // With nobody to strike the blades have no points to fly to.
  if (TargetCount == 0) {
    Finished = 1;
    return;
  }
  const auto steps = StepsOf(Look.Form);
  // Step counts from 1, and Ready and Play index the table with step - 1 unchecked, so the range
  // test comes first. After End, Step is one past the table and later calls do nothing.
  if (Step < 1 || Step > steps.size() || !Ready(Step)) return;
  Play(Step, *c, *t);
  ++Step;
}

void TMagicSword::Play(uint8_t step, TFightHum& c, TFightHum& t) {
  switch (StepsOf(Look.Form)[step - 1].Phase) {
    case P::Under: {
      const TPoint p = c.GetCastPoint();
      c.JumpTo(p.X, p.Y, false);
      TakeCastPose(&c);
      StartLayerRow(Caster, 1, 1, Look.Under,
                    LightRow({c.X + 10, c.Y}, 1, 17, 17, 80, 2, 0, 25, 85));
      break;
    }
    case P::Appear:
      Appear(c, Look.Form == TSwordForm::Wind ? 70 : 60);
      break;
    case P::AppearMist:
      AppearMist(c);
      break;
    case P::BladesAtMist:
      // Mist 0 to 2 is the line at offset direction 3 and mist 3 to 5 the one at direction 4, so
      // slots 2 to 4 and 5 to 7 hold the same lines as in Appear.
      for (size_t i = 0; i < Mist.size(); ++i) {
        const TPoint at = Mist[i] ? TPoint{Mist[i]->X, Mist[i]->Y} : TPoint{};
        StartLayerRow(Caster, 2 + i, Look.FlightLayer[Upper()], Blade(),
                      LightRow(at, 1, 11, 11, 80, 1, 1, 30, Look.BladeY[Upper()]));
      }
      break;
    case P::ChainOut:
      Chain(c, false);
      break;
    case P::ChainOn:
      Chain(c, true);
      break;
    case P::ChainStand:
      StandChain(c);
      Wait.Start(200);
      break;
    case P::Flights:
      Flights(t);
      if (Look.Sounds) ShowHitOn(Caster, Target, 1, 1);
      break;
    case P::Hover:
      Hover();
      Wait.Start(HoverMs);
      break;
    case P::RunThrough:
      RunThrough();
      break;
    case P::RunAgain:
      RunThrough();
      Strike();
      break;
    case P::End:
      Finished = 1;
      break;
  }
}

void TMagicSword::Appear(TFightHum& c, int32_t spacing) {
  const bool upper = Upper();
  for (int32_t i = 1; i <= 3; ++i) {
    TPoint left = c.GetOffsetPoint(3, spacing * i);
    TPoint right = c.GetOffsetPoint(4, spacing * i);
    // The wind's lines are staggered: the first blade forward, the third back (by the side).
    if (Look.Form == TSwordForm::Wind && i != 2) {
      // With a caster not on side 2, blade 1 moves 20 in direction 1 and blade 3 moves 20 in
      // direction 5; on side 2 the two directions change places. Blade 2 stays put.
      const uint8_t d = (i == 1) != upper ? 1 : 5;
      left = OffsetPointByDirection(left, d, 20);
      right = OffsetPointByDirection(right, d, 20);
    }
    const auto row = [&](TPoint at) {
      return LightRow(at, 1, Look.Count, Look.Count, Look.Interval, 2, 0, 30, Look.BladeY[upper]);
    };
    StartLayerRow(Caster, size_t(1 + i), upper ? 1 : 3, Blade(), row(left));
    StartLayerRow(Caster, size_t(4 + i), upper ? 3 : 1, Blade(), row(right));
  }
  if (Look.Sounds) ShowHitOn(Caster, Target, 2, 1);
}

void TMagicSword::AppearMist(TFightHum& c) {
  const uint8_t further = Upper() ? 5 : 1;
  for (int32_t i = 1; i <= 3; ++i) {
    for (int32_t line = 0; line < 2; ++line) {
      TPoint at = c.GetOffsetPoint(line == 0 ? 3 : 4, 60 * i);
      if (i == 2) at = OffsetPointByDirection(at, further, 20);
      auto& mist = Mist[size_t(i - 1 + 3 * line)];
      mist = std::make_unique<TLight>();
      StartOwnRow(*mist, 10742, LightRow(at, 1, 16, 16, 80, 2, 0, 30, 85));
    }
  }
  ShowHitOn(Caster, Target, 2, 1);
}

void TMagicSword::Chain(TFightHum& c, bool on) {
  const bool upper = Upper();
  const auto fly = [&](size_t slot, uint8_t direction, int32_t from, int32_t to) {
    StartLayerRow(Caster, slot, Look.FlightLayer[upper], Blade(),
                  FlyingRow(c.GetOffsetPoint(direction, from), c.GetOffsetPoint(direction, to),
                            FlameSpeed, 1, 8, 8, 100, 3, 1, 30, Look.BladeY[upper]));
  };
  // The first call sends one flame per line from 60 to 120. The second carries it on from 120 to
  // 180 in slots 4 and 7, while slots 3 and 6 repeat the first leg behind it.
  if (!on) {
    fly(4, 3, 60, 120);
    fly(7, 4, 60, 120);
    return;
  }
  fly(3, 3, 60, 120);
  fly(4, 3, 120, 180);
  fly(6, 4, 60, 120);
  fly(7, 4, 120, 180);
}

void TMagicSword::StandChain(TFightHum& c) {
  const bool upper = Upper();
  const auto stand = [&](size_t slot, TPoint at) {
    StartLayerRow(Caster, slot, Look.FlightLayer[upper], Blade(),
                  LightRow(at, 1, 8, 8, 100, 1, 1, 30, Look.BladeY[upper]));
  };
  for (size_t slot : {3, 4, 6, 7}) stand(slot, SlotPoint(Caster, slot));
  stand(2, c.GetOffsetPoint(3, 60));
  stand(5, c.GetOffsetPoint(4, 60));
}

void TMagicSword::Flights(TFightHum& t) {
  const bool upper = Upper();
  // Distance of the far line from the target. With NearK 40, rows 0 and 3 put the lines at 240 and
  // 200, the other rows at 180 and 140.
  const int32_t d = t.Row == 0 || t.Row == 3 ? 240 : 180;
  const TPoint a = t.GetOffsetPoint(1, d - Look.NearK);
  const TPoint b = t.GetOffsetPoint(1, d);
  const uint8_t u = upper ? 7 : 3, v = upper ? 3 : 7;
  // Each line is a centre point with one neighbour 60 away along u and one along v: slots 2, 3 and
  // 6 form the near line, 5, 4 and 7 the far one. The caster's side swaps u and v.
  const auto to = [&](size_t slot) {
    switch (slot) {
      case 2:
        return a;
      case 3:
        return OffsetPointByDirection(a, u, 60);
      case 6:
        return OffsetPointByDirection(a, v, 60);
      case 5:
        return b;
      case 4:
        return OffsetPointByDirection(b, u, 60);
      default:
        return OffsetPointByDirection(b, v, 60);
    }
  };
  TAttack* runner = EffectRunner(Caster);
  for (size_t slot : FlightOrder) {
    TPoint end = to(slot);
    end.X += Random(21) - 20;
    end.Y += Random(21) - 20;
    const TLightParams row =
        FlyingRow(SlotPoint(Caster, slot), end, FightSpeed, Look.First, Look.Last, Look.Count,
                  Look.Interval, 3, 1, 30, Look.BladeY[upper]);
    if (runner)
      runner->StartFlyingLight(slot, Look.FlightLayer[upper], Blade(), row, SwordFlightMs);
  }
}

// Restarts each blade as a standing row where its flight has brought it. The wait on slot 3
// answers for all six, since Flights starts them in one call with the same duration.
void TMagicSword::Hover() {
  const bool upper = Upper();
  for (size_t slot = 2; slot <= 7; ++slot)
    StartLayerRow(Caster, slot, Look.FlightLayer[upper], Blade(),
                  LightRow(SlotPoint(Caster, slot), Look.First, Look.Last, Look.Count,
                           Look.Interval, 1, 1, 30, Look.BladeY[upper]));
}

// The second leg begins where the first stopped, because the start points are read from the slots
// again. Without a runner no leg starts.
void TMagicSword::RunThrough() {
  const bool upper = Upper();
  TAttack* runner = EffectRunner(Caster);
  if (!runner) return;
  for (size_t slot = 2; slot <= 7; ++slot) {
    const TPoint from = SlotPoint(Caster, slot);
    const TPoint end = OffsetPointByDirection(from, upper ? 5 : 1, SwordRunDistance);
    runner->StartFlyingLight(slot, 3, Blade(),
                             FlyingRow(from, end, FightSpeed, Look.First, Look.Last, Look.Count,
                                       Look.Interval, 3, 1, 30, Look.RunY[upper]),
                             SwordRunMs);
  }
}

// Happens in the same step that starts the second leg. Both bounds matter: Sparks was sized in the
// constructor, so a target count that has grown since can't index past it.
void TMagicSword::Strike() {
  for (size_t i = 0; i < TargetCount && i < Sparks.size(); ++i) {
    const TFightHum* f = EffectFighter(Targets[i]);
    const TPoint at = f ? PointOf(*f) : TPoint{};
    struct TSpark {
      int32_t Light;
      uint16_t YOffset;
      int32_t DX;
    };
    constexpr TSpark sparks[] = {{10301, 210, 0}, {10302, 130, 0}, {10303, 50, 5}};
    const TSpark& s = sparks[Random(3)];
    if (!Sparks[i]) Sparks[i] = std::make_unique<TLight>();
    StartOwnRow(*Sparks[i], s.Light,
                LightRow({at.X + s.DX, at.Y - 20 + Random(20)}, 1, 7, 7, 50, 2, 1, 35, s.YOffset));
    ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
  }
}

void TMagicSword::DrawOver() {
  TGroupSkill::DrawOver();
  DrawOwnedLights(Mist);
  DrawOwnedLights(Sparks);
}
