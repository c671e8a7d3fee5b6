/*
 * Tries colours out on a copy of the player: Show fills the preview and reads three of its dye
 * bytes into ColourLevels, a slider click changes one level and writes the three back, and Draw
 * paints the figure. SetDye has to come before Show, because DyeKind decides the title and which
 * dye bytes are used. The player's own colours are not changed here; OK sends a request and hides
 * the window.
 */
#include "games/hair_dye_form1.h"

#include <string>

#include "core/protocol.h"
#include "games/look_preview.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "ui/window_parts.h"
#include "world/characters/human.h"
#include "world/player/player.h"

Thairdye_Form1* hairdye_Form1 = nullptr;

namespace {
constexpr double DyeTurnMs = 200;
}  // namespace

TNz_RoleImage::TNz_RoleImage(TPx_GrBasic* AParent)
    : TPx_GrBasic(AParent), Preview(MakePreviewFigure(4)), CloseUp(MakePreviewFigure(0)) {
  Name = "Nz_RoleImage";
  Setup("", 323, 136, 40, 90);
  PixelHitTest = false;
  Preview->BodyType = 1;
  CloseUp->BodyType = 0;
}

// Defined here because the header only declares THuman, and unique_ptr needs the complete type to
// delete the figures.
TNz_RoleImage::~TNz_RoleImage() = default;

Thairdye_Form1::Thairdye_Form1() {
  Name = "hairdye_Form1";
  Setup("form_module", 400, 100, 250, 400, true, 0, 0, 200, 180);
  SetMargins(100, 100, 44, 14);
  Visible = false;
  EscCloses = false;
  // Sets the colour it already has so that TextStyle, which starts at 0, fits it from the first
  // draw.
  SetTextColor(TextColor);
  LevelPicture = PictureNamed("Icon_LV");
  ElementPictures[0] = -1;
  for (size_t n = 1; n <= 4; ++n)
    ElementPictures[n] = PictureNamed("btn_Element" + std::to_string(n));
  BarPictures = SliderBarPictures();
  FramePicture = PictureNamed("form_NewRole_2");
  SetupFixedButton(*this, OkButton, "btn_OK", 50, 350, 70, 25);
  OkButton.OnLeftUp = [this] { OkClick(); };
  SetupFixedButton(*this, CancelButton, "btn_cancel", 140, 350, 70, 25);
  CancelButton.OnLeftUp = [this] { Hide(); };
  SetupCloseButton(*this, SmallCloseButton, "btn_close_s", 227, 5, 17, 17);
  SetupFixedButton(*this, ZoomButton, "btn_ZoomOut", 90, 205, 70, 25);
  ZoomButton.OnLeftUp = [this] { ZoomClick(); };
  for (int32_t k = 0; k < 3; ++k) {
    // For k = 1 and up = 1 this gives button 3 at x 192, y 265 with Tag 3, which SliderClick takes
    // apart again.
    for (int32_t up = 0; up < 2; ++up) {
      TPx_FixedButton& b = SliderButtons[size_t(2 * k + up)];
      SetupFixedButton(*this, b, up ? "btn_051" : "btn_050", up ? 192 : 43, 235 + 30 * k, 20, 21);
      b.Tag = 2 * k + up;
      b.OnLeftUpTag = [this](int32_t v) { SliderClick(v); };
    }
  }
  RoleImage.Visible = false;  // the close-up shows first
  AddChild(&RoleImage);
}

void Thairdye_Form1::SetDye(int32_t kind, uint32_t bagSlot) {
  DyeKind = kind;
  BagSlot = bagSlot;
}

void Thairdye_Form1::SetTextColor(uint16_t Colour) {
  TPx_Form::SetTextColor(Colour);
  TextStyle = Colour == 65535 ? 2 : 0;
}

void Thairdye_Form1::Show() {
  TPx_Form::Show();
  THuman& preview = *RoleImage.Preview;
  if (Player) CopyLook(preview, *Player);
  TitlePicture = PictureNamed(DyeKind == 57 ? "derma" : "hair");
  // Runs after the copy, so the sliders start from the figure's present colours; for skin, bytes
  // 6, 7 and 8 become levels 0, 1 and 2.
  const size_t first = FirstDyeByte();
  for (size_t i = 0; i < 3; ++i) preview.ColourLevels[i] = preview.Dyes[first + i];
}

// The check comes first because the number becomes an array index: button 3 gives 3 / 2 = 1 and is
// odd, so the second value goes up.
void Thairdye_Form1::SliderClick(int32_t button) {
  if (button < 0 || button > 5) return;
  int32_t& v = RoleImage.Preview->ColourLevels[size_t(button / 2)];
  v = StepSlider(v, button % 2 == 1);
  ApplyPreview();
}

void Thairdye_Form1::ApplyPreview() {
  THuman& preview = *RoleImage.Preview;
  const size_t first = FirstDyeByte();
  for (size_t i = 0; i < 3; ++i) preview.Dyes[first + i] = uint8_t(preview.ColourLevels[i]);
}

void Thairdye_Form1::ZoomClick() {
  CloseUpShown = CloseUpShown ? 0 : 1;
  SetupStrip(ZoomButton, CloseUpShown ? "btn_ZoomOut" : "btn_ZoomIn", 90, 205, 70, 25);
  RoleImage.Visible = CloseUpShown == 0;
}

void Thairdye_Form1::OkClick() {
  if (FConnect) FConnect->Send(23, 38);
  Hide();
}

std::array<int32_t, 3> Thairdye_Form1::SliderValues() const {
  const auto& v = RoleImage.Preview->ColourLevels;
  return {v[0], v[1], v[2]};
}

void Thairdye_Form1::Draw() {
  TPx_Form::Draw();
  THuman& preview = *RoleImage.Preview;
  const TPoint at = GetScreenPos();
  if (TextRenderer) {
    TPoint end;
    TextRenderer->TextOut(at.X + 20, at.Y + 40, TextStyle, TextColor, TextBackColor, 150, 20,
                          preview.Name, nullptr, 0, end);
  }
  if (PicDB) {
    if (LevelPicture >= 0) PicDB->Draw(LevelPicture, at.X + 20, at.Y + 66, true);
    // The range test guards the five-entry picture array; an element outside 1..4 shows no icon.
    if (preview.Element >= 1 && preview.Element <= 4 && ElementPictures[preview.Element] >= 0)
      PicDB->DrawRect(ElementPictures[preview.Element], at.X + 165, at.Y + 64, TRect{0, 56, 28, 84},
                      true);
  }
  DrawNumber(at.X + 40, at.Y + 66, preview.Level, 11, 9, false, false);
  if (CloseUpShown) {
    DrawPreviewCloseUp(*RoleImage.CloseUp, preview, at.X + 125, at.Y + 160);
  } else {
    const bool drawn = DrawPreviewFigure(preview, at.X + 120, at.Y + 160);
    TurnPreview(preview, drawn, LastTurn, DyeTurnMs);
  }
  // Rows are 30 apart like their buttons: row 2 has its frame at y 296 and its bar at 300, beside
  // buttons at 295.
  for (int32_t k = 0; k < 3; ++k)
    DrawSliderRow(FramePicture, at.X + 69, at.Y + 236 + 30 * k, BarPictures[size_t(k)], at.X + 72,
                  at.Y + 240 + 30 * k, preview.ColourLevels[size_t(k)]);
}
