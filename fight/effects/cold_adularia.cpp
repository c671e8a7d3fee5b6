/*
 * Casts a water spell on up to four fighters as a chain of timed steps: the cast, a light on each
 * target, a pillar, then three falls of shards. Run starts lights and applies hits, while DrawOver
 * shows the lights the effect owns. The target list is fixed in the constructor, but each step
 * looks the fighters up again and skips those no longer on the field.
 */
#include "fight/effects/cold_adularia.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t ShardHits = 3;

// A fall of shards: from above each fighter, by how far and how fast.
struct TShardFall {
  int Sign = 1;
  int32_t Height = 0;
  double Speed = 0;
};
// Sign picks the side a fall leans to. For a fighter at 400, 300 the second fall starts at Y 210
// and ends at Y 350, with both ends shifted left by random amounts.
constexpr TShardFall ShardFalls[] = {{1, 100, 0.33}, {-1, 90, 0.23}, {1, 80, 0.4}};
}  // namespace

TColdAdularia::TColdAdularia(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(SideColumnAndBeside, target, Targets, TargetCount, Saved);
  // Every place gets its lights, listed or not, so DrawOver can use them without a null check.
  for (auto* lights : {&Pillars, &Splashes, &Shards[0], &Shards[1], &Shards[2]})
    for (auto& l : *lights) l = std::make_unique<TLight>();
}

TColdAdularia::~TColdAdularia() {
  StopSlots(Caster, 1, 9);
}

void TColdAdularia::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  // Each listed fighter still on the field, with its index in the list.
  const auto each = [this](auto&& f) {
    for (size_t i = 0; i < TargetCount; ++i)
      if (const TFightHum* t = EffectFighter(Targets[i])) f(i, PointOf(*t));
  };
  // A fall of shards on every listed fighter, each hit a share; the second and third falls also
  // splash and glint.
  const auto fall = [&](size_t k, uint32_t ms) {
    each([&](size_t i, TPoint p) {
      ApplyHitOn(Caster, Targets[i], TakeHitPose, ShardHits);
      const TShardFall& f = ShardFalls[k];
      const TPoint from{p.X + f.Sign * Random(30), p.Y - f.Height};
      const TPoint to{p.X + f.Sign * Random(20), p.Y + 50};
      StartOwnRow(*Shards[k][i], 10337, FlyingRow(from, to, f.Speed, 1, 9, 9, 35, 3, 1, 255, 0));
      if (k == 1) StartOwnRow(*Splashes[i], 10273, LightRow(p, 1, 16, 16, 35, 2, 0, 30, 30));
      // With at most four fighters the glints take slots 6 to 9 and the lights of step 2 take
      // slots 2 to 5, so neither replaces the other, and the destructor's range covers both.
      if (k > 0) StartLayerRow(Caster, i + 6, 2, 10009, LightRow(p, 1, 2, 2, 100, 2, 0, 20, 60));
    });
    WaitThen(*this, ms, uint8_t(Step + 1));
  };
  switch (Step) {
    case 1:
      CastThenWait(*this, c, WaterCast, 1, 500);
      break;
    case 2:
      if (!Wait.Passed()) break;
      each([&](size_t i, TPoint p) {
        StartLayerRow(Caster, i + 2, 1, 10083,
                      LightRow({p.X + 3, p.Y}, 1, 6, 12, 50, 1, 0, 20, 60));
      });
      WaitThen(*this, 400, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      each([&](size_t i, TPoint p) {
        StartOwnRow(*Pillars[i], 10019, LightRow({p.X, p.Y - 90}, 1, 11, 15, 35, 1, 0, 20, 0));
      });
      WaitThen(*this, 400, 4);
      break;
    case 4:
    case 5:
    case 6:
      if (!Wait.Passed()) break;
      // Steps 4, 5 and 6 give falls 0, 1 and 2. The last one waits 800 ms instead of 500 before
      // the effect may close.
      fall(size_t(Step - 4), Step == 6 ? 800 : 500);
      break;
    default:
      CloseWhen(*this, 7, Wait.Passed());
      break;
  }
}

void TColdAdularia::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i) {
    // Pillars and splashes stand still and are only drawn; the shards fly, so they are moved as
    // well.
    Pillars[i]->Draw(true);
    Splashes[i]->Draw(true);
  }
  for (const auto& fall : Shards) MoveAndDrawLights(fall);
}
