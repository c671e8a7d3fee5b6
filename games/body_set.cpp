/*
 * Lets the player try out a changed look on a preview figure and asks the server for it on OK.
 * Preview holds the working state: Init fills it from the player, SelectGroup loads one colour
 * group's three values into the sliders, and SliderClick writes them back into the look block. The
 * look numbers and the style are read from that same figure. RevOpen sets the mode first, since it
 * decides the style limits and which request OK sends.
 */
#include "games/body_set.h"

#include "core/protocol.h"
#include "games/look_preview.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "ui/window_parts.h"
#include "world/characters/human.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

TEp_BodySet* Ep_BodySet = nullptr;

namespace {
constexpr double BodyTurnMs = 200;

// Reads nine bytes as decimal digits, the first one highest: 1, 0, 2, 0, 0, 0, 0, 0, 5 gives
// 102000005. Each byte must be 0 to 9, as a larger one would carry into the digit before it; the
// highest result, 999999999, fits in 32 bits.
uint32_t NineDigits(const std::array<uint8_t, 45>& look, const std::array<size_t, 9>& bytes) {
  uint32_t n = 0;
  for (const size_t b : bytes) n = n * 10u + look[b];
  return n;
}
}  // namespace

TEp_BodySet::TEp_BodySet() : Preview(MakePreviewFigure(4)), CloseUp(MakePreviewFigure(0)) {
  Name = "Ep_BodySet";
  SetupStrip(*this, "Form_NewRole_6", 200, 100, 486, 368);
  Visible = false;
  BarPictures = SliderBarPictures();
  FramePicture = PictureNamed("form_NewRole_2");
  for (int32_t g = 1; g <= 5; ++g) {
    TPx_FixedButton& b = GroupButtons[size_t(g - 1)];
    SetupFixedButton(*this, b, "btn_056", 37 + 45 * (g - 1), 53, 38, 24);
    b.PixelHitTest = false;
    b.Tag = g;
    b.OnLeftUpTag = [this](int32_t v) { SelectGroup(v); };
  }
  SetupFixedButton(*this, PreviousButton, "Arrow_L2", 284, 141, 27, 19);
  PreviousButton.Tag = 1;
  PreviousButton.OnLeftUpTag = [this](int32_t v) { StyleClick(v); };
  SetupFixedButton(*this, NextButton, "Arrow_R2", 369, 141, 27, 19);
  NextButton.Tag = 2;
  NextButton.OnLeftUpTag = [this](int32_t v) { StyleClick(v); };
  for (int32_t k = 0; k < 3; ++k)
    for (int32_t up = 0; up < 2; ++up) {
      TPx_FixedButton& b = SliderButtons[size_t(2 * k + up)];
      SetupFixedButton(*this, b, up ? "btn_051" : "btn_050", up ? 211 : 62, 139 + 42 * k, 20, 21);
      b.Tag = 2 * k + up + 1;
      b.OnLeftUpTag = [this](int32_t v) { SliderClick(v); };
    }
  const auto button = [this](TPx_FixedButton& b, const char* picture, int32_t x, int32_t y,
                             int32_t value) {
    SetupFixedButton(*this, b, picture, x, y, 70, 25);
    b.Tag = value;
    b.OnLeftUpTag = [this](int32_t v) { ButtonClick(v); };
  };
  button(CancelButton, "btn_cancel", 251, 326, 1);
  button(OkButton, "btn_ok", 163, 326, 2);
  button(DefaultButton, "btn_default", 110, 95, 3);
}

TEp_BodySet::~TEp_BodySet() = default;

// Groups 1 to 4 are consecutive triples from byte 3, and group 5 jumps to byte 24. Bytes 0 to 2
// belong to no group, yet they go into LookNumberA with the values copied from the player.
std::array<size_t, 3> TEp_BodySet::GroupBytes(int32_t group) {
  switch (group) {
    case 1:
      return {3, 4, 5};
    case 2:
      return {6, 7, 8};
    case 3:
      return {9, 10, 11};
    case 4:
      return {12, 13, 14};
    default:
      return {24, 25, 26};
  }
}

uint32_t TEp_BodySet::LookNumberA() const {
  return NineDigits(Preview->Dyes, {0, 1, 2, 3, 4, 5, 6, 7, 8});
}

uint32_t TEp_BodySet::LookNumberB() const {
  return NineDigits(Preview->Dyes, {9, 10, 11, 12, 13, 14, 24, 25, 26});
}

