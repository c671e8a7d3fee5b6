#include "fight/effects/clump3.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
// The clump closing round each fighter, and the dust over it once it has played four frames.
constexpr TTargetRow Clump3Earth{10023, 0, 0, 1, 8, 8, 70, 1, 0, 255, 30};
constexpr uint8_t Clump3StrikeFrames = 4;
constexpr TTargetRow Clump3Dust{10016, -10, 20, 1, 15, 15, 70, 1, 0, 30, 35};
}  // namespace

TClump3::TClump3(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(RowOfThree, target, Targets, TargetCount, Saved);
}

TClump3::~TClump3() {
  // Its cast light goes with it: with nobody listed it is over before the light has played.
  StopSlots(Caster, 1, 1);
}

void TClump3::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  if (Step == 1) {
    CastThenWait(*this, c, EarthCast, FixedLayer, 800);
    return;
  }
  StepTwoWaves(Step, Wait, Caster, std::span(Targets).first(TargetCount), FirstWave, SecondWave,
               Clump3Earth, Clump3StrikeFrames, Clump3Dust);
}

void TClump3::DrawOver() {
  DrawTwoWaves(FirstWave, SecondWave, TargetCount);
}

bool TClump3::IsFinished() const {
  return Finished != 0 ||
         TwoWavesOver(Step, std::span(Targets).first(TargetCount), SecondWave[0].get(), Clump3Dust);
}
