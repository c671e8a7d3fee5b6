/*
 * Flies a volley of balls along Bezier curves and strikes the target as they arrive. Init sets the
 * sheet and curve ends, Build adds a random middle point to each curve, and StepVolley moves
 * Counter on once a run. Arrivals are found while drawing: DrawVolley recounts FinishedBalls and
 * applies the hits, and StepVolley reads that count on a later run, so a volley that is not drawn
 * never ends.
 */
#include "fight/effects/fire_ball_a.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/path_geometry.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "platform/random.h"

namespace {
constexpr int32_t VolleySteps = 20;
// Must exceed the time of a whole volley: with five balls the last starts 5 * 4 = 20 steps late
// and needs 20 more, so it is home at about 40.
constexpr int32_t VolleyRestart = 50;
constexpr int32_t BallsApart = 5;
constexpr uint8_t BallBlend = 22;
// The balls fly a little above the fighters' feet.
constexpr int32_t BallHeight = 35;
}  // namespace

TFireBall_A::TFireBall_A(int32_t caster, int32_t target) : TOneSkill(caster, target) {}

TFireBall_A::~TFireBall_A() {
  // DrawVolley leaves the target shaking, so a volley freed before its last step has to clear the
  // state here.
  if (TFightHum* t = EffectFighter(Target)) t->SetFightState(0);
  Lights.clear();
}

void TFireBall_A::Init(const std::string& pictureName, int32_t count) {
  Picture = PicDB ? PicDB->GetIndex(pictureName) : -1;
  FrameWidth = PicDB ? PicDB->GetWidth(Picture) / 8 : 0;
  FrameHeight = PicDB ? PicDB->GetHeight(Picture) / 3 : 0;
  BallCount = count;
  Frames = 3;
  Controls.assign(size_t(count), {});
  Paths.assign(size_t(count), {});
  Directions.assign(size_t(count), {});
  const TFightHum* c = EffectFighter(Caster);
  const TFightHum* t = EffectFighter(Target);
  for (auto& points : Controls) {
    if (c) points[0] = {c->X, c->Y - BallHeight};
    if (t) points[2] = {t->X, t->Y - BallHeight};
  }
  Build(VolleySteps);
}

void TFireBall_A::Build(int32_t steps) {
  for (size_t i = 0; i < Controls.size(); ++i) {
    const int32_t x = 600 - 100 * Random(3);
    Controls[i][1] = {x, 100 * Random(7)};
    Paths[i] = BezierCurve(Controls[i], steps);
    Directions[i] = PathDirections(Paths[i]);
  }
  // At 0 the later balls have negative path steps, down to -20 for the fifth, until their turn
  // comes.
  Counter = 0;
}

void TFireBall_A::RunWithCast(const std::string& pictureName) {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    // Init runs once, when the opening ends. Nothing here raises Step past 2, so OpeningDone has
    // to.
    if (OpeningDone(*this, TOpening{FireCast, true, 800}, Wait)) Init(pictureName, 5);
    return;
  }
  if (Step == 3) {
    if (!StepVolley()) return;
    t->SetFightState(0);
    Step = 4;
  } else {
    Finished = 1;
  }
}

bool TFireBall_A::StepVolley() {
  ++Counter;
  if (Counter >= VolleyRestart) Build(VolleySteps);
  if (FinishedBalls < BallCount) return false;
  Done = 1;
  return true;
}

void TFireBall_A::Run() {
  RunWithCast("fireBall2");
}

void TFireBall_A::DrawOver() {
  DrawVolley(10096, 82);
}

void TFireBall_A::DrawVolley(int32_t flashLight, uint16_t flashYOffset) {
  FinishedBalls = 0;
  int32_t struck = 0;
  for (int32_t i = 0; i < BallCount && size_t(i) < Paths.size(); ++i) {
    const uint8_t code = DrawPathSprite(Picture, FrameWidth, FrameHeight, Counter - BallsApart * i,
                                        Paths[size_t(i)], Directions[size_t(i)], BallBlend, Frames);
    if (code == PathHeadArrived || code == (PathHeadArrived | PathAllArrived)) {
      ShowHitOn(Caster, Target, 1, 1);
      ++struck;
    }
    if (code & PathAllArrived) ++FinishedBalls;
  }
  TFightHum* t = EffectFighter(Target);
  // Balls that arrive in the same draw share one flash, one push back and one part of the result.
  if (struck > 0 && t) {
    auto flash = std::make_unique<TLight>();
    StartOwnRow(*flash, flashLight,
                LightRow({t->X - 16, t->Y + Random(40)}, 1, 10, 10, 50, 2, 1, 27, flashYOffset));
    Lights.push_back(std::move(flash));
    ApplyHitOn(Caster, Target, TakeHitPose, 5);
    const TPoint back = t->GetOffsetPoint(2, 5);
    t->WalkTo(back.X, back.Y, false);
    t->SetFightState(ShakeState);
  }
  for (auto& l : Lights) l->Draw(true);
}
