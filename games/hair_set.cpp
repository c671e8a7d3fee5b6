/*
 * Lets the player step through hair styles on a preview figure whose HeadNo holds the choice. Show
 * copies the player's look and shifts the style by the stage's base, StyleClick moves it within
 * StyleRange, and OkClick sends the request and hides the window. Draw takes equipment and dyes
 * from the player again on each call, so the preview follows changes made while the window is
 * open.
 */
#include "games/hair_set.h"

#include "core/protocol.h"
#include "games/look_preview.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/window_parts.h"
#include "world/characters/human.h"
#include "world/player/player.h"

THairSet* HairSet = nullptr;

namespace {
constexpr double HairTurnMs = 400;
}  // namespace

THairSet::THairSet() : Preview(MakePreviewFigure(4)), CloseUp(MakePreviewFigure(0)) {
  Name = "HairSet";
  Setup("form_module", 400, 100, 250, 400, true, 0, 0, 200, 180);
  SetMargins(100, 100, 44, 14);
  Visible = false;
  TitlePicture = PictureNamed("hair");
  LevelPicture = PictureNamed("Icon_LV");
  SetupFixedButton(*this, OkButton, "btn_OK", 50, 350, 70, 25);
  OkButton.OnLeftUp = [this] { OkClick(); };
  SetupFixedButton(*this, CancelButton, "btn_cancel", 140, 350, 70, 25);
  CancelButton.OnLeftUp = [this] { Hide(); };
  SetupCloseButton(*this, SmallCloseButton, "btn_close_s", 227, 5, 17, 17);
  SetupFixedButton(*this, PreviousButton, "Arrow_L2", 30, 130, 27, 19);
  PreviousButton.Tag = 1;
  PreviousButton.OnLeftUpTag = [this](int32_t v) { StyleClick(v); };
  SetupFixedButton(*this, NextButton, "Arrow_R2", 190, 130, 27, 19);
  NextButton.Tag = 2;
  NextButton.OnLeftUpTag = [this](int32_t v) { StyleClick(v); };
}

THairSet::~THairSet() = default;

// Both ends are inclusive. Figure kind 1 gets 0..4 at cart kind 0 and 5..15 at 1; figure kind 2
// gets 0..6 and 7..20. Other figure kinds have no range, which makes StyleClick do nothing.
std::optional<std::pair<int32_t, int32_t>> THairSet::StyleRange(uint8_t figureKind,
                                                                uint8_t cartKind) {
  if (figureKind != 1 && figureKind != 2) return std::nullopt;
  const int32_t base = figureKind == 1 ? 5 : 7;
  switch (cartKind) {
    case 0:
      return std::pair{0, base - 1};
    case 1:
      return std::pair{base, figureKind == 1 ? 15 : 20};
    default:
      // After the second rebirth every style the head set holds from the stage's first on.
      return std::pair{base, SetStyleCount(figureKind == 1 ? RoleShow002h : RoleShow003h) - 1};
  }
}

uint8_t THairSet::ChosenStyle() const {
  return Preview->HeadNo;
}

void THairSet::Show() {
  TPx_Form::Show();
  Preview->Pose = 4;
  CloseUp->Pose = 0;
  if (Player) CopyLook(*Preview, *Player);
  const uint8_t kind = Preview->BodyType;
  if (kind != 1 && kind != 2) return;
  const uint8_t base = kind == 1 ? 5 : 7;
  uint8_t& style = Preview->HeadNo;
  // For figure kind 1 (base 5), style 7 becomes 2 at cart kind 0, and style 3 becomes 8 at cart
  // kind 1. Other cart kinds keep the copied style.
  if (Preview->CartKind == 0 && style >= base) style = uint8_t(style - base);
  if (Preview->CartKind == 1 && style < base) style = uint8_t(style + base);
}

// Value 2, the right arrow, steps forward and 1 steps back; other values are ignored.
void THairSet::StyleClick(int32_t value) {
  const auto range = StyleRange(Preview->BodyType, Preview->CartKind);
  if (!range || (value != 1 && value != 2)) return;
  Preview->HeadNo = StepStyle(Preview->HeadNo, range->first, range->second, value == 2);
}

void THairSet::OkClick() {
  if (FConnect) FConnect->Send(23, 47);
  Hide();
}

void THairSet::Draw() {
  // The preview wears what the player wears now.
  if (Player) {
    // HeadNo is not copied along with these, since that would undo the style picked with the
    // arrows on the next draw.
    for (size_t slot = 1; slot <= 6; ++slot) Preview->Equipment[slot] = Player->Equipment[slot];
    Preview->Dyes = Player->Dyes;
  }
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (TextRenderer) {
    TPoint end;
    TextRenderer->TextOut(at.X + 20, at.Y + 40, 0, TextColor, TextBackColor, 150, 20, Preview->Name,
                          nullptr, 0, end);
  }
  if (PicDB && LevelPicture >= 0) PicDB->Draw(LevelPicture, at.X + 20, at.Y + 66, true);
  DrawNumber(at.X + 40, at.Y + 66, Preview->Level, 11, 9, false, false);
  const bool drawn = DrawPreviewFigure(*Preview, at.X + 125, at.Y + 300);
  // The close-up takes its look from the same preview, so a style click shows in both figures.
  DrawPreviewCloseUp(*CloseUp, *Preview, at.X + 125, at.Y + 160);
  TurnPreview(*Preview, drawn, LastTurn, HairTurnMs);
}
