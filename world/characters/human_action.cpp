// A character's actions and emotions: the pose carried over between actions
// of different direction counts, one-shot actions, turning, the emotion icon
// over the head, the copy of a character's look, the after-images drawn
// around a figure, and the server's actions and emotions of other players.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "core/debug_memo.h"
#include "core/protocol.h"
#include "core/time_helpers.h"
#include "fight/fight_field.h"
#include "hud/input_bar.h"
#include "media/figure_blits.h"
#include "media/light.h"
#include "media/palette_blit.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/clock.h"
#include "world/characters/gar.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace {
// Turns requested actions into poses and draws what belongs to them. A pose is an action number
// plus a direction, so SetAction recomputes the direction when the new action has a different
// number of them. DoAction builds on it for one-shot actions, which EndAction ends by going back
// to walking. Emotions keep their own clock and move on as they are drawn. AdjustForDrawNow works
// as a pair around the drawing of a figure: the first call draws after-images and shifts the
// screen position, the second puts it back.
constexpr uint8_t ActFourWay = 46;  // four directions
constexpr uint8_t ActLit = 59;      // four directions, with its own light
constexpr uint8_t ActOneWay = 58;   // one direction
constexpr uint8_t EmotionSilent = 113;
constexpr uint8_t EmotionOfOneWay = 125;
// The last direction of ActLit, 59 + 3.
constexpr uint8_t LastPose = 62;
constexpr int32_t EmotionCell = 32;

// Asks about the local player's fight, not that of the character being handled.
bool LocalFights() {
  return Player && Player->FightState != 0;
}

// The direction part of the new pose when the action changes from one group
// to another with a different number of directions.
uint8_t CarriedDirection(uint8_t from, uint8_t to, uint8_t p) {
  // Each pass treats one four-way group and names the other. Leaving four directions for eight
  // doubles the value (3 becomes 6), and leaving for two halves it (3 becomes 1); the second test
  // does the reverse. A four-way group must not be passed as both from and to, since its direction
  // would be halved.
  for (const auto& [four, other] :
       {std::pair<uint8_t, uint8_t>{ActFourWay, ActLit}, {ActLit, ActFourWay}}) {
    if (from == four) {
      if (to == other) return p;
      return THuman::IsIdleAction(to) ? uint8_t(2 * p) : uint8_t(p / 2);
    }
    if (to == four) {
      if (from == other) return p;
      return THuman::IsIdleAction(from) ? uint8_t(p / 2) : uint8_t(2 * p);
    }
  }
  // Here idle actions count eight directions and the others two. Direction 6 becomes 1 in a
  // two-way action and comes back as 5, so the exact facing is not recovered.
  if (THuman::IsIdleAction(from) == THuman::IsIdleAction(to)) return p;
  if (THuman::IsIdleAction(from)) return p >= 4 ? 1 : 0;
  return p == 1 ? 5 : 1;
}

// The emotions that stand still beside the head, each at its own offset.
struct TFixedEmotion {
  uint8_t No;
  int8_t Dx, Dy;
};
// DrawEmotion subtracts Dy from the screen height: 20 raises the icon, -22 lowers it.
constexpr TFixedEmotion FixedEmotions[] = {{118, -3, 0},   {119, 10, -22}, {120, 5, -22},
                                           {121, 10, -10}, {122, 10, 0},   {123, 12, 0},
                                           {125, -5, 20}};

// The fading trail of slots from..5 (and slot 0 for the first state), the
// oldest first while the reference point lies below the depth line.
void DrawTrail(THuman& h, size_t from, int32_t referenceY, bool keepSlotZero) {
  const TWaypoint& own = h.AfterImages[0];
  for (size_t i = from; i <= 5; ++i) {
    const size_t k = referenceY > h.EffectDepthLine ? 5 - i : i;
    const TWaypoint& p = h.AfterImages[k];
    const bool always = keepSlotZero && k == 0;
    // A zero coordinate marks an unset slot, and an image at slot 0's place would show no trail,
    // so both are skipped.
    if (!always && ((p.X == own.X && p.Y == own.Y) || p.X == 0 || p.Y == 0)) continue;
    // Higher slots are fainter: slot 1 gets 192, slot 4 gets 48.
    h.DrawAfterImage(k, pbBlend, uint8_t(240 - 48 * k));
  }
}
}  // namespace

