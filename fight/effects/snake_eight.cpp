/*
 * The caster walks hidden steps of its own while slot 1 shows the snake's body, slot 2 its shadow
 * and slot 3 its tail. Most steps wait for a slot to reach a frame or the end of its flight, so
 * changing a row's frames or interval also shifts the bites and tosses timed by it. The bites'
 * lights and the trail are owned here, and DrawOver both lays the trail during the dash and draws
 * it. The effect finishes once the caster is idle back on its cell.
 */
#include "fight/effects/snake_eight.h"

#include <algorithm>
#include <cmath>

#include "fight/effects/effect_steps.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t CoiledAction = 8;
constexpr uint8_t SlideAction = 59;
constexpr uint8_t DashStep = 3;
constexpr double TrailSpacing = 50;

// The snake's pictures by the caster's side: the body, its shadow, the tail that whips back and
// the body's y offset.
struct TSnake {
  int32_t Body;
  int32_t Shadow;
  int32_t Tail;
  uint16_t YOffset;
};
constexpr TSnake LowerSnake{10767, 10768, 10765, 32};
constexpr TSnake UpperSnake{10769, 10770, 10766, 75};
}  // namespace

TSnakeEight::TSnakeEight(int32_t caster, int32_t target, uint8_t kind)
    : TGroupSkill(caster, target, kind) {}

TSnakeEight::~TSnakeEight() = default;

