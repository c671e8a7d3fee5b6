/*
 * Row clicks set one selection per side, and an arrow press turns these into a request: 31/2 to
 * take, 31/3 to leave, 31/4 to exchange. The rows store no text: Draw reads the generals from
 * Player each time, so changed records show without a refresh call. Each request raises its
 * pending flags before it is sent, and while either is up both arrow handlers return at once and
 * DrawArrows animates. Frame drops a selection whose general has gone before anything else in the
 * frame can use it.
 */
#include "items/inn_fnpc_form.h"

#include <string>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "games/cart_manage.h"
#include "items/inn_manage.h"
#include "items/npc_service.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/follow_npc.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

TINNFNpcForm* INNFNpcForm = nullptr;

namespace {
constexpr uint16_t InnTaskColour = 0xFC00;
constexpr uint16_t InnFightingTaskColour = 0xFD1F;
constexpr uint32_t InnSelectionColour = 0xC10101;  // RGB(1, 1, 193)
constexpr uint8_t InnSelectionAlpha = 55;
// Counted in bytes over the general's name and the refusal text together.
constexpr size_t InnRefusalLimit = 48;

void InnPanel(const std::string& text, uint32_t ms) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, ms, false, 0);
}

// Null covers a missing player, a place outside 1..4 and an empty slot alike, so callers test one
// pointer. Place 0, the value for no selection, is out of range and can be passed straight in.
const TFollowNpc* InnFollowerAt(uint8_t place) {
  if (!Player || place < 1 || place > 4) return nullptr;
  const TFollowNpc* f = Player->Followers[place].get();
  return f && f->Id > 0 ? f : nullptr;
}

// The result points into the player's own array, so it shows whatever the place holds later and is
// not a snapshot; Exchange takes a copy for that reason.
const TPlayer::TInnGeneral* InnRecordAt(uint8_t place) {
  if (!Player || place < 1 || place > 6) return nullptr;
  const TPlayer::TInnGeneral& r = Player->InnGenerals[place];
  return r.Id != 0 ? &r : nullptr;
}

// Kinds 0 and 2 are the ones FollowerRowClick refuses, so their names stand out in the list before
// the player clicks them.
uint16_t InnNameColour(uint8_t kind, uint16_t textColour) {
  if (kind == 0) return InnTaskColour;
  if (kind == 2) return InnFightingTaskColour;
  return textColour;
}

// The range test comes before the cast: id 65537 would otherwise shrink to 1 and match a different
// general. Id 0, which the callers pass when nothing is selected, is never in the cart.
bool InCart(int32_t id) {
  return id > 0 && id <= 0xFFFF && Lv_CartManage && Lv_CartManage->IndexOfCart(uint16_t(id)) != 0;
}

void SetupInnRow(TPx_ItemImage& row, int32_t x, int32_t y, int32_t tag) {
  SetupStrip(row, "SelFNpcRect", x, y, 171, 33);
  row.Kind = 3;
  row.DragEnabled = false;
  row.HighlightOn = false;
  row.PixelHitTest = false;
  // The click handler receives this as the place number. It counts from 1, which leaves 0 free to
  // mean no selection.
  row.Tag = tag;
}
}  // namespace

TINNFNpcForm::TINNFNpcForm() {
  Name = "INNFNpcForm";
  Setup("form_INN_FNpc", (ScreenWidth - 420) / 2, (ScreenHeight - 330) / 2, 420, 330);
  PixelHitTest = false;
  Visible = false;
  for (int32_t i = 1; i <= 6; ++i) {
    TPx_ItemImage& row = InnRows[size_t(i - 1)];
    // A pitch of 34 for rows 33 high leaves one pixel between them; the sixth row starts at 68 +
    // 34 * 5 = 238.
    SetupInnRow(row, 18, 68 + 34 * (i - 1), i);
    row.OnLeftDownTag = [this](int32_t tag) { InnRowClick(tag); };
    AddChild(&row);
  }
  for (int32_t i = 1; i <= 4; ++i) {
    TPx_ItemImage& row = FollowerRows[size_t(i - 1)];
    SetupInnRow(row, 231, 68 + 34 * (i - 1), i);
    row.OnLeftDownTag = [this](int32_t tag) { FollowerRowClick(tag); };
    AddChild(&row);
  }
  SetupStrip(DepositButton, "btn_Bank_Gold_L", 196, 93, 27, 22);
  DepositButton.SetHint(cp874("ฝากเข้า"));
  DepositButton.OnLeftUp = [this] { DepositClick(); };
  SetupStrip(TakeButton, "btn_Bank_Gold_R", 197, 160, 27, 22);
  TakeButton.SetHint(cp874("รับไป"));
  TakeButton.OnLeftUp = [this] { TakeClick(); };
  SetupStrip(CloseButton, "btn_Close", (420 - 70) / 2 + 1, 330 - 25 - 19, 70, 25);
  CloseButton.SetHint("[ESC]");
  SetupStrip(SmallCloseButton, "btn_close_s", 397, 5, 17, 17);
  for (TPx_FixedButton* b : {&CloseButton, &SmallCloseButton}) {
    b->ClickSound = 255;
    b->CanFocus = false;
    b->OnLeftUp = [this] { CloseClick(); };
  }
  for (TPx_FixedButton* b : {&DepositButton, &TakeButton, &CloseButton, &SmallCloseButton})
    AddChild(b);
  // These are the buttons' own pictures: the animation draws other frames of the same strip over
  // the button.
  TakeArrowPicture = PictureNamed("btn_Bank_Gold_R");
  DepositArrowPicture = PictureNamed("btn_Bank_Gold_L");
}

