/*
 * Plays a leap and two volleys as a timed sequence driven by Step and Wait. The constructor picks
 * the target list; Run then sends the caster off the top, launches a volley for show, launches a
 * second one that strikes, and swaps the flying arrows for stuck ones with sparks. The lights sit
 * in arrays indexed like Targets, and DrawOver moves and draws what Run has started.
 */
#include "fight/effects/arrow_over_sky.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr double SkyLeapSpeed = 1.99;
constexpr double ArrowSpeed = 0.72;
constexpr int32_t OffTheTop = -20;

// A fresh light in place of the one before (freed), started on a row.
void Restart(std::unique_ptr<TLight>& light, int32_t id, const TLightParams& row) {
  light = std::make_unique<TLight>();
  StartOwnRow(*light, id, row);
}
// One arrow of a volley, from a point off the top of the screen to one in or by its target.
TLightParams ArrowRow(TPoint from, TPoint to) {
  const uint32_t interval = 120 + uint32_t(Random(50));
  return FlyingRow(from, to, ArrowSpeed, 1, 10, 10, interval, 3, 1, 30, 0);
}
}  // namespace

TArrowOverSky::TArrowOverSky(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(SixAround, target, Targets, TargetCount, Saved);
}

TArrowOverSky::~TArrowOverSky() {
  StopSlots(Caster, 1, 1);
}

void TArrowOverSky::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  switch (Step) {
    case 1: {
      StartLayerRow(Caster, 1, 3, 10283, LightRow({c->X + 5, c->Y}, 1, 2, 10, 100, 2, 0, 30, 25));
      c->Speed = SkyLeapSpeed;
      c->RunTo(c->X, OffTheTop, true);
      c->SetFightState(ActingFightState);
      // Its ground shadow stays off: it is not put back on when the archer comes home.
      c->ShowShadow = 0;
      // The clock, not the end of the run, moves Step on, so Volley uses the caster's position
      // wherever it stands 900 ms later.
      WaitThen(*this, 900, 2);
      break;
    }
    case 2:
    case 3:
      if (!Wait.Passed()) break;
      // Step 2 launches arrows without hits; step 3 restarts the same lights and strikes.
      Volley(*c, Step == 3);
      WaitThen(*this, 900, uint8_t(Step + 1));
      break;
    case 4:
      if (!Wait.Passed()) break;
      Stick();
      WaitThen(*this, 800, 5);
      break;
    default:
      if (Step == 5 && Wait.Passed()) {
        c->SetFightState(0);
        c->ShowShadow = 0;
      }
      CloseWhen(*this, 5, Wait.Passed());
      break;
  }
}

void TArrowOverSky::Volley(const TFightHum& caster, bool striking) {
  const int32_t cx = caster.X, cy = caster.Y;
  for (size_t i = 0; i < TargetCount; ++i) {
    const TFightHum* t = VolleyTarget(Targets[i]);
    if (!t) continue;
    const int32_t tx = t->X, ty = t->Y;
    // Arrows for side 2 start left of the caster and end right of the fighter; otherwise both
    // offsets are mirrored and other light ids are used.
    if (t->Side == 2) {
      Restart(ArrowA[i], 10321,
              ArrowRow({cx - 40 - Random(20), cy + 50 + Random(70)},
                       {tx + 30 + Random(60), ty - Random(50)}));
      Restart(ArrowB[i], 10322,
              ArrowRow({cx - 40 - Random(30), cy + 70 + Random(30)},
                       {tx + 30 + Random(60), ty + Random(50)}));
    } else {
      Restart(ArrowA[i], 10323,
              ArrowRow({cx + 30 + Random(40), cy + 50 + Random(70)},
                       {tx - 30 - Random(60), ty - Random(50)}));
      Restart(ArrowB[i], 10324,
              ArrowRow({cx + 30 + Random(40), cy + 70 + Random(30)},
                       {tx - 30 - Random(60), ty + Random(50)}));
    }
    if (!striking) continue;
    // The number of hits is drawn anew for each fighter, from two upwards, while the 4 passed with
    // each hit stays fixed, so the two need not match.
    const int32_t shares = 2 + Random(3);
    for (int32_t s = 0; s < shares; ++s) ApplyHitOn(Caster, Targets[i], TakeHitPose, 4);
  }
}

void TArrowOverSky::Stick() {
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* t = VolleyTarget(Targets[i]);
    if (!t) continue;
    t->SetAction(TakeHitPose);
    const int32_t tx = t->X, ty = t->Y;
    auto spark = [](TPoint at) {
      return LightRow(at, 1, 5, 5, 100, 2, 0, 30, uint16_t(Random(50)));
    };
    auto arrow = [](TPoint at, uint8_t frame, int32_t depth) {
      // The same frame is passed for both ends of the row, which holds the arrow on one image: 5
      // for A, 6 for B.
      return LightRow(at, frame, frame, 6, 200, 1, 0, 255, uint16_t(Random(depth)));
    };
    if (t->Side == 2) {
      Restart(SparkC[i], 10331, spark({tx + 20 - Random(30), ty - 40}));
      Restart(SparkD[i], 10332, spark({tx + 20 + Random(30), ty - 40}));
      Restart(ArrowA[i], 10335, arrow({tx + 20, ty - 40}, 5, 50));
      Restart(ArrowB[i], 10335, arrow({tx + 20, ty - 40}, 6, 50));
    } else {
      Restart(SparkC[i], 10333, spark({tx + 25 - Random(30), ty - 20}));
      Restart(SparkD[i], 10334, spark({tx + 25 + Random(30), ty - 20}));
      Restart(ArrowA[i], 10336, arrow({tx - 15, ty - 20}, 5, 30));
      Restart(ArrowB[i], 10336, arrow({tx - 15, ty - 20}, 6, 30));
    }
    ShowHitOn(Caster, Targets[i], 1, 1);
  }
}

void TArrowOverSky::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i) {
    // Sparks are null until Stick runs, and a skipped fighter may have no lights, so null pointers
    // do reach these calls. Arrows come last and so lie over the sparks.
    MoveAndDrawLight(SparkC[i].get());
    MoveAndDrawLight(SparkD[i].get());
    MoveAndDrawLight(ArrowA[i].get());
    MoveAndDrawLight(ArrowB[i].get());
  }
}
