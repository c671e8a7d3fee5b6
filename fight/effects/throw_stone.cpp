/*
 * Shows a thrower figure, which is this object itself as a THuman, walking in near the caster and
 * sending three stones to the target and to a point on either side of it. Aim fixes the walk, the
 * landing points and the speeds once; Run then waits for the throwing frame, for the first stone's
 * arrival and finally starts the dust. UpdateMove moves the figure during steps 3 and 4, and
 * DrawOver draws it. Stones and dust share the caster's layer slots 6 to 8, and IsFinished reads
 * the last of them.
 */
#include "fight/effects/throw_stone.h"

#include <cmath>

#include "core/time_helpers.h"
#include "fight/attack.h"
#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "media/palette_blit.h"
#include "media/role_show.h"

namespace {
constexpr int32_t ThrowerSet = 1024;
constexpr uint16_t ThrowerModel = 24;
constexpr uint16_t ThrowerRecord = 21001;
constexpr double ThrowerSpeed = 0.24;
constexpr uint8_t ThrowPhase = 1;
constexpr uint8_t HoldPhase = 4;
constexpr size_t FirstStoneSlot = 6;

// The thrower's figure reaches a frame of its pose; a set without the pose, or with fewer
// frames, never shows it and counts as there at once.
bool ThrowerAt(const THuman& h, uint8_t phase) {
  if (h.Frame == phase) return true;
  if (!RoleShow001 || h.Pose >= RoleShow001->GetPoseLimit(ThrowerSet)) return true;
  // Frames count from 0, so a pose with one frame never gets to phase 1; without this test the
  // throw would wait for ever.
  return RoleShow001->GetFrameCount(ThrowerSet, h.Pose) <= phase;
}

constexpr uint8_t ThrowerNoPlace = 255;

// A place as the byte the thrower keeps; a place off the field keeps none.
uint8_t PlaceByte(int32_t place) {
  // The range is tested before narrowing, since a place such as 256 would wrap to 0 and name
  // another fighter.
  return place >= 0 && place < FighterPlaces ? uint8_t(place) : ThrowerNoPlace;
}

TPoint Along(double slope, int32_t d) {
  return SplitBySlope(slope, d);
}
}  // namespace

// The initializer of Saved reads CasterIndex, so CasterIndex must stay declared before it.
TThrowStone::TThrowStone(int32_t caster, int32_t target)
    : THuman(0), CasterIndex(PlaceByte(caster)), TargetIndex(PlaceByte(target)) {
  LookNo = ThrowerModel;
  LoadNpcRecord(ThrowerRecord, false);
}

TThrowStone::~TThrowStone() {
  for (size_t slot : {1, 6, 7, 8}) StopSlots(CasterIndex, slot, slot);
  ForTargets(3);
}

void TThrowStone::ForTargets(uint8_t mode) {
  const TFightHum* t = EffectFighter(TargetIndex);
  // The cells are counted from the target's own row and column, so with the target gone its
  // neighbours are not handled either.
  if (!t) return;
  const int32_t row = t->Row;
  const int32_t column = t->Column;
  for (int32_t i = 0; i < 3; ++i) {
    // The target's own column comes first, then one less, then one more: column 2 gives 2, 1, 3.
    const int32_t c = i == 0 ? column : i == 1 ? column - 1 : column + 1;
    const TFightHum* f = FightField->FighterOn(row, c);
    if (!f) continue;
    const int32_t place = f->PlaceIndex();
    if (mode == 2)
      ApplyHitOn(CasterIndex, place, TakeHitPose, 1);
    else
      StandBack(place);
  }
}

void TThrowStone::ResetThrow() {
  Frame = 0;
  Idle = false;
  MoveTime = GetTickCount();
  StopSlots(CasterIndex, 6, 8);
}

