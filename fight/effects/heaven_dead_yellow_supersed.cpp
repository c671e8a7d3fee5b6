#include "fight/effects/heaven_dead_yellow_supersed.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t RainSide = 8;
// The bolts' shares of the results: one in seven bolts strikes.
constexpr uint8_t RainShares = 11;
constexpr size_t StrikingBolt = 7;
constexpr size_t LoudBolt = 9;

// The screen points of the three incantations and the closing picture, for a caster of the upper
// side (2) and of the lower side (1).
struct TRainPoints {
  TPoint First, Second, Third, Closing;
};
constexpr TRainPoints UpperRain{{353, 266}, {263, 296}, {173, 346}, {565, 529}};
constexpr TRainPoints LowerRain{{680, 445}, {590, 485}, {500, 525}, {242, 356}};

const TRainPoints& RainPoints(const TFightHum& c) {
  return c.Side == 2 ? UpperRain : LowerRain;
}
}  // namespace

THeavenDeadYellowSupersed::THeavenDeadYellowSupersed(int32_t caster, int32_t target)
    : TGroupSkill(caster, target, RainSide) {}

THeavenDeadYellowSupersed::~THeavenDeadYellowSupersed() {
  // Cut short under the rain, the field does not stay dark.
  if (Darkened && FightField) FightField->DarkenOn = 0;
}

// A bolt falls diagonally across the caster's row at a random column, toward the other side.
void THeavenDeadYellowSupersed::StartBolt(size_t i) {
  const TFightHum* c = EffectFighter(Caster);
  if (i >= BoltCount || !c) return;
  const bool upper = c->Side == 2;
  const uint8_t direction = upper ? 5 : 1;
  const TPoint centre = CellCentre(c->Row, Random(5));
  const TPoint p = OffsetPointByDirection(centre, direction, c->Row == 1 || c->Row == 2 ? 60 : 120);
  const int32_t dx = Random(20);
  const int32_t dy = Random(40);
  const TPoint from{p.X + dx - 20, p.Y + dy - 40};
  const TPoint to = OffsetPointByDirection(from, direction, 280);
  StartOwned(Bolts[i], 10720,
             FlyingRow(from, to, 0.2, upper ? 17 : 1, upper ? 1 : 17, 17, 70, 3, 1, 25, 0));
}

void THeavenDeadYellowSupersed::KeepBolts() {
  const int32_t n = TargetCount;
  for (size_t i = 0; i < BoltCount; ++i) {
    TLight* bolt = Bolts[i].get();
    if (!bolt) continue;
    bolt->Update();
    if (!bolt->Arrived || Impacts[i]) continue;
    const int32_t dx = Random(20) - Random(20);
    const int32_t dy = Random(40);
    StartOwned(Impacts[i], 10466,
               LightRow({bolt->X + dx, bolt->Y + dy}, 4, 6, 6, 50, 2, 1, 25, 15));
    if (n == 0) continue;
    if (i % StrikingBolt == 0) {
      ShowHitOn(Caster, Target, 2, 3);
      for (int32_t k = 0; k < n; ++k)
        ApplyHitOn(Caster, Targets[size_t(Random(n))], TakeHitPose, RainShares);
    }
    for (int32_t k = Random(n) + 1; k > 0; --k)
      if (TFightHum* t = EffectFighter(Targets[size_t(Random(n))]))
        t->SetAction(t->Action == TakeHitPose ? ReadyAction : TakeHitPose);
  }
  for (const auto& impact : Impacts)
    if (impact) impact->Update();
}

void THeavenDeadYellowSupersed::Run() {
  KeepBolts();
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TRainPoints& at = RainPoints(*c);
  switch (Step) {
    case 1:
      c->SetAction(CastAction);
      ShowHitOn(Caster, Target, 2, 1);
      StartLayerRow(Caster, 1, 3, 10731, LightRow(at.First, 1, 8, 8, 80, 1, 0, 10, 0));
      Step = 2;
      break;
    case 2:
      if (!SlotReached(Caster, 1, 3)) break;
      StartLayerRow(Caster, 2, 3, 10732, LightRow(at.Second, 1, 9, 9, 70, 1, 0, 10, 0));
      Step = 3;
      break;
    case 3:
      if (!SlotReached(Caster, 2, 3)) break;
      StartLayerRow(Caster, 3, 3, 10733, LightRow(at.Third, 1, 8, 8, 80, 1, 0, 10, 0));
      Step = 4;
      break;
    case 4:
      if (SlotReached(Caster, 3, 7)) WaitThen(*this, 100, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      StopSlots(Caster, 1, 3);
      if (FightField) FightField->StartDarken(0, 100, 10);
      Darkened = 1;
      StartLayerRow(Caster, 4, 3, 10712, LightRow({430, 400}, 1, 23, 23, 180, 2, 0, 13, 0));
      StartBolt(0);
      ShowHitOn(Caster, Target, 2, 2);
      Shake(true);
      WaitThen(*this, 50, 6);
      break;
    case 6: {
      if (!Wait.Passed()) break;
      size_t next = 1;
      while (next < BoltCount && Bolts[next]) ++next;
      if (next == BoltCount) {
        Step = 7;
        break;
      }
      StartBolt(next);
      if (next % LoudBolt == 0) ShowHitOn(Caster, Target, 2, 2);
      Wait.Start(uint32_t(50 + Random(40)));
      break;
    }
    case 7:
      if (!SlotOut(Caster, 4)) break;
      if (FightField) FightField->DarkenOn = 0;
      Darkened = 0;
      StartLayerRow(Caster, 5, 3, 10719, LightRow(at.Closing, 1, 17, 17, 135, 2, 0, 10, 0));
      for (size_t i = 0; i < TargetCount; ++i) ThrowBack(Caster, Targets[i], ByRow, 60);
      if (TargetCount > 0) StrikeTarget(Caster, Targets[TargetCount - 1], RainShares);
      Step = 8;
      break;
    case 8:
      if (!t->Idle) break;
      Shake(false);
      LayDown(Targets.data(), TargetCount);
      Step = 9;
      break;
    default:
      CloseWhen(*this, 9, SlotOut(Caster, 5));
      break;
  }
}

void THeavenDeadYellowSupersed::DrawOver() {
  DrawOwnedLights(Bolts);
  DrawOwnedLights(Impacts);
}