void TSnakeEight::Run() {
  TFightHum* c = nullptr;
  TFightHum* main = nullptr;
  if (!FightersPresent(*this, c, main)) return;
  // When the first listed fighter has gone, the main target stands in. The place number must
  // follow the same choice, or the sounds would belong to another fighter than the one the snake
  // slides to.
  TFightHum* first = EffectFighter(FirstListed(*this));
  if (!first) first = main;
  const int32_t firstPlace = first == main ? Target : FirstListed(*this);
  const bool upper = c->Side == 2;
  const TSnake& snake = upper ? UpperSnake : LowerSnake;
  // Stops at the size of Strikes, two, whatever the length of the list: with five targets two are
  // bitten and hit, while toss moves all five. The ring comes with the second bite only.
  const auto bite = [&](bool ring) {
    for (size_t i = 0; i < TargetCount && i < Strikes.size(); ++i) {
      const TFightHum* t = EffectFighter(Targets[i]);
      if (!t) continue;
      StartOwned(Strikes[i], 10697, LightRow(PointOf(*t), 1, 4, 4, 50, 2, 0, 255, 30));
      if (ring) StartOwned(Rings[i], 10020, LightRow(PointOf(*t), 1, 10, 10, 50, 2, 0, 20, 60));
      ApplyHitOn(Caster, Targets[i], TakeHitPose, 2);
    }
  };
  // The offset counts from where the fighter stands at that moment: from y 300 the toss of -50
  // leads to 250, and the later one of 50 leads back to 300 if the first walk has ended. A fighter
  // held by a seal takes the pose but does not move.
  const auto toss = [&](int32_t dy) {
    for (size_t i = 0; i < TargetCount; ++i) {
      TFightHum* t = EffectFighter(Targets[i]);
      if (!t) continue;
      t->SetAction(TakeHitPose);
      t->Speed = 0.2;
      if (!HeldBySeal(*t)) t->WalkTo(t->X, t->Y + dy, false);
    }
  };
  switch (Step) {
    case 1:
      c->SetAction(CoiledAction);
      StartLayerRow(Caster, 2, 2, 10092, LightRow(PointOf(*c), 1, 5, 10, 150, 2, 1, 20, 10));
      ShowHitOn(Caster, firstPlace, 2, 1);
      Step = 2;
      break;
    case 2: {
      // Frame 5 is the last of the coiling light, about 600 ms in at 150 ms a frame. Slot 2 is
      // then free for the shadow.
      if (!SlotReached(Caster, 2, 5)) break;
      const TPoint p = first->GetFreeOffsetPoint(1, 30);
      const TPoint from{c->X + (upper ? 20 : -20), c->Y};
      const TPoint to{p.X, upper ? p.Y : p.Y - 14};
      c->SetAction(SlideAction);
      // The same speed as the two flying lights below, so the caster keeps up with its snake.
      c->Speed = 0.7;
      c->WalkTo(p.X, p.Y, true);
      ShowHitOn(Caster, firstPlace, 1, 1);
      // The shadow and the tail are loaded before the dash draws them.
      PackedPicture("L" + std::to_string(snake.Shadow));
      PackedPicture("L" + std::to_string(snake.Tail));
      // On the lower side the body flies at 48 and drops to its standing offset of 32 on arrival;
      // the upper snake keeps 75 throughout.
      const uint16_t yOffset = upper ? 75 : 48;
      StartLayerRow(Caster, 1, 2, snake.Body,
                    FlyingRow(from, to, 0.7, 1, 1, 7, 50, 3, 0, 255, yOffset));
      StartLayerRow(Caster, 2, 2, snake.Shadow,
                    FlyingRow(from, to, 0.7, 1, 1, 7, 50, 3, 0, 20, yOffset));
      Step = DashStep;
      break;
    }
    case DashStep:
    case 4: {
      // Two steps share this case. Step 3 waits for the shadow to arrive, holds the body on frame
      // 2, bites and waits 500 ms; step 4 then plays frames 2 to 6, which time the tosses and the
      // second bite.
      if (Step == DashStep ? !SlotArrived(Caster, 2) : !Wait.Passed()) break;
      const TPoint p = first->GetFreeOffsetPoint(1, 30);
      const uint8_t last = Step == DashStep ? 2 : 6;
      StartLayerRow(Caster, 1, 2, snake.Body,
                    LightRow(p, 2, last, 7, 200, 1, 0, 255, snake.YOffset));
      StartLayerRow(Caster, 2, 2, snake.Shadow,
                    LightRow(p, 2, last, 7, 200, 1, 0, 25, snake.YOffset));
      if (Step == DashStep) {
        ShowHitOn(Caster, firstPlace, 1, 2);
        bite(false);
        WaitThen(*this, 500, 4);
      } else {
        Step = 5;
      }
      break;
    }
    case 5:
      if (!SlotReached(Caster, 1, 1)) break;
      toss(-50);
      // The check keeps an empty list from being read at index -1.
      if (TargetCount > 0) ShowHitOn(Caster, Targets[TargetCount - 1], 1, 3);
      Step = 6;
      break;
    case 6:
      if (!SlotReached(Caster, 1, 3)) break;
      toss(50);
      Step = 7;
      break;
    case 7: {
      if (!SlotReached(Caster, 1, 4)) break;
      ShowHitOn(Caster, firstPlace, 1, 4);
      const TPoint p1 = first->GetFreeOffsetPoint(1, 30);
      const TPoint p2 = first->GetFreeOffsetPoint(2, 100);
      const int32_t tailX = upper ? -40 : 40;
      const uint32_t whip = upper ? 150 : 250;
      // Starts at frame 4 of the running row and replaces the rest of it, so the body goes on with
      // frames 6 and 7, faster on the upper side than on the lower.
      StartLayerRow(Caster, 1, 2, snake.Body,
                    LightRow(p1, 6, 7, 7, whip, 2, 0, 255, snake.YOffset));
      StartLayerRow(Caster, 2, 2, snake.Shadow,
                    LightRow(p1, 6, 7, 7, whip, 2, 0, 20, snake.YOffset));
      StartLayerRow(Caster, 3, 2, snake.Tail,
                    FlyingRow({p1.X + tailX, p1.Y}, {p2.X + tailX, p2.Y}, 0.16, 1, 4, 4, 130, 3, 0,
                              255, upper ? 75 : 82));
      bite(true);
      Step = 8;
      break;
    }
    case 8: {
      if (!SlotReached(Caster, 3, 3)) break;
      c->SetAction(RunAction);
      c->Speed = 0.5;
      const TPoint home = c->GetCellPoint();
      c->RunTo(home.X, home.Y, false);
      Step = 9;
      break;
    }
    case 9:
      if (!c->Idle) break;
      c->SetAction(CoiledAction);
      Finished = 1;
      break;
    default:
      break;
  }
}

// The trail is laid as the dash is drawn: a mark each 50 px the shadow slides.
void TSnakeEight::DrawOver() {
  // Marks that have gone out are dropped first, so the list holds no more than those still
  // playing.
  std::erase_if(Trail, [](const std::unique_ptr<TLight>& l) { return l->Active == 0; });
  if (Step == DashStep) {
    const TPoint at = SlotPoint(Caster, 2);
    const TFightHum* c = EffectFighter(Caster);
    if (c && std::hypot(double(at.X) - LastTrailPoint.X, double(at.Y) - LastTrailPoint.Y) >=
                 TrailSpacing) {
      // The mark is laid beside the shadow, and the next distance is measured from the mark
      // itself. For a caster of side 2 a shadow at (300, 200) leaves its mark at (300, 160), and
      // another follows once the shadow is 50 px or more from that point.
      LastTrailPoint = c->Side == 1 ? TPoint{at.X + 50, at.Y} : TPoint{at.X, at.Y - 40};
      Trail.push_back(std::make_unique<TLight>());
      StartOwnRow(*Trail.back(), 10350, LightRow(LastTrailPoint, 1, 12, 12, 30, 2, 0, 30, 100));
    }
  }
  DrawOwnedLights(Trail);
  DrawOwnedLights(Strikes);
  DrawOwnedLights(Rings);
}
