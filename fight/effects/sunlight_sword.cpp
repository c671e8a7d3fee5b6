/*
 * Circles the caster with swords, sends both up out of the field, and then drops swords on the
 * target with the caster coming down beside it. Steps advance when the flight in a watched slot
 * has arrived, and slots are reused between stages: 2 to 5 hold the circle and the rising swords,
 * later slot 2 holds the falling sword and 3 to 6 the strikes.
 */
#include "fight/effects/sunlight_sword.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr double SwordSpeed = 0.33;
constexpr double LeapSpeed = 1.99;
constexpr uint8_t SwordLayer = 2;

TLightParams SwordRow(TPoint from, TPoint to, double speed, uint32_t interval = 90) {
  return FlyingRow(from, to, speed, 1, 11, 11, interval, 3, 1, 35, 0);
}
TLightParams GlowRow(TPoint at) {
  return LightRow(at, 1, 10, 10, 50, 1, 1, 25, 20);
}
}  // namespace

TSunlightSword::~TSunlightSword() {
  Saved.PutBack();
  // The strikes' lights and the caster's shadow go with the effect also when it is cut short.
  StopSlots(Caster, 1, 7);
  if (TFightHum* c = EffectFighter(Caster)) c->ShowShadow = 1;
}

void TSunlightSword::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  TPoint at, to;
  // The pointers are tested before each use below, while the glow, circle and strike lights need
  // only the points at and to.
  if (!FightersPresent(*this, c, t, at, to, TCasterCounts::Standing)) return;
  // The diamond of swords around the caster, one more each step.
  const TPoint diamond[] = {
      {at.X - 80, at.Y}, {at.X, at.Y - 30}, {at.X + 80, at.Y}, {at.X, at.Y + 30}};
  // Sends sword k from corner k to the next one in slot 2 + k. The modulo closes the ring: sword 3
  // flies from the bottom corner back to the left one.
  const auto circle = [&](size_t swords) {
    for (size_t k = 0; k < swords; ++k)
      StartLayerRow(Caster, 2 + k, SwordLayer, 10277,
                    SwordRow(diamond[k], diamond[(k + 1) % 4], SwordSpeed));
  };
  const auto strike = [&](size_t slot, int32_t side) {
    StartLayerRow(
        Caster, slot, 3, 10096,
        LightRow({to.X + side * Random(50), to.Y + Random(50)}, 1, 10, 10, 50, 2, 1, 27, 82));
  };
  const auto fallingSword = [&](uint16_t yOffset) {
    TLightParams row = SwordRow({to.X, 0}, {to.X, to.Y + 30}, LeapSpeed);
    // SwordRow passes a Y offset of 0, so the wanted one is set afterwards.
    row.YOffset = yOffset;
    StartLayerRow(Caster, 2, SwordLayer, 10278, row);
  };
  const auto blade = [&] {
    const bool upper = t && t->Side == 2;
    const TPoint end = upper ? TPoint{to.X - 30, to.Y - 30} : TPoint{to.X + 30, to.Y};
    StartLayerRow(Caster, 7, 3, upper ? 10114 : 10113,
                  FlyingRow(at, end, 0.76, 1, 1, 1, 151, 3, 1, 30, 100));
  };
  switch (Step) {
    case 1:
      if (c) c->SetAction(CastAction);
      StartLayerRow(Caster, 1, SwordLayer, 10092, GlowRow(at));
      WaitThen(*this, 500, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      circle(1);
      Step = 3;
      break;
    case 3:
      if (!SlotArrived(Caster, 2)) break;
      // The first sword starts its next leg together with the second one's first.
      circle(1);
      // The second sword turns its frames slowly on its first round.
      StartLayerRow(Caster, 3, SwordLayer, 10277,
                    SwordRow(diamond[1], diamond[2], SwordSpeed, 900));
      Step = 4;
      break;
    case 4:
    case 5:
      // Step 4 waits for slot 3 and then flies three swords; step 5 waits for slot 4 and flies
      // four.
      if (!SlotArrived(Caster, Step - 1u)) break;
      circle(Step - 1u);
      ++Step;
      break;
    case 6: {
      if (!SlotArrived(Caster, 5)) break;
      StartLayerRow(Caster, 1, SwordLayer, 10092,
                    FlyingRow(at, {at.X, 0}, LeapSpeed, 1, 10, 10, 50, 3, 1, 25, 20));
      if (c) {
        c->SetAction(RunAction);
        c->RunTo(at.X, -10, true);
        c->Speed = LeapSpeed;
        // Hidden while the caster is above the field; step 7 shows it again, and the destructor
        // does if that step is not reached.
        c->ShowShadow = 0;
      }
      const TPoint from[] = {{at.X - 60, at.Y + 30}, at, {at.X + 60, at.Y + 30}, at};
      for (size_t k = 0; k < 4; ++k)
        StartLayerRow(Caster, 2 + k, SwordLayer, 10277,
                      SwordRow(from[k], {from[k].X, 0}, LeapSpeed));
      Step = 7;
      break;
    }
    case 7:
      if (!SlotArrived(Caster, 5)) break;
      fallingSword(30);
      if (c && t) {
        c->ShowShadow = 1;
        // The caster is moved above the target first, so that the run down starts there. The point
        // at was read before this jump, which is why the glow below takes the position again.
        c->JumpTo(to.X, 0, true);
        const TPoint p = t->GetOffsetPoint(1, 50);
        c->RunTo(p.X, p.Y, false);
        StartLayerRow(Caster, 1, SwordLayer, 10092,
                      FlyingRow(PointOf(*c), p, LeapSpeed, 1, 10, 10, 50, 3, 1, 25, 20));
        c->Speed = LeapSpeed;
      }
      Step = 8;
      break;
    case 8:
    case 9:
    case 10:
      // Each of these three steps waits for the sword falling in slot 2 and then drops the next
      // one there.
      if (!SlotArrived(Caster, 2)) break;
      if (Step == 8) {
        StartLayerRow(Caster, 1, SwordLayer, 10092, GlowRow(at));
        if (c) c->SetAction(ShortAttackAction);
        if (t) t->SetAction(TakeHitPose);
      }
      // Steps 8, 9 and 10 strike in slots 3, 4 and 5, and step 9 is the one on the left side.
      strike(Step - 5u, Step == 9 ? -1 : 1);
      fallingSword(0);
      ShowHitOn(Caster, Target, 2, 1);
      blade();
      ++Step;
      break;
    case 11:
      if (!SlotArrived(Caster, 2)) break;
      strike(6, -1);
      WaitThen(*this, 600, 12);
      break;
    default:
      // WaitThen set step 12, which has no case of its own and so comes here until the wait has
      // passed.
      CloseWhen(*this, 12, Wait.Passed());
      break;
  }
}
