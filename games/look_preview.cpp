/*
 * Builds the window figures, copies looks into them, draws and turns them, and does the arithmetic
 * of styles and sliders. A figure starts in MakePreviewFigure, is dressed by CopyLook and drawn by
 * DrawPreviewFigure, whose result suits the drawn argument of TurnPreview. Nothing is remembered
 * here between calls: the caller keeps the figures and the time of the last turn.
 */
#include "games/look_preview.h"

#include <cmath>

#include "core/role_image.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/clock.h"
#include "world/characters/human.h"
#include "world/characters/portrait_figure.h"

namespace {
constexpr double PreviewMsPerDay = 86400000.0;
}  // namespace

std::unique_ptr<THuman> MakePreviewFigure(uint8_t pose) {
  auto figure = std::make_unique<THuman>(-2);
  figure->Pose = pose;
  return figure;
}

void CopyLook(THuman& figure, const THuman& source) {
  // Saved and put back at the end, so the figure keeps its facing whatever Assign copies.
  const uint8_t pose = figure.Pose;
  figure.Assign(source);
  figure.Level = source.Level;
  figure.CartKind = source.CartKind;
  figure.CartVariant = source.CartVariant;
  figure.Attributes = source.Attributes;
  figure.MaxHp = source.MaxHp;
  figure.MaxSp = source.MaxSp;
  for (size_t slot = 1; slot <= 6; ++slot) figure.Equipment[slot] = source.Equipment[slot];
  figure.Pose = pose;
}

bool DrawPreviewFigure(THuman& figure, int32_t x, int32_t y) {
  figure.ScreenX = x;
  figure.ScreenY = y;
  // A window's figure is always on the view: what it placed last time says nothing now.
  figure.FigureBox = TRect{};
  DrawWholeFigure(figure);
  // The box was emptied before drawing, so an area in it now shows that this call placed
  // something.
  return figure.FigureBox.Left < figure.FigureBox.Right &&
         figure.FigureBox.Top < figure.FigureBox.Bottom;
}

void DrawPreviewCloseUp(THuman& closeUp, const THuman& preview, int32_t x, int32_t y) {
  closeUp.Dyes = preview.Dyes;
  closeUp.HeadNo = preview.HeadNo;
  closeUp.BodyType = preview.BodyType;
  closeUp.ScreenX = x;
  closeUp.ScreenY = y;
  const TWindowFigureTarget target;
  if (target.Ready()) DrawRoleFace(closeUp);
}

void TurnPreview(THuman& figure, bool drawn, double& lastTurn, double intervalMs) {
  if (!drawn) return;
  const double now = Now();
  // Times are in days, so the difference is scaled to milliseconds, and both sides are rounded to
  // compare whole ones. A lastTurn of 0 makes the first drawn call turn at once.
  if (std::llround((now - lastTurn) * PreviewMsPerDay) < std::llround(intervalMs)) return;
  lastTurn = now;
  figure.Pose = figure.Pose == 0 || figure.Pose > 7 ? 7 : uint8_t(figure.Pose - 1);
}

int32_t SliderBarWidth(int32_t value) {
  // Each step adds 12 pixels: value 4 gives 4 * 108 / 9 + 1 = 49.
  return value * 108 / 9 + 1;
}

int32_t StepSlider(int32_t value, bool up) {
  if (up) return value >= 9 ? 9 : value + 1;
  return value <= 0 ? 0 : value - 1;
}

void DrawSliderRow(int32_t framePicture, int32_t frameX, int32_t frameY, int32_t barPicture,
                   int32_t barX, int32_t barY, int32_t value) {
  if (!PicDB) return;
  if (framePicture >= 0)
    PicDB->DrawRect(framePicture, frameX, frameY, TRect{79, 122, 196, 146}, true);
  if (barPicture >= 0)
    PicDB->DrawRect(barPicture, barX, barY, TRect{0, 0, SliderBarWidth(value), 16}, true);
}

std::array<int32_t, 3> SliderBarPictures() {
  return {PictureNamed("icon_05"), PictureNamed("icon_06"), PictureNamed("icon_07")};
}

// The ends are tested before stepping, so the result stays in the range: in 5..8, 8 forward gives
// 5, and both 5 and 12 back give 8.
uint8_t StepStyle(uint8_t style, int32_t first, int32_t last, bool forward) {
  if (first > last) return style;
  if (forward) return uint8_t(style >= last || style < first ? first : style + 1);
  return uint8_t(style <= first || style > last ? last : style - 1);
}

int32_t SetStyleCount(const Trole_show* set) {
  if (!set) return 0;
  const auto& h = set->FileHeader;
  // The count is stored low byte first: 44, 1, 0, 0 is 44 + 256 = 300. Widening to unsigned keeps
  // the shift by 24 from overflowing a signed int.
  return int32_t(uint32_t(h[10]) | uint32_t(h[11]) << 8 | uint32_t(h[12]) << 16 |
                 uint32_t(h[13]) << 24);
}
