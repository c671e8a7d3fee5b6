#include "fight/effects/taishan.h"

#include <algorithm>
#include <cmath>

#include "core/time_helpers.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
// The vertical scale in tenths of the figure's height.
constexpr uint8_t NormalHeight = 10;
}  // namespace

// Once the mountain's foot has come down past the target's head, the target is pressed by as
// much of its height as the mountain has come down since.
void TTaishan::Squash(TFightHum& t) {
  const TLight* l = SlotLight(Caster, 6);
  if (!l) return;
  const int32_t h = t.FigureHeight;
  const int32_t d = l->Y - (t.Y - h);
  if (d < 0) return;
  const int32_t pressed = h > 0 ? int32_t(std::nearbyint(double(d) / h * 10)) : NormalHeight;
  t.EffectA = uint8_t(NormalHeight - std::min<int32_t>(NormalHeight, pressed));
}

TTaishan::~TTaishan() {
  // The target stands at its full height again, however early the mountain went.
  if (TFightHum* t = EffectFighter(Target)) t->EffectA = NormalHeight;
}

void TTaishan::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    if (!OpeningDone(*this, EarthOpening, Wait)) return;
    StartRow(Caster, 6, 10015,
             FlyingRow({t->X, t->Y - 200}, {t->X, t->Y + 20}, 0.3, 1, 1, 1, 100, 3, 0, 255, 0));
    return;
  }
  switch (Step) {
    case 3:
      Squash(*t);
      if (t->EffectA != 0) break;
      StartRow(Caster, 6, 10015, LightRow({t->X, t->Y + 6}, 1, 1, 1, 100, 1, 0, 255, 0));
      StartRow(Caster, 7, 10016, LightRow(PointOf(*t), 1, 15, 15, 25, 2, 0, 50, 50));
      PlainStrike(Caster, Target);
      Step = 4;
      break;
    case 4:
      if (!SlotOut(Caster, 7)) break;
      StopSlots(Caster, 6, 6);
      StandBack(Caster);
      StandBack(Target);
      Recovery.Start(100);
      Step = 5;
      break;
    case 5:
      if (!Recovery.Passed()) break;
      Recovery.Start(100);
      if (t->EffectA < NormalHeight) ++t->EffectA;
      if (t->EffectA >= NormalHeight) Finished = 1;
      break;
    default:
      break;
  }
}
