/*
 * Lists couples as clickable lines and passes the chosen pair on to the cash gift form. Show and
 * the refresh button both run Refresh, which empties the list and asks the server, whose answer is
 * added through AddCouple. Couples and CoupleLines have to stay in step, because a clicked line is
 * known only by its index.
 */
#include "social/couple_list.h"

#include "core/protocol.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "social/cash_gift_form.h"
#include "ui/window_parts.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

TPx_CoupleList* Px_CoupleList = nullptr;

TPx_CoupleList::TPx_CoupleList() {
  Name = "Px_CoupleList";
  Setup("form_module", 510, 0, 290, 368, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  PixelHitTest = false;
  Visible = false;
  ListPanel.Setup("panel10", 16, 63, 243, 208, true, 0, 0, 50, 50);
  ListPanel.SetMargins(8, 8, 8, 8);
  ListPanel.HoverStates = false;
  AddChild(&ListPanel);
  // The text is 8 pixels smaller than its panel each way, leaving 4 on every side.
  CoupleLines.SetBounds(4, 4, ListPanel.Width - 8, ListPanel.Height - 8);
  CoupleLines.SetLineHeight(20);
  CoupleLines.SetTextColor(White);
  CoupleLines.OnClickSelect = [this](int32_t index) { SelectCouple(index); };
  ListPanel.AddChild(&CoupleLines);
  SetupListScrollBar(ListPanel, ScrollBar, CoupleLines);
  SetupCloseButton(*this, CloseTopButton, "btn_Close_S", Width - 23, 5, 17, 17);
  SetupFixedButton(*this, CloseBottomButton, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25);
  CloseBottomButton.SetHint("[ESC]");
  CloseBottomButton.OnLeftUp = [this] { Hide(); };
  SetupFixedButton(*this, RefreshButton, "Btn_UpdateAllyInfo", (Width - 70) / 2, Height - 84, 70,
                   25);
  RefreshButton.OnLeftUp = [this] { Refresh(); };
  SelectPicture = PictureNamed("icon_SelectCouple");
}

void TPx_CoupleList::Show() {
  TPx_Form::Show();
  Refresh();
}

void TPx_CoupleList::Hide() {
  TPx_Form::Hide();
  // The wedding's event goes on only once the server has answered.
  if (EventManage) EventManage->AwaitingReply = true;
}

void TPx_CoupleList::Draw() {
  TPx_Form::Draw();
  const TPoint at = GetScreenPos();
  if (PicDB && SelectPicture >= 0) PicDB->Draw(SelectPicture, at.X + 20, at.Y + 40, true);
}

void TPx_CoupleList::Refresh() {
  // Emptied before the request, so that the answer does not add to the old lines.
  Clear();
  if (FConnect) FConnect->Send(45, 4);
}

void TPx_CoupleList::Clear() {
  Couples.clear();
  CoupleLines.Clear();
  // The scroll bar is attached again after each change of the lines, here and in AddCouple.
  CoupleLines.SetScrollBar(&ScrollBar);
}

void TPx_CoupleList::AddCouple(int32_t firstId, int32_t secondId) {
  // Leaving before either list is touched keeps the row numbers equal in both.
  if (Player && (firstId == Player->Id || secondId == Player->Id)) return;
  Couples.push_back({firstId, secondId,
                     GetWorldPlayerName(firstId) + cp874(" และ ") + GetWorldPlayerName(secondId)});
  CoupleLines.Add(Couples.back().Line);
  CoupleLines.SetScrollBar(&ScrollBar);
}

void TPx_CoupleList::SelectCouple(int32_t Row) {
  // The bounds test covers a click on a row that no longer has a couple.
  if (Row < 0 || size_t(Row) >= Couples.size() || !Px_CashGiftForm) return;
  Px_CashGiftForm->SetCouple(Couples[size_t(Row)].FirstId, Couples[size_t(Row)].SecondId);
}
