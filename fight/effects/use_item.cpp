/*
 * Plays a cast by the user, waits 800 ms, then starts two lights at the target: one chosen by the
 * target's id in slot 2 and a common one in slot 3. The effect closes when slot 3 is out, and the
 * destructor stops whatever the caster's slots still play.
 */
#include "fight/effects/use_item.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
// The siege machines show a light of their own above them instead of the sparkle.
enum class TItemLight { Sparkle, High, Low };
// Id 37002 gives High, a light 90 above the target; 37003 gives Low, 35 above; an unlisted id such
// as 37008 gets the sparkle, also 35 above.
TItemLight ItemLightOf(int32_t id) {
  switch (id) {
    case 37002:
    case 37007:
    case 37017:
    case 37022:
      return TItemLight::High;
    case 37001:
    case 37003:
    case 37004:
    case 37005:
    case 37006:
    case 37016:
    case 37018:
    case 37019:
    case 37020:
    case 37021:
      return TItemLight::Low;
    default:
      return TItemLight::Sparkle;
  }
}
}  // namespace

TuseItem::~TuseItem() {
  StopSlots(Caster, 1, 9);
}

void TuseItem::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  // Both fighters are needed in every step, so past this check c and t are used without null
  // tests.
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      c->SetAction(CastAction);
      StartCastLight(Caster, BrightCast, 1);
      WaitThen(*this, 800, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      switch (ItemLightOf(t->Id)) {
        case TItemLight::High:
          StartLayerRow(Caster, 2, 3, 10725,
                        LightRow({t->X, t->Y - 90}, 1, 4, 4, 30, 1, 1, 255, 50));
          break;
        case TItemLight::Low:
          StartLayerRow(Caster, 2, 3, 10726,
                        LightRow({t->X, t->Y - 35}, 1, 4, 4, 30, 1, 1, 255, 50));
          break;
        case TItemLight::Sparkle:
          StartLayerRow(Caster, 2, 3, 10028,
                        LightRow({t->X, t->Y - 35}, 1, 24, 24, 33, 2, 0, 20, 50));
          break;
      }
      StartLayerRow(Caster, 3, 3, 10033, LightRow(PointOf(*t), 1, 25, 25, 32, 2, 0, 20, 10));
      Step = 3;
      break;
    default:
      CloseWhen(*this, 3, SlotOut(Caster, 3));
      break;
  }
}
