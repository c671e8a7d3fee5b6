#include "fight/effects/ice_bound3.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
// The ice closing round each fighter, and the frost over it once it has played nine frames.
constexpr TTargetRow Ice3Ice{10012, 0, 0, 1, 13, 13, 50, 1, 0, 20, 80};
constexpr uint8_t Ice3StrikeFrames = 9;
constexpr TTargetRow Ice3Frost{10019, -10, -40, 1, 15, 15, 60, 1, 0, 40, 80};
constexpr uint32_t IceCastMs = 1200;
// The boss of three fighters: its body and its two hands, and the cells they stand on.
constexpr int32_t BossBody = 35054;
constexpr int32_t BossRightHand = 35055;
constexpr int32_t BossLeftHand = 35056;
constexpr TFieldCell BossCells[] = {{0, 2}, {1, 1}, {1, 3}};

bool IsBoss(const TFightHum& f) {
  return f.BodyType == 0 && f.Id >= BossBody && f.Id <= BossLeftHand;
}
}  // namespace

TIceBound3::TIceBound3(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(RowOfThree, target, Targets, TargetCount, Saved);
}

TIceBound3::~TIceBound3() {
  // Its cast light goes with it: with nobody listed it is over before the light has played.
  StopSlots(Caster, 1, 1);
  // Every part is shown again, whichever ones the cast hid.
  if (Variant != 0)
    for (const TFieldCell& cell : BossCells) ShowCell(cell, 1);
}

void TIceBound3::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  if (Step != 1) {
    StepTwoWaves(Step, Wait, Caster, std::span(Targets).first(TargetCount), FirstWave, SecondWave,
                 Ice3Ice, Ice3StrikeFrames, Ice3Frost);
    return;
  }
  if (IsBoss(*c)) {
    BossCast(*c);
    return;
  }
  CastThenWait(*this, c, WaterCast, FixedLayer, IceCastMs);
}

void TIceBound3::BossCast(TFightHum& caster) {
  Variant = 1;
  StartAction(caster, SpecialAttackAction);
  if (caster.Id == BossRightHand) ShowCell({1, 1}, 0);
  if (caster.Id == BossLeftHand) ShowCell({1, 3}, 0);
  ShowCell({0, 2}, 0);
  StartCastLight(Caster, WaterCast, FixedLayer);
  WaitThen(*this, IceCastMs, 2);
}

void TIceBound3::DrawOver() {
  DrawTwoWaves(FirstWave, SecondWave, TargetCount);
}

bool TIceBound3::IsFinished() const {
  return Finished != 0 ||
         TwoWavesOver(Step, std::span(Targets).first(TargetCount), SecondWave[0].get(), Ice3Frost);
}