void TINNFNpcForm::Show() {
  TPx_FixedForm::Show();
  if (InnManage) InnManage->LastJoinedSlot = 0;
}

// The pending flags are left alone, so closing and reopening the window while a request is
// unanswered does not free the arrows.
void TINNFNpcForm::Hide() {
  TPx_FixedForm::Hide();
  SelectedFollower = 0;
  SelectedInn = 0;
}

void TINNFNpcForm::CloseClick() {
  Hide();
  EndNpcService();
}

// A second click on the selected row clears it: with place 2 selected, clicking 2 gives 0 and
// clicking 3 gives 3. Empty places are ignored.
void TINNFNpcForm::InnRowClick(int32_t place) {
  if (!InnRecordAt(uint8_t(place))) return;
  SelectedInn = SelectedInn == place ? 0 : uint8_t(place);
}

void TINNFNpcForm::FollowerRowClick(int32_t place) {
  const TFollowNpc* f = InnFollowerAt(uint8_t(place));
  if (!f) return;
  // Generals that may not be left are refused here, at selection; DepositClick and Exchange do not
  // repeat these tests. A follower that was found also proves that Player is set and the place is
  // 1..4, which the next test relies on.
  if (f->TaskNpcKind == 0 || f->TaskNpcKind == 2) {
    InnPanel((f->Name + cp874(" ไม่สามารถฝากเก็บไว้ในโรงเตี๊ยม")).substr(0, InnRefusalLimit), 2000);
  } else if (Player->GeneralDiedInCityWar[size_t(place)] != 0) {
    InnPanel(cp874("ในช่วงเวลาสงครามโจมตีเมือง,ขุนพลที่ตายแล้วไม่สามารถฝากไว้ที่โรงเตี๊ยม"), 1200);
  } else {
    SelectedFollower = SelectedFollower == place ? 0 : uint8_t(place);
  }
}

void TINNFNpcForm::Exchange() {
  // Both flags go up because an exchange is a take and a deposit at once, so both arrows animate.
  TakePending = DepositPending = 1;
  // The copy must be made before the request: the departing follower can be written over this same
  // place before the inn's general is restored.
  if (InnManage && Player) InnManage->TakenRecord = Player->InnGenerals[SelectedInn];
  if (FConnect) FConnect->Send(31, 4);
}

// Duplicates are refused before the choice between taking and exchanging, so both paths are
// covered. With nothing selected the id is 0, which passes both tests and falls through to the
// prompt at the end.
void TINNFNpcForm::TakeClick() {
  if (TakePending != 0 || DepositPending != 0 || !Player) return;
  const TPlayer::TInnGeneral* r = InnRecordAt(SelectedInn);
  const int32_t id = r ? r->Id : 0;
  if (id != 0 && Player->FollowerIndexOfId(id) != 0) {
    InnPanel(cp874("ในตัวของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"), 2000);
  } else if (InCart(id)) {
    InnPanel(cp874("ในรถม้าของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"), 2000);
  } else if (SelectedInn != 0 && SelectedFollower != 0) {
    Exchange();
  } else if (SelectedInn != 0) {
    // Send is given only the message numbers, so the place has to be stored before the call.
    RequestedPlace = SelectedInn;
    TakePending = 1;
    if (FConnect) FConnect->Send(31, 2);
  } else {
    InnPanel(cp874("โปรดเลือกขุนพลที่ต้องการรับไป1คนจากด้านซ้าย"), 2000);
  }
}

