/*
 * Moves an animated picture through a scene and draws one cell of it relative to the ground's view
 * and the shake. Move changes only the place, while Draw also advances the animation, so frames
 * progress only when Draw is called.
 */
#include "world/events/scene_picture.h"

#include "media/picture_store.h"
#include "world/events/movie.h"
#include "world/events/scene_motion.h"

// FrameStamp stays 0, so the first timer check in Draw is due at once and takes AnimFrame from 0
// to 1.
Tym_Picture::Tym_Picture(TDXDraw* display, const TMovie* scene) : Display(display), Scene(scene) {
  MoveStamp = Now();
}

const Tym_PictureStep& Tym_Picture::StepAt(int32_t n) const {
  return StepOf(Steps, n);
}

void Tym_Picture::Move() {
  const int64_t e = SceneElapsedMs(MoveStamp);
  MoveStamp = Now();
  SceneMoveStep(X, Y, TargetX, TargetY, e, SpeedKind);
}

void Tym_Picture::SetPlace(int32_t x, int32_t y, int32_t targetX, int32_t targetY) {
  X = x;
  Y = y;
  TargetX = targetX;
  TargetY = targetY;
}

bool Tym_Picture::FrameDue(int64_t interval) {
  return SceneTimerDue(FrameStamp, interval);
}

bool Tym_Picture::FrameRect(TRect& source) const {
  // A picture that names no rows or columns has no frame size: it is not drawn.
  if (Rows <= 0 || Columns <= 0) return false;
  // The default 140 x 180 picture with 10 rows and 1 column has cells of 140 x 18.
  const int32_t fw = Width / Columns, fh = Height / Rows;
  const int32_t col = AnimFrame % Columns, row = AnimFrame % Rows;
  source = TRect{col * fw, row * fh, (col + 1) * fw, (row + 1) * fh};
  return true;
}

void Tym_Picture::Draw() {
  const int32_t h = StepAt(CurrentStep).HoldFrame;
  if (h != 0) {
    AnimFrame = h;
  } else {
    if (FrameDue(FrameInterval)) ++AnimFrame;
    // The 64-bit product cannot overflow, whatever Rows and Columns hold.
    if (int64_t(AnimFrame) > int64_t(Rows) * Columns) AnimFrame = 1;
  }
  TRect source;
  if (!FrameRect(source) || !Scene || Scene->Playing == 0 || !PicDB) return;
  const int32_t fw = source.Right - source.Left, fh = source.Bottom - source.Top;
  const int32_t x = X - fw / 2 - (Scene->Ground->ViewX + Scene->ShakeX);
  const int32_t y = Y - fh - (Scene->Ground->ViewY + Scene->ShakeY);
  const uint8_t level = uint8_t(Level & 0xFF);
  // During a fade even level 255 takes the alpha path.
  if (Scene->Fading == 0 && Level == 255)
    PicDB->DrawColorKeyRect(PictureIndex, x, y, source);
  else
    PicDB->DrawLightAlphaRect(PictureIndex, x, y, source, level);
}
