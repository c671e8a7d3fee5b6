/*
 * Builds the card window hidden, fills it when an invitation arrives and paints it over the base
 * form. ReceiveInvitation prepares the memo and the header text once; Draw then reuses them and
 * has the sender's figure drawn from SenderId.
 */
#include "social/invatation.h"

#include "core/time_helpers.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "social/friend_figure.h"
#include "ui/window_parts.h"
#include "world/characters/w_hum_manage.h"

TPx_Invatation* Px_Invatation = nullptr;

TPx_Invatation::TPx_Invatation() {
  Name = "Px_Invatation";
  SetupStrip(*this, "form_MailReceive", 10, 50, 300, 315);
  Visible = false;
  Text.SetBounds(21, 58, 165, 167);
  Text.ReadOnly = true;
  Text.TextColor = 0xA815;
  AddChild(&Text);
  SetupCloseButton(*this, CloseTopButton, "btn_close_s", Width - 23, 5, 17, 17);
  // Placed from Width and Height, so SetupStrip has to come first.
  SetupCloseButton(*this, CloseBottomButton, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25);
  CloseBottomButton.SetHint("[ESC]");
  CardPicture = PictureNamed("form_invitation2");
  // Run once here so that TextStyle matches the starting colour.
  SetTextColor(TextColor);
}

void TPx_Invatation::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  // White text takes style 2, other colours style 0.
  TextStyle = Colour == 65535 ? 2 : 0;
}

void TPx_Invatation::ReceiveInvitation(int32_t senderId, const std::string& text, double date) {
  Show();
  SenderId = senderId;
  Date = date;
  Text.Clear();
  // The name is looked up on arrival and stays in the memo as it was then.
  Text.Text = GetWorldPlayerName(senderId) + "\r" + text;
  Text.Layout();
  HeaderText = DateTimeText(date);
}

void TPx_Invatation::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  if (TextRenderer && !HeaderText.empty()) {
    TPoint end;
    TextRenderer->TextOut(at.X + 22, at.Y + 37, TextStyle, TextColor, 0, 200, 16, HeaderText,
                          nullptr, 0, end);
  }
  if (PicDB && CardPicture >= 0) PicDB->Draw(CardPicture, at.X + 19, at.Y + 56, true);
  DrawCorrespondentFigure(0, uint32_t(SenderId), at.X + 230, at.Y + 193);
}
