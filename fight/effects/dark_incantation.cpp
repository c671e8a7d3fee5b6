/*
 * Flies a bolt in slots 2 and 3 to the main target, dropping marks on the way, then bursts twice
 * over the listed fighters 300 ms apart. Run drives the slots and calls TrailOn in steps 2 to 4,
 * so the marks go on while the cast light ends. Marks and sparks are lights the effect owns, drawn
 * by DrawUnder and DrawOver rather than by the caster's slots.
 */
#include "fight/effects/dark_incantation.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t IncantationRow = 3;

// A target in an outer row is farther off: the bolt starts farther out, flies faster and marks
// the ground more often.
bool OuterRow(const TFightHum& t) {
  return t.Row == 0 || t.Row == 3;
}
// Milliseconds between two marks, so an outer row gets three in the time an inner row gets two.
uint32_t PaceOf(const TFightHum& t) {
  return OuterRow(t) ? 100 : 150;
}
}  // namespace

TDarkIncantation::TDarkIncantation(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, IncantationRow) {
  // Sparks and SparkWaits run parallel to Targets: index i is the same fighter in all three.
  Sparks.resize(TargetCount);
  for (auto& s : Sparks) s = std::make_unique<TLight>();
  SparkWaits.resize(TargetCount);
}

TDarkIncantation::~TDarkIncantation() = default;

void TDarkIncantation::Mark(TPoint at) {
  Trail.push_back(std::make_unique<TLight>());
  StartOwnRow(*Trail.back(), 10737, LightRow(at, 1, 1, 1, 35, 1, 0, 255, 55));
  // The count includes the mark just added, so the hit shows at marks 2, 4, 6 and so on.
  if (Trail.size() % 2 == 0) ShowHitOn(Caster, Target, 2, 1);
}

void TDarkIncantation::TrailOn(uint32_t pace) {
  if (!TrailWait.Passed()) return;
  // The mark is laid where slot 2's light is now, which ties the trail to the bolt's flight.
  Mark(SlotPoint(Caster, 2));
  TrailWait.Start(pace);
}

void TDarkIncantation::Burst() {
  for (size_t i = 0; i < TargetCount && i < Sparks.size(); ++i) {
    TFightHum* t = EffectFighter(Targets[i]);
    if (!t) continue;
    const int32_t dx = Random(20);
    const int32_t dy = Random(30);
    // The second burst restarts the same light with a new place and delay, so a fighter has one
    // spark at a time.
    StartOwnRow(*Sparks[i], 10000, LightRow({t->X + dx, t->Y - dy}, 1, 4, 4, 60, 2, 1, 255, 55));
    SparkWaits[i].Start(uint32_t(Random(250)));
    ShowHitOn(Caster, Targets[i], 1, 1);
    t->SetAction(TakeHitPose);
    ApplyHitOn(Caster, Targets[i], TakeHitPose, 3);
  }
}

void TDarkIncantation::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const uint32_t pace = PaceOf(*t);
  switch (Step) {
    case 1: {
      const TPoint from = t->GetOffsetPoint(1, OuterRow(*t) ? 240 : 180);
      const TPoint to = t->GetCellOffsetPoint(1, 30);
      const double speed = OuterRow(*t) ? 0.18 : 0.12;
      c->SetAction(CastAction);
      StartLayerRow(Caster, 1, 3, 10731, LightRow(PointOf(*c), 1, 8, 8, 80, 1, 0, 25, 35));
      StartLayerRow(Caster, 2, 3, t->Side == 1 ? 10739 : 10738,
                    FlyingRow(from, to, speed, 1, 17, 17, 35, 3, 1, 255, 15));
      StartLayerRow(Caster, 3, 3, 10020, FlyingRow(from, to, speed, 1, 10, 10, 35, 3, 1, 30, 65));
      // Slot 2 must have been started first, since the mark takes its point from it.
      Mark(SlotPoint(Caster, 2));
      Shake(true);
      TrailWait.Start(pace);
      Step = 2;
      break;
    }
    case 2:
      // Slot 1 is the cast light of eight frames; from frame 7 it gets another 150 ms before step
      // 3 stops it.
      if (SlotReached(Caster, 1, 7))
        WaitThen(*this, 150, 3);
      else
        TrailOn(pace);
      break;
    case 3:
      if (!Wait.Passed()) {
        TrailOn(pace);
        break;
      }
      StopSlots(Caster, 1, 1);
      Step = 4;
      break;
    case 4: {
      if (!SlotArrived(Caster, 2)) {
        TrailOn(pace);
        break;
      }
      // The same point the flight was aimed at in step 1, so the burst opens where the bolt
      // arrived.
      const TPoint at = t->GetCellOffsetPoint(1, 30);
      StopSlots(Caster, 1, 1);
      StartLayerRow(Caster, 2, 3, t->Side == 1 ? 10739 : 10738,
                    LightRow(at, 12, 17, 17, 30, 1, 1, 255, 15));
      StartLayerRow(Caster, 3, 3, 10020, LightRow(at, 1, 10, 10, 35, 1, 1, 30, 65));
      Burst();
      WaitThen(*this, 300, 5);
      break;
    }
    case 5:
      if (!Wait.Passed()) break;
      Burst();
      WaitThen(*this, 300, 6);
      break;
    case 6:
      if (!Wait.Passed()) break;
      Shake(false);
      Finished = 1;
      break;
    default:
      break;
  }
}

void TDarkIncantation::DrawOver() {
  for (size_t i = 0; i < Sparks.size(); ++i)
    if (SparkWaits[i].Passed()) Sparks[i]->Draw(true);
}

void TDarkIncantation::DrawUnder() {
  DrawOwnedLights(Trail);
}