bool THuman::IsIdleAction(uint8_t action) {
  return action == ActWalk || action == ActStand || action == ActRide || action == 50;
}

void THuman::SetAction(uint8_t action) {
  uint8_t a = action;
  // A mount turns any request into riding unless the local player is fighting; from here on the
  // code uses a, not the request.
  if (RidingMount && !LocalFights()) a = ActRide;
  if (RidingChariot && ChariotSeat && ChariotSeat->ChariotKind == 2 && BodyType > 0) a = ActRide;
  if ((EffectState == 7 || EffectState == 8) && Action == ActFall) return;
  // For this category 34 and 42 move pose 0 or 1 to 2 or 3, other actions move it back, and Action
  // stays untouched.
  if (NpcCategory == 12) {
    if (a == 34 || a == 42) {
      if (Pose == 0 || Pose == 1) Pose = uint8_t(Pose + 2);
    } else if (Pose == 2 || Pose == 3) {
      Pose = uint8_t(Pose - 2);
    }
    return;
  }
  // Emotion 125 goes with the one-way action and ends when another action takes over.
  if (a != ActOneWay && EmotionNo == EmotionOfOneWay) EmotionNo = 0;
  // A repeated four-way action keeps its pose, because CarriedDirection would halve the direction.
  if ((Action == ActFourWay && a == ActFourWay) || (Action == ActLit && a == ActLit)) return;
  // Reads the old Action and Pose, so it has to run before both are overwritten below.
  uint8_t d = CarriedDirection(Action, a, PoseDirection(Pose));
  if (Action == ActFall) HeldFrame = 255;
  if (a == ActFall) FrameCount = 0;
  if (a == ActOneWay) d = 0;
  Action = a;
  Pose = uint8_t(a + d);
}

void THuman::DoAction(uint8_t action) {
  TPlayer* const self = Player && this == Player ? Player : nullptr;
  // On ground 2 the local player is limited to ActFourWay and ActFall, and to these two maps.
  if (self && Ground == 2) {
    const bool waterMap = self->MapNo == 57401 || self->MapNo == 60441;
    if (!waterMap || (action != ActFourWay && action != ActFall)) return;
  }
  if (self && self->PoseLight && action != ActLit) self->PoseLight.reset();
  if (BodyType == 0 && action == ActLit) return;
  OneShot = 1;
  SetAction(action);
  if (self) {
    self->StopWalk(0);
    if (FConnect) FConnect->Send(32, 2);
    return;
  }
  // Another character is stopped where it stands: with no waypoints left and its own position as
  // target, it has nowhere to walk on to.
  Idle = true;
  WaypointCount = 0;
  WaypointIndex = 0;
  TargetX = X;
  TargetY = Y;
  RestPose = Pose;
}

void THuman::EndAction() {
  // Without a running one-shot action nothing changes and nothing is sent, so a repeated call does
  // not notify the server twice.
  if (!OneShot) return;
  OneShot = 0;
  SetAction(ActWalk);
  if (Kind == 1 && FConnect) FConnect->Send(32, 3);
}

// Takes screen coordinates, while FacePoint takes map coordinates. The eight-way direction is
// reduced to what the current group has: 6 becomes 3 in a four-way action and 1 in a two-way one.
// Repeating the same action through DoAction then keeps that facing.
void THuman::TurnTo(int32_t x, int32_t y) {
  // A point on the figure itself has no direction: the facing stays.
  if (x != ScreenX || y != ScreenY) {
    uint8_t d = DirectionTo(ScreenX, ScreenY, x, y);
    if (Action == ActFourWay || Action == ActLit)
      d = uint8_t(d / 2);
    else if (!IsIdleAction(Action))
      d = d >= 4 ? 1 : 0;
    Pose = uint8_t(PoseGroup(Pose) + d);
  }
  DoAction(Action);
}

void THuman::FacePoint(int32_t x, int32_t y) {
  if (x == X && y == Y) return;
  // The direction is added unreduced, so this suits groups with eight directions.
  Pose = uint8_t(PoseGroup(Pose) + DirectionTo(X, Y, x, y));
}

