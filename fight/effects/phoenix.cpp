/*
 * Brings a phoenix picture in on the caster's slot 1, lets it hover, then flies it across while
 * bursts go off on a timer, and ends by throwing the living targets back. RunStep drives this,
 * with Grade choosing the points, the pictures and the burst lines, and Side, the target's side,
 * mirroring them. Appear is fixed in step 2 and reused as the start of the flight. The burst and
 * target lights belong to this object and are drawn by DrawOver, apart from the phoenix itself.
 */
#include "fight/effects/phoenix.h"

#include "core/time_helpers.h"
#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr size_t PhoenixSlot = 1;
constexpr uint32_t PhoenixFadeMs = 70;
constexpr uint8_t PhoenixFadeTop = 25;
constexpr uint32_t PhoenixHoverMs = 1000;
constexpr uint32_t BurstTickMs = 222;
constexpr uint32_t AfterBurstsMs = 1000;
constexpr uint8_t BurstTicks = 4;
constexpr uint8_t GlowTick = 3;
constexpr uint8_t ThrownAction = 26;

std::unique_ptr<TLight> PhoenixLight(int32_t id, uint8_t first, uint8_t last, uint8_t count,
                                     uint32_t ms, uint8_t level, bool loop, uint16_t yOffset,
                                     TPoint at) {
  auto l = std::make_unique<TLight>();
  l->Start(id, ms, first, last, count, 2, at.X, at.Y, level, loop, yOffset, 0, 0, FightSpeed, 1);
  return l;
}
}  // namespace

TPhoenix::TPhoenix(int32_t caster, int32_t target, uint8_t pattern, const TPhoenixGrade& grade)
    : TElementGod(caster, target, pattern, grade.Capacity), Grade(grade) {
  // Anything but side 1 is treated as 2, so later tests need only compare with 1.
  if (const TFightHum* t = EffectFighter(target)) Side = t->Side == 1 ? 1 : 2;
}

TPhoenix::~TPhoenix() {
  PutBack();
  for (auto& l : TargetLights) l.reset();
  while (!BurstLights.empty()) BurstLights.pop_back();
}

// Grade 1 appears in the middle column of the outer row facing the target's side; the other grades
// appear by the caster, and a missing caster leaves the origin as the base.
TPoint TPhoenix::AppearPoint() const {
  if (Grade.Grade == 1) {
    const TPoint h = Side == 1 ? CellCentre(0, 2) : CellCentre(3, 2);
    return {h.X - 20, h.Y};
  }
  const TFightHum* c = CasterFighter();
  const TPoint cc = c ? c->GetGridOffsetPoint(c->Row, c->Column, 0, 0) : TPoint{};
  if (Grade.Grade == 3) return {cc.X - 6, cc.Y - 30};
  return Side == 1 ? TPoint{cc.X, cc.Y - 42} : TPoint{cc.X - 20, cc.Y - 42};
}

uint16_t TPhoenix::AppearYOffset() const {
  return Grade.Grade == 3 ? 0 : 100;
}

TPoint TPhoenix::FlightEnd() const {
  // Without the fighters it needs, the flight ends where it began, so the phoenix stays in place.
  const TFightHum* c = CasterFighter();
  if (!c) return Appear;
  if (Grade.Grade == 2) {
    const TFightHum* t = EffectFighter(Target);
    return t ? c->GetGridOffsetPoint(t->Row, t->Column, 1, 218) : Appear;
  }
  // What remains is grade 1 on either side and grade 3 against side 1, which fly from the middle
  // column of an outer row.
  if (Grade.Grade == 3 && Side == 2) return c->GetGridOffsetPoint(c->Row, c->Column, 1, 700);
  return Side == 1 ? c->GetGridOffsetPoint(0, 2, 1, 700) : c->GetGridOffsetPoint(3, 2, 1, 700);
}

void TPhoenix::AddBurstLights(TPoint p) {
  BurstLights.push_back(PhoenixLight(10171, 1, 4, 6, 150, 255, false, 98, {p.X + 5, p.Y}));
  BurstLights.push_back(PhoenixLight(10055, 1, 21, 21, 30, 35, true, 30, {p.X + 5, p.Y}));
  const int32_t r1 = Random(30);
  const int32_t r2 = Random(30);
  BurstLights.push_back(PhoenixLight(10016, 1, 15, 15, 30, 50, false, 55, {p.X + r1, p.Y + r2}));
}

