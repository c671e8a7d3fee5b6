/*
 * Burns one side of the screen in timed stages, at fixed points picked by the target's Side. The
 * steps pass from the cast to rising flames, then to the burn with a shaking screen, and last to
 * the blaze with four circling spirits. The caster's slots 1 to 9 hold the pictures, and a later
 * stage takes over slots of an earlier one, so the waits between stages matter. Run only poses the
 * selected targets and shows hits; it calls no ApplyHitOn itself.
 */
#include "fight/effects/fire_god_wrath.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t WrathSidePattern = 8;

// The flames stand at fixed points of the screen over the side they burn: the first of each pair
// over the lower side, the second over the upper one.
struct TWrathPoints {
  // The digit in each name is the caster's slot that the flame is started in, so Burn4 goes to
  // slot 4.
  TPoint Rise2, Rise3, Burn2, Burn3, Burn4, Blaze1, Blaze5;
};
constexpr TWrathPoints WrathOverLower{{600, 300}, {595, 300}, {600, 240}, {600, 300},
                                      {550, 500}, {520, 550}, {540, 470}};
constexpr TWrathPoints WrathOverUpper{{230, 200}, {225, 200}, {230, 140}, {230, 200},
                                      {270, 370}, {250, 450}, {280, 320}};
// A fire spirit's flight and the circle it is drawn on as it flies.
struct TFireSpirit {
  TPoint From, To;
  double Speed;
  uint16_t OrbitMs;
  uint16_t Radius;
};
// The four spirits take slots 6 to 9, the last ones the destructor stops. Both tables need the
// same length, since Run binds either of them to one array reference.
constexpr TFireSpirit SpiritsOverLower[] = {{{450, 400}, {430, 600}, 0.1, 60, 60},
                                            {{500, 430}, {700, 600}, 0.14, 50, 80},
                                            {{670, 430}, {800, 600}, 0.11, 80, 80},
                                            {{570, 330}, {800, 400}, 0.15, 120, 60}};
constexpr TFireSpirit SpiritsOverUpper[] = {{{240, 320}, {0, 300}, 0.1, 50, 60},
                                            {{140, 270}, {0, 50}, 0.14, 100, 80},
                                            {{300, 250}, {220, 0}, 0.11, 80, 60},
                                            {{320, 270}, {400, 0}, 0.15, 120, 70}};
}  // namespace

TFireGodWrath::TFireGodWrath(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  // The targets are chosen once, so step 4 poses the fighters picked here.
  SelectCastTargets(WrathSidePattern, target, Targets, TargetCount, Saved);
}

TFireGodWrath::~TFireGodWrath() {
  StopSlots(Caster, 1, 9);
  // Ends the shake of step 3 if the effect goes before step 5 has done so.
  Shake(false);
}

void TFireGodWrath::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const bool upper = t->Side == 2;
  const TWrathPoints& at = upper ? WrathOverUpper : WrathOverLower;
  switch (Step) {
    case 1:
      PoseCastThenWait(*this, c, FireCast, 1, 1000);
      break;
    case 2:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      StartLayerRow(Caster, 2, 3, 10426, LightRow(at.Rise2, 1, 16, 16, 80, 2, 1, 20, 0));
      StartLayerRow(Caster, 3, 3, 10127, LightRow(at.Rise3, 1, 13, 13, 90, 2, 1, 20, 70));
      Step = 3;
      break;
    case 3:
      // Slots 2 and 3 are both reused below. Slot 2 has the longer row, 16 frames of 80 ms or
      // about 1280 ms against 13 * 90 = 1170 ms, so waiting for it covers both.
      if (!SlotOut(Caster, 2)) break;
      Shake(true);
      StartLayerRow(Caster, 2, 3, 10418, LightRow(at.Burn2, 1, 8, 8, 130, 2, 1, 20, 0));
      StartLayerRow(Caster, 3, 3, 10453, LightRow(at.Burn3, 1, 10, 10, 140, 2, 1, 20, 0));
      StartLayerRow(Caster, 4, 1, 10103, LightRow(at.Burn4, 1, 10, 10, 130, 1, 0, 255, 0));
      Step = 4;
      break;
    case 4: {
      if (!SlotReached(Caster, 2, 4)) break;
      ShowHitOn(Caster, Target, 2, 2);
      StartLayerRow(Caster, 1, 1, 10140, LightRow(at.Blaze1, 1, 15, 15, 50, 2, 1, 20, 0));
      StartLayerRow(Caster, 5, 3, 10440, LightRow(at.Blaze5, 1, 12, 12, 140, 2, 1, 20, 0));
      const auto& spirits = upper ? SpiritsOverUpper : SpiritsOverLower;
      for (size_t i = 0; i < std::size(spirits); ++i) {
        const TFireSpirit& s = spirits[i];
        StartLayerRow(Caster, 6 + i, 3, 10408,
                      FlyingRow(s.From, s.To, s.Speed, 1, 13, 13, 50, 3, 1, 30, 0));
        if (TLight* l = SteeredLight(Caster, 6 + i)) l->SetOrbit(0, 30, s.Radius, s.OrbitMs);
      }
      for (size_t i = 0; i < TargetCount; ++i)
        if (TFightHum* f = EffectFighter(Targets[i])) f->SetAction(TakeHitPose);
      // One pass of the longest blaze row takes 12 * 140 = 1680 ms, which fits in the 2000 ms.
      WaitThen(*this, 2000, 5);
      break;
    }
    case 5:
      if (!Wait.Passed()) break;
      Shake(false);
      Step = 6;
      break;
    default:
      Finished = 1;
      break;
  }
}
