/*
 * Brings down eight flames one by one, strikes the whole group once their bursts are out, and ends
 * with sparks. RunStep paces it: steps 2 to 9 launch flames 1 to 8, at least 300 ms apart, 10
 * strikes, 11 starts the sparks and 12 waits for them. LandFlames runs through steps 2 to 10 and
 * goes by FlameStates to find the flames that still have to land.
 */
#include "fight/effects/wrath.h"

#include "core/time_helpers.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t WrathPattern = 8;
constexpr std::array<TPoint, 8> WrathFlamePoints{{{590, 490},
                                                  {389, 523},
                                                  {657, 402},
                                                  {456, 556},
                                                  {322, 490},
                                                  {523, 457},
                                                  {590, 369},
                                                  {724, 424}}};

bool WrathLit(const std::unique_ptr<TLight>& l) {
  return l && l->Active != 0;
}
}  // namespace

TWrath::TWrath(int32_t caster, int32_t target) : TGroupSkill(caster, target, WrathPattern) {
  // Every entry is filled here, because launching and landing dereference them without a test.
  for (TFlames* set : {&Flames, &Bursts, &Sparks})
    for (auto& l : *set) l = std::make_unique<TLight>();
  HitCount = 1;
}

TWrath::~TWrath() = default;

TPoint TWrath::FlamePoint(uint8_t k) {
  // k counts from 1, and the modulo keeps the index in range: 8 gives entry 7, 9 starts again at
  // entry 0.
  return WrathFlamePoints[size_t(k - 1) % WrathFlamePoints.size()];
}

// A flame leaves from the screen's corner, where no light is drawn: it shows first where it lands.
void TWrath::LaunchFlame(uint8_t k) {
  StartOwnRow(*Flames[k - 1], 10721, FlyingRow({0, 0}, {0, 0}, 0.2, 1, 18, 18, 50, 3, 0, 30, 0));
  FlameStates[k - 1] = Flying;
}

// Moves each flying flame to its landing point and starts its burst. A burst is first lit here, so
// a flame lands on the Run after its launch; the Landed state keeps it from bursting again.
void TWrath::LandFlames() {
  for (uint8_t k = 1; k <= 8; ++k) {
    if (FlameStates[k - 1] != Flying || WrathLit(Bursts[k - 1])) continue;
    const TPoint p = FlamePoint(k);
    FlameX = p.X;
    FlameY = p.Y;
    StartOwnRow(*Bursts[k - 1], 10722, LightRow({p.X + 90, p.Y + 90}, 1, 13, 13, 100, 2, 0, 30, 0));
    StartOwnRow(*Flames[k - 1], 10721, LightRow(p, 18, 1, 18, 50, 2, 0, 30, 0));
    ShowHitOn(Caster, Target, 2, 2);
    FlameStates[k - 1] = Landed;
    Shake(true);
  }
}

void TWrath::Run() {
  if (RunStep == 1) {
    FlameStates.fill(Waiting);
    Wait.Start(300);
    RunStep = 2;
  } else if (RunStep <= 9) {
    LandFlames();
    if (!Wait.Passed()) return;
    LaunchFlame(uint8_t(RunStep - 1));
    ShowHitOn(Caster, Target, 2, 1);
    Wait.Start(300);
    ++RunStep;
  } else if (RunStep == 10) {
    LandFlames();
    if (!Wait.Passed()) return;
    // The LandFlames call above has already landed flame 8, so its burst is among those waited
    // for.
    for (const auto& b : Bursts)
      if (WrathLit(b)) return;
    ShowHitOn(Caster, Target, 1, 1);
    for (size_t i = 0; i < TargetCount; ++i) {
      ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
      if (TFightHum* t = EffectFighter(Targets[i])) t->SetAction(TakeHitPose);
    }
    Wait.Start(100);
    RunStep = 11;
  } else if (RunStep == 11) {
    if (!Wait.Passed()) return;
    for (uint8_t k = 1; k <= 8; ++k) {
      const TPoint p = FlamePoint(k);
      StartOwnRow(
          *Sparks[k - 1], 10019,
          LightRow({p.X - 25 + Random(50), p.Y - 25 + Random(50)}, 1, 15, 15, 100, 2, 0, 30, 0));
    }
    Shake(false);
    RunStep = 12;
  } else if (RunStep == 12) {
    // All sparks start in one Run with the same frames and pace, so the first stands for all
    // eight.
    if (!WrathLit(Sparks[0])) RunStep = 13;
  } else {
    Finished = 1;
  }
}

void TWrath::DrawOver() {
  StepOwnedLights(Flames);
  StepOwnedLights(Bursts);
  StepOwnedLights(Sparks);
}