// The mirror of TakeClick: the follower's id is looked up among the inn's generals and in the
// cart. When both sides are selected, this arrow asks for the same exchange as the other one.
void TINNFNpcForm::DepositClick() {
  if (TakePending != 0 || DepositPending != 0 || !Player) return;
  const TFollowNpc* f = InnFollowerAt(SelectedFollower);
  const int32_t id = f ? f->Id : 0;
  if (id > 0 && id <= 0xFFFF && InnManage && InnManage->IndexOfGeneral(uint16_t(id)) != 0) {
    InnPanel(cp874(" ในโรงเตี๊ยมของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"), 2000);
  } else if (InCart(id)) {
    InnPanel(cp874("ในรถม้าของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"), 2000);
  } else if (SelectedInn != 0 && SelectedFollower != 0) {
    Exchange();
  } else if (SelectedFollower != 0) {
    RequestedPlace = SelectedFollower;
    DepositPending = 1;
    if (FConnect) FConnect->Send(31, 3);
  } else {
    InnPanel(cp874("โปรดเลือกขุนพลที่ต้องการฝากเข้า1คนจากด้านขวา"), 2000);
  }
}

void TINNFNpcForm::Frame(TPx_HInputDevice* Device) {
  if (Visible) {
    // A reply can empty a place while it is selected. Clearing it here keeps Draw from tinting an
    // empty row and the arrows from asking for a general that is gone.
    if (!InnFollowerAt(SelectedFollower)) SelectedFollower = 0;
    if (!InnRecordAt(SelectedInn)) SelectedInn = 0;
  }
  TPx_FixedForm::Frame(Device);
  // Visible is tested again because the window may have been hidden during the base call.
  if (Visible) DrawArrows();
}

void TINNFNpcForm::DrawArrows() {
  // One step at most per call, so a long pause moves the animation by a single frame. The frames
  // run 3, 4, 5, 6, 7 and back to 3.
  if (double(FrameTime) - ArrowStamp >= ArrowPeriod) {
    ArrowStamp = FrameTime;
    ArrowFrame = ArrowFrame >= 7 ? 3 : ArrowFrame + 1;
  }
  if (!PicDB) return;
  // Frames are stacked 22 pixels apart: frame 3 is rows 66 to 88 of the picture, frame 7 is rows
  // 154 to 176.
  const TRect strip{0, 22 * ArrowFrame, 27, 22 * ArrowFrame + 22};
  if (TakePending != 0) {
    const TPoint at = TakeButton.GetScreenPos();
    PicDB->DrawRect(TakeArrowPicture, at.X, at.Y, strip, true);
  }
  if (DepositPending != 0) {
    const TPoint at = DepositButton.GetScreenPos();
    PicDB->DrawRect(DepositArrowPicture, at.X, at.Y, strip, true);
  }
}

void TINNFNpcForm::Draw() {
  TPx_FixedForm::Draw();
  if (!Player) return;
  const TPoint at = GetScreenPos();
  DrawWidgetText(at.X + 233, at.Y + 43, TextColor, 0, 171, 16, Player->Name);
  // Shared by both columns, since inn records and followers are different types; the caller picks
  // out the fields.
  const auto drawRow = [&](const TPx_ItemImage& row, const std::string& name, uint8_t kind,
                           int32_t hp, int32_t level) {
    const TPoint r = row.GetScreenPos();
    DrawWidgetText(r.X + 2, r.Y + 2, InnNameColour(kind, TextColor), 0, 100, 16, name);
    DrawWidgetText(r.X + 27, r.Y + 18, TextColor, 0, 100, 16, std::to_string(hp));
    DrawWidgetText(r.X + 150, r.Y + 18, TextColor, 0, 100, 16, std::to_string(level));
  };
  for (uint8_t p = 1; p <= 6; ++p)
    if (const TPlayer::TInnGeneral* r = InnRecordAt(p))
      drawRow(InnRows[p - 1], r->Name, r->FollowerKind, r->Hp, r->Level);
  for (uint8_t p = 1; p <= 4; ++p)
    if (const TFollowNpc* f = InnFollowerAt(p))
      drawRow(FollowerRows[p - 1], f->Name, f->TaskNpcKind, f->Hp, f->Level);
  const auto overlay = [](const TPx_ItemImage& row) {
    const TPoint r = row.GetScreenPos();
    FillAlphaRect(TRect{r.X, r.Y, r.X + 171, r.Y + 33}, InnSelectionColour, InnSelectionAlpha);
  };
  // Places count from 1 and the row arrays from 0. The tint is drawn last, so it lies over the
  // row's text as well.
  if (SelectedFollower != 0) overlay(FollowerRows[SelectedFollower - 1]);
  if (SelectedInn != 0) overlay(InnRows[SelectedInn - 1]);
}
