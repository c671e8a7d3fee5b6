/*
 * Slams once at frame 3 of the caster's action: a flash at the hand, a hit pose for each standing
 * target and a run backwards. After 500 ms the targets are laid down, and 700 ms later the effect
 * closes. The other boss parts stay hidden from the first step until the destructor.
 */
#include "fight/effects/turtle_hand.h"

#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t HandWholeSide = 8;
constexpr uint8_t HandSlamFrame = 3;

void ShowOtherParts(int32_t caster, uint8_t shown) {
  const TFightHum* c = EffectFighter(caster);
  TFieldCell first, second;
  // A caster that is gone, or whose id has no other parts, leaves the cells as they are.
  if (!c || !OtherTurtleParts(c->Id, first, second)) return;
  ShowCell(first, shown);
  ShowCell(second, shown);
}
}  // namespace

TTurtleHand::TTurtleHand(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(HandWholeSide, target, Targets, TargetCount, Saved);
}

TTurtleHand::~TTurtleHand() {
  // The hand's flash goes with the strike, however soon it ends.
  StopSlots(Caster, 1, 9);
  Shake(false);
  ShowOtherParts(Caster, 1);
  // Frame 3 is held from the slam on; without this release the caster would keep it after the
  // effect.
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
}

void TTurtleHand::Run() {
  TFightHum* c = EffectFighter(Caster);
  switch (Step) {
    case 1:
      if (c) StartAction(*c, ShortAttackAction);
      ShowOtherParts(Caster, 0);
      Step = 2;
      break;
    case 2: {
      if (c && !AtPhase(*c, HandSlamFrame)) break;
      if (c) {
        c->HeldFrame = HandSlamFrame;
        // The slam lands where the acting part's hand is in the boss's figure.
        struct TSlam {
          int32_t Id, DX, DY;
        };
        // Offsets from the caster's point, by id. Part 35033 standing at 400, 300 flashes at 351,
        // 410; an id outside the table gets no flash.
        constexpr TSlam slams[] = {{35032, 135, 79}, {35033, -49, 110}, {35034, 137, -23}};
        for (const TSlam& s : slams)
          if (c->Id == s.Id)
            StartLayerRow(Caster, 2, 3, 10016,
                          LightRow({c->X + s.DX, c->Y + s.DY}, 1, 15, 15, 60, 2, 0, 50, 55));
      }
      for (size_t i = 0; i < TargetCount; ++i) {
        TFightHum* t = StandingFighter(Targets[i]);
        if (!t) continue;
        t->SetAction(TakeHitPose);
        t->Speed = 0.16;
        // A sealed fighter takes the hit pose but is not moved from its place.
        if (HeldBySeal(*t)) continue;
        // Rows 0 and 3 are thrown in direction 2 and the other rows in direction 1, each by 60.
        const TPoint p = t->GetOffsetPoint(t->Row == 0 || t->Row == 3 ? 2 : 1, 60);
        t->RunTo(p.X, p.Y, true);
      }
      WaitThen(*this, 500, 3);
      break;
    }
    case 3:
      if (!Wait.Passed()) break;
      LayDown(Targets.data(), TargetCount);
      WaitThen(*this, 700, 4);
      break;
    default:
      CloseWhen(*this, 4, Wait.Passed());
      break;
  }
}
