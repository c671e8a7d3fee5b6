/*
 * Carries a dig from the mouse to the server. LeftUp turns away dug holes and players without a
 * coin, then the tag callback brings the hole's number to OnHoleClick, which checks the bag, sends
 * the request and marks the hole. DugCount is shared: MarkDug raises it through the hole's game
 * pointer, and Show sets it to 0. Show is both the opening of the window and the new deal, so
 * OnHoleClick calls it when the last hole is dug.
 */
#include "games/hole_game.h"

#include <string>

#include "core/protocol.h"
#include "games/look_preview.h"
#include "items/thing_manage.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/human.h"
#include "world/player/player.h"

THx_HoleGame* Hx_HoleGame = nullptr;

namespace {
constexpr int32_t HoleWidth = 127, HoleHeight = 63, HoleOpenHeight = 64;
constexpr uint32_t HoleOpenStepMs = 200;
constexpr uint8_t HoleFigurePose = 16;

// A column step goes 66 right and 33 up, a row step 67 right and 34 down, which makes the diamond.
// Hole 7 has c = 1 and r = 1, so from (20, 278) it lies at (153, 279).
TPoint HolePlace(int32_t i, int32_t left, int32_t top) {
  const int32_t c = (i - 1) % 5, r = (i - 1) / 5;
  return {left + 66 * c + 67 * r, top - 33 * c + 34 * r};
}

void HoleSound() {
  PlayEffect(AppPath + "sound\\WB0011.wav");
}

bool HoleHasCoin() {
  return ThingManage && ThingManage->FindBagItem(THx_HoleGame::ChristmasCoin, false) != 0;
}
}  // namespace

THx_Hole::THx_Hole(THx_HoleGame* game) : TPx_FixedButton(game), game_(game) {
  if (PicDB) OpenIcon = PicDB->GetIndex("Icon_BHole");
}

void THx_Hole::Draw() {
  if (!Dug) return TPx_FixedButton::Draw();
  const uint32_t now = GetTickCount();
  // The frame moves on only while drawing, one step per draw at most, and stops at 2, so the
  // source rectangle never ends below 192.
  if (OpenFrame != 2 && TickDiff(Stamp, now) >= HoleOpenStepMs) {
    ++OpenFrame;
    Stamp = now;
  }
  const TPoint at = GetScreenPos();
  if (PicDB && OpenIcon >= 0)
    PicDB->DrawRect(
        OpenIcon, at.X, at.Y,
        TRect{0, HoleOpenHeight * OpenFrame, HoleWidth, HoleOpenHeight * (OpenFrame + 1)}, true);
}

// OpenFrame and Stamp may keep old values here, because MarkDug sets both before they are used
// again.
void THx_Hole::Show() {
  TPx_FixedButton::Show();
  Dug = false;
}

void THx_Hole::LeftUp(TShiftState Shift, int32_t X, int32_t Y) {
  if (Dug) return;
  if (!HoleHasCoin()) return PanelMessage(cp874("ท่านไม่มีเหรียญคริสมาสต์"), 2000);
  TPx_FixedButton::LeftUp(Shift, X, Y);
}

void THx_Hole::MarkDug() {
  Dug = true;
  OpenFrame = 0;
  Stamp = GetTickCount();
  ++game_->DugCount;
}

THx_HoleGame::THx_HoleGame() {
  Name = "Hx_HoleGame";
  Setup("PicHole1", 0, 0, 800, 600);
  Visible = false;
  for (int32_t i = 1; i <= HoleCount; ++i) {
    auto* hole = new THx_Hole(this);
    const TPoint at = HolePlace(i, 20, 278);
    hole->Setup("Icon_hole11", at.X, at.Y, HoleWidth, HoleHeight);
    hole->Tag = i;
    hole->OnLeftUpTag = [this](int32_t n) { OnHoleClick(n); };
    Holes[size_t(i)] = hole;
  }
  CloseButton = MakeCloseButton(this, "btn_Close", 720, 550, 70, 25, [this] { Close(); });
}

THx_HoleGame::~THx_HoleGame() = default;

void THx_HoleGame::Show() {
  TPx_Form::Show();
  // Without a player the figure stays empty, Draw leaves it out, and the next showing tries again.
  if (!Figure && Player) {
    Figure = MakePreviewFigure(HoleFigurePose);
    Figure->Assign(*Player);
  }
  if (Figure) {
    Figure->Action = HoleFigurePose;
    Figure->Frame = HoleFigurePose;
  }
  const int32_t layout = Random(3) + 1;
  Setup("PicHole1", 0, 0, 800, 600);
  const int32_t variant = Random(3) + 1;
  for (int32_t i = 1; i <= HoleCount; ++i) {
    THx_Hole& hole = *Holes[size_t(i)];
    // Layout 3 keeps the pictures and places of the deal before, or the constructor's on the first
    // showing. Layouts 1 and 2 differ only in the grid's origin.
    if (layout != 3) {
      const std::string picture =
          "Icon_hole" + std::to_string(variant) + std::to_string(Random(3) + 1);
      const TPoint at = layout == 1 ? HolePlace(i, 20, 278) : HolePlace(i, 19, 275);
      hole.Setup(picture, at.X, at.Y, HoleWidth, HoleHeight);
    }
    hole.Show();
  }
  DugCount = 0;
}

void THx_HoleGame::OnHoleClick(int32_t n) {
  // Entry 0 of Holes is null, so the range check must come before any use of n as an index.
  if (n < 1 || n > HoleCount) return;
  if (!ThingManage || ThingManage->CountFreeBagSlots() == 0)
    return PanelMessage(cp874("โปรดเคลียร์ที่ว่างก่อน,จึงจะแลกของขวัญได้"), 2000);
  DugHole = uint8_t(n);
  if (FConnect) FConnect->Send(23, 55);
  HoleSound();
  Holes[size_t(n)]->MarkDug();
  // MarkDug has already counted this hole, so the 25th brings the count to 25 and the new deal
  // closes it again at once.
  if (DugCount >= HoleCount) Show();
}

void THx_HoleGame::Close() {
  if (FConnect) FConnect->Send(23, 56);
  Hide();
}

void THx_HoleGame::Frame(TPx_HInputDevice* Device) {
  TPx_Form::Frame(Device);
  // Close hides the window, so the Visible test keeps 23/56 from being sent on every frame of a
  // fight.
  if (Visible && Player && Player->FightState != 0) Close();
}

void THx_HoleGame::Draw() {
  TPx_Form::Draw();
  if (!Figure) return;
  const TPoint at = GetScreenPos();
  DrawPreviewFigure(*Figure, at.X + 560, at.Y + 430);
}