void TPhoenix::Burst() {
  const uint8_t b = Bursts;
  // Early ticks pass without a burst but still count, so a later FirstBurst shortens the show and
  // leaves the timing alone.
  if (b < Grade.FirstBurst) return;
  if (FightField) FightField->ShakeScreen = 1;
  PlainHitSound(Caster);
  // The tick number is the position along the line, so successive bursts move from the first point
  // toward the second.
  const auto on = [&](TPoint from, TPoint to) {
    AddBurstLights(LinePoint(from.X, from.Y, to.X, to.Y, b, BurstTicks));
  };
  if (Grade.Grade == 1) {
    // Grade 1 uses fixed screen points, two lines meeting at one end, and so needs neither
    // fighter.
    if (Side == 1) {
      on({497, 176}, {632, 471});
      on({103, 378}, {632, 471});
    } else {
      on({365, 514}, {200, 243});
      on({746, 318}, {200, 243});
    }
    return;
  }
  const TFightHum* c = CasterFighter();
  const TFightHum* t = EffectFighter(Target);
  if (!c || !t) return;
  if (Grade.Grade == 3) {
    on(PointOf(*c), PointOf(*t));
    return;
  }
  // The two lines close in on the main target from either side of the caster.
  const int32_t d = 150 - 50 * (b - 2);
  const TPoint to = CellCentre(t->Row, t->Column);
  on(c->GetCellOffsetPoint(3, d), to);
  on(c->GetCellOffsetPoint(4, d), to);
}

void TPhoenix::GlowTargets() {
  for (size_t i = 0; i < TargetCount; ++i) {
    const TFightHum* t = TargetFighter(i);
    TargetLights[i].reset();
    if (t) TargetLights[i] = PhoenixLight(10133, 1, 16, 16, 30, 30, true, 50, PointOf(*t));
  }
}

void TPhoenix::ThrowBack() {
  // A fallen fighter stays lying on its cell.
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* t = TargetFighter(i);
    if (!t || t->Hp == 0) continue;
    const TPoint p = t->GetOffsetPoint(2, 100 + Random(50));
    t->SetAction(ThrownAction);
    t->RunTo(p.X, p.Y, true);
  }
}

void TPhoenix::RunStep() {
  TAttack* runner = EffectRunner(Caster);
  // Null when there is no runner or no light; step 3 then skips the fade and step 6 doesn't wait
  // for the flight.
  TLight* phoenix = runner ? runner->Lights[PhoenixSlot].get() : nullptr;
  switch (Step) {
    case 1:
      StartAura(6, 7, false);
      Step = 2;
      break;
    case 2:
      HitMoment(2, 1);
      Appear = AppearPoint();
      StartLayerRow(Caster, PhoenixSlot, 3, Grade.Picture[Side == 1 ? 0 : 1],
                    LightRow(Appear, 1, 14, 14, 80, 1, 1, Grade.FadeFrom, AppearYOffset()));
      FadeWait.Start(PhoenixFadeMs);
      Step = 3;
      break;
    case 3:
      if (!FadeWait.Passed()) break;
      if (phoenix && phoenix->Alpha % 7 == 0) HitMoment(2, 2);
      FadeWait.Start(PhoenixFadeMs);
      // Alpha rises by one every 70 ms. At 24 it goes to 25 and the step repeats; at 25 the hover
      // begins.
      if (phoenix && phoenix->Alpha < PhoenixFadeTop) {
        ++phoenix->Alpha;
        break;
      }
      WaitThen(*this, PhoenixHoverMs, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      HitMoment(2, 2);
      // Restarting the slot at Appear with the alpha the fade ended on lets the flight take over
      // from the hover without a jump.
      StartLayerRow(Caster, PhoenixSlot, 3, Grade.Picture[Side == 1 ? 0 : 1],
                    FlyingRow(Appear, FlightEnd(), FightSpeed, 1, 1, 14, 80, 3, 1, PhoenixFadeTop,
                              AppearYOffset()));
      HitMoment(2, 2);
      HitMoment(2, 1);
      BurstWait.Start(BurstTickMs);
      Bursts = 0;
      Step = 5;
      break;
    case 5:
      // Four ticks of 222 ms put the last burst 888 ms or more after the flight starts.
      if (BurstWait.Passed()) {
        BurstWait.Start(BurstTickMs);
        ++Bursts;
        Burst();
      }
      if (Bursts == GlowTick) GlowTargets();
      if (Bursts >= BurstTicks) {
        // The burst timer is reused for the closing pause, which is possible because step 5 isn't
        // entered again.
        BurstWait.Start(AfterBurstsMs);
        ThrowBack();
        Step = 6;
      }
      break;
    case 6:
      // Both must be over: the flight, unless its light is gone or out, and the second after the
      // last burst.
      if (phoenix && phoenix->Active != 0 && !phoenix->Arrived) break;
      if (!BurstWait.Passed()) break;
      Finished = 1;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TPhoenix::DrawOver() {
  for (auto& l : BurstLights) l->Draw(true);
  // A target's light is null until the glow tick and stays so for a missing fighter, hence the
  // test.
  for (size_t i = 0; i < TargetCount; ++i)
    if (TargetLights[i]) TargetLights[i]->Draw(true);
}
