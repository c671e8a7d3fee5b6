/*
 * Draws character figures into windows by pointing the picture store's target at the locked back
 * surface for the length of one draw. A TWindowFigureTarget on the stack holds the lock and puts
 * the former target back when it goes out of scope, so every draw here makes its own and checks
 * Ready first. The portrait functions choose a figure set and animation number from the body type
 * and look.
 */
#include "world/characters/portrait_figure.h"

#include "media/palette_blit.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/display.h"
#include "world/characters/human.h"

// Any early return leaves surface_ unset, so the destructor has nothing to undo. The surface must
// have rows without padding, two bytes a pixel: a width of 800 needs a pitch of 1600.
TWindowFigureTarget::TWindowFigureTarget() {
  if (!PicDB || !PicDB->DXDraw) return;
  TDirectDrawSurface* back = PicDB->DXDraw->Surface();
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  if (!back || !back->Lock(bits, pitch)) return;
  // The blits take the target as rows of the surface's width.
  if (!bits || pitch != PicDB->DXDraw->SurfaceWidth() * 2 ||
      back->Height() < PicDB->DXDraw->SurfaceHeight()) {
    back->Unlock();
    return;
  }
  surface_ = back;
  world_ = PicDB->TargetBuffer;
  PicDB->SetTargetBuffer(bits);
}

// The old target is restored before the unlock, since the locked bits may not be written to
// afterwards.
TWindowFigureTarget::~TWindowFigureTarget() {
  if (!surface_) return;
  if (PicDB) PicDB->SetTargetBuffer(world_);
  surface_->Unlock();
}

namespace {
bool DrawWindowLayer(Trole_show* set, int32_t animation, THuman& figure) {
  if (!set) return false;
  // Must live until the draw in the return statement is done; its destructor runs after the result
  // is computed.
  const TWindowFigureTarget target;
  if (!target.Ready()) return false;
  return set->Draw(animation, figure.CurrentPose(figure.Action), figure.FrameCount, figure.Frame,
                   figure, true, 255, pbKeyed, 255, 0, false);
}
}  // namespace

// Body type 1 with look 12 draws animation 6012 from RoleShow006. Other body types than 1 and 2
// draw nothing and give false.
bool DrawRolePortrait(THuman& Figure) {
  if (Figure.BodyType == 1) return DrawWindowLayer(RoleShow006, 6000 + Figure.LookNo, Figure);
  if (Figure.BodyType == 2) return DrawWindowLayer(RoleShow007, 7000 + Figure.LookNo, Figure);
  return false;
}

// Copies the looks onto the shared InfoHuman, so the character itself keeps its position and
// PickId. What InfoHuman held in those fields is overwritten on each call.
void DrawPortraitOf(const THuman& Character, int32_t X, int32_t Y) {
  if (!InfoHuman) return;
  THuman& f = *InfoHuman;
  f.Dyes = Character.Dyes;
  f.BodyType = Character.BodyType;
  f.LookNo = Character.LookNo;
  // No picking range reaches a figure a window draws.
  f.PickId = -2;
  f.ScreenX = f.X = X;
  f.ScreenY = f.Y = Y;
  DrawRolePortrait(f);
}

bool DrawLargeRolePortrait(THuman& Figure) {
  if (Figure.BodyType == 1) return DrawWindowLayer(RoleShow004, 4000 + Figure.LookNo, Figure);
  if (Figure.BodyType == 2) return DrawWindowLayer(RoleShow005, 5000 + Figure.LookNo, Figure);
  return false;
}

bool DrawNpcSetFigure(THuman& Figure) {
  return DrawWindowLayer(RoleShow001, 1000 + Figure.LookNo, Figure);
}

void DrawWholeFigure(THuman& Figure) {
  const TWindowFigureTarget target;
  // Keyed at full strength, as the world draws its figures; layer 0 is never hidden.
  if (target.Ready()) Figure.DrawFigure(0, pbKeyed, 255);
}