void THuman::SetEmotion(uint8_t n) {
  EmotionNo = n;
  EmotionFrame = 0;
  EmotionCycle = 1;
  EmotionStart = Now();
  // The picture is looked up once here, by a name such as "E118", and DrawEmotion reuses the
  // index.
  EmotionPicture = PicDB ? PicDB->GetIndex("E" + std::to_string(n)) : -1;
  EmotionStep = 0;
}

// Draws the icon and also advances it, so an emotion runs out only while it is being drawn. Four
// frames in four cycles of 200 ms steps last about 3.2 seconds.
void THuman::DrawEmotion() {
  const uint8_t n = EmotionNo;
  if (n == 0) return;
  const int32_t x = ScreenX - 12;
  const int32_t y =
      LocalSceneMode() == 0 ? ScreenY - FigureHeight / 2 - 20 : ScreenY - FigureHeight - 20;
  int32_t dx = 0;
  int32_t dy = 0;
  bool fixed = false;
  for (const TFixedEmotion& e : FixedEmotions) {
    if (e.No != n) continue;
    fixed = true;
    dx = e.Dx;
    dy = e.Dy;
    EmotionStep = uint8_t(EmotionStep + 1);
  }
  if (!fixed) {
    // The icon bounces once, in its first cycle, and then keeps its height.
    dy = RoundEven(20 * std::sin(EmotionStep * std::numbers::pi / 32));
    // The bounce counts draws, not time: step 16 is the top at 20 pixels, step 32 is back at 0.
    if (EmotionCycle == 1) EmotionStep = uint8_t(EmotionStep + 1);
  }
  if (n != EmotionSilent) {
    if (Action == ActFall) dy -= 50;
    if (Action == ActFourWay) dy -= 26;
  }
  if (!LocalFights() && RidingMount) dy += 10;
  if (n != EmotionSilent && PicDB) {
    const int32_t left = EmotionCell * EmotionFrame;
    PicDB->DrawColorKeyRect(EmotionPicture, x + dx, y - dy,
                            TRect{left, 0, left + EmotionCell, EmotionCell});
  }
  if (!TimePassed(n == EmotionSilent ? 700 : 200, EmotionStart)) return;
  EmotionStart = Now();
  EmotionFrame = uint8_t(EmotionFrame + 1);
  if (EmotionFrame <= 3) return;
  EmotionFrame = 0;
  EmotionCycle = uint8_t(EmotionCycle + 1);
  if (EmotionCycle > 4) EmotionNo = 0;
}

// Copies identity, look and points but no position, pose or action. Of the equipment, slots 1 to 6
// are copied, with three fields each.
void THuman::Assign(const THuman& source) {
  Present = source.Present;
  Id = source.Id;
  Name = source.Name;
  BodyType = source.BodyType;
  FigureHeight = source.FigureHeight;
  Kind = source.Kind;
  RidingMount = source.RidingMount;
  NpcCategory = source.NpcCategory;
  ModelWord = source.ModelWord;
  LookNo = source.LookNo;
  HeadNo = source.HeadNo;
  LookByte = source.LookByte;
  Dyes = source.Dyes;
  Element = source.Element;
  Hp = source.Hp;
  Sp = source.Sp;
  for (size_t slot = 1; slot <= 6; ++slot) {
    Equipment[slot].ItemId = source.Equipment[slot].ItemId;
    Equipment[slot].ItemKind = source.Equipment[slot].ItemKind;
    Equipment[slot].PictureIndex = source.Equipment[slot].PictureIndex;
  }
}

namespace {
// The body's animation set and figure number, for the body types that have one.
struct TFrameSet {
  Trole_show* Set = nullptr;
  int32_t Figure = 0;
};
TFrameSet FrameSetOf(const THuman& h) {
  switch (h.BodyType) {
    case 0:
      return {RoleShow001, 1000 + h.LookNo};
    case 1:
      return {RoleShow002, 2000 + h.LookNo};
    case 2:
      return {RoleShow003, 3000 + h.LookNo};
    default:
      return {};
  }
}
}  // namespace

int32_t THuman::FrameHeight() const {
  const TFrameSet s = FrameSetOf(*this);
  if (!s.Set) return 1;
  // ReadFrameInfo leaves its result in the animation set, which other figures share, so the size
  // is read straight after the call.
  s.Set->ReadFrameInfo(s.Figure, 0, Pose);
  return s.Set->FrameHeight;
}

