/*
 * Draws a character by its body kind and turns the wizard's preview figure under the mouse. Each
 * set is asked for an action number made of a base plus the figure's look or head number. Frame
 * notes whether the mouse rests on the control; Draw reads that flag after placing the figure
 * inside the control's bounds. The time of the last turn is kept in the parent wizard, so without
 * such a parent the figure stands still.
 */
#include "core/role_image.h"

#include <cmath>

#include "core/input_device.h"
#include "core/new_character.h"
#include "media/palette_blit.h"
#include "media/role_show.h"
#include "platform/clock.h"

namespace {
constexpr double TurnIntervalMs = 200;
constexpr double MsPerDay = 86400000.0;

void PrepareFigure(THuman& figure, uint8_t direction, uint8_t bodyKind) {
  // Owner -2: no picking range reaches a figure a window draws.
  figure.PickId = -2;
  figure.Pose = direction;
  figure.BodyType = bodyKind;
}

void DrawSet(Trole_show* set, int32_t action, THuman& figure) {
  if (!set) return;
  set->Draw(action, figure.Pose, figure.FrameCount, figure.Frame, figure, false, 255, pbKeyed, 255,
            0, false);
}
}  // namespace

void DrawRoleFigure(THuman& Figure) {
  switch (Figure.BodyType) {
    case 0:
      DrawSet(RoleShow001, 1000 + Figure.LookNo, Figure);
      break;
    case 1:
      DrawSet(RoleShow002, 2000 + Figure.LookNo, Figure);
      DrawSet(RoleShow002h, 2100 + Figure.HeadNo, Figure);
      break;
    case 2:
      DrawSet(RoleShow003, 3000 + Figure.LookNo, Figure);
      DrawSet(RoleShow003h, 3100 + Figure.HeadNo, Figure);
      break;
    default:
      break;
  }
}

void DrawRoleFace(THuman& Figure) {
  if (Figure.BodyType == 1) DrawSet(RoleShow004, 4000 + Figure.HeadNo, Figure);
  if (Figure.BodyType == 2) DrawSet(RoleShow005, 5000 + Figure.HeadNo, Figure);
}

TIx_RoleImage::TIx_RoleImage(TPx_GrBasic* AParent) : TPx_GrBasic(AParent) {
  Name = "RoleImage";
  PrepareFigure(Figure, 4, 1);
  PrepareFigure(FaceFigure, 0, 0);
}

void TIx_RoleImage::Frame(TPx_HInputDevice* Device) {
  if (!Visible) return;
  TPx_GrBasic::Frame(Device);
  MouseOver = Px_HInputDevice && Px_HInputDevice->FStopObject == this;
}

void TIx_RoleImage::Draw() {
  TPx_GrBasic::Draw();
  const TPoint at = GetScreenPos();
  Figure.ScreenX = at.X + Width / 2 - 2;
  Figure.ScreenY = at.Y + Height - 8;
  auto* wizard = dynamic_cast<TIx_mansel*>(Parent);
  if (MouseOver && wizard) {
    const TDateTime now = Now();
    // The stamps count days, so the difference is scaled to milliseconds before the test. A longer
    // pause still gives one step per Draw, and direction 7 goes on to (7 + 1) % 8 = 0.
    if (std::llround((now - wizard->RotationStamp) * MsPerDay) >= TurnIntervalMs) {
      wizard->RotationStamp = now;
      Figure.Pose = uint8_t((Figure.Pose + 1) % 8);
    }
  }
  DrawRoleFigure(Figure);
}
