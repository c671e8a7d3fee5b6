/*
 * Bobs a light up and down on a fighter's cell by moving its Y on a timer. The first Run calls
 * Begin, which starts the light in the owner's seal holder and, if the fighter has Hp, marks it as
 * carried; later Runs move the light alone. The destructor resets the light and uses Carried to
 * tell whether there is fighter state to take back.
 */
#include "fight/effects/whirl_wind_me.h"

#include <cstdlib>

#include "core/time_helpers.h"
#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"
#include "media/light.h"

namespace {
constexpr size_t RideSlot = 6;
constexpr uint32_t BobMs = 60;
constexpr int32_t BobStep = 5;
constexpr int32_t BobHeight = 35;
constexpr uint8_t HeldByWind = 2;

TStatusHolder* HolderOf(uint32_t owner) {
  return StatusHolderOf(THolderKind::Seal, int32_t(owner));
}
}  // namespace

TWhirlWindMe::~TWhirlWindMe() {
  if (TStatusHolder* s = HolderOf(Owner)) s->ResetLight(RideSlot);
  TFightHum* f = EffectFighter(int32_t(Owner));
  // A fighter that Begin left lying was never given these values, so they are not cleared for it.
  if (!f || Carried == 0) return;
  f->SetFightState(0);
  f->RideFlag = 0;
  f->SealByte = 0;
  StandBack(int32_t(Owner), 0);
}

void TWhirlWindMe::Begin() {
  TFightHum* f = EffectFighter(int32_t(Owner));
  TStatusHolder* s = HolderOf(Owner);
  if (!f || !s) return;
  const TPoint p = CellCentre(f->Row, f->Column);
  s->StartLight(RideSlot, 10017, LightRow(p, 1, 6, 6, 50, 1, 1, 20, 15));
  BaseY = p.Y;
  BobWait.Start(BobMs);
  Rising = 1;
  // A fallen fighter stays lying under the whirlwind.
  if (f->Hp == 0) return;
  Carried = 1;
  f->RideFlag = 1;
  f->SealByte = HeldByWind;
  f->SetAction(ActStand);
  f->SetFightState(1);
  BackupFighterState(int32_t(Owner));
}

void TWhirlWindMe::Run() {
  if (Step == 1) {
    Begin();
    Step = 2;
    return;
  }
  if (!BobWait.Passed()) return;
  TStatusHolder* s = HolderOf(Owner);
  if (!s) return;
  TLight& wind = *s->Lights[RideSlot];
  // The height is read back from the light, since Y is BaseY - h: it climbs 0, 5, 10 up to 35,
  // then falls 30, 25 down to 0 and turns again.
  int32_t h = std::abs(wind.Y - BaseY);
  if (Rising != 0) {
    h += BobStep;
    if (h >= BobHeight) Rising = 0;
  } else {
    h -= BobStep;
    if (h <= 0) Rising = 1;
  }
  wind.Y = BaseY - h;
  BobWait.Start(BobMs);
}