void TThrowStone::Aim(uint8_t casterPose, int32_t casterX, int32_t casterY, int32_t targetX,
                      int32_t targetY) {
  ResetThrow();
  const uint8_t d = PoseDirection(casterPose);
  const TFightHum* c = EffectFighter(CasterIndex);
  const bool idle = c && IsIdleAction(c->Action);
  // While the caster's action is an idle one, directions 0 to 3 count as side one; in another
  // action, or with no caster, only direction 0 does.
  const bool sideOne = idle ? d < 4 : d == 0;
  const TPoint start = Along(RowSlope, 100);
  const TPoint end = Along(RowSlope, 75);
  // One sign turns both offsets, so the figure starts 100 out along the row slope and walks in to
  // 75 on the same side of the caster.
  const int32_t sign = sideOne ? 1 : -1;
  Pose = sideOne ? 0 : 1;
  WalkStart = {casterX + sign * start.X, casterY + sign * start.Y};
  WalkEnd = {casterX + sign * end.X, casterY + sign * end.Y};
  X = WalkStart.X;
  Y = WalkStart.Y;
  TargetX = WalkEnd.X;
  TargetY = WalkEnd.Y;
  const TPoint e = Along(ColumnSlope, 75);
  StonePoints = {TPoint{targetX, targetY}, TPoint{targetX + e.X, targetY - e.Y},
                 TPoint{targetX - e.X, targetY + e.Y}};
  const auto distance = [&](TPoint p) {
    return RoundEven(std::hypot(double(p.X) - WalkEnd.X, double(p.Y) - WalkEnd.Y));
  };
  const int32_t first = distance(StonePoints[0]);
  StoneSpeeds[0] = FightSpeed;
  // Speeds are scaled by distance so that the stones land together: with distances 200 and 300,
  // the second stone flies at 1.5 times FightSpeed. A first distance of 0 cannot be divided by,
  // and leaves plain FightSpeed.
  for (size_t k = 1; k < 3; ++k)
    StoneSpeeds[k] = first > 0 ? distance(StonePoints[k]) * FightSpeed / first : FightSpeed;
}

void TThrowStone::UpdateMove() {
  FigureMoveStep(*this, ThrowerSpeed);
}

void TThrowStone::StartDust() {
  // The dust takes over the stones' slots, so slot 8 now holds the third dust.
  for (size_t k = 0; k < 3; ++k)
    StartRow(CasterIndex, FirstStoneSlot + k, 10016,
             LightRow({StonePoints[k].X - 10, StonePoints[k].Y + 40}, 1, 15, 15, 60, 2, 0, 30, 25));
}

void TThrowStone::Run() {
  const TFightHum* c = EffectFighter(CasterIndex);
  const TFightHum* t = EffectFighter(TargetIndex);
  switch (Step) {
    case 1:
      StartCastLight(CasterIndex, EarthCast);
      WaitThen(*this, CastOpeningMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      // A caster or target gone from the field leaves nothing to throw at.
      if (!c || !t) {
        Step = 6;
        break;
      }
      Aim(c->Pose, c->X, c->Y, t->X, t->Y);
      Step = 3;
      break;
    case 3:
      UpdateMove();
      if (!ThrowerAt(*this, ThrowPhase)) break;
      for (size_t k = 0; k < 3; ++k) {
        StartRow(CasterIndex, FirstStoneSlot + k, 10011,
                 FlyingRow({WalkEnd.X, WalkEnd.Y - 70}, StonePoints[k], StoneSpeeds[k], 1, 1, 1, 50,
                           4, 1, 255, 25));
        ShowHitOn(CasterIndex, TargetIndex, 2, 1);
      }
      Step = 4;
      break;
    case 4: {
      UpdateMove();
      // The frame is kept for DrawOver, which passes it on only once the figure has arrived.
      if (Frame == HoldPhase) HeldFrame = HoldPhase;
      const TLight* stone = SlotLight(CasterIndex, FirstStoneSlot);
      // The first stone stands for all three, as they are timed to land together. A missing or
      // inactive light counts as landed, so the step does not hang on it.
      if (stone && stone->Active != 0 && !stone->Arrived) break;
      ForTargets(2);
      ShowHitOn(CasterIndex, TargetIndex, 1, 1);
      Step = 5;
      break;
    }
    case 5:
      StartDust();
      Step = 6;
      break;
    default:
      break;
  }
}

bool TThrowStone::IsFinished() const {
  // Step becomes 6 as soon as the dust starts, so the slot must be out too before the effect may
  // end.
  return Step >= 6 && SlotOut(CasterIndex, 8);
}

void TThrowStone::DrawOver() {
  if (!RoleShow001) return;
  ScreenX = X;
  ScreenY = Y;
  const bool arrived = Idle && Step >= 3;
  // Arrival moves pose 0 to 2 and pose 1 to 3. Idle counts only from step 3 on, because Aim has
  // not placed the figure before that.
  const uint8_t pose = arrived ? uint8_t(Pose + 2) : Pose;
  RoleShow001->Draw(ThrowerSet, pose, FrameCount, Frame, *this, true,
                    arrived ? HeldFrame : NoHoldFrame, pbKeyed, 255, 0, false);
}