uint8_t TEp_BodySet::ChosenStyle() const {
  return Preview->HeadNo;
}

// The limits lie one past the last style: mode 1 allows 5 to 15 for figure kind 1 and 7 to 20 for
// kind 2, and mode 2 extends these to 20 and 25. Another mode keeps the earlier limits and still
// opens the window.
void TEp_BodySet::RevOpen(uint8_t mode, uint8_t extra) {
  Mode = mode;
  if (mode == 1) {
    Extra = 0;
    KindOneLimit = 16;
    KindTwoLimit = 21;
  } else if (mode == 2) {
    Extra = extra;
    KindOneLimit = 21;
    KindTwoLimit = 26;
  }
  Show();
}

void TEp_BodySet::Show() {
  TPx_Form::Show();
  Init();
}

void TEp_BodySet::Init() {
  // The copy must come before SelectGroup, which reads the slider values from the copied look
  // block.
  if (Player) CopyLook(*Preview, *Player);
  SelectGroup(1);
  uint8_t& style = Preview->HeadNo;
  // Lifts a style below the window's range into it, so that stepping starts from a valid place: 3
  // becomes 8 for kind 1, and 2 becomes 9 for kind 2.
  if (Preview->BodyType == 1 && style < 5) style = uint8_t(style + 5);
  if (Preview->BodyType == 2 && style < 7) style = uint8_t(style + 7);
}

void TEp_BodySet::SelectGroup(int32_t group) {
  if (group < 1 || group > 5) return;
  for (int32_t g = 1; g <= 5; ++g) {
    TPx_FixedButton& b = GroupButtons[size_t(g - 1)];
    b.StayDown = g == group;
    b.ButtonState = b.StayDown ? 2 : 0;
  }
  CurrentGroup = group;
  const std::array<size_t, 3> bytes = GroupBytes(group);
  // Loads the new group's values at once; otherwise the next slider click would write the previous
  // group's levels into this group's bytes.
  for (size_t i = 0; i < 3; ++i) Preview->ColourLevels[i] = Preview->Dyes[bytes[i]];
}

void TEp_BodySet::SliderClick(int32_t value) {
  if (value < 1 || value > 6) return;
  // Two buttons share one value, and even numbers step up: button 4 gives index (4 - 1) / 2 = 1
  // and raises the second value.
  int32_t& v = Preview->ColourLevels[size_t((value - 1) / 2)];
  v = StepSlider(v, value % 2 == 0);
  const std::array<size_t, 3> bytes = GroupBytes(CurrentGroup);
  for (size_t i = 0; i < 3; ++i) Preview->Dyes[bytes[i]] = uint8_t(Preview->ColourLevels[i]);
}

void TEp_BodySet::StyleClick(int32_t value) {
  const bool forward = value % 2 == 0;
  switch (Preview->BodyType) {
    case 0: {
      uint16_t& figure = Preview->LookNo;
      if (figure == 0) figure = uint16_t(SetStyleCount(RoleShow001));
      figure = uint16_t(figure - 1);
      return;
    }
    case 1:
      Preview->HeadNo = StepStyle(Preview->HeadNo, 5, KindOneLimit - 1, forward);
      return;
    case 2:
      Preview->HeadNo = StepStyle(Preview->HeadNo, 7, KindTwoLimit - 1, forward);
      return;
    default:
      return;
  }
}

void TEp_BodySet::ButtonClick(int32_t value) {
  switch (value) {
    case 1:
      if (EventManage) EventManage->AwaitingReply = true;
      Hide();
      return;
    case 2:
      // In a mode other than 1 or 2 nothing is sent, but the window closes all the same.
      if (FConnect && (Mode == 1 || Mode == 2)) FConnect->Send(23, Mode == 1 ? 46 : 54);
      Hide();
      return;
    case 3:
      Init();
      return;
    default:
      return;
  }
}

void TEp_BodySet::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  // The figure is drawn first because TurnPreview takes the result of that drawing.
  const bool drawn = DrawPreviewFigure(*Preview, at.X + 345, at.Y + 282);
  DrawPreviewCloseUp(*CloseUp, *Preview, at.X + 345, at.Y + 106);
  TurnPreview(*Preview, drawn, LastTurn, BodyTurnMs);
  for (int32_t k = 0; k < 3; ++k)
    DrawSliderRow(FramePicture, at.X + 89, at.Y + 138 + 41 * k, BarPictures[size_t(k)], at.X + 93,
                  at.Y + 142 + 41 * k, Preview->ColourLevels[size_t(k)]);
}