int32_t THuman::FrameWidth() const {
  const TFrameSet s = FrameSetOf(*this);
  if (!s.Set) return 1;
  s.Set->ReadFrameInfo(s.Figure, 0, Pose);
  return s.Set->FrameWidth;
}

// DrawFigure draws at the screen position, so the slot's place is swapped in and the real one
// restored afterwards.
void THuman::DrawAfterImage(size_t slot, uint8_t mode, uint8_t level) {
  const int32_t x = ScreenX;
  const int32_t y = ScreenY;
  ScreenX = AfterImages[slot].X;
  ScreenY = AfterImages[slot].Y;
  EffectByte = 1;
  DrawFigure(1, mode, level);
  EffectByte = 0;
  ScreenX = x;
  ScreenY = y;
}

void THuman::DrawAfterImages() {
  switch (EffectState) {
    case 3:
      DrawTrail(*this, 0, ScreenY, true);
      break;
    case 4:
      if (EffectCounter < 20) {
        DrawAfterImage(1, pbBlend, 128);
        DrawAfterImage(0, pbBlend, 128);
      } else {
        DrawAfterImage(1, pbKeyed, 255);
        // Moves the figure itself to slot 0 for the drawing that follows; AdjustForDrawNow sets
        // the same place again afterwards.
        ScreenX = AfterImages[0].X;
        ScreenY = AfterImages[0].Y;
      }
      break;
    case 5:
      DrawAfterImage(size_t(1 + (EffectToggle & 1)), pbBlend, 128);
      break;
    case 6:
      DrawTrail(*this, 2, AfterImages[1].Y, false);
      // The solid images come after the trail so that they cover it.
      DrawAfterImage(1, pbKeyed, 255);
      DrawAfterImage(0, pbKeyed, 255);
      break;
    case 7:
      if (!LocalFights()) break;
      DrawAfterImage(0, pbBlend, BodyType > 0 ? 35 : 128);
      DrawAfterImage(1, pbBlend, BodyType > 0 ? 35 : 128);
      break;
    default:
      break;
  }
}

void THuman::AdjustForDrawNow(bool before) {
  const bool fights = LocalFights();
  if (before) {
    // The after-images go over the layers placed before them.
    FigureBlits.Flush();
    if (Jumping) ApplyJumpArc();
    if (EffectState >= 3 && EffectState <= 7) DrawAfterImages();
    if (EffectState == 10) DrawAfterImages10();
    if (fights && JumpByte) {
      JumpBaseY = ScreenY;
      if (FightField) ScreenY = FightField->FighterPlaceY(*this);
    }
    if (fights && JumpHold) {
      JumpBaseY = ScreenY;
      ScreenY = JumpY;
    }
    if (FlyByte) MagicBeanLift(true);
    return;
  }
  if (EffectState == 4) {
    ScreenX = AfterImages[0].X;
    ScreenY = AfterImages[0].Y;
  }
  // Undoes the lift with the height saved in JumpBaseY before drawing, under the same conditions.
  if (fights && (JumpByte || JumpHold)) ScreenY = JumpBaseY;
  if (Jumping) ScreenY = JumpBaseY;
  if (FlyByte) MagicBeanLift(false);
}

void TPlayers::DoubleClick() {
  if (Player && Player->PkMode == 2) return;
  if (Px_InputBar) Px_InputBar->SetWhisperTarget(Id);
}

void THumManage::RevEmotion(int32_t id, uint8_t emotion) {
  if (TPlayers* p = OnMap(id)) p->SetEmotion(emotion);
}

void THumManage::RevAction(int32_t id, uint8_t pose) {
  TPlayers* p = OnMap(id);
  if (!p) return;
  if (pose > LastPose) {
    AddMemoLine("action of player " + std::to_string(id) + ": no pose " + std::to_string(pose));
    return;
  }
  // Pose and Action are set together first, so SetAction finds the group unchanged and keeps the
  // direction that was sent.
  p->Pose = pose;
  p->Action = THuman::PoseGroup(pose);
  p->DoAction(p->Action);
}
