/*
 * Pans a scene's background toward its target by elapsed time and paints it shifted by the view
 * origin plus the shake. Draw changes nothing, so it shows the view the latest Move left.
 */
#include "world/events/scene_ground.h"

#include "core/frame_globals.h"
#include "media/picture_store.h"
#include "spriteblit/spriteblit.h"
#include "world/events/movie.h"
#include "world/events/scene_motion.h"

Tym_Ground::Tym_Ground(TDXDraw* display, const TMovie* scene) : Display(display), Scene(scene) {
  PictureIndex = PicDB ? PicDB->GetJpegIndex(Name) : -1;
  // Centring on (400, 300) puts the view origin at 400 - 400 = 0 and 300 - 300 = 0, the scene's
  // top-left corner.
  Steps[0] = Steps[1] = Tym_GroundStep{400, 300, 0};
  MoveStamp = Now();
}

const Tym_GroundStep& Tym_Ground::StepAt(int32_t n) const {
  return StepOf(Steps, n);
}

void Tym_Ground::Move() {
  const int64_t e = SceneElapsedMs(MoveStamp);
  MoveStamp = Now();
  // Landing on the target is not clamped: the next step's clamp holds it.
  if (SceneMoveStep(ViewX, ViewY, TargetX, TargetY, e, SpeedKind)) return;
  if (ViewX < 1) ViewX = TargetX = 0;
  // For a SceneWidth of 1000 the limit is 200; the target moves there too.
  if (ViewX >= SceneWidth - 800) ViewX = TargetX = SceneWidth - 800;
  if (ViewY < 1) ViewY = TargetY = 0;
  if (ViewY >= SceneHeight - 600) ViewY = TargetY = SceneHeight - 600;
}

void Tym_Ground::Draw() const {
  if (!Scene || Scene->Playing == 0) return;
  const int32_t ox = ViewX + Scene->ShakeX, oy = ViewY + Scene->ShakeY;
  if (PicDB) PicDB->DrawJpeg(PictureIndex, -ox, -oy, 0);
  if (Scene->Fading != 0 && StillBuf)
    fv_Clipper_Alpha_Fill(ScreenWidth, ScreenHeight, StillBuf, int32_t(ScreenWidth) * 2, 0, 0,
                          ScreenWidth, ScreenHeight, fv_ARGB(uint32_t(255 - FadeLevel), 0, 0, 0),
                          0);
}
