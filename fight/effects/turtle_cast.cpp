/*
 * Sends one small figure leaping from the caster onto each selected target, then closes after a
 * short wait. Run only launches the figures and reacts to their landing; the movement itself
 * happens in DrawOver, so the effect needs both called each frame. The constructor picks the
 * targets and loads the figures hidden, and the two share an index: Sprites[i] belongs to
 * Targets[i]. The boss's hands are hidden at the start and shown again by the destructor.
 */
#include "fight/effects/turtle_cast.h"

#include <cmath>

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/clock.h"

namespace {
constexpr uint8_t TurtleCastRow = 3;
constexpr uint16_t SmallTurtleRecord = 27010;
constexpr uint8_t TurtleLeapFrame = 1;
constexpr uint8_t LandedFrame = 3;
constexpr double SmallTurtleSpeed = 0.54;
}  // namespace

TTurtleCast::TTurtleCast(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(TurtleCastRow, target, Targets, TargetCount, Saved);
  for (size_t i = 0; i < TargetCount; ++i) {
    Sprites[i] = std::make_unique<THuman>(-1);
    Sprites[i]->LoadNpcRecord(SmallTurtleRecord, false);
    Sprites[i]->Visible = 0;
  }
}

TTurtleCast::~TTurtleCast() {
  ShowCell(TurtleLeftHand, 1);
  ShowCell(TurtleRightHand, 1);
  StopSlots(Caster, 1, 9);
}

void TTurtleCast::StartSpriteJump(THuman& sprite, int32_t x, int32_t y) {
  sprite.MoveTime = GetTickCount();
  sprite.Jumping = 1;
  sprite.TargetX = x;
  sprite.TargetY = y;
  sprite.ScreenX = sprite.X;
  sprite.ScreenY = sprite.Y;
  // The span is the straight distance in whole pixels, kept to 16 bits: a leap 300 across and 400
  // down gives 500. A leap to the spot where the figure stands gives 0 and is no jump at all.
  sprite.JumpSpan =
      uint16_t(RoundEven(std::hypot(double(x) - sprite.X, double(y) - sprite.Y)) & 0xFFFF);
  if (sprite.JumpSpan == 0) sprite.Jumping = 0;
}

void TTurtleCast::MoveSprite(THuman& sprite) {
  if (!FigureMoveStep(sprite, sprite.Speed)) sprite.Jumping = 0;
  sprite.ScreenX = sprite.X;
  sprite.ScreenY = sprite.Y;
  sprite.DrawFigure(1, 1, 255, 0);
}

void TTurtleCast::Run() {
  TFightHum* c = EffectFighter(Caster);
  switch (Step) {
    case 1:
      if (c) StartAction(*c, CastAction);
      ShowCell(TurtleLeftHand, 0);
      ShowCell(TurtleRightHand, 0);
      Step = 2;
      break;
    case 2: {
      // Without a caster there is no frame to wait for, so the turtles start at once, from an
      // origin of 0, 0.
      if (c && !AtPhase(*c, TurtleLeapFrame)) break;
      // The turtles leap from the boss's shell onto the targets.
      const TPoint cell = c ? c->GetCellPoint() : TPoint{};
      for (size_t i = 0; i < TargetCount; ++i) {
        THuman& s = *Sprites[i];
        const TFightHum* t = EffectFighter(Targets[i]);
        const TPoint to = t ? PointOf(*t) : TPoint{};
        s.Visible = 1;
        s.Speed = SmallTurtleSpeed;
        s.X = s.ScreenX = cell.X + 112;
        s.Y = s.ScreenY = cell.Y + 109;
        StartSpriteJump(s, to.X - 36, to.Y - 18);
        s.SetAction(ShortAttackAction);
        s.HeldFrame = 2;
        s.Idle = false;
      }
      Step = 3;
      break;
    }
    case 3: {
      bool all = true;
      for (size_t i = 0; i < TargetCount; ++i) {
        THuman& s = *Sprites[i];
        if (!s.Idle) {
          all = false;
          continue;
        }
        // The held frame doubles as the mark of a handled landing. It is 2 in flight and 3
        // afterwards, so each target takes its hit pose once, when its own turtle comes down,
        // while the others may still be flying.
        if (s.HeldFrame == LandedFrame) continue;
        s.SetAction(ShortAttackAction);
        s.HeldFrame = LandedFrame;
        if (TFightHum* t = EffectFighter(Targets[i])) t->SetAction(TakeHitPose);
      }
      if (!all) break;
      WaitThen(*this, 500, 4);
      break;
    }
    default:
      CloseWhen(*this, 4, Wait.Passed());
      break;
  }
}

void TTurtleCast::DrawOver() {
  // All turtles are made visible in the same step, so the first one answers for the rest.
  if (TargetCount == 0 || !Sprites[0]->Visible) return;
  for (size_t i = 0; i < TargetCount; ++i) MoveSprite(*Sprites[i]);
}
