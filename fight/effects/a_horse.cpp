/*
 * Moves a figure along a straight route and lays dust behind it. Start sets the route and restarts
 * the clock, UpdateMove advances the figure and shifts the dust points once it has gone far
 * enough, and Draw paints the figure, then the dust.
 */
#include "fight/effects/a_horse.h"

#include <cstdlib>

#include "core/time_helpers.h"
#include "fight/effects/effect_steps.h"
#include "media/palette_blit.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/clock.h"

namespace {
constexpr int32_t DustFrames = 15;
constexpr int32_t DustSpacing = 50;
constexpr uint8_t DustLevel = 25;
constexpr uint8_t StandOffset = 8;
constexpr uint16_t HorseModel = 10;
}  // namespace

TaHorse::TaHorse() : THuman(-1) {
  LookNo = HorseModel;
  if (PicDB) {
    DustPicture = PicDB->GetIndex("L10016");
    DustWidth = PicDB->GetWidth(DustPicture);
    // The picture is a vertical strip of 15 equal frames, so one frame is a fifteenth of its
    // height.
    DustFrameHeight = PicDB->GetHeight(DustPicture) / DustFrames;
  }
}

TaHorse::~TaHorse() = default;

void TaHorse::ResetMove() {
  MoveTime = GetTickCount();
  Idle = false;
}

void TaHorse::Start(uint8_t pose, int32_t startX, int32_t startY, int32_t destinationX,
                    int32_t destinationY) {
  ResetMove();
  Pose = pose;
  X = startX;
  Y = startY;
  TargetX = destinationX;
  TargetY = destinationY;
  Moving = 1;
}

int32_t TaHorse::AnimationSet() const {
  switch (Kind) {
    case 2:
      return 1364;
    case 3:
      return 1515;
    case 4:
      return 1468;
    default:
      return 1010;
  }
}

double TaHorse::GallopSpeed() const {
  switch (SpeedKind) {
    case 2:
      return 0.33;
    case 3:
      return 0.16;
    default:
      return 0.48;
  }
}

void TaHorse::UpdateMove() {
  if (Moving == 0) {
    if (TicksPassed(StartDelay, MoveTime)) {
      // Restarting the clock keeps the time spent waiting out of the movement that follows.
      MoveTime = GetTickCount();
      Moving = 1;
    }
    return;
  }
  if (!FigureMoveStep(*this, GallopSpeed())) return;
  // More than 50 px on either axis lays a mark: from a last mark at X 100, X 150 lays none and X
  // 151 does.
  if (std::abs(Points[0].X - X) > DustSpacing || std::abs(Points[0].Y - Y) > DustSpacing) {
    Points[0] = {X, Y};
    // Shifted from the oldest end, so that no mark is overwritten before it has been copied.
    Points[3] = Points[2];
    Points[2] = Points[1];
    Points[1] = Points[0];
  }
}

void TaHorse::Draw() {
  if (Moving != 0 && RoleShow001) {
    ScreenX = X;
    ScreenY = Y;
    const uint8_t pose = Idle ? uint8_t(Pose + StandOffset) : Pose;
    RoleShow001->Draw(AnimationSet(), pose, FrameCount, Frame, *this, true, HeldFrame, pbKeyed, 255,
                      0, false);
  }
  DrawDust();
}

void TaHorse::DrawDust() {
  if (!PicDB) return;
  for (int32_t k = 1; k <= 3; ++k) {
    const TPoint p = Points[size_t(k)];
    // Points start zeroed, so (0, 0) means a mark not laid yet.
    if (p.X == 0 && p.Y == 0) continue;
    // Marks 1, 2 and 3 show frames 2, 4 and 6 counted from 0, so an older mark shows a later
    // frame.
    const int32_t top = 2 * k * DustFrameHeight;
    PicDB->DrawLightAlphaRect(DustPicture, p.X - DustWidth / 2, p.Y - DustFrameHeight / 2,
                              TRect{0, top, DustWidth, top + DustFrameHeight}, DustLevel);
  }
}
