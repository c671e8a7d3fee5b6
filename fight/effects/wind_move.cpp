#include "fight/effects/wind_move.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr uint8_t WholeRow = 7;

// A wind figure of a step: its picture, its point from the caster's and its y offset.
struct TWindFigure {
  int32_t Light;
  int32_t DX;
  int32_t DY;
  uint16_t YOffset;
};
// Steps 2 to 10, for a caster of the upper side and of the lower side.
constexpr TWindFigure UpperWind[] = {
    {10653, -100, 20, 0},   {10654, 0, 100, 0},    {10655, 130, -80, 45},
    {10656, -100, -60, 45}, {10657, -70, -60, 45}, {10658, 120, -80, 45},
    {10659, 150, 50, 45},   {10660, 180, 90, 0},   {10661, 90, 240, 0}};
constexpr TWindFigure LowerWind[] = {
    {10644, -70, 150, 45}, {10645, -70, 150, 45}, {10646, -150, -50, 0},
    {10647, 80, -40, 0},   {10648, 110, -40, 0},  {10649, -40, -70, 0},
    {10650, -150, 0, 0},   {10651, -200, 70, 0},  {10652, -200, -50, 0}};
// The wait after each figure, from step 2 on.
constexpr uint32_t WindWaits[] = {100, 100, 100, 100, 100, 100, 200, 50};
constexpr uint8_t LastFigureStep = 10;

// Each figure replaces the one before on slot 2; the last plays once, slower.
void ShowFigure(int32_t caster, const TFightHum& c, uint8_t step) {
  const TWindFigure& f = (c.Side == 2 ? UpperWind : LowerWind)[step - 2];
  const bool last = step == LastFigureStep;
  StartLayerRow(caster, 2, 3, f.Light,
                LightRow({c.X + f.DX, c.Y + f.DY}, 1, 1, 1, last ? 100 : 80, last ? 2 : 1, 1, 255,
                         f.YOffset));
}
}  // namespace

TWindMove::TWindMove(int32_t caster, int32_t target) : TGroupSkill(caster, target, WholeRow) {}

void TWindMove::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  if (Step == 1) {
    StepToCast(*c, true);
    WaitThen(*this, 500, 2);
    return;
  }
  if (Step > LastFigureStep + 1) {
    CloseWhen(*this, LastFigureStep + 2, Wait.Passed());
    return;
  }
  if (!Wait.Passed()) return;
  if (Step == LastFigureStep + 1) {
    StopSlots(Caster, 1, 2);
    for (size_t i = 0; i < TargetCount; ++i) {
      TFightHum* t = EffectFighter(Targets[i]);
      if (!t || HeldBySeal(*t)) continue;
      t->SetAction(DownedAction);
      const TPoint to = t->GetOffsetPoint(2, 100 + Random(50));
      t->RunTo(to.X, to.Y, true);
    }
    WaitThen(*this, 800, LastFigureStep + 2);
    return;
  }
  if (Step == 2)
    StartLayerRow(Caster, 9, 3, 10417, LightRow({c->X + 10, c->Y - 30}, 1, 8, 8, 50, 1, 1, 30, 0));
  if (Step == LastFigureStep) Shake(false);
  ShowFigure(Caster, *c, Step);
  if (Step == 8) Shake(true);
  if (Step < LastFigureStep) {
    WaitThen(*this, WindWaits[Step - 2], uint8_t(Step + 1));
    return;
  }
  // The strike: each fighter's light ends at its own moment.
  for (size_t i = 0; i < TargetCount && 3 + i < LightSlots; ++i) {
    TFightHum* t = EffectFighter(Targets[i]);
    if (!t) continue;
    t->SetAction(TakeHitPose);
    ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
    StartLayerRow(
        Caster, 3 + i, 3, 10419,
        LightRow({t->X + 10, t->Y + 70}, 1, 7, 7, uint32_t(75 + Random(50)), 2, 0, 30, 0));
  }
  WaitThen(*this, 300, LastFigureStep + 1);
}
