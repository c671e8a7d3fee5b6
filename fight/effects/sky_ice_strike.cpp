/*
 * Two volleys of shards cross the screen between fixed points, and one more is thrown after them
 * from where the last flight ended. The constructor lists the fighters that can be struck; Run
 * then tests the flying shards against them before it advances the steps, so a shard thrown in a
 * step is first tested on the next frame. The volleys live in the caster's slots, while the frost
 * on struck fighters is owned here and drawn by DrawOver.
 */
#include "fight/effects/sky_ice_strike.h"

#include <cstdlib>

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t IceSidePattern = 8;
// A shard passing within this much of a fighter, on both axes, strikes it.
constexpr int32_t ShardReach = 60;
constexpr uint32_t ShardSoundMs = 150;

// A shard's picture, speed and its flights over the lower side and over the upper one.
struct TShard {
  // Must lie in 2 to 6, the slots CheckFlights tests. Slot 6 also paces the steps, as step 4 and
  // the closing step both wait for it to arrive.
  size_t Slot;
  int32_t Light;
  uint8_t Mode;
  double LowerSpeed, UpperSpeed;
  TPoint LowerFrom, LowerTo, UpperFrom, UpperTo;
};
constexpr TShard FirstShards[] = {
    {2, 10521, 3, 1.0, 1.0, {100, 200}, {800, 500}, {700, 200}, {50, 270}},
    {3, 10519, 3, 0.9, 0.9, {10, 300}, {800, 450}, {800, 400}, {100, 280}}};
constexpr TShard SecondShards[] = {
    {4, 10520, 3, 1.0, 1.0, {200, 600}, {800, 350}, {400, 600}, {150, 0}},
    {5, 10518, 3, 0.9, 0.9, {10, 600}, {800, 400}, {200, 600}, {250, 0}},
    {6, 10518, 4, 0.8, 0.85, {350, 150}, {600, 400}, {750, 150}, {200, 250}}};

void ThrowShards(int32_t caster, bool upper, std::span<const TShard> shards) {
  for (const TShard& s : shards)
    StartLayerRow(caster, s.Slot, 3, s.Light,
                  FlyingRow(upper ? s.UpperFrom : s.LowerFrom, upper ? s.UpperTo : s.LowerTo,
                            upper ? s.UpperSpeed : s.LowerSpeed, 1, 12, 12, 60, s.Mode, 1, 255, 0));
}
}  // namespace

TSkyIceStrike::TSkyIceStrike(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(IceSidePattern, target, Targets, TargetCount, Saved);
}

// BossForm is set by Run, so an effect that ends before its first frame touches no cell. Step 1
// hides the body and at most one hand, but all three are shown here, so nobody has to remember
// which.
TSkyIceStrike::~TSkyIceStrike() {
  // The boss's other parts show again.
  if (BossForm != 0)
    for (TFieldCell cell : {TurtleLeftHand, TurtleRightHand, TurtleBody}) ShowCell(cell, 1);
  StopSlots(Caster, 0, 9);
}

// A strike is a box test: a shard at (500, 400) strikes a fighter at (450, 455), being 50 and 55
// px off, but not one at (430, 400). The break lets one shard per frame count for a fighter. While
// a shard stays in reach this repeats each frame, so the burst and ring start over and play on
// once it has passed.
void TSkyIceStrike::CheckFlights() {
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* f = EffectFighter(Targets[i]);
    if (!f) continue;
    const TPoint at = PointOf(*f);
    for (size_t slot = 2; slot <= 6; ++slot) {
      if (SlotOut(Caster, slot)) continue;
      const TPoint shard = SlotPoint(Caster, slot);
      if (std::abs(shard.X - at.X) > ShardReach || std::abs(shard.Y - at.Y) > ShardReach) continue;
      // A fighter held by a seal keeps its place but still gets its frost.
      if (!HeldBySeal(*f)) {
        const uint8_t direction = uint8_t(2 + Random(3));
        const TPoint p = f->GetOffsetPoint(direction, 80 + Random(80));
        f->RunTo(p.X, p.Y, true);
      }
      Bursts[i] = std::make_unique<TLight>();
      StartOwnRow(*Bursts[i], 10409, LightRow(at, 1, 10, 10, 30, 2, 1, 20, 50));
      Rings[i] = std::make_unique<TLight>();
      StartOwnRow(*Rings[i], 10289, LightRow(at, 1, 13, 13, 50, 2, 1, 20, 100));
      break;
    }
  }
}

void TSkyIceStrike::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  CheckFlights();
  // Set before Steps, since step 1 already chooses between the boss's pose and the plain cast by
  // it. It is not cleared again, so the destructor can rely on it.
  if (SeveralFighterBoss(*c)) BossForm = 1;
  Steps(*c, *t);
}

void TSkyIceStrike::Steps(TFightHum& c, TFightHum& t) {
  const bool upper = t.Side == 2;
  switch (Step) {
    case 1:
      if (BossForm != 0) {
        c.SetAction(SpecialAttackAction);
        constexpr int32_t RightHand = 35055, LeftHand = 35056;
        // A caster that is one hand hides the other one; the body is hidden whichever part casts.
        if (c.Id == RightHand) ShowCell(TurtleLeftHand, 0);
        if (c.Id == LeftHand) ShowCell(TurtleRightHand, 0);
        ShowCell(TurtleBody, 0);
      } else {
        TakeCastPose(&c);
      }
      StartLayerRow(Caster, 1, 1, 10070, LightRow({c.X + 6, c.Y}, 1, 32, 32, 35, 1, 0, 30, 50));
      WaitThen(*this, 800, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      ThrowShards(Caster, upper, FirstShards);
      WaitThen(*this, 200, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      ThrowShards(Caster, upper, SecondShards);
      WaitThen(*this, 0, 4);
      break;
    case 4:
      // The shards ring on every 150 ms until the thrown one lands.
      if (Wait.Passed()) {
        ShowHitOn(Caster, Target, 2, 2);
        // The wait is lengthened, not restarted. It began at 0 ms, so the sounds fall due at 0,
        // 150, 300 ms and so on, counted from the second volley.
        Wait.Ms += ShardSoundMs;
      }
      if (!SlotArrived(Caster, 6)) break;
      // Over the lower side it leaves from (600, 400), exactly where slot 6 has just arrived. It
      // takes the same slot, so the closing step waits for this flight.
      StartLayerRow(Caster, 6, 3, 10518,
                    ArcRow(FlyingRow(upper ? TPoint{200, 280} : TPoint{600, 400},
                                     upper ? TPoint{700, 700} : TPoint{10, 600}, 0.85, 7, 12, 12,
                                     80, 4, 1, 255, 0),
                           ArcDown));
      Step = 5;
      break;
    default:
      CloseWhen(*this, 5, SlotArrived(Caster, 6));
      break;
  }
}

void TSkyIceStrike::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i) {
    // An entry stays null until a shard has struck that fighter.
    if (Bursts[i]) Bursts[i]->Draw(true);
    if (Rings[i]) Rings[i]->Draw(true);
  }
}
